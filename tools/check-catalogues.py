#!/usr/bin/env python3
"""Checks that the catalogues in translations/ are complete: lupdate run over the sources
(into copies) finds no text that is new, changed or unfinished; every translation has
exactly the %1, %2 ... of its source, so no value goes missing or appears twice, and at least
its #-escapes (#u, #d ...), so no superscript is lost (a translation may add one, as "cm#u3#d").

Usage: check-catalogues.py LUPDATE SOURCE_DIR -- LUPDATE_OPTIONS... FOLDERS... -- TS_FILES...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

from collections import Counter

ARGUMENT = re.compile(r"%\d")
ESCAPE = re.compile(r"#[udbUDB+-]")


def problems_of(ts_path):
    """Yields one line per message that is not finished or loses a placeholder."""
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            text = translation.text if translation is not None else None
            if kind in ("unfinished", "vanished", "obsolete", "missing") or not text:
                yield f"{name}: {source!r}: {kind or 'empty'}"
            elif sorted(ARGUMENT.findall(source)) != sorted(ARGUMENT.findall(text)):
                yield f"{name}: {source!r}: the translation {text!r} does not have its %-arguments"
            elif Counter(ESCAPE.findall(source)) - Counter(ESCAPE.findall(text)):
                yield f"{name}: {source!r}: the translation {text!r} loses an escape"


def main(argv):
    lupdate, source_dir = argv[1], Path(argv[2])
    rest = argv[4:]
    split = rest.index("--")
    arguments, ts_files = rest[:split], [Path(p) for p in rest[split + 1:]]
    status = 0
    with tempfile.TemporaryDirectory() as scratch:
        copies = [Path(scratch) / ts.name for ts in ts_files]
        for ts, copy in zip(ts_files, copies):
            shutil.copy(ts, copy)
        run = subprocess.run([lupdate, *arguments, "-ts", *map(str, copies)], cwd=source_dir,
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return 1
        for ts, copy in zip(ts_files, copies):
            for problem in problems_of(copy):
                print(f"{ts.name}: {problem}")
                status = 1
    if status:
        print("run `cmake --build build --target update-translations` and translate what is listed")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
