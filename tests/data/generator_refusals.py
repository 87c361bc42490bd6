#!/usr/bin/env python3
"""Runs tools/gen_element_table.py on copies of tools/elements.csv with one bad cell each:
the generator must refuse every one, name the file, line and column, and leave the table
it would have written as it was.

Usage: generator_refusals.py SOURCE_ROOT
"""

import csv
import io
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
GENERATOR = ROOT / "tools" / "gen_element_table.py"
CSV = ROOT / "tools" / "elements.csv"

# (why, symbol of the row, column, bad cell, what the error says)
BAD_CELLS = [
    ("rounds to the missing marker as a float", "Fe", "density", "-999.00001", "differs from the missing-value marker"),
    ("the marker itself for a missing value", "Fe", "atomicMass", "-999", "an empty cell for a missing value"),
    ("rounds to the trace marker", "Pu", "abundance", "-9999.0001", "exactly -9999 for traces"),
    ("trace marker outside abundance", "Fe", "meltingPoint", "-9999", "only in column abundance"),
    ("underflows a float to 0", "Fe", "electricalConductivity", "1e-50", "underflows"),
    ("underflows to a denormal", "Fe", "electricalConductivity", "1e-40", "underflows"),
    ("overflows a float", "Fe", "absorptionCrossSection", "1e39", "within float range"),
    ("category code out of range", "Fe", "category", "99", "from 0 to 7"),
    ("state code out of range", "Fe", "aggregateState", "7", "from 0 to 3"),
    ("lattice code out of range", "Fe", "latticeType", "42", "from 0 to 9"),
    ("a unit slip", "Fe", "density", "7860", "from 0.05 to 25"),
    ("not a number", "Fe", "density", "7,86", "a decimal number"),
    ("not an integer", "Fe", "massNumber", "56.5", "an integer"),
    ("a value without its source", "Fe", "source_density", "", "the source of the density value"),
    ("a source without words", "Fe", "source_density", "a handbook", "a known source"),
    ("another element's isotope", "Pu", "source_massNumber", "periodictable: isotope of its neutron data; isotope U-235",
     "an isotope of Pu"),
    ("a symbol twice", "Co", "symbol", "Fe", "a unique symbol, found Fe again (first on line 27)"),
    ("a name twice", "Co", "name", "Iron", "a unique name, found Iron again (first on line 27)"),
    ("a German name twice", "Co", "germanName", "Eisen", "a unique germanName, found Eisen again (first on line 27)"),
    ("an unknown qualifier", "Co", "source_density", "periodictable density (g/cm3); maybe", "a qualifier"),
    ("an estimate mark on a given value", "Fe", "source_density", "given record; estimate: guessed",
     "the estimate mark only on a measured value"),
    ("agreement with an unknown reference", "Fe", "source_density", "given record; agrees: a handbook = 7.86",
     "a known reference and its value"),
    ("a source for a value that is not there", "Rf", "source_density", "periodictable density (g/cm3)",
     "a value for the source"),
]


def read_rows():
    with open(CSV, encoding="utf-8", newline="") as file:
        return list(csv.reader(file))


class GeneratorRefusals(unittest.TestCase):
    def test_each_bad_cell_is_refused_with_its_place_and_the_old_table_kept(self):
        rows = read_rows()
        header = rows[0]
        line_of = {row[header.index("symbol")]: number for number, row in enumerate(rows, start=1)}
        with tempfile.TemporaryDirectory() as folder:
            fixture = Path(folder) / "elements.csv"
            table = Path(folder) / "Property.cpp"
            for why, symbol, column, bad, expected in BAD_CELLS:
                with self.subTest(why):
                    changed = [list(row) for row in rows]
                    line = line_of[symbol]
                    changed[line - 1][header.index(column)] = bad
                    text = io.StringIO()
                    csv.writer(text, lineterminator="\r\n").writerows(changed)
                    fixture.write_text(text.getvalue(), encoding="utf-8")
                    table.write_text("the old table\n", encoding="ascii")

                    run = subprocess.run([sys.executable, str(GENERATOR), str(fixture), str(table)],
                                         capture_output=True, text=True)
                    self.assertEqual(run.returncode, 1, run.stderr)
                    self.assertIn(f"{fixture}:{line}:{header.index(column) + 1}: expected", run.stderr)
                    self.assertIn(expected, run.stderr)
                    self.assertEqual(table.read_text(encoding="ascii"), "the old table\n")
                    self.assertEqual(sorted(p.name for p in Path(folder).iterdir()), ["Property.cpp", "elements.csv"])

    def test_the_unchanged_table_is_accepted(self):
        with tempfile.TemporaryDirectory() as folder:
            table = Path(folder) / "Property.cpp"
            run = subprocess.run([sys.executable, str(GENERATOR), str(CSV), str(table)], capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stderr)
            self.assertIn("VALUE_SOURCE_INDEX", table.read_text(encoding="ascii"))


if __name__ == "__main__":
    unittest.main()
