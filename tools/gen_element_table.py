#!/usr/bin/env python3
"""Generates data/Property.cpp, the constant element table, from tools/elements.csv.

Usage: gen_element_table.py ELEMENTS_CSV OUTPUT_CPP

The CSV holds one row per element in order of atomic number, the 31 fields of
ElementData first (an empty cell is a missing value, -9999 in the abundance
column marks an element found only in traces), then the source of each value
(source_<field>), then notes giving the old value of every mended cell.

Every cell must parse, fit its field's type and physical range, and differ from
the two markers unless it is one. A source cell is a known source key (a package's
field with its unit conversion, or one of SPECIAL_SOURCES), then qualifiers after
"; " (QUALIFIERS): the isotope, an estimate or bound mark, the reference that agrees
with a given value or the nearest one, the standard atomic weight, an uncertainty or
a note. Each value's kind and tooltip text are built from it. No two elements may
share a symbol, a name or a German name. An error names the file, the line and the
column.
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
    "Debian bodr 10-2 (elements.xml): standard atomic weights (IUPAC 2011), ionization",
    "  energies, electron affinities, Pauling electronegativities, melting points, discovery",
    "  years, Li's covalent radius",
    "Debian python3-periodictable 1.6.0: mass numbers, isotope masses, densities, lattice",
    "  constants and ratios, neutron scattering lengths and cross sections",
    "Debian gelemental 2.0.2 (libelemental data): atomic volumes, boiling points, thermal",
    "  conductivities, specific heats, gas densities, Rn's atomic radius, the masses of Uun and Uub",
    "Debian gperiodic 3.0.3: radii and atomic volumes where the others have none",
    "Debian python3-openbabel 3.1.1: Allred-Rochow electronegativities",
    "Debian python3-pymatgen 2022.11.7: thermal conductivities where the others have none,",
    "  At's ionization energy",
    "npm @exabyte-io/periodic-table.js 2.0.5: isotope masses, atomic and covalent radii",
    "npm periodic-table-data-complete 1.1.0: crustal abundances, electrical conductivities,",
    "  Np's lattice, atomic volumes of Ca, Np and Am, estimated boiling points of Bk, Cf and Es",
    "The records of H, C, Fe, As, Br, Tc, Pm, U and Uuo, the names, symbols and codes,",
    "  and the trace, zero and missing values are fixed by hand.",
    "The source columns of the CSV give each value's kind (measured, derived, estimate, bound,",
    "  given) and trace; its notes column gives the old value and the reason of every value mended.",
]

# ---- sources in the user's words ----

# Each value is of one kind; the info window's tooltip says which, and the CSV export
# marks the estimates and the bounds. The order is that of ValueKind in data/ValueSource.h.
KINDS = ["measured", "derived", "estimate", "upper bound", "lower bound", "given record", "no value"]
MEASURED, DERIVED, ESTIMATE, UPPER, LOWER, GIVEN, NO_VALUE = KINDS

# The packages a source cell starts with: the words for the package and its version, and
# the primary compilation behind the package's fields where the package names one
# (field-name prefix -> compilation).
PACKAGES = [
    ("bodr ", "Blue Obelisk Data Repository 10 (bodr)", {
        "bo:ionization": "NIST ionization energies (Martin et al. 2003)",
        "bo:mass": "IUPAC atomic weights 2011 (Pure Appl. Chem. 85, 1047)",
        "bo:electronegativityPauling": "Pauling 1960 as revised by Allred 1961",
        "(bodr bo:ionization + bo:electronAffinity)": "NIST ionization energies; electron affinities of "
                                                      "J. Phys. Chem. Ref. Data 28, 1511 (1999)",
    }),
    ("periodictable ", "python3-periodictable 1.6", {
        "density": "CRC Handbook of Chemistry and Physics, 80th ed. (1999)",
        "crystal_structure": "Ashcroft and Mermin, Solid State Physics",
        "neutron": "Rauch and Waschkowski 2003",
        "mass": "NIST atomic weights and isotopic compositions (Coursey et al.)",
        "isotope": "NIST isotope masses (Audi and Wapstra 1995)",
    }),
    ("periodictable: ", "python3-periodictable 1.6", {"": "NIST isotopic compositions (Coursey et al.)"}),
    ("libelemental ", "libelemental 2.0.2 data (gelemental)", {}),
    ("gperiodic ", "gperiodic 3.0.3", {}),
    ("openbabel ", "Open Babel 3.1.1", {"elementtable.h ARENeg": "Allred-Rochow scale (1958)"}),
    ("pymatgen ", "pymatgen 2022.11.7", {"Ionization energies": "NIST Atomic Spectra Database"}),
    ("npm @exabyte-io/periodic-table.js ", "@exabyte-io/periodic-table.js 2.0.5 (npm)", {}),
    ("npm @exabyte-io ", "@exabyte-io/periodic-table.js 2.0.5 (npm)", {}),
    ("npm periodic-table-data-complete ", "periodic-table-data-complete 1.1.0 (npm)", {
        "": "collated from Wikipedia and periodictable.com",
    }),
]
UNNAMED_PRIMARY = "primary compilation not named by the package"


@dataclass
class Source:
    """What a source key says: its kind, and the line that traces it (or explains it)."""

    kind: str
    trace: str


def describe_reference(key):
    """'package, field' for a key that starts with a known package, else None."""
    if key == PEARSON_KEY:
        return "Blue Obelisk Data Repository 10 (bodr), (bo:ionization + bo:electronAffinity)/2"
    for prefix, package, _ in PACKAGES:
        if key.startswith(prefix):
            return f"{package}, {key[len(prefix):]}"
    return None


def primary_of(key):
    for prefix, _, primaries in PACKAGES:
        if key.startswith(prefix):
            field = key[len(prefix):]
            for start, primary in primaries.items():
                if field.startswith(start):
                    return primary
            return UNNAMED_PRIMARY
    return None


def reference_source(key, kind=MEASURED):
    return Source(kind, f"{primary_of(key)}\nread from {describe_reference(key)}")


PEARSON_KEY = "derived: (bodr bo:ionization + bo:electronAffinity)/2"

# Source keys that are not a package's field.
SPECIAL_SOURCES = {
    "given record": Source(GIVEN, ""),
    "given record, exchanged to the standard setting": Source(GIVEN, "c/a and b/a exchanged to the standard setting"),
    "fixed value: 0": Source(GIVEN, ""),
    "fixed value: TRACE_VALUE": Source(GIVEN, "found only in traces"),
    "fixed value: the abundance the info window shows for oxygen": Source(GIVEN, ""),
    "fixed value: missing": Source(NO_VALUE, "the table leaves it missing"),
    "derived: (bodr bo:ionization + bo:electronAffinity)/2": Source(
        DERIVED, "(ionization energy + electron affinity) / 2, Pearson's absolute electronegativity; "
                 + "from " + PACKAGES[0][2]["(bodr bo:ionization + bo:electronAffinity)"]
                 + "\nread from Blue Obelisk Data Repository 10 (bodr), bo:ionization and bo:electronAffinity (eV)"),
    "derived: atomicMass/density of this table": Source(DERIVED, "atomic mass / density of this table"),
    "estimate: between Pr and Pm on the same scale": Source(
        ESTIMATE, "ours: mean of Pr (1.65) and Pm (1.63) on the same scale, for want of a value on it"),
    "estimate: npm periodic-table-data-complete boiling_point": Source(
        ESTIMATE, "as periodic-table-data-complete's source (Wikipedia) marks it; the estimator is not named\n"
                  "read from periodic-table-data-complete 1.1.0 (npm), boiling_point"),
    "left missing: the references give 10 MS/m, a metal's value, and none an insulator's": Source(
        NO_VALUE, "the references give a metal's conductivity for this insulator"),
}


def source_of(key):
    if key in SPECIAL_SOURCES:
        return SPECIAL_SOURCES[key]
    if describe_reference(key) is not None and key in KNOWN_KEYS:
        return reference_source(key)
    return None


# The package fields a source cell may name, with the unit conversion applied.
KNOWN_KEYS = {
    "bodr bo:electronegativityPauling", "bodr bo:ionization (eV)", "bodr bo:meltingpoint", "bodr bo:boilingpoint",
    "bodr bo:radiusCovalent", "bodr elements.xml bo:discoveryDate", "bodr bo:mass",
    "gperiodic atomic radius pm/100, first number (other scale)", "gperiodic covalent radius pm/100",
    "gperiodic lattice c/a",
    "libelemental atomic_volume", "libelemental boiling_point", "libelemental melting_point",
    "libelemental density_gas (g/L at 0 C, as for H)", "libelemental density_solid", "libelemental atomic_mass",
    "libelemental first_energy kJ/mol /96.485", "libelemental lattice_edges a/100 (monoclinic a)",
    "libelemental specific_heat (J/g K)", "libelemental thermal_conductivity (W/m K)/100",
    "libelemental atomic_radius (pm)/100", "libelemental covalent_radius (pm)/100", "libelemental electronegativity",
    "npm @exabyte-io atomic_radius_pm/100 (other scale)", "npm @exabyte-io covalent_radius_pm/100",
    "npm @exabyte-io lattice_constant_ang", "npm @exabyte-io specific_heat", "npm @exabyte-io atomic_volume",
    "npm @exabyte-io first_ionizing kJ/mol /96.485", "npm @exabyte-io boiling_point_K",
    "npm @exabyte-io melting_point_K", "npm @exabyte-io thermal_conductivity/100",
    "npm @exabyte-io/periodic-table.js atomic_weight",
    "npm periodic-table-data-complete abundance.crust (%)x1e4", "npm periodic-table-data-complete boiling_point",
    "npm periodic-table-data-complete melting_point", "npm periodic-table-data-complete density.stp",
    "npm periodic-table-data-complete conductivity.electric (MS/m)/100",
    "npm periodic-table-data-complete conductivity.thermal/100",
    "npm periodic-table-data-complete discovered.year",
    "npm periodic-table-data-complete electronegativity_pauling",
    "npm periodic-table-data-complete ionization_energies[0] kJ/mol /96.485",
    "npm periodic-table-data-complete neutron_cross_section",
    "npm periodic-table-data-complete specific_heat (J/kg K)/1000",
    "npm periodic-table-data-complete lattice_constants a (pm)/100, standard setting Pnma",
    "npm periodic-table-data-complete lattice_constants b/a, standard setting Pnma",
    "npm periodic-table-data-complete lattice_constants c/a, standard setting Pnma",
    "npm periodic-table-data-complete molar_volume (m3/mol)x1e6",
    "openbabel elementtable.h ARENeg (Allred-Rochow)",
    "periodictable crystal_structure a", "periodictable crystal_structure alpha", "periodictable crystal_structure b/a",
    "periodictable crystal_structure c/a",
    "periodictable crystal_structure b/a (which is c/a of the standard setting)",
    "periodictable crystal_structure c/a (which is b/a of the standard setting)",
    "periodictable density (g/cm3)", "periodictable isotope mass", "periodictable mass",
    "periodictable neutron.absorption (barn, 2200 m/s = 1.798 A)", "periodictable neutron.b_c (fm)/10",
    "periodictable neutron.incoherent (barn)", "periodictable: isotope of its neutron data",
    "periodictable: mass number of most stable isotope", "periodictable: most abundant isotope",
    "pymatgen Thermal conductivity/100", "pymatgen Ionization energies[0] (eV)", "pymatgen Atomic mass",
    "pymatgen Atomic radius", "pymatgen Atomic radius calculated", "pymatgen Molar volume", "pymatgen X",
    "pymatgen Melting point", "pymatgen Boiling point", "pymatgen Density of solid (kg/m3)/1000",
    "pymatgen 1/Electrical resistivity",
}
for _key in KNOWN_KEYS:
    assert describe_reference(_key) is not None, _key

# The names of the kinds in ValueKind.
KIND_NAMES = {MEASURED: "Measured", DERIVED: "Derived", ESTIMATE: "Estimate", UPPER: "UpperBound",
              LOWER: "LowerBound", GIVEN: "Given", NO_VALUE: "None"}
# An empty source cell is allowed only for a missing value.
NO_VALUE_WORDS = "no value: the references give none"
# The fields without a source column (names, symbols, codes) are given with the table.
GIVEN_WORDS = GIVEN
ISOTOPE = re.compile(r"(?P<symbol>[A-Z][a-z]{0,2})-(?P<mass>[0-9]{1,3})")
ISOTOPE_FIELDS = {"massNumber", "atomicMass", "coherentScatteringLength", "incoherentCrossSection",
                  "absorptionCrossSection"}
# What may follow a source key, after "; ": each word turns into a line of the tooltip.
QUALIFIERS = ["isotope", "estimate", "upper bound", "lower bound", "agrees", "nearest", "standard", "uncertainty",
              "note"]
# "agrees: KEY = VALUE" and "nearest: KEY = VALUE" name another reference and its value.
REFERENCE_VALUE = re.compile(r"(?P<key>.+) = (?P<value>-?[0-9.]+(?:e[-+]?[0-9]+)?)")
# The emitted index of a source text is two bytes.
MAX_SOURCE_TEXTS = 65536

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
    """The kind of a value and its tooltip text, from its source cell: a source key, then
    qualifiers separated by "; " (see QUALIFIERS)."""
    if text == "":
        if value is not None:
            fail(f"the source of the {field} value in column source_{field}, found an empty cell")
        return NO_VALUE, NO_VALUE_WORDS
    key, *parts = text.split("; ")
    source = source_of(key)
    if source is None:
        fail(f"a known source in column source_{field}, found {key!r}; add it to KNOWN_KEYS or SPECIAL_SOURCES")
    kind = source.kind
    head = source.trace
    lines = []
    for part in parts:
        name, separator, rest = part.partition(" ") if part.startswith("isotope ") else part.partition(": ")
        if name not in QUALIFIERS or not separator or not rest:
            fail(f"a qualifier ({', '.join(QUALIFIERS)}) after the source in column source_{field}, found {part!r}")
        if name == "isotope":
            match = ISOTOPE.fullmatch(rest)
            if field not in ISOTOPE_FIELDS or match is None or match["symbol"] != symbol:
                fail(f"an isotope of {symbol} (as {symbol}-239) only for mass and neutron data in column "
                     f"source_{field}, found {rest!r}")
            lines.append(f"of the isotope {rest}")
        elif name in ("estimate", "upper bound", "lower bound"):
            if kind not in (MEASURED, DERIVED):
                fail(f"the {name} mark only on a measured value in column source_{field}, found it on a {kind}")
            kind = name if name != "estimate" else ESTIMATE
            lines.insert(0, f"{name}: {rest}")
        elif name in ("agrees", "nearest"):
            match = REFERENCE_VALUE.fullmatch(rest)
            reference = describe_reference(match["key"]) if match else None
            if reference is None or match["key"] not in KNOWN_KEYS | {PEARSON_KEY}:
                fail(f"a known reference and its value (KEY = VALUE) in column source_{field}, found {rest!r}")
            lines.append(f"agrees with {reference}: {match['value']}" if name == "agrees"
                         else f"no reference agrees; nearest: {reference}: {match['value']}")
        elif name == "standard":
            lines.append(f"standard atomic weight {rest}: {PACKAGES[0][2]['bo:mass']}")
        else:
            lines.append(f"{name}: {rest}" if name == "uncertainty" else rest)
    if value is None and kind == GIVEN:
        return NO_VALUE, "no value: the given record has none"
    if value is None and kind != NO_VALUE:
        fail(f"a value for the source in column source_{field}, found an empty cell")
    if kind in (ESTIMATE, UPPER, LOWER) and lines and lines[0].startswith(("estimate:", "upper bound:", "lower bound:")):
        first = [lines.pop(0), head]
    elif kind == GIVEN:
        first = [GIVEN + (f": {head}" if head else "")]
    else:
        first = [f"{kind}: {head}"]
    return kind, "\n".join(first + lines)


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
            sources = {field: (GIVEN, GIVEN_WORDS) for field in FIELD_NAMES}
            for field in SOURCED_FIELDS:
                i = column["source_" + field]
                sources[field] = parse_source(row[i], field, values[field], values["symbol"], fail_at(line, i))
            elements.append(Element(line, values, sources))
    except csv.Error as error:
        fail_at(reader.line_num)(f"well-formed CSV ({error})")
    if len(elements) != ELEMENT_COUNT:
        fail_at(reader.line_num)(f"{ELEMENT_COUNT} element rows, found {len(elements)}")
    for field in ("symbol", "name", "germanName"):
        seen = {}
        for element in elements:
            text = element.values[field]
            if text in seen:
                fail_at(element.line, FIELD_NAMES.index(field))(
                    f"a unique {field}, found {text} again (first on line {seen[text]})")
            seen[text] = element.line
    return elements


def source_table(elements):
    """The distinct (kind, tooltip text) pairs in order of first use, and per element the index
    of each field's."""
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
    out += [f"    /* {i} */ {cpp_string(text)}," for i, (_, text) in enumerate(texts)]
    out += [
        "};",
        "",
        "// The kind of the value each text describes.",
        "const ValueKind VALUE_SOURCE_KINDS[] = {",
    ]
    out += [f"    /* {i} */ ValueKind::{KIND_NAMES[kind]}," for i, (kind, _) in enumerate(texts)]
    out += [
        "};",
        "",
        "// Per record, the index in VALUE_SOURCE_TEXTS of each field's source, in the order of ElementData.",
        "const uint16_t VALUE_SOURCE_INDEX[ELEMENT_COUNT][ELEMENT_FIELD_COUNT] = {",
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
