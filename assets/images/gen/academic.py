"""The Academic world's level art: chalkboard walkways of the puzzle levels
with their outline images, the puzzle boards behind them, and the props of
the puzzles (the cover box over the flower, lamps, knobs ...).

A walkway is a list of strokes (a smooth centre line and a width) in screen
points; the picture and its outline come from the same strokes. A piece
centred at (160 + kx, 240 + ky) is drawn on its canvas shifted by (-kx, -ky).
"""

from desert import stroke
from wobi_svg import (INK, CREAM, WORLDS, Svg, Rng, circle, path, rrect, line, gloss, group, text,
                      smooth_open, lighten, darken, n)

W, H = 320, 480
EDGE = 3
PAL = WORLDS[7]
SLATE = PAL["mid"]
SLATE_DEEP = PAL["deep"]
WOOD = PAL["accent"]
PAPER = PAL["paper"]
CHALK = "#f3f1e6"

# Level number -> (canvas shift of the piece's centre from the screen
# centre, strokes). Points are screen points.
WALKWAYS = {
    61: ((0, 0), [
        # a ring past the four corner levers ...
        ([(52, 230), (52, 84), (268, 84), (268, 378), (52, 378), (52, 230)], 44),
        # ... with corner bays reaching the levers' feet ...
        ([(52, 84), (40, 70)], 40),
        ([(268, 84), (280, 70)], 40),
        ([(268, 378), (280, 372)], 40),
        ([(52, 378), (40, 372)], 40),
        # ... and a spur down from the top to the flower
        ([(160, 84), (160, 190)], 40),
    ]),
    62: ((0, 50), [
        # a rail under the lever row with a tooth up to each lever ...
        ([(20, 225), (300, 225)], 44),
    ] + [([(x, 225), (x, 150)], 34) for x in (28, 92, 156, 220, 284)] + [
        # ... and a spur down to the flower
        ([(156, 225), (156, 368)], 40),
    ]),
    63: ((0, 0), [
        # a lane through each row of knobs and tiles, and one down the right to the corner
        ([(260, 90), (260, 440), (60, 452)], 30),
    ] + [([(60, y), (260, y)], 30) for y in (119, 266, 412)]),
    64: ((0, 0), [
        # a chalk zigzag from side to side down the board, only a picture
        ([(159, 67), (40, 94), (36, 153), (280, 268), (40, 326), (280, 383), (159, 437)], 30),
    ]),

    65: ((0, 0), [
        # the lamp rows as three chalk shelves, joined down the middle
        ([(20, 116), (300, 116)], 34),
        ([(20, 232), (300, 232)], 34),
        ([(20, 348), (300, 348)], 34),
        ([(160, 67), (160, 348)], 26),
    ]),
    66: ((-88, 26), [
        # a frame from knob to knob, an arm to the start and a spur down to the flower
        ([(29, 80), (104, 80), (104, 285), (29, 285), (29, 80)], 30),
        ([(104, 240), (129, 240), (129, 345)], 34),
    ]),
    67: ((0, 0), [
        # a spine from the start to two bars, with a tooth to each flower's slot
        ([(177, 150), (177, 330)], 36),
        ([(40, 150), (300, 150)], 30),
        ([(40, 330), (300, 330)], 30),
    ] + [([(x, 150), (x, 112)], 26) for x in (55, 132, 209, 295)]
      + [([(x, 330), (x, 368)], 26) for x in (55, 132, 209, 295)]),
    68: ((0, 30), [
        # from the start up to the knob pairs, and down to the flower
        ([(250, 130), (250, 96), (66, 96), (66, 150)], 30),
        ([(250, 130), (250, 425)], 30),
    ]),
    69: ((0, 0), [
        # a chalk lane down the left of the lamp blocks, with a shelf into each gap
        ([(159, 67), (190, 90), (190, 440)], 30),
        ([(190, 122), (250, 122)], 24),
        ([(190, 233), (250, 233)], 24),
        ([(190, 350), (250, 350)], 24),
        ([(190, 440), (250, 452)], 24),
        ([(190, 300), (120, 330), (42, 330)], 30),
    ]),
}

# Walkways whose outline is traced into the path's body.
TRACED = {61, 62, 63, 66, 67, 68}


def shifted(pts, shift):
    kx, ky = shift
    return [(x - kx, y - ky) for x, y in pts]


def curves_of(level):
    shift, strokes = WALKWAYS[level]
    out = []
    for pts, w in strokes:
        p = shifted(pts, shift)
        out.append((smooth_open(p, 0.0), w))
    return out


def walkway_svg(level):
    svg = Svg(W, H)
    curves = curves_of(level)
    out = [stroke(d, w + 2 * EDGE + 4, INK, 'opacity="0.2" transform="translate(0 4)"') for d, w in curves]
    out += [stroke(d, w + 2 * EDGE, INK) for d, w in curves]
    out += [stroke(d, w, WOOD) for d, w in curves]
    # a paper strip on the board, ruled down the middle in chalk-green dashes
    out += [stroke(d, w - 8, PAPER) for d, w in curves]
    out += [stroke(d, w - 18, darken(PAPER, 0.06), 'opacity="0.6"') for d, w in curves]
    out += [stroke(d, 2.5, SLATE, 'opacity="0.8" stroke-dasharray="4 10"') for d, w in curves]
    svg.add("".join(out))
    return svg.render()


def walkway_outline_svg(level):
    svg = Svg(W, H)
    svg.add("".join(stroke(d, w + 2 * EDGE, "#000000") for d, w in curves_of(level)))
    return svg.render()


# Puzzle boards --------------------------------------------------------------------

def chalk_board(svg, x, y, w, h):
    """A small blackboard in a wooden frame."""
    return [rrect(x, y, w, h, 6, svg.soft(WOOD), 3), rrect(x + 6, y + 6, w - 12, h - 12, 3, SLATE_DEEP, 2)]


def lever_mark(cx, cy, down):
    """A chalk lever: leaning left (down) or right (up)."""
    dx = -14 if down else 14
    return (line(cx, cy + 10, cx + dx, cy - 8, 3, CHALK)
            + circle(cx + dx, cy - 8, 3, CHALK, 0) + line(cx - 9, cy + 11, cx + 9, cy + 11, 3, CHALK))


def p64_svg():
    """Five chalk rings where the marks lie, and a note of the way."""
    svg = Svg(W, H)
    out = []
    for x, y in ((29, 94), (29, 153), (290, 268), (29, 326), (290, 383)):
        out.append(circle(x, y, 9, "none", 2.5, CHALK, 'stroke-dasharray="3 4"'))
    out += chalk_board(svg, 104, 190, 112, 60)
    out.append(text(160, 228, "1 - 5", 18, CHALK, INK, 0))
    svg.add(group("".join(out), opacity=0.9))
    return svg.render()


def p69_svg():
    """The four lamp blocks: brass plates with sixteen dark lamps, and a
    chalk tally beside each block of how many of its lamps want lighting."""
    svg = Svg(W, H)
    out = []
    for by, tally in ((17, 2), (123, 2), (238, 3), (357, 2)):
        out.append(rrect(212, by + 17, 77, 71, 8, svg.soft(darken(WOOD, 0.15)), 3))
        for r in (1, 2):
            for c in (1, 2):
                x, y = 35 * c + 198, 35 * r + by
                out.append(circle(x, y, 4.6, svg.rgrad("#7d8a84", "#3e4944"), 1.4))
        for k in range(tally):
            out.append(line(300 + 0 * k, by + 30 + 10 * k, 312, by + 30 + 10 * k, 2.5, CHALK))
    svg.add("".join(out))
    return svg.render()


def p68_svg():
    """The number board: two slates in a frame with a down and an up mark
    by each knob, and the sum the numbers make when they are right."""
    w, h = 283, 392
    svg = Svg(w, h)
    # board coordinates = screen - (18.5, 44)
    ox, oy = 18.5, 44
    out = [rrect(4, 2, w - 8, 46, 8, svg.soft(darken(WOOD, 0.1)), 3)]
    for cx in (133 - ox, 186 - ox):
        out.append(rrect(cx - 20, 6, 40, 38, 4, PAPER, 2.5))
    for (kx, sign) in ((46, "-"), (86, "+"), (234, "+"), (274, "-")):
        out.append(text(kx - ox, 66 - oy + 24, sign, 14, CHALK, INK, 2))
    out.append(text(w / 2, 92, "? + ? = 9", 16, CHALK, INK, 0, extra='opacity="0.55"'))
    svg.add("".join(out))
    return svg.render()


def knob_svg():
    """A brass knob with a pointer groove, so its quarter turns show."""
    svg = Svg(22, 22)
    out = [circle(11, 11, 9, svg.rgrad("#f1d48a", "#b5793f"), 2.2)]
    out.append(line(11, 4, 11, 11, 2.6, INK))
    out.append(gloss(8, 7, 3, 1.4, 0.55))
    svg.add("".join(out))
    return svg.render()


def p62_svg():
    """A chalk tally under the lever row: five strokes, one per lever, and
    dots that count the presses of a series."""
    svg = Svg(W, H)
    # picture coordinates = screen - (0, 50)
    out = chalk_board(svg, 190, 290, 112, 44)
    for k in range(5):
        out.append(circle(210 + 18 * k, 312, 4, "none", 2, CHALK))
    out.append(text(246, 282, "1 2 3 4 5 ?", 12, CHALK, INK, 0, extra='opacity="0.6"'))
    svg.add(group("".join(out), opacity=0.9))
    return svg.render()


# The real flower and its look-alikes: a potted lily; each fake gets one
# thing wrong (petal colour, petal count, leaves or centre).
FLOWERS = {
    "real1": dict(petal="#f4a6c0", count=5, centre="#f2c94c", leaves=2),
    "fake1": dict(petal="#a6c8f4", count=5, centre="#f2c94c", leaves=2),
    "fake2": dict(petal="#f4a6c0", count=4, centre="#f2c94c", leaves=2),
    "fake3": dict(petal="#f4a6c0", count=5, centre="#6b4a9e", leaves=2),
    "fake4": dict(petal="#f4a6c0", count=5, centre="#f2c94c", leaves=1),
    "fake5": dict(petal="#f4c08a", count=5, centre="#f2c94c", leaves=2),
    "fake6": dict(petal="#f4a6c0", count=6, centre="#f2c94c", leaves=2),
    "fake7": dict(petal="#f0f0f0", count=5, centre="#f2c94c", leaves=2),
}


def potted_flower_svg(name):
    import math
    f = FLOWERS[name]
    w, h = 46, 52
    svg = Svg(w, h)
    out = [path("M12,38 L34,38 L31,50 L15,50 Z", svg.soft(WOOD), 2.2)]
    out.append(line(23, 38, 23, 20, 2.6, "#3f7a3a"))
    for k in range(f["leaves"]):
        side = -1 if k == 0 else 1
        out.append(path("M23,32 Q%s,%s %s,26 Q%s,31 23,32 Z" % (n(23 + side * 6), n(24), n(23 + side * 12),
                                                                n(23 + side * 7)), "#79b45a", 1.6))
    for k in range(f["count"]):
        a = 2 * math.pi * k / f["count"] - math.pi / 2
        cx, cy = 23 + 8 * math.cos(a), 16 + 8 * math.sin(a)
        out.append(circle(cx, cy, 6.2, f["petal"], 1.8))
    out.append(circle(23, 16, 4.2, f["centre"], 1.6))
    out.append(gloss(20, 12, 2.2, 1, 0.5))
    svg.add("".join(out))
    return svg.render()


def p4_svg():
    """The time to set: a small framed clock showing half past two, and
    a hub mark under it where the big hands turn."""
    import math
    w, h = 82, 164
    svg = Svg(w, h)
    out = [rrect(3, 3, w - 6, 80, 8, svg.soft(WOOD), 3), circle(41, 43, 32, PAPER, 2.5)]
    for k in range(12):
        a = math.pi * 2 * k / 12
        out.append(line(41 + 27 * math.sin(a), 43 - 27 * math.cos(a), 41 + 31 * math.sin(a),
                        43 - 31 * math.cos(a), 2, INK))
    a_small = math.pi * 2 * 2.5 / 12
    out.append(line(41, 43, 41 + 17 * math.sin(a_small), 43 - 17 * math.cos(a_small), 3.5, INK))
    out.append(line(41, 43, 41, 43 + 25, 2.5, INK))
    out.append(circle(41, 43, 3, INK, 0))
    out.append(text(41, 116, "?", 26, CHALK, INK, 2))
    svg.add("".join(out))
    return svg.render()


def hand_svg(length, width_top):
    """A clock hand drawn pointing up from its foot, where it turns."""
    svg = Svg(5, length)
    svg.add(path("M2.5,0 L5,%s L5,%s L0,%s L0,%s Z" % (n(width_top), n(length), n(length), n(width_top)),
                 CHALK, 1))
    return svg.render()


# The three rows of tiles: shapes, digits and letters, seven of each.
def tile_svg(row, i):
    import math
    svg = Svg(72, 72)
    out = [rrect(3, 3, 66, 66, 8, svg.soft(PAPER), 3)]
    if row == 1:
        c = 36
        if i == 1:
            out.append(circle(c, c, 20, "#e07a5f", 3))
        elif i == 2:
            out.append(path("M36,14 L58,56 L14,56 Z", "#81b29a", 3))
        elif i == 3:
            out.append(rrect(16, 16, 40, 40, 3, "#3d85c6", 3))
        else:
            k = i + 1  # pentagon, hexagon, heptagon, octagon
            pts = ["%s,%s" % (n(c + 22 * math.sin(2 * math.pi * j / k)), n(c - 22 * math.cos(2 * math.pi * j / k)))
                   for j in range(k)]
            out.append(path("M" + " L".join(pts) + " Z", "#f2c94c", 3))
    elif row == 2:
        out.append(text(36, 52, str(i), 40, SLATE, None, 0))
    else:
        out.append(text(36, 52, "ABCDEFG"[i - 1], 40, darken(WOOD, 0.2), None, 0))
    svg.add("".join(out))
    return svg.render()


def blank_svg():
    svg = Svg(72, 72)
    svg.add(rrect(3, 3, 66, 66, 8, svg.soft(PAPER), 3) + text(36, 48, "?", 30, darken(PAPER, 0.3), None, 0))
    return svg.render()


def tiles_board_svg():
    """The tile board: a frame round each row's window, the knobs' down and
    up marks, and in chalk on the right the three pictures wanted."""
    w, h = 320, 400
    svg = Svg(w, h)
    out = []
    for y in (116, 261, 405):
        cy = y + 10  # board coordinates
        if cy + 44 > h:
            continue
        out.append(rrect(108, cy - 44, 88, 88, 10, svg.soft(WOOD), 3))
    for y in (119, 266):
        cy = y + 10
        out.append(text(90, cy + 34, "-", 16, CHALK, INK, 2) + text(211, cy + 34, "+", 16, CHALK, INK, 2))
    out.append(circle(290, 126, 9, "none", 2.5, CHALK))
    out.append(text(290, 284, "4", 22, CHALK, None, 0))
    out.append(text(290, 395, "F", 22, CHALK, None, 0))
    svg.add(group("".join(out), opacity=0.9))
    return svg.render()


def boss_box_svg():
    """The Quiz Master's box: a heavy wooden cabinet round the flower, open
    at the bottom where its lid hangs. Drawn 160 by 150 about (57, 39) on
    the screen; the lower part of the canvas stays clear, so the box ends
    above the boss's beat. Screen x = px - 23, y = py - 36."""
    w, h = 160, 150
    svg = Svg(w, h)
    wood = svg.soft(darken(WOOD, 0.15))
    out = []
    for x0 in (25, 143):
        out.append(rrect(x0, 8, 12, 96, 3, wood, 3))
    out.append(rrect(2, 2, w - 4, 38, 6, wood, 3))
    # a brass plate with a question mark on the lintel, just inside the screen
    out.append(rrect(w / 2 - 16, 22, 32, 15, 4, svg.soft("#d9b45a"), 2))
    out.append(text(w / 2, 34, "?", 12, INK, None, 0))
    for x in (12, w - 12):
        out.append(circle(x, 30, 3, "#c9c7cf", 1.5))
    svg.add("".join(out))
    return svg.render()


def boss_lid_svg():
    """The box's lid: a plank with its hinge at the right end."""
    w, h = 84, 12
    svg = Svg(w, h)
    out = [rrect(1.5, 1.5, w - 3, h - 3, 4, svg.soft(WOOD), 2.5)]
    out.append(line(8, 6, w - 14, 6, 1.5, darken(WOOD, 0.35)))
    out.append(circle(w - 4, 6, 3, "#c9c7cf", 1.5))
    svg.add("".join(out))
    return svg.render()


def mortarboard_svg():
    """The Quiz Master's mortarboard with its tassel."""
    w, h = 60, 35
    svg = Svg(w, h)
    out = [path("M16,16 L44,16 L42,30 Q30,34 18,30 Z", svg.soft("#2b2b36"), 2.5)]
    out.append(path("M2,12 L30,3 L58,12 L30,21 Z", svg.soft("#3a3a48"), 2.5))
    out.append(circle(30, 12, 2.2, "#f2c94c", 1))
    out.append(line(30, 12, 50, 18, 2, "#f2c94c") + line(50, 18, 50, 28, 2, "#f2c94c"))
    out.append(circle(50, 29, 2.5, "#f2c94c", 1))
    svg.add("".join(out))
    return svg.render()


def p61_svg():
    """The corner levers' board: a chalk note of the four levers, three
    pushed over and the bottom left one standing up."""
    svg = Svg(W, H)
    out = chalk_board(svg, 96, 312, 128, 56)
    for k, (cx, down) in enumerate(((118, True), (146, True), (174, False), (202, True))):
        out.append(lever_mark(cx, 342, down))
    out.append(text(160, 306, "?", 16, CHALK, INK, 2))
    svg.add(group("".join(out), opacity=0.9))
    return svg.render()


# Props --------------------------------------------------------------------------------

def box_svg():
    """The cover box: a heavy wooden crate with iron corners and a skull
    stencil, standing over the flower."""
    w, h = 78, 100
    svg = Svg(w, h)
    out = [rrect(2, 2, w - 4, h - 4, 5, svg.soft(darken(WOOD, 0.1)), 3)]
    for y in (26, 50, 74):
        out.append(line(4, y, w - 4, y, 2, darken(WOOD, 0.45)))
    out.append(line(6, 6, w - 6, h - 6, 5, darken(WOOD, 0.3)))
    out.append(line(w - 6, 6, 6, h - 6, 5, darken(WOOD, 0.3)))
    for x, y in ((9, 9), (w - 9, 9), (9, h - 9), (w - 9, h - 9)):
        out.append(rrect(x - 6, y - 6, 12, 12, 2, "#5c5a63", 2))
        out.append(circle(x, y, 1.6, "#c9c7cf", 0))
    # the stencil: a skull, saying what touching it does
    out.append(circle(w / 2, 46, 12, CREAM, 2.5))
    out.append(rrect(w / 2 - 7, 54, 14, 9, 2, CREAM, 2.5))
    out.append(circle(w / 2 - 5, 45, 3.2, INK, 0) + circle(w / 2 + 5, 45, 3.2, INK, 0))
    out.append(gloss(20, 14, 10, 3, 0.35, 0))
    svg.add("".join(out))
    return svg.render()


def lamp_svg(lit):
    """A little signal lamp: a brass rim round a glass that glows when lit."""
    svg = Svg(11, 11)
    glass = svg.rgrad("#fff7b0", "#f2b632") if lit else svg.rgrad("#7d8a84", "#3e4944")
    svg.add(circle(5.5, 5.5, 4.6, glass, 1.4) + (gloss(4, 3.8, 1.6, 0.9, 0.6) if lit else ""))
    return svg.render()


IMAGES = {}
for _lvl in WALKWAYS:
    IMAGES["Images/lvlImages/lvl%d.png" % _lvl] = (lambda k=_lvl: walkway_svg(k))
    if _lvl in TRACED:
        IMAGES["Images/lvlImages/lvl%dUL.png" % _lvl] = (lambda k=_lvl: walkway_outline_svg(k))
_BAR = "Images/lvlImages/bar/Academic/"
IMAGES[_BAR + "box.png"] = box_svg
IMAGES[_BAR + "p61.png"] = p61_svg
IMAGES[_BAR + "p64.png"] = p64_svg
IMAGES[_BAR + "p62.png"] = p62_svg
IMAGES[_BAR + "p69.png"] = p69_svg
IMAGES[_BAR + "p68.png"] = p68_svg
IMAGES[_BAR + "knob.png"] = knob_svg
IMAGES[_BAR + "p4.png"] = p4_svg
IMAGES[_BAR + "bossBox.png"] = boss_box_svg
IMAGES[_BAR + "bossLid.png"] = boss_lid_svg
IMAGES[_BAR + "hat.png"] = mortarboard_svg
IMAGES[_BAR + "blank.png"] = blank_svg
IMAGES[_BAR + "lvl32Puz.png"] = tiles_board_svg
for _row in (1, 2, 3):
    for _i in range(1, 8):
        IMAGES[_BAR + "p%d-%d.png" % (_row, _i)] = (lambda r=_row, i=_i: tile_svg(r, i))
IMAGES[_BAR + "largeHand.png"] = lambda: hand_svg(86, 6)
IMAGES[_BAR + "smallHand.png"] = lambda: hand_svg(70, 6)
for _name in FLOWERS:
    IMAGES[_BAR + _name + ".png"] = (lambda k=_name: potted_flower_svg(k))
IMAGES[_BAR + "lightOn.png"] = lambda: lamp_svg(True)
IMAGES[_BAR + "lightOff.png"] = lambda: lamp_svg(False)
