#!/usr/bin/env python3
"""Generates data/Property.cpp, the constant element table, from tools/elements.csv.

Usage: gen_element_table.py ELEMENTS_CSV OUTPUT_CPP

The CSV holds one row per element in order of atomic number, the 31 fields of
ElementData first (an empty cell is a missing value, -9999 in the abundance
column marks an element found only in traces), then free-text source columns,
which the generator checks for their count only.
"""

import csv
import math
import re
import struct
import sys
from dataclasses import dataclass

ELEMENT_COUNT = 118

# The fields of ElementData in declaration order, with their C++ kind.
FIELDS = [
    ("atomicNumber", "int16"),
    ("massNumber", "int16"),
    ("symbol", "char4"),
    ("name", "char17"),
    ("germanName", "char17"),
    ("category", "int16"),
    ("discoveryYear", "int16"),
    ("aggregateState", "int16"),
    ("abundance", "float"),
    ("atomicMass", "float"),
    ("atomicVolume", "float"),
    ("atomicRadius", "float"),
    ("covalentRadius", "float"),
    ("ionizationEnergy", "float"),
    ("density", "float"),
    ("boilingPoint", "float"),
    ("meltingPoint", "float"),
    ("electricalConductivity", "float"),
    ("thermalConductivity", "float"),
    ("specificHeat", "float"),
    ("latticeSpacing", "float"),
    ("latticeType", "int16"),
    ("latticeCA", "float"),
    ("latticeAlpha", "float"),
    ("latticeBA", "float"),
    ("coherentScatteringLength", "float"),
    ("incoherentCrossSection", "float"),
    ("absorptionCrossSection", "float"),
    ("electronegativityAllred", "float"),
    ("electronegativityPauling", "float"),
    ("electronegativityPearson", "float"),
]
FIELD_NAMES = [name for name, _ in FIELDS]
FIELD_KINDS = dict(FIELDS)

# Fields that every record must fill.
REQUIRED_FIELDS = {"atomicNumber", "symbol", "name", "germanName", "category"}

# The only field that may hold the trace marker.
TRACE_FIELD = "abundance"

# The numbers that the table reserves for its two markers; as plain values they
# would be read as markers.
MISSING_NUMBER = -999
TRACE_NUMBER = -9999

# Byte capacity of the char arrays, the terminating NUL included.
CHAR_CAPACITY = {"char4": 4, "char17": 17}

# How the emitted initializer breaks each record into lines.
LINE_GROUPS = [
    ["atomicNumber", "massNumber", "symbol", "name", "germanName"],
    ["category", "discoveryYear", "aggregateState", "abundance"],
    ["atomicMass", "atomicVolume", "atomicRadius", "covalentRadius", "ionizationEnergy"],
    ["density", "boilingPoint", "meltingPoint"],
    ["electricalConductivity", "thermalConductivity", "specificHeat"],
    ["latticeSpacing", "latticeType", "latticeCA", "latticeAlpha", "latticeBA"],
    ["coherentScatteringLength", "incoherentCrossSection", "absorptionCrossSection"],
    ["electronegativityAllred", "electronegativityPauling", "electronegativityPearson"],
]
assert [f for group in LINE_GROUPS for f in group] == FIELD_NAMES

SOURCES = [
    "Debian bodr 10-2 (elements.xml): ionization energies, electron affinities, Pauling",
    "  electronegativities, melting points, discovery years",
    "Debian python3-periodictable 1.6.0: mass numbers, densities, lattice constants and",
    "  ratios, neutron scattering lengths and cross sections",
    "Debian gelemental 2.0.2 (libelemental data): atomic volumes, boiling points, thermal",
    "  conductivities, specific heats, gas densities",
    "Debian gperiodic 3.0.3: radii and atomic volumes where the others have none",
    "Debian python3-openbabel 3.1.1: Allred-Rochow electronegativities",
    "Debian python3-pymatgen 2022.11.7: thermal conductivities where the others have none",
    "npm @exabyte-io/periodic-table.js 2.0.5: atomic weights, atomic and covalent radii",
    "npm periodic-table-data-complete 1.1.0: crustal abundances, electrical conductivities",
    "The records of H, C, Fe, As, Br, Tc, Pm, U and Uuo, the names, symbols and codes,",
    "  and the trace, zero and missing values are fixed by hand.",
]

DECIMAL = re.compile(r"-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?")
INTEGER = re.compile(r"-?[0-9]+")
SYMBOL = re.compile(r"[A-Z][a-z]{0,2}")
FLOAT_MAX = struct.unpack("<f", b"\xff\xff\x7f\x7f")[0]


class CsvError(Exception):
    """Malformed input; the message names the file, the line and what was expected."""


class Trace:
    """The abundance of an element found only in traces."""

    def __repr__(self):
        return "TRACE"


TRACE = Trace()


@dataclass
class Element:
    """One row of the CSV: each field is an int (int16 fields), the decimal text of
    the value (float fields), a str (char arrays), None when missing, or TRACE."""

    line: int
    values: dict


# ---- parsing ----


def parse_cell(text, field, fail):
    kind = FIELD_KINDS[field]
    if kind in CHAR_CAPACITY:
        return parse_text(text, field, kind, fail)
    if text == "":
        if field in REQUIRED_FIELDS:
            fail(f"a value in column {field}, found an empty cell")
        return None
    if kind == "int16":
        if not INTEGER.fullmatch(text):
            fail(f"an integer in column {field}, found {text!r}")
        value = int(text)
        if not -32768 <= value <= 32767:
            fail(f"a 16-bit integer in column {field}, found {text}")
    else:
        if not DECIMAL.fullmatch(text):
            fail(f"a decimal number in column {field}, found {text!r}")
        value = float(text)
        if not math.isfinite(value) or abs(value) > FLOAT_MAX:
            fail(f"a number within float range in column {field}, found {text}")
    if value == TRACE_NUMBER:
        if field != TRACE_FIELD:
            fail(f"{TRACE_NUMBER} (traces) only in column {TRACE_FIELD}, found it in {field}")
        return TRACE
    if value == MISSING_NUMBER:
        fail(f"an empty cell for a missing value in column {field}, found {text}")
    return value if kind == "int16" else text


def parse_text(text, field, kind, fail):
    if text == "" and field in REQUIRED_FIELDS:
        fail(f"a value in column {field}, found an empty cell")
    if kind == "char4" and not SYMBOL.fullmatch(text):
        fail(f"a symbol of 1 to 3 ASCII letters in column {field}, found {text!r}")
    try:
        encoded = text.encode("latin-1")
    except UnicodeEncodeError:
        fail(f"Latin-1 text in column {field}, found {text!r}")
    if any(byte < 0x20 or 0x7F <= byte < 0xA0 for byte in encoded):
        fail(f"printable text in column {field}, found {text!r}")
    if len(encoded) >= CHAR_CAPACITY[kind]:
        fail(f"at most {CHAR_CAPACITY[kind] - 1} bytes in column {field}, found {text!r}")
    return text


def parse_elements(lines, path):
    """Reads the CSV text lines into ELEMENT_COUNT Elements; raises CsvError."""
    reader = csv.reader(lines, strict=True)

    def fail_at(line):
        def fail(expected):
            raise CsvError(f"{path}:{line}: expected {expected}")
        return fail

    try:
        header = next(reader, None)
        if header is None:
            fail_at(1)("a header line, found an empty file")
        if header[: len(FIELD_NAMES)] != FIELD_NAMES:
            fail_at(reader.line_num)("the header to begin with " + ",".join(FIELD_NAMES))
        elements = []
        for row in reader:
            fail = fail_at(reader.line_num)
            if len(row) != len(header):
                fail(f"{len(header)} columns, found {len(row)}")
            values = {field: parse_cell(row[i], field, fail) for i, field in enumerate(FIELD_NAMES)}
            number = len(elements) + 1
            if values["atomicNumber"] != number:
                fail(f"atomic number {number} (rows in order of Z), found {values['atomicNumber']}")
            elements.append(Element(reader.line_num, values))
    except csv.Error as error:
        fail_at(reader.line_num)(f"well-formed CSV ({error})")
    if len(elements) != ELEMENT_COUNT:
        fail_at(reader.line_num)(f"{ELEMENT_COUNT} element rows, found {len(elements)}")
    seen = {}
    for element in elements:
        symbol = element.values["symbol"]
        if symbol in seen:
            fail_at(element.line)(f"a unique symbol, found {symbol} again (first on line {seen[symbol]})")
        seen[symbol] = element.line
    return elements


# ---- emitting ----


def cpp_string(text):
    """A C++ string literal holding the Latin-1 bytes of text. A hex escape is closed
    by splitting the literal, so that a following hex digit is not read into it."""
    pieces = []
    current = ""
    for byte in text.encode("latin-1"):
        char = chr(byte)
        if 0x20 <= byte < 0x7F and char not in '"\\':
            current += char
        elif char in '"\\':
            current += "\\" + char
        else:
            current += f"\\x{byte:02x}"
            pieces.append(current)
            current = ""
    if current or not pieces:
        pieces.append(current)
    return " ".join(f'"{piece}"' for piece in pieces)


def cpp_float(text):
    """The CSV's decimal text as a float literal, so the compiler rounds it once, to float."""
    if "." not in text and "e" not in text.lower():
        text += ".0"
    return text + "f"


def cpp_value(value, kind):
    if value is None:
        return "MISSING_VALUE"
    if value is TRACE:
        return "TRACE_VALUE"
    if kind in CHAR_CAPACITY:
        return cpp_string(value)
    if kind == "int16":
        return str(value)
    return cpp_float(value)


def emit_table(elements):
    out = [
        "// The constant element table; generated by tools/gen_element_table.py from tools/elements.csv.",
        "// Do not edit: change the CSV and build the target regenerate-element-table.",
        "//",
        "// Values come from these compilations (the CSV names the source of every cell):",
    ]
    out += [f"//   {line}" for line in SOURCES]
    out += [
        "",
        '#include "ElementData.h"',
        "",
        "constexpr ElementData Property[ELEMENT_COUNT] = {",
    ]
    for element in elements:
        values = element.values
        out.append(f"    // {values['atomicNumber']} {values['symbol']}")
        lines = [
            ", ".join(f".{field} = {cpp_value(values[field], FIELD_KINDS[field])}" for field in group)
            for group in LINE_GROUPS
        ]
        out.append("    {" + ",\n     ".join(lines) + "},")
    out += ["};", ""]
    return "\n".join(out)


# ---- main ----


def main(argv):
    if len(argv) != 3:
        print(f"usage: {argv[0]} ELEMENTS_CSV OUTPUT_CPP", file=sys.stderr)
        return 2
    csv_path, cpp_path = argv[1], argv[2]
    try:
        with open(csv_path, encoding="utf-8", newline="") as csv_file:
            elements = parse_elements(csv_file, csv_path)
    except OSError as error:
        print(f"gen_element_table: cannot read {csv_path}: {error.strerror}", file=sys.stderr)
        return 1
    except UnicodeDecodeError as error:
        print(f"gen_element_table: {csv_path}: expected UTF-8 text ({error.reason})", file=sys.stderr)
        return 1
    except CsvError as error:
        print(f"gen_element_table: {error}", file=sys.stderr)
        return 1
    text = emit_table(elements)
    try:
        with open(cpp_path, "w", encoding="ascii", newline="\n") as cpp_file:
            cpp_file.write(text)
    except OSError as error:
        print(f"gen_element_table: cannot write {cpp_path}: {error.strerror}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
