#!/usr/bin/env python3
"""Generates data/Property.cpp, the constant element table, from tools/elements.csv.

Usage: gen_element_table.py ELEMENTS_CSV OUTPUT_CPP

The CSV holds one row per element in order of atomic number, the 31 fields of
ElementData first (an empty cell is a missing value, -9999 in the abundance
column marks an element found only in traces), then the source of each value
(source_<field>), then notes giving the old value of every mended cell.

Every cell must parse, fit its field's type and physical range, and differ from
the two markers unless it is one; every source must be one of SOURCE_WORDS, the
words the info window shows in the value's tooltip. An error names the file, the
line and the column.
"""

import csv
import math
import os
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

# The fields whose every value has a source column, source_<field>; the others (names,
# symbols, codes) are the original table's.
SOURCED_FIELDS = [
    "massNumber", "discoveryYear", "abundance", "atomicMass", "atomicVolume", "atomicRadius",
    "covalentRadius", "ionizationEnergy", "density", "boilingPoint", "meltingPoint",
    "electricalConductivity", "thermalConductivity", "specificHeat", "latticeSpacing", "latticeCA",
    "latticeAlpha", "latticeBA", "coherentScatteringLength", "incoherentCrossSection",
    "absorptionCrossSection", "electronegativityAllred", "electronegativityPauling",
    "electronegativityPearson",
]
# The columns of the CSV: the fields, their sources, then free notes (old values of mended cells).
HEADER = FIELD_NAMES + ["source_" + field for field in SOURCED_FIELDS] + ["notes"]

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
    "  electronegativities, melting points, discovery years, Li's covalent radius",
    "Debian python3-periodictable 1.6.0: mass numbers, isotope masses, densities, lattice",
    "  constants and ratios, neutron scattering lengths and cross sections",
    "Debian gelemental 2.0.2 (libelemental data): atomic volumes, boiling points, thermal",
    "  conductivities, specific heats, gas densities",
    "Debian gperiodic 3.0.3: radii and atomic volumes where the others have none",
    "Debian python3-openbabel 3.1.1: Allred-Rochow electronegativities",
    "Debian python3-pymatgen 2022.11.7: thermal conductivities where the others have none",
    "npm @exabyte-io/periodic-table.js 2.0.5: atomic weights, atomic and covalent radii",
    "npm periodic-table-data-complete 1.1.0: crustal abundances, electrical conductivities,",
    "  Np's lattice, atomic volumes of Ca, Np and Am, estimated boiling points of Bk and Cf",
    "The records of H, C, Fe, As, Br, Tc, Pm, U and Uuo, the names, symbols and codes,",
    "  and the trace, zero and missing values are fixed by hand.",
    "The notes column of the CSV gives the old value and the reason of every value mended.",
]

# ---- sources in the user's words ----

BODR = "Blue Obelisk Data Repository 10 (bodr)"
PERIODICTABLE = "python3-periodictable 1.6"
LIBELEMENTAL = "libelemental 2.0.2 data (gelemental)"
GPERIODIC = "gperiodic 3.0.3"
EXABYTE = "@exabyte-io/periodic-table.js 2.0.5 (npm)"
COMPLETE = "periodic-table-data-complete 1.1.0 (npm)"
ORIGINAL = "value of the original table; source not recorded"
OTHER_SCALE = "; on another scale than the original table's"
OTHER_COMPILATION = "; another compilation than the original table's"

# What a tooltip says for each source text of the CSV. A source cell may end in
# "; isotope Pu-239", naming the isotope a value of a radioactive element belongs to.
SOURCE_WORDS = {
    "given record": ORIGINAL,
    "given record, exchanged to the standard setting": ORIGINAL + "; c/a and b/a exchanged to the standard setting",
    "fixed value: 0": ORIGINAL,
    "fixed value: missing": ORIGINAL,
    "fixed value: TRACE_VALUE": ORIGINAL,
    "fixed value: the abundance the info window shows for oxygen": ORIGINAL,
    "bodr bo:electronegativityPauling": BODR,
    "bodr bo:ionization (eV)": BODR,
    "bodr bo:meltingpoint": BODR,
    "bodr bo:radiusCovalent": BODR,
    "bodr elements.xml bo:discoveryDate": BODR,
    "derived: (bodr bo:ionization + bo:electronAffinity)/2":
        "derived: mean of ionization energy and electron affinity from " + BODR,
    "derived: atomicMass/density of this table": "derived: atomic mass / density",
    "estimate: between Pr and Pm on the same scale": "estimate: between Pr and Pm on the same scale",
    "estimate: npm periodic-table-data-complete boiling_point": "estimate, from " + COMPLETE,
    "gperiodic atomic radius pm/100, first number (other scale)": GPERIODIC + OTHER_SCALE,
    "gperiodic covalent radius pm/100": GPERIODIC,
    "gperiodic lattice c/a": GPERIODIC,
    "left missing: the references give 10 MS/m, a metal's value, and none an insulator's":
        "no value: the references give a metal's conductivity for this insulator",
    "libelemental atomic_volume": LIBELEMENTAL,
    "libelemental boiling_point": LIBELEMENTAL,
    "libelemental density_gas (g/L at 0 C, as for H)": LIBELEMENTAL + ": gas at 0 C and 1 atm",
    "libelemental density_solid": LIBELEMENTAL,
    "libelemental first_energy kJ/mol /96.485": LIBELEMENTAL,
    "libelemental lattice_edges a/100 (monoclinic a)": LIBELEMENTAL,
    "libelemental specific_heat (J/g K)": LIBELEMENTAL,
    "libelemental thermal_conductivity (W/m K)/100": LIBELEMENTAL,
    "npm @exabyte-io atomic_radius_pm/100 (other scale)": EXABYTE + OTHER_SCALE,
    "npm @exabyte-io covalent_radius_pm/100": EXABYTE,
    "npm @exabyte-io lattice_constant_ang": EXABYTE,
    "npm @exabyte-io specific_heat": EXABYTE,
    "npm @exabyte-io/periodic-table.js atomic_weight": EXABYTE,
    "npm periodic-table-data-complete abundance.crust (%)x1e4": COMPLETE + OTHER_COMPILATION,
    "npm periodic-table-data-complete boiling_point": COMPLETE,
    "npm periodic-table-data-complete conductivity.electric (MS/m)/100": COMPLETE,
    "npm periodic-table-data-complete lattice_constants a (pm)/100, standard setting Pnma": COMPLETE,
    "npm periodic-table-data-complete lattice_constants b/a, standard setting Pnma": COMPLETE,
    "npm periodic-table-data-complete lattice_constants c/a, standard setting Pnma": COMPLETE,
    "npm periodic-table-data-complete molar_volume (m3/mol)x1e6": COMPLETE,
    "openbabel elementtable.h ARENeg (Allred-Rochow)": "Open Babel 3.1.1: Allred-Rochow electronegativity",
    "periodictable crystal_structure a": PERIODICTABLE + ": crystal structures after Ashcroft and Mermin",
    "periodictable crystal_structure alpha": PERIODICTABLE + ": crystal structures after Ashcroft and Mermin",
    "periodictable crystal_structure b/a": PERIODICTABLE + ": crystal structures after Ashcroft and Mermin",
    "periodictable crystal_structure c/a": PERIODICTABLE + ": crystal structures after Ashcroft and Mermin",
    "periodictable crystal_structure b/a (which is c/a of the standard setting)":
        PERIODICTABLE + ": crystal structures after Ashcroft and Mermin",
    "periodictable crystal_structure c/a (which is b/a of the standard setting)":
        PERIODICTABLE + ": crystal structures after Ashcroft and Mermin",
    "periodictable density (g/cm3)": PERIODICTABLE,
    "periodictable isotope mass": PERIODICTABLE + ": isotope mass",
    "periodictable neutron.absorption (barn, 2200 m/s = 1.798 A)":
        PERIODICTABLE + ": neutron data after Rauch and Waschkowski 2003",
    "periodictable neutron.b_c (fm)/10": PERIODICTABLE + ": neutron data after Rauch and Waschkowski 2003",
    "periodictable neutron.incoherent (barn)": PERIODICTABLE + ": neutron data after Rauch and Waschkowski 2003",
    "periodictable: isotope of its neutron data": PERIODICTABLE + ": the isotope of its neutron data",
    "periodictable: mass number of most stable isotope": PERIODICTABLE + ": most stable isotope",
    "periodictable: most abundant isotope": PERIODICTABLE + ": most abundant isotope",
    "pymatgen Thermal conductivity/100": "pymatgen 2022.11.7",
}
# An empty source cell is allowed only for a missing value.
NO_VALUE_WORDS = "no value in the references"
# The values of the fields without a source column (names, symbols, codes) are the original table's.
ISOTOPE = re.compile(r"(?P<symbol>[A-Z][a-z]{0,2})-(?P<mass>[0-9]{1,3})")
ISOTOPE_SEPARATOR = "; isotope "
ISOTOPE_FIELDS = {"massNumber", "atomicMass", "coherentScatteringLength", "incoherentCrossSection",
                  "absorptionCrossSection"}
# The emitted index of a source text is one byte.
MAX_SOURCE_TEXTS = 256

# The physical range of each numeric field, bounds included, in the table's units; a value
# outside is a typing or unit slip. Densities of gases are in g/l.
RANGES = {
    "atomicNumber": (1, ELEMENT_COUNT),
    "massNumber": (1, 300),
    "category": (0, 7),
    "discoveryYear": (1600, 2100),
    "aggregateState": (0, 3),
    "abundance": (0, 1e6),
    "atomicMass": (1, 300),
    "atomicVolume": (1, 100),
    "atomicRadius": (0.1, 4),
    "covalentRadius": (0.1, 4),
    "ionizationEnergy": (3, 25),
    "density": (0.05, 25),
    "boilingPoint": (1, 7000),
    "meltingPoint": (0.5, 4500),
    "electricalConductivity": (0, 1),
    "thermalConductivity": (1e-5, 25),
    "specificHeat": (0.05, 15),
    "latticeSpacing": (1, 30),
    "latticeType": (0, 9),
    "latticeCA": (0.5, 4),
    "latticeAlpha": (10, 170),
    "latticeBA": (0.5, 4),
    "coherentScatteringLength": (-1, 2),
    "incoherentCrossSection": (0, 200),
    "absorptionCrossSection": (0, 1e5),
    "electronegativityAllred": (0.5, 4.5),
    "electronegativityPauling": (0.5, 4.5),
    "electronegativityPearson": (1, 15),
}
assert set(RANGES) == {name for name, kind in FIELDS if kind not in ("char4", "char17")}

DECIMAL = re.compile(r"-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?")
INTEGER = re.compile(r"-?[0-9]+")
SYMBOL = re.compile(r"[A-Z][a-z]{0,2}")
FLOAT_MAX = struct.unpack("<f", b"\xff\xff\x7f\x7f")[0]
FLOAT_MIN_NORMAL = struct.unpack("<f", b"\x00\x00\x80\x00")[0]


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
    the value (float fields), a str (char arrays), None when missing, or TRACE; sources
    holds the tooltip text of every field."""

    line: int
    values: dict
    sources: dict


# ---- parsing ----


def as_float32(value):
    """The float nearest to value, as the compiler stores the literal."""
    return struct.unpack("<f", struct.pack("<f", value))[0]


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
        stored = value
    else:
        if not DECIMAL.fullmatch(text):
            fail(f"a decimal number in column {field}, found {text!r}")
        value = float(text)
        if not math.isfinite(value) or abs(value) > FLOAT_MAX:
            fail(f"a number within float range in column {field}, found {text}")
        stored = as_float32(value)
        # A value that becomes 0 or loses precision as a denormal is not what the CSV says.
        if value != 0 and abs(stored) < FLOAT_MIN_NORMAL:
            fail(f"a number that a float holds in column {field}, found {text}, which underflows")
    if stored == TRACE_NUMBER:
        if field != TRACE_FIELD:
            fail(f"{TRACE_NUMBER} (traces) only in column {TRACE_FIELD}, found {text} in {field}")
        if text != str(TRACE_NUMBER):
            fail(f"exactly {TRACE_NUMBER} for traces in column {field}, found {text}, which is stored as the marker")
        return TRACE
    if stored == MISSING_NUMBER:
        if text == str(MISSING_NUMBER):
            fail(f"an empty cell for a missing value in column {field}, found {text}")
        fail(f"a value that differs from the missing-value marker in column {field}, found {text}, "
             f"which is stored as {MISSING_NUMBER}")
    low, high = RANGES[field]
    if not low <= stored <= high:
        fail(f"a value from {low:g} to {high:g} in column {field}, found {text}")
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


def parse_source(text, field, value, symbol, fail):
    """The tooltip text of a value from its source cell."""
    if text == "":
        if value is not None:
            fail(f"the source of the {field} value in column source_{field}, found an empty cell")
        return NO_VALUE_WORDS
    key, separator, isotope = text.partition(ISOTOPE_SEPARATOR)
    if key not in SOURCE_WORDS:
        fail(f"a known source in column source_{field}, found {key!r}; add its words to SOURCE_WORDS")
    if not separator:
        return SOURCE_WORDS[key]
    match = ISOTOPE.fullmatch(isotope)
    if field not in ISOTOPE_FIELDS or match is None or match["symbol"] != symbol:
        fail(f"an isotope of {symbol} (as {symbol}-239) only for mass and neutron data in column "
             f"source_{field}, found {isotope!r}")
    return f"{isotope}: {SOURCE_WORDS[key]}"


def parse_elements(lines, path):
    """Reads the CSV text lines into ELEMENT_COUNT Elements; raises CsvError."""
    reader = csv.reader(lines, strict=True)

    def fail_at(line, column=None):
        where = f"{path}:{line}" if column is None else f"{path}:{line}:{column + 1}"

        def fail(expected):
            raise CsvError(f"{where}: expected {expected}")
        return fail

    try:
        header = next(reader, None)
        if header is None:
            fail_at(1)("a header line, found an empty file")
        if header != HEADER:
            fail_at(reader.line_num)("the header " + ",".join(HEADER))
        column = {name: i for i, name in enumerate(HEADER)}
        elements = []
        for row in reader:
            line = reader.line_num
            if len(row) != len(header):
                fail_at(line)(f"{len(header)} columns, found {len(row)}")
            values = {field: parse_cell(row[i], field, fail_at(line, i)) for i, field in enumerate(FIELD_NAMES)}
            number = len(elements) + 1
            if values["atomicNumber"] != number:
                fail_at(line, 0)(f"atomic number {number} (rows in order of Z), found {values['atomicNumber']}")
            sources = {field: ORIGINAL for field in FIELD_NAMES}
            for field in SOURCED_FIELDS:
                i = column["source_" + field]
                sources[field] = parse_source(row[i], field, values[field], values["symbol"], fail_at(line, i))
            elements.append(Element(line, values, sources))
    except csv.Error as error:
        fail_at(reader.line_num)(f"well-formed CSV ({error})")
    if len(elements) != ELEMENT_COUNT:
        fail_at(reader.line_num)(f"{ELEMENT_COUNT} element rows, found {len(elements)}")
    seen = {}
    for element in elements:
        symbol = element.values["symbol"]
        if symbol in seen:
            fail_at(element.line, FIELD_NAMES.index("symbol"))(
                f"a unique symbol, found {symbol} again (first on line {seen[symbol]})")
        seen[symbol] = element.line
    return elements


def source_table(elements):
    """The distinct tooltip texts in order of first use, and per element the index of each field's."""
    texts = []
    index = {}
    rows = []
    for element in elements:
        row = []
        for field in FIELD_NAMES:
            text = element.sources[field]
            if text not in index:
                index[text] = len(texts)
                texts.append(text)
            row.append(index[text])
        rows.append(row)
    if len(texts) > MAX_SOURCE_TEXTS:
        raise CsvError(f"at most {MAX_SOURCE_TEXTS} distinct source texts, found {len(texts)}")
    return texts, rows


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
        '#include "ValueSource.h"',
        "",
        "// The generator lays the tables out, one block per record; the format check leaves them so.",
        "// clang-format off",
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

    texts, rows = source_table(elements)
    out += [
        "// The source of every value in the user's words, each text once; read through ValueSource.",
        f"const int VALUE_SOURCE_TEXT_COUNT = {len(texts)};",
        "const char* const VALUE_SOURCE_TEXTS[] = {",
    ]
    out += [f"    /* {i} */ {cpp_string(text)}," for i, text in enumerate(texts)]
    out += [
        "};",
        "",
        "// Per record, the index in VALUE_SOURCE_TEXTS of each field's source, in the order of ElementData.",
        "const uint8_t VALUE_SOURCE_INDEX[ELEMENT_COUNT][ELEMENT_FIELD_COUNT] = {",
    ]
    for element, row in zip(elements, rows):
        out.append(f"    /* {element.values['symbol']:<3} */ {{" + ", ".join(map(str, row)) + "},")
    out += ["};", "// clang-format on", ""]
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
    try:
        text = emit_table(elements)
    except CsvError as error:
        print(f"gen_element_table: {csv_path}: {error}", file=sys.stderr)
        return 1
    # Written beside the target and renamed over it, so a failed write leaves the old table.
    temporary = cpp_path + ".tmp"
    try:
        with open(temporary, "w", encoding="ascii", newline="\n") as cpp_file:
            cpp_file.write(text)
        os.replace(temporary, cpp_path)
    except OSError as error:
        print(f"gen_element_table: cannot write {cpp_path}: {error.strerror}", file=sys.stderr)
        if os.path.exists(temporary):
            os.remove(temporary)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
