"""Wobi, the round hero: 21 skins, their options icons, the lock, the evil
twin and the three companions of the closing scene.

A skin is a 100 x 100 picture of a ball of radius ~46 (the body circle is
29 points at scale 0.6). Every hat and trim stays inside radius 48 so the
picture looks right however the ball has turned.
"""

import math

from wobi_svg import (INK, CREAM, Svg, circle, ellipse, path, poly, line, gloss, group,
                      rrect, star_points, lighten, darken, mix, n, Rng)

C = 50.0      # centre of the 100 x 100 canvas
R = 45.0      # ball radius
SW = 4.0      # outline width at skin scale


# Face ---------------------------------------------------------------------

def eye(x, y, rx=9.0, ry=11.0, look=(1.5, -1.0), lid=0.0, white="#ffffff"):
    out = [ellipse(x, y, rx, ry, white, 3)]
    px, py = x + look[0], y + look[1] + 1
    out.append(circle(px, py, rx * 0.55, INK, 0))
    out.append(circle(px - rx * 0.2, py - ry * 0.28, rx * 0.2, "#ffffff", 0))
    if lid:
        # a heavy upper lid (sleepy or cross look)
        out.append(path("M%s,%s Q%s,%s %s,%s Z" % (n(x - rx - 1), n(y - ry * (1 - lid * 2)),
                                                   n(x), n(y - ry - 6), n(x + rx + 1), n(y - ry * (1 - lid * 2))),
                        INK, 2))
    return "".join(out)


def smile(x, y, w=18, depth=7, sw=3.2, open_mouth=False, tongue=True):
    if open_mouth:
        d = "M%s,%s Q%s,%s %s,%s Z" % (n(x - w / 2), n(y), n(x), n(y + depth * 2.2), n(x + w / 2), n(y))
        out = path(d, "#7a2637", 3)
        if tongue:
            out += ellipse(x, y + depth * 1.25, w * 0.22, depth * 0.45, "#ff7b8a", 0)
        return out
    return path("M%s,%s Q%s,%s %s,%s" % (n(x - w / 2), n(y), n(x), n(y + depth), n(x + w / 2), n(y)),
                "none", sw)


def cheeks(y=60, dx=23, color="#ff6f7d", opacity=0.45):
    return (ellipse(C - dx, y, 6, 3.5, color, 0, extra='opacity="%s"' % n(opacity)) +
            ellipse(C + dx, y, 6, 3.5, color, 0, extra='opacity="%s"' % n(opacity)))


def face(eyes_y=44, mouth_y=62, gap=12, look=(1.5, -1.0), cheek=True, mouth="smile", eye_white="#ffffff"):
    out = [eye(C - gap, eyes_y, look=look, white=eye_white), eye(C + gap, eyes_y, look=look, white=eye_white)]
    if cheek:
        out.append(cheeks(mouth_y - 3))
    if mouth == "smile":
        out.append(smile(C, mouth_y))
    elif mouth == "open":
        out.append(smile(C, mouth_y - 1, 20, 6, open_mouth=True))
    return "".join(out)


# Body ---------------------------------------------------------------------

def ball_fill(svg, base):
    """Round shading: bright upper left, base colour, deeper rim."""
    return svg.rgrad(None, None, cx=0.4, cy=0.35, r=0.7, fx=0.35, fy=0.3,
                     stops=[(0, lighten(base, 0.35)), (0.55, base), (1, darken(base, 0.22))])


def ball_under(svg, base, cx=C, cy=C, r=R):
    return circle(cx, cy, r, ball_fill(svg, base), 0)


def ball_rim(cx=C, cy=C, r=R, sw=SW):
    return circle(cx, cy, r, "none", sw)


def shine(cx=C, cy=C, r=R):
    return gloss(cx - r * 0.4, cy - r * 0.5, r * 0.28, r * 0.15, 0.45)


def clipped(svg, inner, cx=C, cy=C, r=R):
    return group(inner, extra='clip-path="%s"' % svg.clip('<circle cx="%s" cy="%s" r="%s"/>' % (n(cx), n(cy), n(r))))


# Patterns (drawn inside the ball) -------------------------------------------

def spots(color, seed, count=9, rmin=4, rmax=7, keep_face=True):
    rng = Rng(seed)
    out = []
    tries = 0
    while len(out) < count and tries < 400:
        tries += 1
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(10, R - 2)
        x, y = C + d * math.cos(a), C + d * math.sin(a)
        if keep_face and 26 < x < 74 and 30 < y < 70:
            continue
        out.append(circle(x, y, rng.uniform(rmin, rmax), color, 0))
    return "".join(out)


def stripes(color, angle=0, width=7, gap=16):
    out = []
    for i in range(-6, 7):
        x = C + i * gap
        out.append('<rect x="%s" y="-20" width="%s" height="140" fill="%s"/>' % (n(x), n(width), color))
    return group("".join(out), transform="rotate(%s 50 50)" % n(angle))


# The 21 skins -------------------------------------------------------------

def skin_body(svg, i):
    """Skin i drawn on the 100 x 100 grid, its paints defined in svg."""
    k = SKINS[i]
    b = [ball_under(svg, k["base"])]
    pattern = k.get("pattern")
    if pattern:
        b.append(clipped(svg, pattern(svg)))
    b.append(ball_rim())
    b.append(shine())
    b.append(k.get("face", lambda svg: face())(svg))
    if "hat" in k:
        b.append(k["hat"](svg))
    return "".join(b)


def skin_svg(i, size=100):
    svg = Svg(size, size, 100, 100)
    svg.add(skin_body(svg, i))
    return svg.render()


def p_cloudy(svg):
    out = []
    for x, y, r in ((24, 24, 9), (33, 20, 8), (76, 76, 9), (67, 82, 8), (84, 66, 6), (18, 74, 7), (26, 80, 6)):
        out.append(circle(x, y, r, "#ffffff", 0, extra='opacity="0.75"'))
    return "".join(out)


def h_propeller(svg):
    cap = path("M30,16 Q50,0 70,16 Q50,11 30,16 Z", "#ff5a5a", 3)
    stem = line(50, 9, 50, 3, 3)
    blades = ellipse(41, 3.5, 9, 2.6, "#ffd23f", 2.2) + ellipse(59, 3.5, 9, 2.6, "#ffd23f", 2.2)
    return cap + stem + blades + circle(50, 4, 2.4, INK, 0)


def p_cactus(svg):
    out = [stripes(darken("#7cc95a", 0.18), 0, 4, 13)]
    rng = Rng(3)
    for _ in range(16):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(30, 43)
        x, y = C + d * math.cos(a), C + d * math.sin(a)
        out.append(line(x, y, x + 2.5 * math.cos(a), y + 2.5 * math.sin(a), 1.5, "#fff6c8"))
    return "".join(out)


def h_flower(svg):
    out = []
    for k in range(5):
        a = math.radians(-90 + k * 72)
        out.append(circle(50 + 6.5 * math.cos(a), 12 + 6.5 * math.sin(a), 5.5, "#ff7fb0", 2.2))
    out.append(circle(50, 12, 4.2, "#ffd23f", 2.2))
    return "".join(out)


def p_hearts(svg):
    out = []
    for x, y, s in ((22, 27, 1), (78, 27, 0.9), (20, 70, 0.8), (80, 72, 1), (50, 85, 0.8)):
        out.append(path("M%s,%s c-3,-5 -10,-2 -7,4 l7,7 l7,-7 c3,-6 -4,-9 -7,-4 Z" % (n(x), n(y)),
                        "#ffffff", 0, extra='opacity="0.7" transform="translate(%s %s) scale(%s) translate(%s %s)"' % (
                            n(x), n(y), n(s), n(-x), n(-y))))
    return "".join(out)


def h_bow(svg):
    l = path("M50,12 L36,4 Q31,12 36,20 Z", "#ff4f8b", 2.6)
    r = path("M50,12 L64,4 Q69,12 64,20 Z", "#ff4f8b", 2.6)
    return l + r + circle(50, 12, 4, "#ff80ab", 2.6)


def p_grape(svg):
    return stripes(lighten("#9a6ee0", 0.25), 35, 6, 15)


def h_headphones(svg):
    band = path("M10,46 Q10,5 50,5 Q90,5 90,46", "none", 9) + path("M10,46 Q10,5 50,5 Q90,5 90,46", "none", 4, "#56d6c6")
    cups = rrect(3, 38, 13, 24, 5, "#56d6c6", 3) + rrect(84, 38, 13, 24, 5, "#56d6c6", 3)
    return band + cups


def p_ladybug(svg):
    dots = [(24, 28, 7), (76, 28, 7), (18, 56, 6), (82, 56, 6), (32, 82, 7), (68, 82, 7), (50, 90, 5)]
    return line(50, 4, 50, 28, 3) + "".join(circle(x, y, r, INK, 0) for x, y, r in dots)


def h_antennae(svg):
    return (path("M40,9 Q36,2 30,3", "none", 3) + circle(29, 3.5, 3, INK, 0) +
            path("M60,9 Q64,2 70,3", "none", 3) + circle(71, 3.5, 3, INK, 0))


def f_ladybug(svg):
    return face(eyes_y=46, mouth_y=64, eye_white="#ffffff")


def p_tiger(svg):
    out = []
    for y, l in ((18, 16), (30, 20), (72, 18), (84, 14)):
        out.append(path("M0,%s L%s,%s L0,%s Z" % (n(y - 4), n(l), n(y), n(y + 4)), INK, 0))
        out.append(path("M100,%s L%s,%s L100,%s Z" % (n(y - 4), n(100 - l), n(y), n(y + 4)), INK, 0))
    out.append(path("M44,5 L50,20 L56,5 Z", INK, 0))
    out.append(ellipse(50, 66, 17, 12, "#fff3e0", 0))
    return "".join(out)


def f_tiger(svg):
    return (eye(C - 12, 42, look=(1, -1)) + eye(C + 12, 42, look=(1, -1)) +
            path("M46,58 L54,58 L50,62 Z", "#ff7b8a", 2) + smile(45, 63, 8, 4, 2.5) + smile(55, 63, 8, 4, 2.5))


def p_panda(svg):
    return (ellipse(36, 45, 11, 13, INK, 0, extra='transform="rotate(25 36 45)"') +
            ellipse(64, 45, 11, 13, INK, 0, extra='transform="rotate(-25 64 45)"'))


def h_panda_ears(svg):
    return circle(22, 14, 9, INK, 3) + circle(78, 14, 9, INK, 3)


def f_panda(svg):
    return (eye(36, 45, 6, 7, look=(1, -1)) + eye(64, 45, 6, 7, look=(1, -1)) +
            ellipse(50, 58, 5, 3.5, INK, 0) + smile(50, 63, 12, 5, 2.8) + cheeks(60, 26, "#ff9aa8", 0.5))


def p_melon(svg):
    out = [circle(C, C, R, "#3f9b3a", 0), circle(C, C, R - 7, "#b9e59a", 0), circle(C, C, R - 10, "#ff5a6e", 0)]
    rng = Rng(21)
    for _ in range(14):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(14, 30)
        x, y = C + d * math.cos(a), C + d * math.sin(a)
        if 30 < x < 70 and 32 < y < 70:
            continue
        out.append(ellipse(x, y, 1.6, 3, INK, 0, extra='transform="rotate(%s %s %s)"' % (n(math.degrees(a) + 90), n(x), n(y))))
    return "".join(out)


def p_ninja(svg):
    return rrect(0, 34, 100, 20, 0, "#f3d2b0", 0)


def h_headband(svg):
    band = rrect(4, 27, 92, 8, 3, "#e8453c", 2.5)
    tails = path("M88,31 Q97,36 94,47 Q90,38 86,35 Z", "#e8453c", 2.5)
    return band + tails


def f_ninja(svg):
    return (eye(C - 12, 44, 7, 7, look=(2, 0), lid=0.3) + eye(C + 12, 44, 7, 7, look=(2, 0), lid=0.3))


def p_robot(svg):
    out = [line(0, 72, 100, 72, 2.2, darken("#a9b5c0", 0.35)), line(50, 72, 50, 100, 2.2, darken("#a9b5c0", 0.35))]
    for x, y in ((14, 52), (86, 52), (30, 86), (70, 86)):
        out.append(circle(x, y, 2.4, darken("#a9b5c0", 0.3), 1.2))
    return "".join(out)


def h_antenna(svg):
    return line(50, 6, 50, 14, 3) + circle(50, 5, 4, "#ff5a5a", 2.5)


def f_robot(svg):
    visor = rrect(24, 34, 52, 20, 9, "#253040", 3)
    glow = circle(38, 44, 5, "#6ff2e0", 0) + circle(62, 44, 5, "#6ff2e0", 0)
    mouth = rrect(38, 60, 24, 7, 2.5, "#dfe7ee", 2.5) + line(44, 60, 44, 67, 1.5) + line(50, 60, 50, 67, 1.5) + line(56, 60, 56, 67, 1.5)
    return visor + glow + mouth


def h_bandana(svg):
    cloth = path("M8,34 Q12,6 50,6 Q88,6 92,34 Q50,22 8,34 Z", "#d8343a", 3)
    dots = "".join(circle(x, y, 2, "#ffffff", 0) for x, y in ((30, 16), (46, 12), (62, 13), (76, 20), (20, 26)))
    knot = path("M88,30 L98,24 L96,38 Z", "#d8343a", 2.5)
    return cloth + dots + knot


def f_pirate(svg):
    patch = (line(20, 30, 80, 50, 2.5) + ellipse(C + 12, 44, 9.5, 10.5, INK, 0))
    return eye(C - 12, 44, look=(1, -1)) + patch + smile(C, 63, 20, 6) + cheeks(60)


def h_cowboy(svg):
    brim = path("M6,26 Q50,36 94,26 Q90,34 50,38 Q10,34 6,26 Z", "#8a5530", 3)
    crown = path("M28,28 Q26,6 40,8 Q50,13 60,8 Q74,6 72,28 Q50,34 28,28 Z", "#a96a3c", 3)
    band = path("M28,24 Q50,30 72,24 L72,28 Q50,34 28,28 Z", "#4a2b18", 0)
    return crown + band + brim


def p_neckerchief(svg):
    return path("M22,80 L50,100 L78,80 Q50,88 22,80 Z", "#d8343a", 0)


def h_crown(svg):
    pts = [(26, 24), (26, 8), (35, 16), (42, 3), (50, 13), (58, 3), (65, 16), (74, 8), (74, 24)]
    crown = poly(pts, svg.vgrad("#fff09a", "#e8a91d"), 3)
    gems = circle(50, 19, 3.2, "#e8453c", 2) + circle(36, 20, 2.5, "#56d6c6", 1.8) + circle(64, 20, 2.5, "#56d6c6", 1.8)
    return crown + gems


def h_wizard(svg):
    hat = path("M18,30 Q40,-6 58,2 Q54,8 66,12 Q72,22 82,30 Q50,38 18,30 Z", "#4e3aa8", 3)
    brim = ellipse(50, 30, 36, 6, "#3d2d8a", 3)
    stars = "".join(poly(star_points(x, y, r, r * 0.45), "#ffe36a", 0) for x, y, r in ((40, 20, 4.5), (55, 13, 3), (62, 24, 3.5)))
    return hat + brim + stars


def p_wizard(svg):
    return "".join(poly(star_points(x, y, 3, 1.3), "#ffffff", 0, extra='opacity="0.6"')
                   for x, y in ((18, 60), (82, 62), (30, 84), (72, 84), (50, 92)))


def p_golden(svg):
    out = [circle(C, C, R, svg.rgrad(None, None, cx=0.35, cy=0.3, r=0.75, stops=[
        (0, "#fffbe0"), (0.35, "#ffe066"), (0.8, "#f0a820"), (1, "#b8741a")]), 0)]
    for x, y, r in ((22, 30, 5), (80, 36, 4), (74, 80, 5), (26, 78, 3.5)):
        out.append(poly(star_points(x, y, r, r * 0.35, 4, -90), "#ffffff", 0, extra='opacity="0.85"'))
    return "".join(out)


def h_halo(svg):
    return ellipse(50, 7, 20, 4.5, "none", 6) + ellipse(50, 7, 20, 4.5, "none", 3, "#fff3a0")


def f_frog(svg):
    out = [circle(33, 16, 11, svg.soft("#6ccf4f"), 3), circle(67, 16, 11, svg.soft("#6ccf4f"), 3),
           eye(33, 17, 7, 7, look=(1, 0)), eye(67, 17, 7, 7, look=(1, 0)),
           path("M22,58 Q50,80 78,58", "none", 3.4), cheeks(56, 26, "#ff6f7d", 0.4),
           circle(44, 48, 1.6, INK, 0), circle(56, 48, 1.6, INK, 0)]
    return "".join(out)


def p_frog(svg):
    return ellipse(50, 82, 30, 16, "#c8f09a", 0)


def p_penguin(svg):
    return path("M50,22 Q24,22 22,50 Q20,86 50,98 Q80,86 78,50 Q76,22 50,22 Z", "#ffffff", 0)


def f_penguin(svg):
    beak = path("M43,56 L57,56 L50,65 Z", "#ffa630", 2.6)
    return eye(C - 11, 42, 7, 8.5, look=(1, -1)) + eye(C + 11, 42, 7, 8.5, look=(1, -1)) + beak + cheeks(58, 22, "#ff9aa8", 0.5)


def p_earth(svg):
    land = "#5cc460"
    out = [path("M6,30 Q14,14 30,12 Q40,18 34,28 Q24,30 26,40 Q18,46 10,44 Z", land, 0),
           path("M60,8 Q80,10 90,26 Q84,34 74,30 Q66,22 60,8 Z", land, 0),
           path("M64,70 Q78,62 90,70 Q88,86 74,92 Q64,86 64,70 Z", land, 0),
           path("M10,66 Q22,62 30,72 Q28,86 18,86 Q10,80 10,66 Z", land, 0),
           ellipse(50, 5, 18, 5, "#ffffff", 0), ellipse(50, 96, 16, 5, "#ffffff", 0)]
    return "".join(out)


def p_hoops(svg):
    k = darken("#f08a2c", 0.55)
    return (line(0, 50, 100, 50, 2.6, k) + line(50, 0, 50, 100, 2.6, k) +
            path("M18,6 Q34,50 18,94", "none", 2.6, k) + path("M82,6 Q66,50 82,94", "none", 2.6, k))


def p_beach(svg):
    cols = ["#ff5a5a", "#ffffff", "#ffd23f", "#ffffff", "#4aa8ff", "#ffffff"]
    out = []
    for i, c in enumerate(cols):
        a0 = math.radians(i * 60 - 90)
        a1 = math.radians((i + 1) * 60 - 90)
        out.append(path("M50,50 L%s,%s A60,60 0 0 1 %s,%s Z" % (
            n(50 + 60 * math.cos(a0)), n(50 + 60 * math.sin(a0)), n(50 + 60 * math.cos(a1)), n(50 + 60 * math.sin(a1))),
            c, 0))
    out.append(circle(50, 50, 5, "#ffffff", 1.5))
    return "".join(out)


def f_beach(svg):
    return face(eyes_y=38, mouth_y=66)


SKINS = {
    1: dict(name="Sunny", base="#ffc83d"),
    2: dict(name="Sky", base="#5db8f0", pattern=p_cloudy, hat=h_propeller),
    3: dict(name="Cactus", base="#7cc95a", pattern=p_cactus, hat=h_flower),
    4: dict(name="Bubblegum", base="#ff8fc4", pattern=p_hearts, hat=h_bow),
    5: dict(name="Grape", base="#9a6ee0", pattern=p_grape, hat=h_headphones),
    6: dict(name="Ladybug", base="#e8453c", pattern=p_ladybug, hat=h_antennae, face=f_ladybug),
    7: dict(name="Tiger", base="#f5902e", pattern=p_tiger, face=f_tiger),
    8: dict(name="Panda", base="#f4f4f0", pattern=p_panda, hat=h_panda_ears, face=f_panda),
    9: dict(name="Melon", base="#ff5a6e", pattern=p_melon),
    10: dict(name="Ninja", base="#33323f", pattern=p_ninja, hat=h_headband, face=f_ninja),
    11: dict(name="Robot", base="#a9b5c0", pattern=p_robot, hat=h_antenna, face=f_robot),
    12: dict(name="Pirate", base="#f2bd84", hat=h_bandana, face=f_pirate),
    13: dict(name="Cowboy", base="#ffb15c", pattern=p_neckerchief, hat=h_cowboy,
             face=lambda svg: face(eyes_y=47, mouth_y=65)),
    14: dict(name="King", base="#3c64d6", hat=h_crown, face=lambda svg: face(eyes_y=45, mouth_y=63)),
    15: dict(name="Wizard", base="#7a6af0", pattern=p_wizard, hat=h_wizard,
             face=lambda svg: face(eyes_y=48, mouth_y=66)),
    16: dict(name="Golden", base="#ffd34d", pattern=p_golden, hat=h_halo, face=lambda svg: face(mouth="open")),
    17: dict(name="Frog", base="#6ccf4f", pattern=p_frog, face=f_frog),
    18: dict(name="Penguin", base="#2c3550", pattern=p_penguin, face=f_penguin),
    19: dict(name="Earth", base="#3f8fe0", pattern=p_earth),
    20: dict(name="Hoops", base="#f08a2c", pattern=p_hoops),
    21: dict(name="Beach", base="#ffffff", pattern=p_beach, face=f_beach),
}


# Options icons --------------------------------------------------------------

def icon_svg(i):
    """A skin on a small rounded tile, 40 x 40."""
    svg = Svg(40, 40, 100, 100)
    svg.add(rrect(3, 3, 94, 94, 22, svg.vgrad("#fffaf0", "#e9dcc4"), 5))
    svg.add(group(skin_body(svg, i), transform="translate(50 50) scale(0.84) translate(-50 -50)"))
    return svg.render()


def lock_svg():
    svg = Svg(40, 40, 100, 100)
    svg.add(rrect(3, 3, 94, 94, 22, svg.vgrad("#7a7285", "#4a4456"), 5))
    svg.add(path("M34,48 L34,36 Q34,18 50,18 Q66,18 66,36 L66,48", "none", 15))
    svg.add(path("M34,48 L34,36 Q34,18 50,18 Q66,18 66,36 L66,48", "none", 7, "#cfd6de"))
    svg.add(rrect(24, 44, 52, 40, 9, svg.vgrad("#ffe07a", "#e6a21d"), 5))
    svg.add(circle(50, 60, 6, INK, 0) + rrect(47, 61, 6, 13, 2, INK, 0))
    svg.add(gloss(36, 52, 8, 3, 0.5, 0))
    return svg.render()


# The evil twin ------------------------------------------------------------

def evil_spikes():
    k = 14
    pts = []
    for i in range(2 * k):
        a = math.radians(i * 180.0 / k)
        r = 49 if i % 2 == 0 else 40
        pts.append((C + r * math.cos(a), C + r * math.sin(a)))
    return pts


def evil_svg():
    """A spiky dark twin with a cross frown; spikes stay inside the frame."""
    svg = Svg(80, 80, 100, 100)
    svg.add(poly(evil_spikes(), "#5b2a6e", 3.5))
    svg.add(circle(C, C, 38, ball_fill(svg, "#7a3a93"), 3.5))
    svg.add(gloss(36, 30, 10, 5, 0.35))
    # angry eyes under hard brows
    for side in (-1, 1):
        x = C + side * 13
        svg.add(ellipse(x, 47, 8, 9, "#ffe45c", 3))
        svg.add(circle(x - side * 1.5, 49, 4, INK, 0))
        svg.add(path("M%s,%s L%s,%s" % (n(x - side * 12), n(33), n(x + side * 6), n(40)), "none", 5))
    svg.add(path("M34,66 Q50,56 66,66 L62,70 L58,65 L54,70 L50,64 L46,70 L42,65 L38,70 Z", "#ffffff", 3))
    return svg.render()


def evil_outline_svg():
    """The twin's spiky silhouette, the outline its Desert boss body takes."""
    svg = Svg(80, 80, 100, 100)
    svg.add(poly(evil_spikes(), "#000000", 3.5, "#000000"))
    return svg.render()


# Closing-scene companions -----------------------------------------------------

def companion_svg(px, base, pattern=None, hat=None, face_fn=None, rim=5):
    svg = Svg(px, px, 100, 100)
    svg.add(ball_under(svg, base))
    if pattern:
        svg.add(clipped(svg, pattern(svg)))
    svg.add(ball_rim(sw=rim))
    svg.add(shine())
    svg.add((face_fn or (lambda s: face(mouth="open")))(svg))
    if hat:
        svg.add(hat(svg))
    return svg.render()


def tiny_face(svg):
    """Face for the small figures: bold dots and a thick smile read at 25 px."""
    return (ellipse(38, 44, 6.5, 9, INK, 0) + ellipse(62, 44, 6.5, 9, INK, 0) +
            circle(36, 40, 2.6, "#ffffff", 0) + circle(60, 40, 2.6, "#ffffff", 0) +
            path("M36,62 Q50,76 64,62", "none", 6.5) + cheeks(60, 25, "#ff6f7d", 0.6))


IMAGES = {}
for _i in SKINS:
    IMAGES["Images/Wobis/%d.png" % _i] = (lambda i=_i: skin_svg(i))
    IMAGES["Images/Wobis/Icons/%d.png" % _i] = (lambda i=_i: icon_svg(i))
IMAGES["Images/Wobis/Icons/lockIcon.png"] = lock_svg
IMAGES["Images/evilWobi.png"] = evil_svg
IMAGES["Images/lvlImages/bar/Air/spikeBall2.png"] = evil_outline_svg
IMAGES["Images/lvlImages/bar/End/yselWobi.png"] = lambda: companion_svg(60, "#5db8f0", p_cloudy)
IMAGES["Images/lvlImages/bar/End/lilyWobi.png"] = lambda: companion_svg(30, "#ff8fc4", None, h_flower, tiny_face, 8)
IMAGES["Images/lvlImages/bar/End/ounWobi.png"] = lambda: companion_svg(25, "#7cc95a", None, None, tiny_face, 9)
