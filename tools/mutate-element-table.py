#!/usr/bin/env python3
"""Puts one error at a time into a copy of tools/elements.csv (a factor of ten, two elements'
values swapped, a temperature in degrees Celsius) and reports whether the element tests
catch it: the generator's checks, tests/data's element_table_test and reference_agreement.py.
The work tree is copied into a temporary folder first; nothing in it changes.

Usage: tools/mutate-element-table.py [SEED]   (about four minutes)
"""

import csv
import io
import random
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[1]
GIVEN = {"H", "C", "Fe", "As", "Br", "Tc", "Pm", "U", "Uuo"}
FIELDS = ["massNumber", "discoveryYear", "abundance", "atomicMass", "atomicVolume", "atomicRadius", "covalentRadius",
          "ionizationEnergy", "density", "boilingPoint", "meltingPoint", "electricalConductivity",
          "thermalConductivity", "specificHeat", "latticeSpacing", "latticeCA", "latticeAlpha", "latticeBA",
          "coherentScatteringLength", "incoherentCrossSection", "absorptionCrossSection", "electronegativityAllred",
          "electronegativityPauling", "electronegativityPearson"]
TEMPERATURES = {"meltingPoint", "boilingPoint"}


def caught(root, rows):
    """The checks that fail for these rows, or "" when all pass."""
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows(rows)
    (root / "tools" / "elements.csv").write_text(text.getvalue(), encoding="utf-8")
    generate = subprocess.run([sys.executable, str(root / "tools" / "gen_element_table.py"),
                               str(root / "tools" / "elements.csv"), str(root / "data" / "Property.cpp")],
                              capture_output=True, text=True)
    if generate.returncode != 0:
        return "generator: " + generate.stderr.strip().split("expected ")[-1][:70]
    subprocess.run(["cmake", "--build", "--preset", "default", "-j", "3", "--target", "element_table_test"], cwd=root,
                   check=True, capture_output=True)
    test = subprocess.run([str(root / "build" / "tests" / "data" / "element_table_test"), "--gtest_brief=1"],
                          capture_output=True, text=True)
    failed = {line.split("] ")[1].split(" ")[0] for line in test.stdout.splitlines()
              if line.startswith("[  FAILED  ]") and "." in line}
    reference = subprocess.run(["/usr/bin/python3", str(root / "tests" / "data" / "reference_agreement.py"), str(root)],
                               capture_output=True, text=True)
    if reference.returncode == 1:
        failed.add("reference_agreement")
    return ", ".join(sorted(failed))


def main():
    rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 22)
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        archive = subprocess.run(["git", "archive", "HEAD"], cwd=SOURCE, check=True, capture_output=True).stdout
        subprocess.run(["tar", "-x", "-C", str(root)], input=archive, check=True)
        subprocess.run(["cmake", "--preset", "default"], cwd=root, check=True, capture_output=True)
        rows = list(csv.reader(io.StringIO((root / "tools" / "elements.csv").read_text(encoding="utf-8"))))
        column = {name: i for i, name in enumerate(rows[0])}
        symbol = column["symbol"]
        print("field\terror\telements\tcaught by")
        for field in FIELDS:
            i = column[field]
            values = [r for r in rows[1:] if r[symbol] not in GIVEN and r[i] not in ("", "-9999", "0")]

            def changed(*cells):
                copy = [list(r) for r in rows]
                for row, value in cells:
                    copy[rows.index(row)][i] = value
                return copy

            def report(error, elements, result):
                print(f"{field}\t{error}\t{elements}\t{result or 'NOT CAUGHT'}", flush=True)

            for row in rng.sample(values, min(4, len(values))):
                value = row[i]
                tenfold = str(int(value) * 10) if field in ("massNumber", "discoveryYear") else f"{float(value) * 10:.6g}"
                report("x10", row[symbol], caught(root, changed((row, tenfold))))
            # Two values at least 1 % apart: closer ones are within every tolerance.
            pairs = [(a, b) for a in values for b in values if a is not b and
                     abs(float(a[i]) - float(b[i])) > 0.01 * max(abs(float(a[i])), abs(float(b[i])))]
            for a, b in rng.sample(pairs, min(4, len(pairs))):
                report("swap", f"{a[symbol]}<->{b[symbol]}", caught(root, changed((a, b[i]), (b, a[i]))))
            if field in TEMPERATURES:
                for row in rng.sample(values, 5):
                    report("degC", row[symbol], caught(root, changed((row, f"{float(row[i]) - 273.15:.6g}"))))


if __name__ == "__main__":
    main()
