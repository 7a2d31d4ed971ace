"""Writes the SVG sources of one generator module into the build tree.

    python3 make_svgs.py [--depfile FILE] <module> <out-dir> <Images/.../name.png>...

Each module under this folder has IMAGES: a dict from the PNG path the game
names to a function that returns that picture's SVG text. The SVG lands at
<out-dir>/<same path>.svg and is rendered by rsvg-convert afterwards.
"""

import importlib
import os
import sys


def write_depfile(depfile, outputs):
    """Make-style list of the generator modules this run imported, so only
    the pictures of a changed module (or of what it draws on) are redone."""
    here = os.path.dirname(os.path.abspath(__file__))
    deps = sorted(os.path.abspath(m.__file__) for m in list(sys.modules.values())
                  if getattr(m, "__file__", None) and os.path.dirname(os.path.abspath(m.__file__)) == here)
    with open(depfile, "w", encoding="utf-8") as f:
        f.write("%s: %s\n" % (" ".join(o.replace(" ", "\\ ") for o in outputs), " ".join(deps)))


def main(argv):
    depfile = None
    if len(argv) >= 2 and argv[0] == "--depfile":
        depfile, argv = argv[1], argv[2:]
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    module = importlib.import_module(argv[0])
    out_dir = argv[1]
    outputs = []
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
        outputs.append(dest)
    if depfile:
        write_depfile(depfile, outputs)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
