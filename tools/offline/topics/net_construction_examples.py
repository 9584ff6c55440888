#!/usr/bin/env python3
"""Writes the example constructions of nets built from tiles, data/000/zulamp/konetz.txt.

Each tile after the first is snapped to the tiles before it: every corner that lies on an earlier point is fixed and
has its line "corner<TAB>point".
"""
import math
import sys


def square(x, y):
    return [(x, y), (x + 1, y), (x + 1, y + 1), (x, y + 1)]


H = math.sqrt(3) / 2


def triangle(x, y, up=True):
    return [(x, y), (x + 1, y), (x + 0.5, y + H)] if up else [(x, y + H), (x + 0.5, y), (x + 1, y + H)]


def strip(n, x0=-2.0, y0=-H / 2):
    return [triangle(x0 + k / 2, y0, k % 2 == 0) for k in range(n)]


def octahedron():
    """A belt of six triangles, which closes into a ring, with a cap above the second and one below the third."""
    belt = strip(6, -1.75)
    top = belt[1]  # points down: its upper edge is the first and last corner
    (ax, ay), (bx, by) = top[0], top[2]
    bottom = belt[2]  # points up: its lower edge is the first and second corner
    (cx, cy), (dx, dy) = bottom[0], bottom[1]
    return belt + [[(ax, ay), (bx, by), ((ax + bx) / 2, ay + H)], [(dx, dy), (cx, cy), ((cx + dx) / 2, cy - H)]]


def pentagon(cx, cy, r, start):
    return [(cx + r * math.cos(start + 2 * math.pi * k / 5), cy + r * math.sin(start + 2 * math.pi * k / 5)) for k in range(5)]


def dodecahedron_half():
    r = 1 / (2 * math.sin(math.pi / 5))
    inner = r * math.cos(math.pi / 5)
    tiles = [pentagon(0, 0, r, math.pi / 2)]
    centre = tiles[0]
    for k in range(5):
        a, b = centre[k], centre[(k + 1) % 5]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        d = math.hypot(mx, my)
        cx, cy = mx / d * 2 * inner, my / d * 2 * inner
        tiles.append(pentagon(cx, cy, r, math.atan2(my, mx)))
    return tiles


EXAMPLES = [
    ("Würfelnetz", [square(-0.5, -1.5), square(-0.5, -0.5), square(-0.5, 0.5), square(-0.5, 1.5), square(-1.5, 0.5),
                    square(0.5, 0.5)]),
    ("Tetraedernetz", strip(4, -1.0)),
    ("Oktaedernetz", octahedron()),
    ("Halbes Dodekaedernetz", dodecahedron_half()),
]


def lines_of(tiles):
    points, fixed, snaps = [], [], []
    for t, tile in enumerate(tiles):
        start = len(points)
        for p in tile:
            match = next((i for i in range(start) if math.dist(points[i], p) < 1e-6), None)
            points.append(p)
            fixed.append(t > 0 and match is not None)
            if t > 0 and match is not None:
                snaps.append(f"{len(points)}\t{match + 1}")
    out = [str(len(tiles))] + [str(len(t)) for t in tiles] + [str(len(points))]
    for p, f in zip(points, fixed):
        out += [fmt(p[0]), fmt(p[1]), "1" if f else "0"]
    return out + snaps


def fmt(x):
    text = f"{x:.10f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def main():
    lines = [name for name, _ in EXAMPLES]
    for name, tiles in EXAMPLES:
        lines += ["[" + name] + lines_of(tiles)
    lines.append("[")
    with open(sys.argv[1] if len(sys.argv) > 1 else "data/000/zulamp/konetz.txt", "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
