#!/usr/bin/env python3
"""Checks the include rules between the top-level folders of the tree.

- A program folder includes headers only from its own folder and the folders below it, in
  the order of LEVELS (lowest first); tests/, bench/ and tools/ sit above them all.
- No include cycle between folders.
- Qt headers are included only inside kit/.

Usage: check-dependencies.py [source root]   (exit status 1 and one line per finding)
       check-dependencies.py --self-test     (the rules against small trees that break them)
"""
import os
import re
import sys
import tempfile

# The program's folders, lowest first: each may include only itself and those before it.
LEVELS = ["kit", "common", "data", "plot", "info", "table", "export", "graph", "map", "app"]
# Folders above the program, which may include any program folder.
TOP = ["tests", "bench", "tools"]
TOOLKIT_FOLDER = "kit"

SOURCE_ENDINGS = (".cpp", ".h")
LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
TOOLKIT_INCLUDE = re.compile(r"^\s*#\s*include\s+<(Q[A-Za-z]*(?:/[A-Za-z]+)?)>", re.MULTILINE)


def sources(root):
    """(folder, path relative to root) of every C++ file in the checked folders."""
    for folder in LEVELS + TOP:
        top = os.path.join(root, folder)
        for directory, subdirectories, files in os.walk(top):
            subdirectories.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    yield folder, os.path.relpath(os.path.join(directory, name), root)


def folder_graph(root):
    """The include edges between folders, each with one include that makes it, and the
    findings that need no graph (toolkit includes)."""
    files = list(sources(root))
    home = {}
    for folder, path in files:
        if path.endswith(".h"):
            home.setdefault(os.path.basename(path), set()).add(folder)
    edges = {}
    findings = []
    for folder, path in files:
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for header in TOOLKIT_INCLUDE.findall(text):
            if folder != TOOLKIT_FOLDER:
                findings.append(f"{path}: includes the toolkit header <{header}> outside {TOOLKIT_FOLDER}/")
        for header in LOCAL_INCLUDE.findall(text):
            for target in sorted(home.get(os.path.basename(header), ())):
                if target != folder:
                    edges.setdefault((folder, target), f'{path} includes "{header}"')
    return edges, findings


def rank(folder):
    return LEVELS.index(folder) if folder in LEVELS else len(LEVELS)


def cycles(edges):
    """Each folder cycle once, as a list of folders starting at its smallest name."""
    graph = {}
    for source, target in edges:
        graph.setdefault(source, set()).add(target)
    found = set()

    def walk(path):
        for target in sorted(graph.get(path[-1], ())):
            if target == path[0]:
                start = path.index(min(path))
                found.add(tuple(path[start:] + path[:start]))
            elif target not in path and target > path[0]:
                walk(path + [target])

    for folder in sorted(graph):
        walk([folder])
    return sorted(found)


def check(root):
    edges, findings = folder_graph(root)
    for (source, target), example in sorted(edges.items()):
        if rank(target) > rank(source):
            findings.append(f"{source}/ includes {target}/, a folder above it: {example}")
    for cycle in cycles(edges):
        steps = " -> ".join(cycle + (cycle[0],))
        examples = "; ".join(edges[(a, b)] for a, b in zip(cycle, cycle[1:] + (cycle[0],)))
        findings.append(f"include cycle {steps}: {examples}")
    return findings


def self_test():
    """Each tree breaks one rule and must give exactly the findings named."""
    cases = [
        ("a clean tree", {"kit/A.h": "", "graph/G.cpp": '#include "A.h"\n'}, []),
        ("Qt outside kit", {"graph/G.cpp": "#include <QWidget>\n"}, ["toolkit header <QWidget>"]),
        ("Qt inside kit", {"kit/K.cpp": "#include <QtCore/QString>\n"}, []),
        ("a folder including one above it", {"app/App.h": "", "table/T.cpp": '#include "App.h"\n'},
         ["table/ includes app/"]),
        ("a cycle between top folders",
         {"tests/T.h": '#include "B.h"\n', "bench/B.h": '#include "T.h"\n'}, ["include cycle bench -> tests -> bench"]),
    ]
    failures = 0
    for name, tree, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            for path, text in tree.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            findings = check(root)
        ok = len(findings) == len(expected) and all(any(e in f for f in findings) for e in expected)
        if not ok:
            failures += 1
            print(f"self-test {name}: expected {expected}, found {findings}")
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    findings = check(root)
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
