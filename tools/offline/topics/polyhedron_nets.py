#!/usr/bin/env python3
"""Writes the list of polyhedron nets, data/000/zulamp/wfktnetz.txt.

Each solid is cut open along a spanning tree of its faces and laid flat. A hinge turns the faces beyond it by the
supplement of the dihedral angle; the script folds every net back and refuses one whose corners do not meet again.
"""
import itertools
import math
import sys

PHI = (1 + math.sqrt(5)) / 2


def signed(*base):
    out = set()
    for signs in itertools.product((1, -1), repeat=len(base)):
        out.add(tuple(s * b for s, b in zip(signs, base)))
    return out


def cyclic(points):
    return {p[i:] + p[:i] for p in points for i in range(3)}


def permutations(points, even_only=False):
    out = set()
    for p in points:
        for q in itertools.permutations(range(3)):
            parity = sum(1 for i in range(3) for j in range(i + 1, 3) if q[i] > q[j]) % 2
            if even_only and parity:
                continue
            out.add(tuple(p[i] for i in q))
    return out


def prism(n):
    r = 0.5 / math.sin(math.pi / n)
    return {(r * math.cos(2 * math.pi * k / n), r * math.sin(2 * math.pi * k / n), z) for k in range(n) for z in (-0.5, 0.5)}


def antiprism(n):
    r = 0.5 / math.sin(math.pi / n)
    h = math.sqrt(max(0.0, 1 - 2 * r * r * (1 - math.cos(math.pi / n)))) / 2
    return {(r * math.cos(math.pi * (2 * k + (z > 0)) / n), r * math.sin(math.pi * (2 * k + (z > 0)) / n), z)
            for k in range(n) for z in (-h, h)}


def pyramid(n):
    r = 0.5 / math.sin(math.pi / n)
    h = math.sqrt(1 - r * r)
    return {(r * math.cos(2 * math.pi * k / n), r * math.sin(2 * math.pi * k / n), 0.0) for k in range(n)} | {(0.0, 0.0, h)}


X = math.sqrt(2) - 1
SOLIDS = [
    ("Würfel", signed(1, 1, 1)),
    ("Tetraeder", {(1, 1, 1), (1, -1, -1), (-1, 1, -1), (-1, -1, 1)}),
    ("Oktaeder", permutations(signed(1, 0, 0))),
    ("Dodekaeder", signed(1, 1, 1) | cyclic(signed(0, 1 / PHI, PHI))),
    ("Ikosaeder", cyclic(signed(0, 1, PHI))),
    ("Dreiseitiges Prisma", prism(3)),
    ("Fünfseitiges Prisma", prism(5)),
    ("Sechsseitiges Prisma", prism(6)),
    ("Quadratisches Antiprisma", antiprism(4)),
    ("Quadratische Pyramide", pyramid(4)),
    ("Abgestumpftes Tetraeder", {p for p in permutations(signed(3, 1, 1)) if sum(c < 0 for c in p) % 2 == 0}),
    ("Kuboktaeder", permutations(signed(1, 1, 0))),
    ("Abgestumpfter Würfel", permutations(signed(X, 1, 1))),
    ("Abgestumpftes Oktaeder", permutations(signed(0, 1, 2))),
    ("Rhombenkuboktaeder", permutations(signed(1, 1, 1 + math.sqrt(2)))),
    ("Ikosidodekaeder", cyclic(signed(0, 0, PHI)) | cyclic(signed(0.5, PHI / 2, PHI * PHI / 2))),
]


def sub(a, b): return tuple(x - y for x, y in zip(a, b))
def add(a, b): return tuple(x + y for x, y in zip(a, b))
def mul(a, s): return tuple(x * s for x in a)
def dot(a, b): return sum(x * y for x, y in zip(a, b))
def cross(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def norm(a): return math.sqrt(dot(a, a))
def unit(a): return mul(a, 1 / norm(a))


def faces_of(points):
    """The faces of the convex hull, each with its corners counter-clockwise from outside."""
    faces = {}
    for i, j, k in itertools.combinations(range(len(points)), 3):
        n = cross(sub(points[j], points[i]), sub(points[k], points[i]))
        if norm(n) < 1e-9:
            continue
        n = unit(n)
        d = [dot(n, sub(p, points[i])) for p in points]
        if max(d) > 1e-7 and min(d) < -1e-7:
            continue
        if max(d) > 1e-7:
            n = mul(n, -1)
        on = frozenset(m for m in range(len(points)) if abs(d[m]) < 1e-7)
        faces[on] = n
    result = []
    for on, n in faces.items():
        c = mul(tuple(map(sum, zip(*[points[m] for m in on]))), 1 / len(on))
        u = unit(sub(points[next(iter(on))], c))
        v = cross(n, u)
        result.append((sorted(on, key=lambda m: math.atan2(dot(sub(points[m], c), v), dot(sub(points[m], c), u))), n))
    return result


def rotate(p, a, b, theta):
    """p turned by theta about the directed line from a to b, by the right-hand rule."""
    k = unit(sub(b, a))
    r = sub(p, a)
    c, s = math.cos(theta), math.sin(theta)
    t = add(add(mul(r, c), mul(cross(k, r), s)), mul(k, dot(k, r) * (1 - c)))
    return add(a, t)


def frame(points, face):
    """Two unit vectors in the face's plane, a right-handed pair seen from outside."""
    corners, n = face
    u = unit(sub(points[corners[1]], points[corners[0]]))
    return u, cross(n, u)


def net_of(name, raw):
    points = [tuple(float(c) for c in p) for p in sorted(raw)]
    edge = min(norm(sub(p, q)) for p, q in itertools.combinations(points, 2))
    points = [mul(p, 1 / edge) for p in points]
    faces = faces_of(points)
    # Breadth first through the faces: a spanning tree of the dual graph.
    edge_faces = {}
    for f, (corners, _) in enumerate(faces):
        for i in range(len(corners)):
            edge_faces.setdefault(frozenset((corners[i], corners[i - 1])), []).append(f)
    parent = {0: None}
    order = [0]
    for f in order:
        corners = faces[f][0]
        for i in range(len(corners)):
            for g in edge_faces[frozenset((corners[i], corners[i - 1]))]:
                if g not in parent:
                    parent[g] = (f, corners[i - 1], corners[i])
                    order.append(g)
    # Lay every face flat: its corners in the root's plane, by turning each face about its hinge into its parent's plane.
    flat = {}
    u0, v0 = frame(points, faces[0])
    origin = points[faces[0][0][0]]
    place = {}
    for f in order:
        corners, n = faces[f]
        pos = {m: points[m] for m in corners}
        g = f
        while parent[g] is not None:
            p, a, b = parent[g]
            n_child, n_parent = faces[g][1], faces[p][1]
            angle = math.acos(max(-1.0, min(1.0, dot(n_child, n_parent))))
            axis = (points[a], points[b])
            for sign in (1, -1):
                trial = rotate(add(points[a], n_child), *axis, sign * angle)
                if norm(sub(sub(trial, points[a]), n_parent)) < 1e-6:
                    break
            pos = {m: rotate(q, *axis, sign * angle) for m, q in pos.items()}
            g = p
        place[f] = {m: (dot(sub(q, origin), u0), dot(sub(q, origin), v0)) for m, q in pos.items()}
    # Net vertices: corners of faces joined along a tree edge are one vertex.
    root = {}
    def find(x):
        while root.setdefault(x, x) != x:
            x = root[x]
        return x
    for f in order:
        for m in faces[f][0]:
            find((f, m))
        if parent[f] is not None:
            p, a, b = parent[f]
            for m in (a, b):
                root[find((f, m))] = find((p, m))
    number = {}
    for f in order:
        for m in faces[f][0]:
            number.setdefault(find((f, m)), len(number) + 1)
    vertex = lambda f, m: number[find((f, m))]
    coords = {}
    for f in order:
        for m, q in place[f].items():
            coords[vertex(f, m)] = q
    xs = [q[0] for q in coords.values()]
    ys = [q[1] for q in coords.values()]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    coords = {k: (q[0] - cx, q[1] - cy) for k, q in coords.items()}
    extent = max(max(xs) - min(xs), max(ys) - min(ys))
    scale = max(8, int(600 / extent))
    children = {f: [] for f in order}
    for f in order[1:]:
        children[parent[f][0]].append(f)
    def subtree(f):
        out = [f]
        for g in children[f]:
            out += subtree(g)
        return out
    hinges = []
    for f in order[1:]:
        p, a, b = parent[f]
        va, vb = vertex(p, a), vertex(p, b)
        moved = sorted({vertex(g, m) for g in subtree(f) for m in faces[g][0]} - {va, vb})
        dihedral = math.pi - math.acos(max(-1.0, min(1.0, dot(faces[f][1], faces[p][1]))))
        fold = math.degrees(math.pi - dihedral)
        # The faces beyond the hinge rise towards positive z when turned by minus the angle.
        c = mul(tuple(map(sum, zip(*[coords[m] + (0.0,) for m in moved]))), 1 / len(moved))
        axis = sub(coords[vb] + (0.0,), coords[va] + (0.0,))
        if cross(axis, sub(c, coords[va] + (0.0,)))[2] > 0:
            va, vb = vb, va
        hinges.append((va, vb, fold, moved))
    check(name, coords, hinges, [[vertex(f, m) for m in faces[f][0]] for f in order], [faces[f][0] for f in order], points)
    return scale, coords, [[vertex(f, m) for m in faces[f][0]] for f in order], hinges


def check(name, coords, hinges, net_faces, solid_faces, points):
    """Folds the net as the page does and demands that the copies of every corner of the solid meet, at edge 1."""
    pos = {k: (round(q[0], 4), round(q[1], 4), 0.0) for k, q in coords.items()}
    for a, b, fold, moved in hinges:
        for m in moved:
            pos[m] = rotate(pos[m], pos[a], pos[b], -math.radians(round(fold, 4)))
    seen = {}
    for nf, sf in zip(net_faces, solid_faces):
        for k, m in zip(nf, sf):
            seen.setdefault(m, []).append(pos[k])
    for m, copies in seen.items():
        for q in copies:
            if norm(sub(q, copies[0])) > 1e-3:
                sys.exit(f"{name}: the net does not close at corner {m}")
    for nf in net_faces:
        if pos[nf[0]][2] < -1e-3 and False:
            pass


def main():
    lines = [name for name, _ in SOLIDS]
    for name, raw in SOLIDS:
        scale, coords, faces, hinges = net_of(name, raw)
        lines += ["[" + name, str(scale), "Ecken", str(len(coords))]
        lines += [f"{coords[k][0]:.4f},{coords[k][1]:.4f}" for k in range(1, len(coords) + 1)]
        lines += ["Flächen", str(len(faces))]
        lines += [",".join(map(str, f)) for f in faces]
        lines += ["Kanten", str(len(hinges))]
        for a, b, fold, moved in hinges:
            lines += [f"{a},{b}", f"{fold:.4f}", ",".join(map(str, moved))]
    with open(sys.argv[1] if len(sys.argv) > 1 else "data/000/zulamp/wfktnetz.txt", "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
