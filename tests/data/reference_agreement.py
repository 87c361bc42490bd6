#!/usr/bin/env python3
"""Every value of tools/elements.csv against the references installed from Debian (bodr,
python3-periodictable, python3-pymatgen, python3-openbabel): where one of them gives the
value, the table's value must agree with it within the field's tolerance, or be listed
below with the reason why it does not. This catches a value typed into the wrong row, a
factor of ten and a temperature in degrees Celsius wherever a reference can tell.

Usage: reference_agreement.py SOURCE_ROOT
Exits 77 (skipped) when the references are not installed.
"""

import csv
import json
import os
import re
import sys

try:
    import periodictable
    import pymatgen.core
    from openbabel import openbabel
except ImportError as error:
    print(f"reference_agreement: skipped, a reference is not installed ({error})")
    sys.exit(77)

BODR = "/usr/share/bodr/elements.xml"
if not os.path.exists(BODR):
    print(f"reference_agreement: skipped, {BODR} is not installed")
    sys.exit(77)

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
CSV = os.path.join(ROOT, "tools", "elements.csv")

# The records that the table fixes, which keep their values whatever the references say.
GIVEN = {"H", "C", "Fe", "As", "Br", "Tc", "Pm", "U", "Uuo"}
GASES = {"H", "He", "N", "O", "F", "Ne", "Cl", "Ar", "Kr", "Xe", "Rn"}
LIQUIDS = {"Br", "Hg"}


def number(text):
    match = re.match(r"\s*(?:about\s*)?(-?[0-9.]+(?:[eE][-+]?[0-9]+)?)", str(text))
    return float(match[1]) if match else None


def load_bodr():
    text = open(BODR, encoding="utf-8").read()
    atoms = {}
    for atom in re.finditer(r'<atom id="\w+">(.*?)</atom>', text, re.S):
        body = atom[1]
        z = re.search(r'bo:atomicNumber">(\d+)<', body)
        if z:
            atoms[int(z[1])] = {m[1]: m[2].strip() for m in
                                re.finditer(r'<scalar [^>]*dictRef="bo:(\w+)"[^>]*>([^<]*)</scalar>', text[atom.start():atom.end()])}
    return atoms


BO = load_bodr()
PM = {v["Atomic no"]: v for v in json.load(open(os.path.join(os.path.dirname(pymatgen.core.__file__),
                                                              "periodic_table.json"))).values()}


def bodr(name, scale=1.0):
    def get(z):
        value = number(BO.get(z, {}).get(name, ""))
        return value * scale if value else None
    return "bodr " + name, get


def pymatgen_field(name, scale=1.0):
    def get(z):
        value = PM.get(z, {}).get(name)
        if isinstance(value, list):
            value = value[0] if value else None
        if value is None or (isinstance(value, str) and ("no data" in value or "&gt;" in value)):
            return None
        value = number(value)
        return value * scale if value is not None else None
    return "pymatgen " + name, get


def pymatgen_conductivity(z):
    text = PM.get(z, {}).get("Electrical resistivity")
    if not isinstance(text, str) or "no data" in text or "&gt;" in text:
        return None
    resistivity = number(text)  # 10^-8 Ohm m, which is micro-Ohm cm
    return 1 / resistivity if resistivity else None


def pymatgen_conductivity_bound(z):
    """The upper bound on the conductivity that pymatgen's "> 10^n" resistivity sets."""
    text = PM.get(z, {}).get("Electrical resistivity")
    match = re.match(r"&gt;\s*10<sup>(-?[0-9]+)</sup>", text) if isinstance(text, str) else None
    return 10.0 ** -int(match[1]) if match else None


def periodictable_field(get_value, name):
    def get(z):
        try:
            value = get_value(periodictable.elements[z])
        except (AttributeError, KeyError, TypeError):
            return None
        return float(value) if value is not None else None
    return "periodictable " + name, get


def lattice(key):
    return periodictable_field(lambda e: (e.crystal_structure or {}).get(key), "crystal_structure " + key)


def neutron(attribute, scale=1.0):
    return periodictable_field(lambda e: getattr(e.neutron, attribute) * scale, "neutron." + attribute)


def pearson(z):
    ionization, affinity = number(BO.get(z, {}).get("ionization", "")), BO.get(z, {}).get("electronAffinity")
    return (ionization + float(affinity)) / 2 if ionization and affinity else None


def allred(z):
    value = openbabel.GetAllredRochowElectroNeg(z)
    return value or None


# Per field: the references, and the tolerance (relative, absolute).
REFERENCES = {
    "discoveryYear": ([bodr("discoveryDate")], (0, 0)),
    "atomicMass": ([bodr("mass"), periodictable_field(lambda e: e.mass, "mass"), pymatgen_field("Atomic mass")],
                   (1e-3, 0)),
    "atomicVolume": ([pymatgen_field("Molar volume")], (0.05, 0)),
    # The radii are on other scales in every installed reference: only gross slips show.
    "atomicRadius": ([pymatgen_field("Atomic radius"), pymatgen_field("Atomic radius calculated")], (0.25, 0)),
    "covalentRadius": ([bodr("radiusCovalent")], (0.25, 0)),
    "ionizationEnergy": ([bodr("ionization"), pymatgen_field("Ionization energies")], (0.02, 0)),
    "density": ([periodictable_field(lambda e: e.density, "density"), pymatgen_field("Density of solid", 1e-3)],
                (0.01, 0)),
    "boilingPoint": ([bodr("boilingpoint"), pymatgen_field("Boiling point")], (0.03, 1)),
    "meltingPoint": ([bodr("meltingpoint"), pymatgen_field("Melting point")], (0.03, 1)),
    "electricalConductivity": ([("pymatgen 1/Electrical resistivity", pymatgen_conductivity)], (0.3, 0)),
    "thermalConductivity": ([pymatgen_field("Thermal conductivity", 0.01)], (0.15, 0)),
    "latticeSpacing": ([lattice("a")], (0.01, 0)),
    "latticeCA": ([lattice("c/a"), lattice("b/a")], (0.01, 0)),
    "latticeAlpha": ([lattice("alpha")], (0.01, 0)),
    "latticeBA": ([lattice("b/a"), lattice("c/a")], (0.01, 0)),
    "coherentScatteringLength": ([neutron("b_c", 0.1)], (0.01, 0.001)),
    "incoherentCrossSection": ([neutron("incoherent")], (0.01, 0.001)),
    "absorptionCrossSection": ([neutron("absorption")], (0.01, 0.0001)),
    "electronegativityAllred": ([("openbabel Allred-Rochow", allred)], (0.03, 0.05)),
    "electronegativityPauling": ([bodr("electronegativityPauling"), pymatgen_field("X")], (0.01, 0.005)),
    "electronegativityPearson": ([("bodr (ionization + electronAffinity)/2", pearson)], (0.015, 0)),
}

# Fields that no installed reference holds: the abundance and the specific heat. Laws and
# pinned handbook values test them instead.

# Values that differ from every installed reference, and why the table keeps them.
EXCEPTIONS = {
    ("N", "atomicRadius"): "the table's scale gives the non-metals radii 25-45 % above pymatgen's empirical ones",
    ("F", "atomicRadius"): "the table's scale gives the non-metals radii 25-45 % above pymatgen's empirical ones",
    ("P", "atomicRadius"): "the table's scale gives the non-metals radii 25-45 % above pymatgen's empirical ones",
    ("S", "atomicRadius"): "the table's scale gives the non-metals radii 25-45 % above pymatgen's empirical ones",
    ("Np", "atomicRadius"): "1.3 on the table's scale, whose actinide radii are irregular (given U 3.11, Pu 1.51)",
    ("Pu", "atomicMass"): "Pu-239, the isotope of its neutron data; the references give Pu-244",
    ("Cm", "atomicMass"): "Cm-244, the isotope of its neutron data; the references give Cm-247",
    ("Hs", "atomicMass"): "Hs-269 as the other heavy elements' 1990s isotopes; pymatgen gives Hs-270",
    ("Tm", "atomicVolume"): "18.1, which is its mass over its density; pymatgen's 19.1 is not",
    ("Ra", "density"): "5.5 g/ccm (CRC); pymatgen gives the older 5",
    ("Si", "boilingPoint"): "3538 K (CRC); pymatgen gives the older 3173 K",
    ("Bk", "boilingPoint"): "an estimate; bodr's 983 K is not a boiling point of the metal",
    ("Cf", "boilingPoint"): "an estimate; bodr's 1173 K is its melting point",
    ("Ga", "thermalConductivity"): "gallium conducts heat unequally along its axes: 40.6 or 29 W/(m K)",
    ("Np", "latticeSpacing"): "the standard setting Pnma; periodictable gives another axis first",
    ("Np", "latticeCA"): "the standard setting Pnma; periodictable gives another axis first",
    ("Np", "latticeBA"): "the standard setting Pnma; periodictable gives another axis first",
}


def main():
    rows = list(csv.DictReader(open(CSV, encoding="utf-8", newline="")))
    failures = []
    compared = 0
    for row in rows:
        symbol = row["symbol"]
        if symbol in GIVEN:
            continue
        z = int(row["atomicNumber"])
        for field, (references, (relative, absolute)) in REFERENCES.items():
            text = row[field]
            source = row["source_" + field]
            if text in ("", "-9999"):
                continue
            if "upper bound" in source:
                # A bound is the reference's bound itself.
                bound = pymatgen_conductivity_bound(z) if field == "electricalConductivity" else None
                if bound is None or abs(float(text) - bound) > 0.01 * bound:
                    failures.append(f"{symbol} {field}: upper bound {text}, but pymatgen's bound is {bound}")
                compared += 1
                continue
            # Gas densities are in g/l, and a gas's or liquid's atomic volume is of the condensed phase.
            if (field == "density" and symbol in GASES) or (field == "atomicVolume" and symbol in GASES | LIQUIDS):
                continue
            value = float(text)
            found = [(name, get(z)) for name, get in references]
            found = [(name, x) for name, x in found if x is not None]
            if not found:
                continue
            compared += 1
            agrees = any(abs(value - x) <= max(relative * abs(x), absolute) for _, x in found)
            if (symbol, field) in EXCEPTIONS:
                if agrees:
                    failures.append(f"{symbol} {field}: {text} agrees now; drop its exception")
                continue
            if not agrees:
                name, x = min(found, key=lambda item: abs(item[1] - value))
                failures.append(f"{symbol} {field}: {text}, but {name} gives {x:g}")
    for failure in failures:
        print(failure)
    print(f"reference_agreement: {compared} values compared, {len(failures)} disagree")
    return 1 if failures or compared < 1000 else 0


if __name__ == "__main__":
    sys.exit(main())
