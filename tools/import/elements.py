#!/usr/bin/python3
"""Writes the element lists of the periodic table and the chemistry pages.

Reads the Blue Obelisk Data Repository (Debian package `bodr`, MIT licence), the element tables of the Python
package `periodictable` (Debian package `python3-periodictable`, public domain), the table of the elements of
`pymatgen` (Debian package `python3-pymatgen`, MIT licence; its path may be given in PYMATGEN_TABLE) and the table
of the npm package `@exabyte-io/periodic-table.js` (Apache licence 2.0; its path may be given in PERIODIC_TABLE),
together with the tables beside this script (`element_names.tsv`, `element_discoveries.tsv`,
`element_properties.tsv`), and writes into data/000/zulamp/:

  mchem.txt    sections "[Key" followed by one line per element, in the order of the atomic number
  stabil.txt   the naturally occurring isotopes: "Symbol-Mass" ("*" before the mass if radioactive), then the
               abundance in per cent
  chemie2.txt  the German names, then the Latin names
  element.txt  the German names

A value that no source gives is "-" in the sections whose colouring has a class "unknown", else an empty line.
Run it from the top folder of the project:

  apt-get install bodr python3-periodictable python3-pymatgen
  npm install --prefix /tmp/elements @exabyte-io/periodic-table.js
  /usr/bin/python3 tools/import/elements.py
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

import periodictable
from periodictable import covalent_radius, crystal_structure, density  # noqa: F401  (they fill the table)

BODR = Path("/usr/share/bodr")
PYMATGEN = Path(os.environ.get("PYMATGEN_TABLE", "/usr/lib/python3/dist-packages/pymatgen/core/periodic_table.json"))
HEATS = Path(os.environ.get("PERIODIC_TABLE",
                            "/tmp/elements/node_modules/@exabyte-io/periodic-table.js/periodic-table.json"))
HERE = Path(__file__).resolve().parent
OUT = Path("data/000/zulamp")
ELEMENTS = 118
# The names given by IUPAC in 2016 replace the placeholders of the repository.
ENGLISH_NAMES = {113: "Nihonium", 115: "Moscovium", 117: "Tennessine", 118: "Oganesson"}
# The molar volume of an ideal gas at 0 °C and 1013.25 hPa, in litres.
MOLAR_VOLUME = 22.414
# Ground states where the repository errs, after the NIST atomic spectra database.
CONFIGURATIONS = {41: "Kr 4d4 5s1", 43: "Kr 4d5 5s2"}
DIATOMIC = {"H", "N", "O", "F", "Cl"}
# In °C, where the repository has an old value, none, or a wrong one, after the CRC Handbook of Chemistry and
# Physics; the boiling points of berkelium and californium are not known (the repository gives one at or below the
# melting point).
MELTING_POINTS = {23: 1910, 24: 1907, 26: 1538, 43: 2157}
BOILING_POINTS = {4: 2469, 13: 2519, 14: 3265, 25: 2061, 26: 2861, 27: 2927, 28: 2913, 56: 1897, 84: 962, 97: None,
                  98: None}
DENSITIES = {88: "5.5", 89: "10.07"}
UNKNOWN = "-"
# Shannon's radii for six neighbours, else for the coordination nearest to six.
COORDINATIONS = ["VI", "V", "VII", "IV", "VIII", "IVSQ", "IVPY", "III", "IX", "II"]
KELVIN = 273.15
# The molar gas constant in kJ/(mol K), and the temperature of the standard enthalpies of formation.
GAS_CONSTANT = 0.00831446
STANDARD_TEMPERATURE = 298.15
NOBLE_GASES = {"He", "Ne", "Ar", "Kr", "Xe", "Rn"}
# Heats of vaporisation in kJ/mol, where the npm table has none or a wrong one (potassium's and its heat of
# fusion are swapped there), after the CRC Handbook of Chemistry and Physics. Carbon and arsenic sublime and have
# none.
VAPORISATION = {7: 5.57, 8: 6.82, 15: 12.4, 16: 45, 19: 76.9, 33: None, 34: 95.48, 48: 99.87, 52: 114.1}
SUBSHELLS = ["1s", "2s", "2p", "3s", "3p", "3d", "4s", "4p", "4d", "4f",
             "5s", "5p", "5d", "5f", "6s", "6p", "6d", "7s", "7p"]
CORES = {"He": 2, "Ne": 10, "Ar": 18, "Kr": 36, "Xe": 54, "Rn": 86}
# Crystal structures: the code after the comma picks the colour of the periodic table.
STRUCTURES = {
    "BCC": ("kubisch-raumzentriert", 1), "fcc": ("kubisch-flächenzentriert", 2),
    "hcp": ("hexagonal dichtest gepackt", 3), "SC": ("kubisch-primitiv", 4), "Cubic": ("kubisch", 4),
    "Diamond": ("Diamantgitter", 5), "Tetragonal": ("tetragonal", 6), "Rhombohedral": ("rhomboedrisch", 7),
    "Orthorhombic": ("orthorhombisch", 8), "Monoclinic": ("monoklin", 9),
}


def read_table(name, columns):
    rows = [line.rstrip("\n").split("\t") for line in open(HERE / name, encoding="utf-8")
            if line.strip() and not line.startswith("#")]
    assert len(rows) == ELEMENTS and all(len(r) == columns and int(r[0]) == z for z, r in enumerate(rows, 1)), name
    return {int(r[0]): r for r in rows}


def plain(value):
    """A decimal number without an exponent and without trailing zeros."""
    text = f"{value:.12f}".rstrip("0").rstrip(".")
    return text or "0"


def shannon_radius(element, state):
    """The ionic radius in pm of the ion of the given charge, high spin where the spin matters."""
    radii = element.get("Shannon radii", {}).get(str(state), {})
    for coordination in COORDINATIONS:
        if coordination in radii:
            spins = radii[coordination]
            radius = (spins.get("High Spin") or spins.get("") or next(iter(spins.values())))["ionic_radius"]
            return str(round(100 * radius)) if radius > 0 else UNKNOWN
    return UNKNOWN


def ionization_energy(element, stage):
    energies = element.get("Ionization energies") or []
    value = energies[stage - 1] if len(energies) >= stage else None
    return number(value, 2) if value else UNKNOWN


def number(value, decimals):
    text = f"{value:.{decimals}f}"
    return "0" if re.fullmatch(r"-?0\.?0*", text) else text


def with_point(text):
    """The chemistry page orders densities by the place of their decimal point."""
    return text if "." in text else text + ".0"


def read_heats():
    """The heats of vaporisation by atomic number: "~340" and "(102.9)" are approximate values, and "(H-H)" says
    that the value is for a mole of molecules, which is how the heat of vaporisation of a diatomic element is
    given."""
    heats = {}
    for element in json.loads(HEATS.read_text(encoding="utf-8")).values():
        match = re.match(r"[~(]?([0-9.]+)", str(element["evaporation_heat_kJ_mol"]))
        if match:
            heats[element["atomic_number"]] = float(match.group(1))
    for z, value in VAPORISATION.items():
        heats.pop(z, None)
        if value is not None:
            heats[z] = value
    return heats


def formation_energy(symbol, enthalpy):
    """The standard internal energy of formation of the gaseous atom, U = H - n R T, where n is the number of moles
    of gas that forming one mole of atoms from the element in its standard state adds: none for a noble gas, one
    half for a diatomic gas, one for the others."""
    if not enthalpy or symbol in NOBLE_GASES:
        return ""
    gas = 0.5 if symbol in DIATOMIC else 1
    return number(float(enthalpy) - gas * GAS_CONSTANT * STANDARD_TEMPERATURE, 1)


def read_bodr():
    atoms = {}
    for atom in ET.parse(BODR / "elements.xml").getroot().iter("{http://www.xml-cml.org/schema}atom"):
        fields = {}
        for child in atom:
            key = child.get("dictRef", "").removeprefix("bo:")
            fields[key] = child.get("value") if child.get("value") is not None else (child.text or "").strip()
        z = int(fields.get("atomicNumber", 0))
        if 1 <= z <= ELEMENTS:
            atoms[z] = fields
    return atoms


def read_isotopes():
    records = []
    for isotope in ET.parse(BODR / "isotopes.xml").getroot().iter("{http://www.xml-cml.org/schema}isotope"):
        fields = {c.get("dictRef", "").removeprefix("bo:"): (c.text or "").strip() for c in isotope}
        if "relativeAbundance" in fields:
            records.append((int(fields["atomicNumber"]), isotope.get("elementType"), int(isotope.get("number")),
                            "halfLife" in fields, fields["relativeAbundance"]))
    return records


def occupation(configuration):
    counts = dict.fromkeys(SUBSHELLS, 0)
    parts = configuration.split()
    while parts and parts[0] in CORES:
        core = CORES[parts.pop(0)]
        filled = 0
        for shell in sorted(SUBSHELLS, key=lambda s: aufbau_order().index(s)):
            if filled == core:
                break
            capacity = {"s": 2, "p": 6, "d": 10, "f": 14}[shell[1]]
            counts[shell] = capacity
            filled += capacity
    for part in parts:
        shell, count = part[:2], int(part[2:] or 1)
        counts[shell] = count
    text = "".join(chr(ord("0") + counts[s]) for s in SUBSHELLS)
    return text.rstrip("0") or "0"


def aufbau_order():
    return ["1s", "2s", "2p", "3s", "3p", "4s", "3d", "4p", "5s", "4d", "5p", "6s", "4f", "5d", "6p", "7s", "5f",
            "6d", "7p"]


def main():
    names = [line.rstrip("\n").split("\t") for line in open(HERE / "element_names.tsv", encoding="utf-8")
             if line.strip() and not line.startswith("#")]
    assert len(names) == ELEMENTS, len(names)
    atoms = read_bodr()
    discoveries = read_table("element_discoveries.tsv", 5)
    properties = read_table("element_properties.tsv", 6)
    matgen = json.loads(PYMATGEN.read_text(encoding="utf-8"))
    heats = read_heats()
    table = {e.number: e for e in periodictable.elements if 1 <= e.number <= ELEMENTS}
    sections = {key: [] for key in [
        "[OZ", "[Atommasse", "[EKonfig", "[Schalen", "[engl", "[franz", "[Neg", "[Enegativ", "[Zeit", "[Dichte",
        "[STEmp", "[SiTemp", "[Agg2", "[IRadius", "[ARadius", "[IVolt", "[IVolt2", "[IVolt3", "[Erde",
        "[Enthalpie", "[Wert", "[ES", "[SHeat", "[WLeit", "[Bener", "[Vener"]}
    for z in range(1, ELEMENTS + 1):
        a, e = atoms[z], table[z]
        symbol = names[z - 1][0]
        mass = float(a["mass"])
        sections["[OZ"].append(str(z))
        sections["[Atommasse"].append(a["mass"])
        config = CONFIGURATIONS.get(z, a.get("electronicConfiguration", ""))
        sections["[EKonfig"].append(config)
        shells = occupation(config) if config else ""
        assert not shells or sum(ord(c) - ord("0") for c in shells) == z, (z, config)
        sections["[Schalen"].append(shells)
        sections["[engl"].append(ENGLISH_NAMES.get(z, a["name"]))
        sections["[franz"].append(names[z - 1][3])
        known = matgen.get(symbol, {})
        # Where the repository has no Pauling value, pymatgen's table has one for some lanthanides and lawrencium.
        pauling = a.get("electronegativityPauling") or (str(known["X"]) if known.get("X") else None)
        sections["[Neg"].append(number(float(pauling), 2) if pauling else "")
        sections["[Enegativ"].append(str(round(10 * float(pauling))) if pauling else "")
        _, _, year, who, where = discoveries[z]
        sections["[Zeit"].append("0" if year == "0" else year + (f", {who}" if who else "")
                                 + (f" ({where})" if where else ""))
        melt = float(a["meltingpoint"]) - KELVIN if "meltingpoint" in a else None
        boil = float(a["boilingpoint"]) - KELVIN if "boilingpoint" in a else None
        melt = MELTING_POINTS.get(z, melt)
        boil = BOILING_POINTS.get(z, boil)
        if boil is not None and boil < 0:
            molar = mass * (2 if symbol in DIATOMIC else 1)
            sections["[Dichte"].append(number(-molar / MOLAR_VOLUME, 4))
        else:
            sections["[Dichte"].append(DENSITIES.get(z) or (with_point(f"{e.density:g}") if e.density else ""))
        sections["[STEmp"].append(str(round(melt)) if melt is not None else "")
        sections["[SiTemp"].append(str(round(boil)) if boil is not None else "")
        sections["[Agg2"].append((str(round(melt)) if melt is not None else "") + "/"
                                 + (str(round(boil)) if boil is not None else ""))
        radius = getattr(e, "covalent_radius", None)
        sections["[ARadius"].append(str(round(100 * radius)) if radius else "")
        ionization = a.get("ionization")
        sections["[IVolt"].append(number(float(ionization), 3) if ionization else "")
        structure = getattr(e, "crystal_structure", None)
        kind = STRUCTURES.get(structure["symmetry"]) if structure else None
        sections["[ES"].append(f"{kind[0]},{kind[1]}" if kind else "")
        _, _, state, crust, enthalpy, heat = properties[z]
        assert not state or int(state) == 0 or int(state) in (known.get("Oxidation states") or [int(state)]), z
        sections["[Wert"].append(state)
        sections["[IRadius"].append(shannon_radius(known, int(state)) if state and int(state) else UNKNOWN)
        sections["[IVolt2"].append(ionization_energy(known, 2))
        sections["[IVolt3"].append(ionization_energy(known, 3))
        sections["[Erde"].append(plain(float(crust)) if crust else "")
        sections["[Enthalpie"].append(enthalpy)
        sections["[SHeat"].append(str(round(1000 * float(heat))) if heat else UNKNOWN)
        conductivity = re.match(r"[0-9.]+", known.get("Thermal conductivity") or "")
        sections["[WLeit"].append(conductivity.group(0) if conductivity else "")
        sections["[Bener"].append(formation_energy(symbol, enthalpy))
        sections["[Vener"].append(plain(heats[z]) if z in heats else "")
    lines = []
    for key, values in sections.items():
        assert len(values) == ELEMENTS, key
        lines.append(key)
        lines.extend(values)
    write("mchem.txt", lines)
    isotopes = []
    for z, symbol, mass, radioactive, abundance in read_isotopes():
        isotopes += [f"{names[z - 1][0]}-{'*' if radioactive else ''}{mass}", abundance]
    write("stabil.txt", isotopes)
    write("chemie2.txt", [n[1] for n in names] + [n[2] for n in names])
    write("element.txt", [n[1] for n in names])


def write(name, lines):
    (OUT / name).write_text("".join(line + "\n" for line in lines), encoding="utf-8")
    print(f"{name}: {len(lines)} lines", file=sys.stderr)


if __name__ == "__main__":
    main()
