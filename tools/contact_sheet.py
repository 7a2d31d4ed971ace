"""Lays out every built picture with its path and size on one PNG, for review.

    python3 contact_sheet.py <catalogue.txt> <asset-root> <out.png>
            [--only PREFIX] [--cell PIXELS] [--columns N]
            [--also CATALOGUE]... [--shots DIR]

--also adds the pictures of a further catalogue; --shots adds every PNG of a
folder (screens of levels in play).

Pictures sit on a checkerboard so transparent parts show. The sheet is an SVG
that references the PNGs and is rendered by rsvg-convert, which only reads
files below the SVG's own folder: the SVG is written, for the moment of
rendering, into the folder that holds both the asset root and the shots.
(Embedding the shots instead would pass the XML parser's size limit once
there are a dozen of them.)
"""

import argparse
import os
import subprocess
import sys
import tempfile


def read_catalogue(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            fields = line.split()
            entries.append((fields[0], int(fields[1]), int(fields[2]), fields[4:]))
    return entries


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("catalogue")
    ap.add_argument("root")
    ap.add_argument("out")
    ap.add_argument("--only", default="", help="keep paths starting with this")
    ap.add_argument("--cell", type=int, default=150, help="thumbnail box in pixels")
    ap.add_argument("--columns", type=int, default=8)
    ap.add_argument("--also", action="append", default=[], help="a further catalogue")
    ap.add_argument("--shots", default="", help="a folder of PNG screens to add")
    a = ap.parse_args(argv)

    entries = []
    for cat in [a.catalogue] + a.also:
        entries += [e for e in read_catalogue(cat) if e[0].startswith(a.only)]
    shots = {}
    if a.shots and os.path.isdir(a.shots):
        for name in sorted(os.listdir(a.shots), key=lambda s: (len(s), s)):
            if name.endswith(".png"):
                shot = os.path.abspath(os.path.join(a.shots, name))
                with open(shot, "rb") as f:
                    data = f.read(24)
                w, h = int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
                key = "shots/" + name
                shots[key] = shot
                entries.append((key, w, h, []))
    root = os.path.abspath(a.root)
    # Where the SVG goes: the deepest folder above every picture.
    home = os.path.commonpath([root] + list(shots.values())) if shots else root
    if not os.path.isdir(home):
        home = os.path.dirname(home)
    cell, label_h, pad = a.cell, 30, 10
    cols = max(1, a.columns)
    cw, ch = cell + pad * 2, cell + label_h + pad * 2
    rows = (len(entries) + cols - 1) // cols
    width, height = cols * cw, rows * ch + 40

    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d">' % (width, height),
           '<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
           '<rect width="16" height="16" fill="#d8d8d8"/><rect width="8" height="8" fill="#f4f4f4"/>'
           '<rect x="8" y="8" width="8" height="8" fill="#f4f4f4"/></pattern></defs>',
           '<rect width="100%" height="100%" fill="#3a3a44"/>',
           '<text x="10" y="26" font-family="DejaVu Sans" font-size="16" fill="#ffffff">'
           '%d pictures under %s</text>' % (len(entries), esc(a.root))]
    missing = 0
    for k, (path, w, h, opts) in enumerate(entries):
        x0 = (k % cols) * cw + pad
        y0 = (k // cols) * ch + pad + 40
        s = min(cell / float(w), cell / float(h))
        tw, th = w * s, h * s
        tx, ty = x0 + (cell - tw) / 2, y0 + (cell - th) / 2
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="url(#chk)"/>' % (tx, ty, tw, th))
        file = shots.get(path) or os.path.join(root, path)
        if os.path.exists(file):
            out.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" preserveAspectRatio="none" '
                       'xlink:href="%s"/>' % (tx, ty, tw, th, esc(os.path.relpath(file, home))))
        else:
            missing += 1
            out.append('<text x="%.1f" y="%.1f" font-family="DejaVu Sans" font-size="14" fill="#ff4040" '
                       'text-anchor="middle">missing</text>' % (x0 + cell / 2, y0 + cell / 2))
        name = path[len("Images/"):] if path.startswith("Images/") else path
        folder, _, base = name.rpartition("/")
        info = "%s  %dx%d%s" % (base, w, h, (" " + " ".join(opts)) if opts else "")
        out.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="9" fill="#ffffff">%s</text>'
                   % (x0, y0 + cell + 12, esc(info)))
        out.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="8" fill="#b8b8c8">%s</text>'
                   % (x0, y0 + cell + 23, esc(folder + "/")))
    out.append("</svg>")

    fd, svg_path = tempfile.mkstemp(suffix=".svg", prefix=".contact_", dir=home)
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write("\n".join(out))
        subprocess.run(["rsvg-convert", "-o", a.out, svg_path], check=True)
    finally:
        os.unlink(svg_path)
    print("contact sheet: %s (%d pictures, %d missing)" % (a.out, len(entries), missing))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
