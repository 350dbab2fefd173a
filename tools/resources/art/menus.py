"""Message boxes, the shared button sheet, the garage and the loading picture."""

import math

from PIL import ImageEnhance

from . import hud, kit, vehicles
from .kit import Ellipse, Line, Poly, Rect, ink, flat

BTN_W, BTN_H = 292, 81

# Rows of the button sheet, top to bottom: words and colour. Rows 810..892
# are not cut by the game and stay empty.
BUTTON_ROWS = [
    ("MORE", kit.BLUE),
    ("GET COINS", kit.YELLOW),
    ("BACK", kit.BLUE),
    ("PLAY", kit.GREEN),
    ("BACK", kit.BLUE),
    ("NEXT", kit.GREEN),
    ("BUY", kit.YELLOW),
    ("RESUME", kit.GREEN),
    ("RESTART", kit.ORANGE),
    ("MENU", kit.BLUE),
]


def pressed_color(c):
    # the pressed cell doubles as the disabled look: darker and greyer
    return kit.mix(kit.shade(c, 0.8), kit.GREY, 0.45)


def button(cv, x0, y0, x1, y1, color, label, pressed, size=None):
    h = y1 - y0
    r = h * 0.36
    if pressed:
        y0, y1 = y0 + 3, y1
        fill = pressed_color(color)
    else:
        flat(cv, Rect(x0 + 4, y0 + 7, x1 - 4, y1 - 1, r), kit.INK, 110)
        y1 -= 4
        fill = color
    ink(cv, Rect(x0 + 4, y0 + 4, x1 - 4, y1 - 3, r), fill, ow=3.0, depth=0.18, light_color=False)
    # gloss on the upper half
    flat(cv, Rect(x0 + 12, y0 + 9, x1 - 12, y0 + (y1 - y0) * 0.45, r * 0.6), kit.WHITE, 60 if pressed else 95)
    size = size or h * 0.42
    tcol = kit.mix(kit.WHITE, kit.GREY, 0.35) if pressed else kit.WHITE
    kit.text(cv, (x0 + x1) / 2.0, (y0 + y1) / 2.0 - 1, label, size, fill=tcol, outline=kit.INK, ow=size * 0.13, max_w=(x1 - x0) - 40)


def button_sheet(size):
    w, h = size
    cv = kit.Canvas(w, h, ss=2)
    for row, (label, color) in enumerate(BUTTON_ROWS):
        y = row * BTN_H
        for col, pressed in ((0, False), (BTN_W, True)):
            button(cv, col, y, col + BTN_W, y + BTN_H, color, label, pressed)
    for col, pressed in ((0, False), (BTN_W, True)):
        button(cv, col, 893, col + 146, 973, kit.GREEN, "YES", pressed, 30)
        button(cv, col + 146, 893, col + 292, 973, kit.RED, "NO", pressed, 30)
    return cv.image()


# -- message boxes -----------------------------------------------------------

PANEL_BLUE = (40, 70, 140)


def box_background(size, panel, ribbon):
    """A board inside a dimming surround; the game puts its labels and
    buttons in the box's own 1000 x 600 coordinates."""
    w, h = size
    cv = kit.Canvas(w, h, ss=2, fill=(10, 12, 30, 110))
    x0, y0, x1, y1 = panel
    flat(cv, Rect(x0 + 6, y0 + 10, x1 + 6, y1 + 10, 34), kit.INK, 120)
    ink(cv, Rect(x0, y0, x1, y1, 34), (96, 150, 226), ow=4.0, depth=0.03)
    ink(cv, Rect(x0 + 16, y0 + 16, x1 - 16, y1 - 16, 24), PANEL_BLUE, outline=kit.shade(PANEL_BLUE, 0.6), ow=2.0, depth=0.02, light_color=False)
    for cx in (x0 + 30, x1 - 30):
        for cy in (y0 + 30, y1 - 30):
            ink(cv, Ellipse(cx, cy, 5), kit.STEEL, ow=1.5, shade_color=False)
    if ribbon:
        # banner behind the title, tilted like the title (-3 degrees)
        cx, cy, bw, bh = 465, 600 - 522, 420, 62
        t = math.radians(3)
        corners = [(-bw / 2, -bh / 2), (bw / 2, -bh / 2), (bw / 2, bh / 2), (-bw / 2, bh / 2)]
        pts = [(cx + x * math.cos(t) + y * math.sin(t), cy - x * math.sin(t) + y * math.cos(t)) for x, y in corners]
        ends = []
        for side in (-1, 1):
            ex = cx + side * (bw / 2 + 24) * math.cos(t)
            ey = cy - side * (bw / 2 + 24) * math.sin(t) + 10
            ends.append(Poly([(ex - side * 44, ey - 24), (ex, ey - 24), (ex - side * 14, ey + 4), (ex, ey + 30), (ex - side * 44, ey + 30)]))
        ink(cv, ends, kit.shade(kit.CREAM, 0.8), ow=3.0, shade_color=False)
        ink(cv, Poly(pts), kit.CREAM, ow=3.0, depth=0.12)
    return cv.image()


def close_button(size):
    def cross(cv, x, y):
        bars = [Line([(x + a[0], y + a[1]), (x + b[0], y + b[1])], 6.5) for a, b in (((-10, -10), (10, 10)), ((-10, 10), (10, -10)))]
        ink(cv, bars, kit.WHITE, ow=2.2, shade_color=False, light_color=False)

    return hud.round_button(size, kit.RED, False, cross)


# -- garage --------------------------------------------------------------------


def garage_background(size):
    w, h = size
    arr = kit.vgradient(w, h, [(0.0, (70, 96, 150)), (0.72, (110, 140, 190)), (0.73, (90, 96, 110)), (1.0, (56, 60, 72))])
    cv = kit.Canvas(w, h, ss=2)
    cv.im = kit.to_image(arr).resize((w * 2, h * 2))
    # wall panels and the floor line, low enough that the upgrade screen's
    # levels and prices stand on the calm wall
    for x in range(0, 1001, 125):
        flat(cv, Line([(x, 80), (x, 432)], 3), kit.shade((90, 118, 170), 0.8))
    flat(cv, Rect(0, 432, 1000, 440), kit.INK, 140)
    for x in range(-200, 1200, 110):
        flat(cv, Line([(500 + (x - 500) * 0.55, 440), (x, 600)], 2), kit.INK, 50)
    # spotlight on the centre stage
    flat(cv, Poly([(420, 70), (580, 70), (860, 600), (140, 600)]), kit.WHITE, 22)
    flat(cv, Ellipse(500, 488, 330, 40), kit.WHITE, 26)
    # hazard stripes along the floor edge
    clip = flat(cv, Rect(0, 440, 1000, 452), kit.YELLOW)
    for x in range(-20, 1020, 30):
        flat(cv, Poly([(x, 452), (x + 14, 440), (x + 26, 440), (x + 12, 452)]), kit.INK, clip=clip)
    # a stack of tyres on the left and a tool board on the right, outside
    # the centre frame and the arrows
    for i, y in enumerate((412, 378, 344)):
        ink(cv, Rect(34, y, 134, y + 34, 14), kit.TYRE, ow=2.4, depth=0.2)
        flat(cv, Rect(58, y + 12, 110, y + 22, 5), kit.INK)
    ink(cv, Rect(846, 130, 976, 290, 6), kit.WOOD, ow=2.4, depth=0.06)
    for x in range(858, 972, 14):
        for y in range(142, 286, 14):
            flat(cv, Ellipse(x, y, 1.5), kit.SOIL_DEEP)
    ink(cv, Line([(870, 160), (870, 250)], 6), kit.STEEL, ow=1.8, shade_color=False)
    ink(cv, Ellipse(870, 156, 10), kit.STEEL, ow=1.8, shade_color=False)
    flat(cv, Rect(866, 142, 874, 156), kit.WOOD)
    ink(cv, [Rect(900, 160, 912, 200, 3), Line([(906, 200), (906, 262)], 4)], kit.RED, ow=1.8, shade_color=False)
    ink(cv, Line([(944, 156), (944, 262)], 4), kit.STEEL, ow=1.6, shade_color=False)
    ink(cv, Rect(934, 240, 954, 270, 4), kit.YELLOW, ow=1.8, shade_color=False)
    # top bar for the title, the balance and the switches; it runs on past
    # both sides, so only its lower rim is shaded (ink would shade the
    # picture's right edge as the bar's and leave a seam there)
    bar = (34, 44, 76)
    ink(cv, Rect(-20, -20, 1020, 78, 18), bar, ow=3.0, shade_color=False, light_color=False)
    flat(cv, Rect(-20, 70.5, 1020, 78), kit.shade(bar))
    hud.coin(cv, 92, 38, 20, kit.YELLOW, kit.GOLD_DARK)
    # bottom strip behind the three buttons
    flat(cv, Rect(30, 522, 970, 596, 24), kit.INK, 70)
    return cv.image()


def switch_cells(size, cells):
    w, h = size
    cv = kit.Canvas(w, h, ss=4)
    for x0, cw, glyph, on in cells:
        fill = kit.GREEN if on else kit.GREY
        ink(cv, Rect(x0 + 3, 3, x0 + cw - 3, h - 3, 10), fill, ow=2.2, depth=0.2)
        glyph(cv, x0 + cw / 2.0, h / 2.0, on)
    return cv.image()


def speaker(cv, x, y, on):
    ink(cv, Poly([(x - 12, y - 5), (x - 6, y - 5), (x + 2, y - 12), (x + 2, y + 12), (x - 6, y + 5), (x - 12, y + 5)]), kit.WHITE, ow=1.8, shade_color=False, light_color=False)
    if on:
        for r in (7, 12):
            pts = [(x + 3 + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a))) for a in range(-50, 51, 10)]
            ink(cv, Line(pts, 2.4), kit.WHITE, ow=1.4, shade_color=False, light_color=False)
    else:
        cross_out(cv, x + 11, y, 6)


def note(cv, x, y, on):
    ink(cv, [Ellipse(x - 8, y + 8, 5, 4), Ellipse(x + 8, y + 5, 5, 4), Line([(x - 4, y + 8), (x - 4, y - 11), (x + 12, y - 14), (x + 12, y + 5)], 2.6)], kit.WHITE, ow=1.6, shade_color=False, light_color=False)
    if not on:
        cross_out(cv, x, y, 14, diagonal_only=True)


def cross_out(cv, x, y, r, diagonal_only=False):
    lines = [((x - r, y - r), (x + r, y + r))]
    if not diagonal_only:
        lines.append(((x - r, y + r), (x + r, y - r)))
    ink(cv, [Line([a, b], 3.0) for a, b in lines], kit.RED, ow=1.4, shade_color=False, light_color=False)


def arrows(size):
    w, h = size
    cv = kit.Canvas(w, h, ss=4)

    def arrow(x0, right, color):
        cx = x0 + 25
        s = 1 if right else -1
        pts = [(cx - s * 12, 22), (cx + s * 20, 70), (cx - s * 12, 118), (cx - s * 21, 104), (cx + s * 1, 70), (cx - s * 21, 36)]
        ink(cv, Poly(pts), color, ow=3.0, depth=0.2)

    arrow(0, False, pressed_color(kit.YELLOW))
    arrow(50, True, kit.YELLOW)
    return cv.image()


def padlock(cv, x, y, s):
    ink(cv, Line([(x - 9 * s, y), (x - 9 * s, y - 10 * s), (x - 5 * s, y - 16 * s), (x + 5 * s, y - 16 * s), (x + 9 * s, y - 10 * s), (x + 9 * s, y)], 4.5 * s), kit.STEEL, ow=2.0, shade_color=False)
    ink(cv, Rect(x - 15 * s, y - 2 * s, x + 15 * s, y + 20 * s, 4 * s), kit.YELLOW, outline=kit.INK, ow=2.2, depth=0.2)
    flat(cv, [Ellipse(x, y + 6 * s, 3.4 * s), Rect(x - 1.6 * s, y + 6 * s, x + 1.6 * s, y + 14 * s)], kit.INK)


def centre_frames(size):
    """Frame around the centre picture: open row, then locked row; each has
    a clear 465 x 259 window in its middle."""
    w, h = size
    cv = kit.Canvas(w, h, ss=2)
    for row, locked in ((0, False), (1, True)):
        y0 = row * 328
        color = kit.GREY if locked else kit.ORANGE
        outer = Rect(4, y0 + 4, 526, y0 + 324, 26)
        ink(cv, outer, color, ow=3.0, depth=0.06)
        win = Rect(32.5, y0 + 34.5, 497.5, y0 + 293.5, 10)
        # a dark lip just outside the window frames the picture
        ink(cv, Rect(26, y0 + 28, 504, y0 + 300, 14), kit.shade(color, 0.7), ow=2.0, shade_color=False, light_color=False)
        cv.erase(kit.shape_mask(cv, [win]))
        for cx in (18, 512):
            for cy in (y0 + 18, y0 + 310):
                ink(cv, Ellipse(cx, cy, 6), kit.STEEL, ow=1.5, shade_color=False)
        if locked:
            padlock(cv, 265, y0 + 20, 0.9)
    return cv.image()


# -- centre pictures ---------------------------------------------------------


def showroom(w, h, tint=(70, 86, 130)):
    arr = kit.vgradient(w, h, [(0.0, kit.shade(tint, 0.7)), (0.7, tint), (0.71, kit.shade(tint, 0.55)), (1.0, kit.shade(tint, 0.4))])
    cv = kit.Canvas(w, h, ss=2)
    cv.im = kit.to_image(arr).resize((w * 2, h * 2))
    flat(cv, Poly([(190, -10), (275, -10), (420, 260), (45, 260)]), kit.WHITE, 30)
    flat(cv, Ellipse(232, 214, 190, 26), kit.WHITE, 30)
    return cv


def car_preview(car, locked):
    w, h = 465, 259
    cv = showroom(w, h)
    f = 1.45
    img, (cx, cy) = vehicles.car_picture(car, f)
    at = vehicles.assembly(car)
    _, _, (fw, _), (bw, _), *_ = vehicles.CARS[car]
    low = min(at["front"][1] - 0.4 * fw, at["back"][1] - 0.4 * bw)
    foot = cy - low * f
    flat(cv, Ellipse(232, 222, 150, 12), kit.INK, 110)
    if locked:
        img = ImageEnhance.Brightness(ImageEnhance.Color(img).enhance(0.0)).enhance(0.45)
    base = cv.image()
    base.alpha_composite(img, (int(round(232 - cx)), int(round(222 - foot))))
    if locked:
        lk = kit.Canvas(w, h, ss=4)
        padlock(lk, 232, 92, 2.2)
        base.alpha_composite(lk.image())
    return base


THEMES = {
    "green": dict(sky=(kit.SKY_HIGH, kit.SKY_LOW), hills=[(150, 210, 200), (120, 196, 130)], ground=kit.GRASS, props="trees"),
    "ice": dict(sky=((90, 130, 200), (220, 240, 255)), hills=[(200, 220, 240), (236, 246, 255)], ground=(246, 250, 255), props="pines"),
    "desert": dict(sky=((250, 170, 80), (255, 230, 160)), hills=[(236, 186, 110), (246, 206, 130)], ground=kit.SAND, props="cacti"),
    "industrial": dict(sky=((110, 116, 140), (200, 196, 190)), hills=[(130, 130, 140), (104, 108, 118)], ground=(120, 114, 110), props="chimneys"),
}


def world_preview(theme, locked):
    w, h = 465, 259
    t = THEMES[theme]
    arr = kit.vgradient(w, h, [(0.0, t["sky"][0]), (0.75, t["sky"][1]), (1.0, t["sky"][1])])
    cv = kit.Canvas(w, h, ss=2)
    cv.im = kit.to_image(arr).resize((w * 2, h * 2))
    ink(cv, Ellipse(380, 56, 26), (255, 236, 120), outline=(255, 200, 80), ow=3, shade_color=False, light_color=False)
    for i, col in enumerate(t["hills"]):
        base = 150 + 28 * i
        pts = [(x, base - 26 * math.sin(x / 70.0 + i * 2.1) - 12 * math.sin(x / 23.0 + i)) for x in range(0, w + 1, 5)]
        ink(cv, Poly(pts + [(w, h + 4), (0, h + 4)]), col, outline=kit.shade(col, 0.75), ow=2.0, shade_color=False, light_color=False)
    g = t["ground"]
    gpts = [(x, 212 - 10 * math.sin(x / 60.0)) for x in range(0, w + 1, 5)]
    ink(cv, Poly(gpts + [(w, h + 4), (0, h + 4)]), g, ow=2.5, depth=0.08)
    for x in (70, 170, 300, 400):
        y = 212 - 10 * math.sin(x / 60.0)
        prop(cv, t["props"], x, y)
    img = cv.image()
    if locked:
        img = ImageEnhance.Brightness(ImageEnhance.Color(img).enhance(0.15)).enhance(0.5)
        lk = kit.Canvas(w, h, ss=4)
        padlock(lk, 232, 84, 2.2)
        img.alpha_composite(lk.image())
    return img


def prop(cv, kind, x, y):
    if kind == "trees":
        ink(cv, Rect(x - 4, y - 30, x + 4, y + 4), kit.WOOD, ow=1.8, shade_color=False)
        ink(cv, [Ellipse(x, y - 44, 22, 20), Ellipse(x - 14, y - 30, 12, 10), Ellipse(x + 14, y - 30, 12, 10)], kit.GRASS_DARK, ow=2.0)
    elif kind == "pines":
        ink(cv, Rect(x - 3, y - 14, x + 3, y + 4), kit.WOOD, ow=1.6, shade_color=False)
        ink(cv, [Poly([(x, y - 64), (x + 20, y - 26), (x - 20, y - 26)]), Poly([(x, y - 44), (x + 24, y - 10), (x - 24, y - 10)])], (60, 130, 110), ow=2.0)
        flat(cv, Poly([(x, y - 64), (x + 8, y - 50), (x - 8, y - 50)]), kit.WHITE)
    elif kind == "cacti":
        ink(cv, [Rect(x - 6, y - 52, x + 6, y + 4, 6), Line([(x - 6, y - 26), (x - 18, y - 26), (x - 18, y - 40)], 7), Line([(x + 6, y - 20), (x + 16, y - 20), (x + 16, y - 36)], 7)], (70, 160, 80), ow=2.0)
    else:
        ink(cv, [Rect(x - 26, y - 34, x + 26, y + 4, 2), Rect(x + 6, y - 74, x + 18, y - 30)], (150, 100, 90), ow=2.0)
        flat(cv, [Ellipse(x + 14, y - 86, 12, 8), Ellipse(x + 26, y - 96, 10, 7)], kit.WHITE, 160)
        for wx in (x - 18, x - 4):
            flat(cv, Rect(wx, y - 24, wx + 8, y - 14), kit.YELLOW)


# -- upgrade buttons ---------------------------------------------------------


def upgrade_button(size, word, icon, pressed):
    w, h = size
    cv = kit.Canvas(w, h, ss=2)
    drop = 3 if pressed else 0
    fill = pressed_color(kit.BLUE) if pressed else kit.BLUE
    if not pressed:
        flat(cv, Rect(6, 10, w - 4, h - 1, 22), kit.INK, 110)
    ink(cv, Rect(4, 4 + drop, w - 6, h - 6 + drop, 22), fill, ow=3.0, depth=0.12)
    ink(cv, Rect(16, 14 + drop, w - 18, h - 44 + drop, 14), kit.shade(fill, 0.7), outline=None, shade_color=False, light_color=False)
    icon(cv, w / 2.0 - 1, 54 + drop)
    kit.text(cv, w / 2.0 - 1, h - 24 + drop, word, 21, fill=kit.WHITE if not pressed else kit.STEEL, outline=kit.INK, ow=2.6, max_w=w - 24)
    return cv.image()


def icon_awd(cv, x, y):
    ink(cv, Line([(x - 30, y), (x + 30, y)], 6), kit.STEEL, ow=2.0, shade_color=False)
    ink(cv, Line([(x, y - 2), (x, y + 18)], 5), kit.STEEL, ow=1.8, shade_color=False)
    for dx in (-38, 38):
        ink(cv, Ellipse(x + dx, y, 13, 24), kit.TYRE, ow=2.0, shade_color=False)
        flat(cv, Ellipse(x + dx, y, 5, 10), kit.GREY)
    ink(cv, Rect(x - 10, y - 10, x + 10, y + 10, 4), kit.YELLOW, ow=2.0, shade_color=kit.ORANGE)


def icon_engine(cv, x, y):
    ink(cv, Rect(x - 34, y - 14, x + 26, y + 26, 5), kit.GREY_DARK, ow=2.2)
    for dx in (-26, -10, 6):
        ink(cv, Rect(x + dx, y - 30, x + dx + 13, y - 12, 3), kit.STEEL, ow=1.8, shade_color=False)
    ink(cv, Ellipse(x + 36, y + 6, 13), kit.RED, ow=2.0)
    flat(cv, Ellipse(x + 36, y + 6, 4), kit.INK)
    flat(cv, Rect(x - 28, y + 2, x + 20, y + 6, 2), kit.INK, 140)


def icon_spring(cv, x, y):
    ink(cv, Rect(x - 30, y - 34, x + 30, y - 26, 3), kit.STEEL, ow=2.0, shade_color=False)
    ink(cv, Rect(x - 30, y + 26, x + 30, y + 34, 3), kit.STEEL, ow=2.0, shade_color=False)
    pts = [(x + (22 if i % 2 else -22), y - 26 + i * 52 / 8.0) for i in range(9)]
    ink(cv, Line(pts, 6), kit.YELLOW, ow=2.0, shade_color=False)


def icon_tire(cv, x, y):
    cv.ox, cv.oy = x - 34, y - 34
    vehicles.draw_wheel(cv, 68, kit.YELLOW, knobs=12)
    cv.ox = cv.oy = 0.0


UPGRADES = {
    "4wd": ("AWD", icon_awd),
    "engine": ("ENGINE", icon_engine),
    "suspension": ("SUSPENSION", icon_spring),
    "tires": ("TIRES", icon_tire),
}


# -- loading picture ---------------------------------------------------------


def loader(size):
    w, h = size
    arr = kit.vgradient(w, h, [(0.0, kit.SKY_HIGH), (0.6, kit.SKY_LOW), (1.0, kit.SKY_LOW)])
    cv = kit.Canvas(w, h, ss=2)
    cv.im = kit.to_image(arr).resize((w * 2, h * 2))
    ink(cv, Ellipse(820, 120, 60), (255, 236, 120), outline=(255, 200, 80), ow=5, shade_color=False, light_color=False)
    for cx, cy, s in ((160, 110, 1.0), (520, 70, 0.7)):
        ink(cv, [Ellipse(cx, cy, 60 * s, 30 * s), Ellipse(cx + 50 * s, cy + 8 * s, 40 * s, 22 * s), Ellipse(cx - 50 * s, cy + 10 * s, 36 * s, 20 * s)], kit.WHITE, outline=(150, 190, 230), ow=2.5, shade_color=(214, 232, 250), light_color=False)
    for i, col in enumerate(((150, 210, 200), (120, 196, 130))):
        base = 330 + 40 * i
        pts = [(x, base - 50 * math.sin(x / 160.0 + i * 2) - 18 * math.sin(x / 47.0)) for x in range(0, w + 1, 10)]
        ink(cv, Poly(pts + [(w, h + 4), (0, h + 4)]), col, outline=kit.shade(col, 0.75), ow=2.5, shade_color=False, light_color=False)
    def ground(x):
        return 430 - 60 * math.exp(-((x - 380) / 260.0) ** 2)

    gpts = [(x, ground(x)) for x in range(0, w + 1, 10)]
    # the ground runs on past the picture's sides and bottom, where ink's rims
    # would shade the picture's edges as the ground's; its light top is the
    # band below
    ink(cv, Poly(gpts + [(w, h + 4), (0, h + 4)]), kit.GRASS, ow=3.0, shade_color=False, light_color=False)
    flat(cv, Poly(gpts + [(x, ground(x) + 10) for x in range(w, -1, -10)]), kit.GRASS_LIGHT)
    # a row of coins ahead of the car, clear of the lower right corner
    for i, x in enumerate(range(600, 900, 70)):
        hud.coin(cv, x, ground(x) - 90 - 40 * math.sin(i / 4.0 * math.pi), 24, kit.YELLOW, kit.GOLD_DARK, "75")
    for x, y, c in ((60, 500, kit.RED), (150, 540, kit.YELLOW), (250, 505, kit.WHITE), (90, 570, kit.WHITE), (420, 550, kit.RED)):
        for a in range(5):
            t = math.radians(72 * a)
            ink(cv, Ellipse(x + 6 * math.cos(t), y + 6 * math.sin(t), 4.5), c, ow=1.6, shade_color=False, light_color=False)
        ink(cv, Ellipse(x, y, 3.5), kit.ORANGE, ow=1.4, shade_color=False, light_color=False)
    img = cv.image()
    f = 1.7
    car, (cx, cy) = vehicles.car_picture("jeep", f)
    at = vehicles.assembly("jeep")
    foot = cy - (at["back"][1] - 32) * f
    img.alpha_composite(car, (int(round(330 - cx)), int(round(ground(330) + 5 - foot))))
    tv = kit.Canvas(w, h, ss=2)
    kit.text(tv, 500, 70, "LOADING...", 54, fill=kit.YELLOW, outline=kit.INK, ow=6)
    img.alpha_composite(tv.image())
    return img


def makers():
    out = {
        "btns.png": button_sheet,
        "message_box_1.png": lambda s: box_background(s, (170, 20, 830, 510), True),
        "message_box_2.png": lambda s: box_background(s, (50, 22, 950, 570), False),
        "message_box_btn_close.png": close_button,
        "guibg.png": garage_background,
        "sound_status.png": lambda s: switch_cells(s, [(0, 50, speaker, False), (50, 50, speaker, True)]),
        "music_btn.png": lambda s: switch_cells(s, [(0, 62, note, True), (62, 62, note, False)]),
        "arrows.png": arrows,
        "center_obj_frames.png": centre_frames,
        "jeep_open.png": lambda s: car_preview("jeep", False),
        "armored_open.png": lambda s: car_preview("armored", False),
        "armored_closed.png": lambda s: car_preview("armored", True),
        "ghost_rider_open.png": lambda s: car_preview("ghost_rider", False),
        "ghost_rider_closed.png": lambda s: car_preview("ghost_rider", True),
        "loader.png": loader,
    }
    for world in ("green", "ice", "desert", "industrial"):
        for state in ("open", "closed"):
            if world == "green" and state == "closed":
                continue
            out["%s_world_mini_%s.png" % (world, state)] = lambda s, world=world, state=state: world_preview(world, state == "closed")
    for name, (word, icon) in UPGRADES.items():
        out[name + ".png"] = lambda s, word=word, icon=icon: upgrade_button(s, word, icon, False)
        out[name + "_push.png"] = lambda s, word=word, icon=icon: upgrade_button(s, word, icon, True)
    return out
