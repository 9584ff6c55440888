#!/usr/bin/python3
"""Writes the lattices and molecules of the lattice viewer into data/000/zulamp/.

mgitter.txt the fourteen Bravais lattices: one cell each, computed from its cell parameters (lengths in pixels at
            the scale 75, angles in degrees); the corners come first, then the centred points in the order that
            the viewer's edge table expects.
molekul.txt the molecules: atoms placed by bond lengths, bond angles and torsions (standard values), in pixels
            from the molecule's centre, each with its kind (1441 C, 1442 O, 1443 N, 1444 H, 1445 S, 1446 Cl,
            1448 I, 1449 Br, 1450 P), then the formula.
molek1.txt  the names of both sections and their settings.

Run it from the top folder of the project.
"""
import math
import re
from pathlib import Path

OUT = Path("data/000/zulamp")
PIXELS_PER_ANGSTROM = 42

# --- Lattices ------------------------------------------------------------------------------------------------


def vectors(a, b, c, alpha, beta, gamma):
    """The cell vectors from the lengths and the angles between b and c (alpha), a and c (beta), a and b (gamma)."""
    al, be, ga = (math.radians(x) for x in (alpha, beta, gamma))
    va = (a, 0.0, 0.0)
    vb = (b * math.cos(ga), b * math.sin(ga), 0.0)
    cx = c * math.cos(be)
    cy = c * (math.cos(al) - math.cos(be) * math.cos(ga)) / math.sin(ga)
    cz = math.sqrt(max(c * c - cx * cx - cy * cy, 0.0))
    return va, vb, (cx, cy, cz)


def add(*points):
    return tuple(sum(p[i] for p in points) for i in range(3))


def scaled(p, f):
    return tuple(f * x for x in p)


def box(va, vb, vc):
    """Corners 0 to 7: the face 0-1-3-2, the face 4-5-7-6 above it, corner i joined to corner i + 4."""
    o = (0.0, 0.0, 0.0)
    bottom = [o, va, vb, add(va, vb)]
    return bottom + [add(p, vc) for p in bottom]


def face_centre(corners, indices):
    return scaled(add(*(corners[i] for i in indices)), 1 / len(indices))


def lattice(kind, cell):
    va, vb, vc = vectors(*cell)
    corners = box(va, vb, vc)
    points = list(corners)
    if kind == "body":
        points.append(face_centre(corners, range(8)))
    elif kind == "face":
        for face in ([4, 5, 7, 6], [0, 1, 3, 2], [2, 3, 7, 6], [0, 1, 5, 4], [1, 3, 7, 5], [0, 2, 6, 4]):
            points.append(face_centre(corners, face))
    elif kind == "base":
        points.append(face_centre(corners, [4, 5, 7, 6]))
        points.append(face_centre(corners, [0, 1, 3, 2]))
    return points


def hexagonal(a, c):
    """Two hexagons, 0 to 5 and 7 to 12 above them, with their centres 6 and 13."""
    bottom = [(a * math.cos(math.radians(60 * k)), a * math.sin(math.radians(60 * k)), 0.0) for k in range(6)]
    top = [(x, y, c) for x, y, _ in bottom]
    return bottom + [(0.0, 0.0, 0.0)] + top + [(0.0, 0.0, c)]


def centred(points):
    """About the middle, the c axis turned upwards on the screen (where y grows downwards)."""
    middle = scaled(add(*points), 1 / len(points))
    return [(p[0] - middle[0], middle[2] - p[2], p[1] - middle[1]) for p in points]


# (name, kind of centring, a, b, c, alpha, beta, gamma), in the order of the viewer's entry numbers
LATTICES = [
    ("Kubisch-primitiv", "primitive", 100, 100, 100, 90, 90, 90),
    ("Kubisch-raumzentriert", "body", 100, 100, 100, 90, 90, 90),
    ("Kubisch-flächenzentriert", "face", 110, 110, 110, 90, 90, 90),
    ("Tetragonal-primitiv", "primitive", 90, 90, 140, 90, 90, 90),
    ("Tetragonal-raumzentriert", "body", 90, 90, 140, 90, 90, 90),
    ("Orthorhombisch-primitiv", "primitive", 80, 110, 140, 90, 90, 90),
    ("Orthorhombisch-raumzentriert", "body", 80, 110, 140, 90, 90, 90),
    ("Orthorhombisch-flächenzentriert", "face", 90, 120, 140, 90, 90, 90),
    ("Orthorhombisch-basiszentriert", "base", 90, 120, 140, 90, 90, 90),
    ("Monoklin-primitiv", "primitive", 90, 110, 130, 90, 110, 90),
    ("Monoklin-basiszentriert", "base", 90, 110, 130, 90, 110, 90),
    ("Triklin", "primitive", 90, 110, 130, 75, 105, 80),
    ("Rhomboedrisch", "primitive", 110, 110, 110, 70, 70, 70),
]


def write_lattices():
    lines = []
    for number, (name, kind, *cell) in enumerate(LATTICES):
        points = centred(lattice(kind, cell))
        lines += [f"[{5000 + number}]", str(len(points))] + [" ".join(f"{x:.3f}" for x in p) for p in points]
    points = centred(hexagonal(70, 120))
    lines += [f"[{5013}]", str(len(points))] + [" ".join(f"{x:.3f}" for x in p) for p in points]
    return [name for name, *_ in LATTICES] + ["Hexagonal"], lines


# --- Molecules -----------------------------------------------------------------------------------------------

KINDS = {"C": 1441, "O": 1442, "N": 1443, "H": 1444, "S": 1445, "Cl": 1446, "I": 1448, "Br": 1449, "P": 1450}
# Bond lengths in Å (typical values of organic and inorganic chemistry).
BONDS = {
    ("C", "H"): 1.09, ("C", "C"): 1.54, ("C", "C", 2): 1.34, ("C", "C", 3): 1.20, ("C", "C", 1.5): 1.39,
    ("C", "O"): 1.43, ("C", "O", 2): 1.21, ("O", "H"): 0.96, ("N", "H"): 1.01, ("C", "N"): 1.47,
    ("C", "N", 3): 1.16, ("C", "Cl"): 1.77, ("C", "Br"): 1.94, ("C", "I"): 2.14, ("S", "H"): 1.34,
    ("P", "H"): 1.42, ("S", "O", 2): 1.43, ("O", "O"): 1.48, ("N", "N", 3): 1.10, ("O", "O", 2): 1.21,
    ("Cl", "Cl"): 1.99, ("H", "H"): 0.74, ("H", "Cl"): 1.27, ("C", "S"): 1.82, ("N", "O", 2): 1.21,
    ("P", "O"): 1.60, ("P", "O", 2): 1.48, ("S", "O"): 1.57, ("P", "Cl"): 2.04,
}


def bond(a, b, order=1):
    key = (a, b, order) if order != 1 else (a, b)
    alt = (b, a, order) if order != 1 else (b, a)
    return BONDS.get(key) or BONDS[alt]


def sub(p, q):
    return tuple(p[i] - q[i] for i in range(3))


def cross(p, q):
    return (p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0])


def norm(p):
    length = math.sqrt(sum(x * x for x in p))
    return tuple(x / length for x in p)


class Builder:
    """Places atoms one after another by a z-matrix: distance to atom i, angle i-j, torsion i-j-k."""

    def __init__(self):
        self.atoms = []

    def first(self, element):
        self.atoms.append((element, (0.0, 0.0, 0.0)))
        return 0

    def place(self, element, i, order=1, j=None, angle=None, k=None, torsion=None, length=None):
        r = length or bond(element, self.atoms[i][0], order)
        pi = self.atoms[i][1]
        if j is None:
            position = (pi[0] + r, pi[1], pi[2])
        else:
            pj = self.atoms[j][1]
            if k is None:
                pk = add(pj, (0.0, 1.0, 0.0)) if abs(sub(pj, pi)[1]) < 0.9 * math.dist(pj, pi) else add(pj, (1.0, 0.0, 0.0))
            else:
                pk = self.atoms[k][1]
            t = math.radians(torsion or 0.0)
            a = math.radians(angle)
            bc = norm(sub(pi, pj))
            n = norm(cross(sub(pj, pk), bc))
            m = cross(n, bc)
            d = (-r * math.cos(a), r * math.sin(a) * math.cos(t), r * math.sin(a) * math.sin(t))
            position = tuple(pi[x] + d[0] * bc[x] + d[1] * m[x] + d[2] * n[x] for x in range(3))
        self.atoms.append((element, position))
        return len(self.atoms) - 1

    def hydrogens(self, i, j, k, count, angle=109.47, start=180.0, element="H"):
        step = 360.0 / 3 if count != 2 else 120.0
        return [self.place(element, i, 1, j, angle, k, start + step * n) for n in range(count)]


TET = 109.47


def methyl(b, c, j, k, start=180.0):
    b.hydrogens(c, j, k, 3, TET, start)


def alkane(n):
    b = Builder()
    chain = [b.first("C")]
    chain.append(b.place("C", chain[0]))
    for i in range(2, n):
        chain.append(b.place("C", chain[-1], 1, chain[-2], TET, chain[-3] if i > 2 else None, 180.0))
    ref = chain[2] if n > 2 else None
    if ref is None:
        h = b.place("H", chain[0], 1, chain[1], TET)
        b.place("H", chain[0], 1, chain[1], TET, h, 120.0)
        b.place("H", chain[0], 1, chain[1], TET, h, -120.0)
        h = b.place("H", chain[1], 1, chain[0], TET, h, 180.0)
        b.place("H", chain[1], 1, chain[0], TET, h, 120.0)
        b.place("H", chain[1], 1, chain[0], TET, h, -120.0)
        return b
    b.hydrogens(chain[0], chain[1], chain[2], 3, TET, 180.0)
    b.hydrogens(chain[-1], chain[-2], chain[-3], 3, TET, 180.0)
    for i in range(1, n - 1):
        b.place("H", chain[i], 1, chain[i - 1], TET, chain[i + 1], 120.0)
        b.place("H", chain[i], 1, chain[i - 1], TET, chain[i + 1], -120.0)
    return b


def benzene(substituent=None):
    b = Builder()
    ring = [b.first("C")]
    ring.append(b.place("C", ring[0], 1.5))
    ring.append(b.place("C", ring[1], 1.5, ring[0], 120.0))
    for _ in range(3):
        ring.append(b.place("C", ring[-1], 1.5, ring[-2], 120.0, ring[-3], 0.0))
    for n, c in enumerate(ring):
        prev, nxt = ring[n - 1], ring[(n + 1) % 6]
        if n == 0 and substituent:
            substituent(b, c, prev, nxt)
        else:
            b.place("H", c, 1, prev, 120.0, nxt, 180.0)
    return b


def simple(central, ligands, angle, torsions, order=1):
    b = Builder()
    c = b.first(central)
    first = b.place(ligands[0], c, order)
    if len(ligands) > 1:
        second = b.place(ligands[1], c, order, first, angle)
        for element, torsion in zip(ligands[2:], torsions):
            b.place(element, c, order, first, angle, second, torsion)
    return b


def molecules():
    result = []

    def add_molecule(name, builder, formula):
        result.append((name, builder, formula))

    add_molecule("Wasserstoff", simple("H", ["H"], 0, []), "H2")
    add_molecule("Chlor", simple("Cl", ["Cl"], 0, []), "Cl2")
    add_molecule("Chlorwasserstoff", simple("Cl", ["H"], 0, []), "HCl")
    add_molecule("Wasser", simple("O", ["H", "H"], 104.5, []), "H2O")
    add_molecule("Schwefelwasserstoff", simple("S", ["H", "H"], 92.1, []), "H2S")
    add_molecule("Ammoniak", simple("N", ["H", "H", "H"], 107.8, [111.0]), "NH3")
    add_molecule("Phosphan", simple("P", ["H", "H", "H"], 93.5, [95.0]), "PH3")

    b = Builder()
    c = b.first("C")
    o1 = b.place("O", c, 2)
    b.place("O", c, 2, o1, 180.0)
    add_molecule("Kohlendioxid", b, "CO2")
    b = Builder()
    s = b.first("S")
    o1 = b.place("O", s, 2)
    b.place("O", s, 2, o1, 119.0)
    add_molecule("Schwefeldioxid", b, "SO2")

    add_molecule("Methan", simple("C", ["H", "H", "H", "H"], TET, [120.0, -120.0]), "CH4")
    add_molecule("Ethan", alkane(2), "C2H6")
    add_molecule("Propan", alkane(3), "C3H8")
    add_molecule("Butan", alkane(4), "C4H10")
    add_molecule("Pentan", alkane(5), "C5H12")
    add_molecule("Hexan", alkane(6), "C6H14")
    add_molecule("Octan", alkane(8), "C8H18")

    b = Builder()
    c1 = b.first("C")
    c2 = b.place("C", c1, 2)
    h = b.place("H", c1, 1, c2, 121.5)
    b.place("H", c1, 1, c2, 121.5, h, 180.0)
    h = b.place("H", c2, 1, c1, 121.5, h, 0.0)
    b.place("H", c2, 1, c1, 121.5, h, 180.0)
    add_molecule("Ethen", b, "C2H4")
    b = Builder()
    c1 = b.first("C")
    c2 = b.place("C", c1, 3)
    b.place("H", c1, 1, c2, 180.0)
    b.place("H", c2, 1, c1, 180.0)
    add_molecule("Ethin", b, "C2H2")

    b = Builder()
    c = b.first("C")
    o = b.place("O", c)
    h = b.place("H", o, 1, c, 108.5)
    b.hydrogens(c, o, h, 3, TET, 180.0)
    add_molecule("Methanol", b, "CH3OH")
    b = Builder()
    c1 = b.first("C")
    c2 = b.place("C", c1)
    o = b.place("O", c2, 1, c1, TET)
    b.place("H", o, 1, c2, 108.5, c1, 180.0)
    b.hydrogens(c1, c2, o, 3, TET, 180.0)
    b.place("H", c2, 1, c1, TET, o, 120.0)
    b.place("H", c2, 1, c1, TET, o, -120.0)
    add_molecule("Ethanol", b, "C2H5OH")
    b = Builder()
    c = b.first("C")
    o = b.place("O", c, 2)
    h = b.place("H", c, 1, o, 121.0)
    b.place("H", c, 1, o, 121.0, h, 180.0)
    add_molecule("Methanal", b, "HCHO")
    b = Builder()
    c1 = b.first("C")
    c2 = b.place("C", c1)
    o1 = b.place("O", c2, 2, c1, 123.0)
    o2 = b.place("O", c2, 1, c1, 112.0, o1, 180.0)
    b.place("H", o2, 1, c2, 107.0, o1, 0.0)
    b.hydrogens(c1, c2, o1, 3, TET, 0.0)
    add_molecule("Ethansäure", b, "CH3COOH")
    b = Builder()
    c1 = b.first("C")
    c2 = b.place("C", c1)
    c3 = b.place("C", c2, 1, c1, 116.0)
    b.place("O", c2, 2, c1, 122.0, c3, 180.0)
    b.hydrogens(c1, c2, c3, 3, TET, 180.0)
    b.hydrogens(c3, c2, c1, 3, TET, 180.0)
    add_molecule("Propanon", b, "CH3COCH3")

    for name, element, formula in [("Chlormethan", "Cl", "CH3Cl"), ("Brommethan", "Br", "CH3Br"),
                                   ("Iodmethan", "I", "CH3I")]:
        b = Builder()
        c = b.first("C")
        x = b.place(element, c)
        h = b.place("H", c, 1, x, TET)
        b.place("H", c, 1, x, TET, h, 120.0)
        b.place("H", c, 1, x, TET, h, -120.0)
        add_molecule(name, b, formula)
    b = simple("C", ["Cl", "Cl", "Cl", "Cl"], TET, [120.0, -120.0])
    add_molecule("Tetrachlormethan", b, "CCl4")
    b = simple("C", ["H", "Cl", "Cl", "Cl"], TET, [120.0, -120.0])
    add_molecule("Trichlormethan", b, "CHCl3")
    b = simple("P", ["Cl", "Cl", "Cl"], 100.3, [102.0])
    add_molecule("Phosphortrichlorid", b, "PCl3")

    b = Builder()
    c = b.first("C")
    b.place("N", c, 3)
    b.place("H", c, 1, 1, 180.0)
    add_molecule("Cyanwasserstoff", b, "HCN")
    b = Builder()
    c = b.first("C")
    n = b.place("N", c)
    h = b.place("H", n, 1, c, 109.5)
    b.place("H", n, 1, c, 109.5, h, 115.0)
    b.hydrogens(c, n, h, 3, TET, 180.0)
    add_molecule("Methylamin", b, "CH3NH2")
    b = Builder()
    c = b.first("C")
    s = b.place("S", c)
    h = b.place("H", s, 1, c, 96.5)
    b.hydrogens(c, s, h, 3, TET, 180.0)
    add_molecule("Methanthiol", b, "CH3SH")

    add_molecule("Benzol", benzene(), "C6H6")

    def methyl_group(b, c, prev, nxt):
        m = b.place("C", c, 1, prev, 120.0, nxt, 180.0, length=1.51)
        b.hydrogens(m, c, prev, 3, TET, 90.0)

    add_molecule("Toluol", benzene(methyl_group), "C6H5CH3")

    def hydroxy(b, c, prev, nxt):
        o = b.place("O", c, 1, prev, 120.0, nxt, 180.0, length=1.36)
        b.place("H", o, 1, c, 109.0, prev, 0.0)

    add_molecule("Phenol", benzene(hydroxy), "C6H5OH")

    def chloro(b, c, prev, nxt):
        b.place("Cl", c, 1, prev, 120.0, nxt, 180.0, length=1.74)

    add_molecule("Chlorbenzol", benzene(chloro), "C6H5Cl")

    def amino(b, c, prev, nxt):
        n = b.place("N", c, 1, prev, 120.0, nxt, 180.0, length=1.40)
        h = b.place("H", n, 1, c, 113.0, prev, 20.0)
        b.place("H", n, 1, c, 113.0, prev, -160.0)

    add_molecule("Anilin", benzene(amino), "C6H5NH2")
    return result


def formula_counts(formula):
    """The atoms of a condensed formula such as CH3COOH."""
    counts = {}
    for element, digits in re.findall(r"([A-Z][a-z]?)(\d*)", formula):
        counts[element] = counts.get(element, 0) + int(digits or 1)
    return counts


def write_molecules():
    lines, names = [], []
    for name, builder, formula in molecules():
        atoms = builder.atoms
        assert len(atoms) <= 51, name
        counts = {}
        for element, _ in atoms:
            counts[element] = counts.get(element, 0) + 1
        assert counts == formula_counts(formula), (name, counts)
        shortest = min(math.dist(p, q) for i, (_, p) in enumerate(atoms) for _, q in atoms[i + 1:]) if len(atoms) > 1 else 1
        assert shortest > 0.7, (name, shortest)
        middle = scaled(add(*(p for _, p in atoms)), 1 / len(atoms))
        names.append(name)
        lines += [f"[{name}]", str(len(atoms))]
        for element, p in atoms:
            x, y, z = (PIXELS_PER_ANGSTROM * (p[i] - middle[i]) for i in range(3))
            lines.append(f"{x:.2f} {y:.2f} {z:.2f} {KINDS[element]}")
        lines.append(formula)
    return names, lines


def main():
    lattice_names, lattice_lines = write_lattices()
    molecule_names, molecule_lines = write_molecules()
    molek1 = ["{5", "Raumgitter"] + lattice_names + ["[0", "0001", "#1", "300", "#3", "45", "Kanten zeigen", "#C1",
                                                     "#6", "Nachbarzellen zeigen", "[1"]
    molek1 += ["{6", "Moleküle"] + molecule_names + ["[0", "0001", "#1", "360", "#3", "45", "schwarzer Hintergrund",
                                                     "#6", "Elementsymbole", "[1"]
    for name, lines in [("molek1.txt", molek1), ("mgitter.txt", lattice_lines), ("molekul.txt", molecule_lines)]:
        (OUT / name).write_text("".join(line + "\n" for line in lines), encoding="utf-8")
        print(name, len(lines))


if __name__ == "__main__":
    main()
