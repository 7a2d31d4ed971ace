"""Writes the SVG sources of one generator module into the build tree.

    python3 make_svgs.py <module> <out-dir> <Images/.../name.png>...

Each module under this folder has IMAGES: a dict from the PNG path the game
names to a function that returns that picture's SVG text. The SVG lands at
<out-dir>/<same path>.svg and is rendered by rsvg-convert afterwards.
"""

import importlib
import os
import sys


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    module = importlib.import_module(argv[0])
    out_dir = argv[1]
    for png in argv[2:]:
        make = module.IMAGES.get(png)
        if make is None:
            sys.stderr.write("make_svgs: %s does not draw %s\n" % (argv[0], png))
            return 1
        svg = make()
        dest = os.path.join(out_dir, os.path.splitext(png)[0] + ".svg")
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        tmp = dest + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(svg)
        os.replace(tmp, dest)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
