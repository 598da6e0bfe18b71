#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes an XPM picture as a scalable SVG icon: one square a pixel, crisp at any size.

    xpm_to_svg.py picture.xpm > icon.svg
"""
import re
import sys


def main(path):
    strings = re.findall(r'"([^"]*)"', open(path).read())
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        palette[key] = rest[rest.index("c") + 1]
    rows = strings[1 + colours:1 + colours + height]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
           f'width="{width * 8}" height="{height * 8}" shape-rendering="crispEdges">']
    for y, row in enumerate(rows):
        x = 0
        while x < width:
            key = row[x * per_pixel:(x + 1) * per_pixel]
            run = 1
            while x + run < width and row[(x + run) * per_pixel:(x + run + 1) * per_pixel] == key:
                run += 1
            colour = palette[key]
            if colour.lower() != "none":
                out.append(f'<rect x="{x}" y="{y}" width="{run}" height="1" fill="{colour}"/>')
            x += run
    out.append("</svg>")
    print("\n".join(out))


if __name__ == "__main__":
    main(sys.argv[1])
