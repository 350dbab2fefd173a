"""Race display: pause button, instrument panel, needle, fuel bar, pedals,
coin icon and coins, fuel canister."""

import math

import numpy as np

from . import kit
from .cells import SHEETS
from .kit import Ellipse, Line, Poly, Rect, ink, flat

# Panel geometry in panel pixels from the top (the game places its children
# in node coordinates from the bottom: row = 200 - y).
PANEL_W, PANEL_H = 613, 200
DIAL_R = 86
SPEED_C = (120, PANEL_H - (9 + PANEL_H / 2))
RPM_C = (493, PANEL_H - (9 + PANEL_H / 2))
DIGITS_ROW = PANEL_H - 73
DISTANCE_AT = (300, PANEL_H - 80)
FUEL_X0, FUEL_LEN, FUEL_ROW, FUEL_H = 244, 130, PANEL_H - 134, 14
SWEEP = 130.0  # needles turn from -130 to +130 degrees about straight up


def round_button(size, color, pressed, glyph):
    w, h = size
    cv = kit.Canvas(w, h, ss=4)
    c = w / 2.0
    drop = 2.0 if pressed else 0.0
    if not pressed:
        flat(cv, Ellipse(c, c + 2.5, c - 3.5), kit.INK, 120)
    fill = kit.shade(color, 0.78) if pressed else color
    ink(cv, Ellipse(c, c - 1 + drop, c - 4), fill, ow=2.6, depth=0.16)
    glyph(cv, c, c - 1 + drop)
    return cv.image()


def pause_glyph(cv, x, y):
    for dx in (-7, 7):
        ink(cv, Rect(x + dx - 4, y - 13, x + dx + 4, y + 13, 2), kit.WHITE, ow=2.0, shade_color=False, light_color=False)


def _dial(cv, c, labels, unit_deg, first, red_from):
    cx, cy = c
    ink(cv, Ellipse(cx, cy, DIAL_R), kit.GREY_DARK, ow=3.0, shade_color=False)
    ink(cv, Ellipse(cx, cy, DIAL_R - 7), (250, 250, 244), ow=2.0, shade_color=(222, 226, 232), light_color=False, depth=0.08)
    # red zone arc
    if red_from is not None:
        pts = []
        a0 = -SWEEP + (red_from - first) * unit_deg
        for i in range(21):
            a = math.radians(a0 + (SWEEP - a0) * i / 20.0)
            pts.append((cx + (DIAL_R - 15) * math.sin(a), cy - (DIAL_R - 15) * math.cos(a)))
        flat(cv, Line(pts, 8), kit.RED)
    for i, lab in enumerate(labels):
        a = math.radians(-SWEEP + i * unit_deg)
        sx, sy = math.sin(a), -math.cos(a)
        flat(cv, Line([(cx + sx * (DIAL_R - 10), cy + sy * (DIAL_R - 10)), (cx + sx * (DIAL_R - 22), cy + sy * (DIAL_R - 22))], 3.0), kit.INK)
        kit.text(cv, cx + sx * (DIAL_R - 34), cy + sy * (DIAL_R - 34), lab, 13, fill=kit.INK, outline=kit.WHITE, ow=0.5, shadow=False)
        # minor ticks half way
        if i + 1 < len(labels):
            b = math.radians(-SWEEP + (i + 0.5) * unit_deg)
            flat(cv, Line([(cx + math.sin(b) * (DIAL_R - 10), cy - math.cos(b) * (DIAL_R - 10)), (cx + math.sin(b) * (DIAL_R - 16), cy - math.cos(b) * (DIAL_R - 16))], 2.0), kit.GREY_DARK)
    # digit window below the pivot, where the game writes the reading
    ink(cv, Rect(cx - 25, DIGITS_ROW - 12, cx + 25, DIGITS_ROW + 12, 5), (28, 30, 44), ow=2.0, shade_color=False, light_color=False)


def panel(size):
    w, h = size
    cv = kit.Canvas(w, h, ss=2)
    body = [Ellipse(SPEED_C[0], SPEED_C[1], DIAL_R + 12), Ellipse(RPM_C[0], RPM_C[1], DIAL_R + 12), Rect(110, 40, 503, 196, 24)]
    ink(cv, body, (66, 74, 96), ow=3.0, depth=0.1)
    flat(cv, Rect(206, 50, 407, 150, 14), (48, 54, 74))
    _dial(cv, SPEED_C, [str(v) for v in range(0, 161, 20)], 20 * 1.6, 0, None)
    # the rpm scale is 1000 rpm per 40 degrees
    _dial(cv, RPM_C, [str(v) for v in range(0, 7)], 40.0, 0, 5)
    kit.text(cv, SPEED_C[0], SPEED_C[1] - 32, "KM/H", 10, fill=kit.GREY_DARK, outline=kit.WHITE, ow=0.3, shadow=False)
    kit.text(cv, RPM_C[0], RPM_C[1] - 32, "x1000", 10, fill=kit.GREY_DARK, outline=kit.WHITE, ow=0.3, shadow=False)
    # fuel slot from x 244, 130 long; a pump mark to its left
    ink(cv, Rect(FUEL_X0 - 3, FUEL_ROW - FUEL_H / 2 - 3, FUEL_X0 + FUEL_LEN + 3, FUEL_ROW + FUEL_H / 2 + 3, 4), (20, 22, 30), ow=2.0, shade_color=False, light_color=False)
    ink(cv, Rect(224, FUEL_ROW - 8, 234, FUEL_ROW + 8, 2), kit.ORANGE, ow=1.4, shade_color=False)
    flat(cv, Line([(234, FUEL_ROW - 4), (238, FUEL_ROW - 4), (238, FUEL_ROW + 5)], 1.6), kit.ORANGE)
    for i in range(1, 4):
        x = FUEL_X0 + FUEL_LEN * i / 4.0
        flat(cv, Line([(x, FUEL_ROW + FUEL_H / 2 + 4), (x, FUEL_ROW + FUEL_H / 2 + 8)], 1.5), kit.GREY)
    # distance window
    ink(cv, Rect(DISTANCE_AT[0] - 70, DISTANCE_AT[1] - 14, DISTANCE_AT[0] + 70, DISTANCE_AT[1] + 14, 6), (28, 30, 44), ow=2.0, shade_color=False, light_color=False)
    for x in (216, 397):
        flat(cv, Ellipse(x, 182, 4), kit.GREY)
    return cv.image()


def pointer(size):
    w, h = size
    cv = kit.Canvas(w, h, ss=4)
    c = w / 2.0
    mid = h / 2.0
    ink(cv, Poly([(c - 3.2, mid), (c, 3), (c + 3.2, mid)]), kit.RED, ow=1.2, shade_color=kit.RED_DARK, light_color=False)
    ink(cv, Ellipse(c, mid, 5.0), kit.GREY_DARK, ow=1.0, shade_color=False)
    return cv.image()


def fuel_bar(size):
    w, h = size
    arr = kit.vgradient(w, h, [(0.0, (200, 255, 120)), (0.35, (90, 220, 60)), (1.0, (30, 130, 30))])
    return kit.to_image(arr)


def pedal(size, gas):
    w, h = size
    cv = kit.Canvas(w, h, ss=2)
    # hinge block at the foot, plate above it
    ink(cv, Rect(30, 160, 110, 180), kit.GREY_DARK, ow=2.4, shade_color=False)
    if gas:
        plate = Rect(28, 6, 112, 166, 16)
        color = kit.GREEN
    else:
        plate = Rect(6, 40, 134, 166, 16)
        color = kit.RED
    ink(cv, plate, kit.STEEL, ow=3.0, depth=0.1)
    x0, y0, x1, y1 = plate.b
    ink(cv, Rect(x0 + 9, y0 + 9, x1 - 9, y1 - 30, 10), kit.TYRE, ow=1.5, shade_color=False)
    for y in np.arange(y0 + 20, y1 - 36, 14):
        flat(cv, Rect(x0 + 16, y, x1 - 16, y + 6, 3), kit.mix(kit.TYRE, kit.WHITE, 0.25))
    kit.text(cv, (x0 + x1) / 2, y1 - 15, "GAS" if gas else "BRAKE", 17, fill=color, outline=kit.INK, ow=2.4)
    return cv.image()


# -- coins -------------------------------------------------------------------

COINS = [
    ("25", (224, 142, 82), (150, 82, 40)),  # bronze
    ("50", (216, 222, 232), (130, 138, 156)),  # silver
    ("75", kit.YELLOW, kit.GOLD_DARK),  # gold
    ("100", (120, 220, 120), (40, 140, 60)),  # green
    ("250", (230, 110, 240), (140, 40, 160)),  # violet
]


def coin(cv, x, y, r, face, rim, label=None):
    ink(cv, Ellipse(x, y, r - 1.6), rim, ow=1.6, shade_color=False, light_color=False)
    ink(cv, Ellipse(x - 0.6, y - 0.8, r - 5.5), face, outline=kit.shade(rim, 0.85), ow=1.0, depth=0.14)
    flat(cv, Poly([(x - r * 0.55, y - r * 0.05), (x - r * 0.05, y - r * 0.6), (x + r * 0.12, y - r * 0.48), (x - r * 0.42, y + r * 0.1)]), kit.WHITE, 120)
    if label:
        size = r * (0.98 if len(label) < 3 else 0.74)
        kit.text(cv, x - 0.4, y - 0.4, label, size, fill=kit.WHITE, outline=kit.shade(rim, 0.7), ow=size * 0.16, shadow=False)


def coin_sheet(size):
    w, h = size
    cv = kit.Canvas(w, h, ss=4)
    for (label, face, rim), (x, y, cw, ch) in zip(COINS, SHEETS["monets.png"]):
        coin(cv, x + cw / 2.0, y + ch / 2.0, cw / 2.0, face, rim, label)
    return cv.image()


def money_icon(size):
    w, h = size
    cv = kit.Canvas(w, h, ss=4)
    coin(cv, w / 2.0, h / 2.0, w / 2.0, kit.YELLOW, kit.GOLD_DARK)
    r = w * 0.2
    star = []
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        rr = r if i % 2 == 0 else r * 0.45
        star.append((w / 2.0 + rr * math.cos(a), h / 2.0 - 0.8 + rr * math.sin(a)))
    ink(cv, Poly(star), kit.WHITE, outline=kit.GOLD_DARK, ow=1.2, shade_color=False, light_color=False)
    return cv.image()


def canister(size):
    w, h = size
    cv = kit.Canvas(w, h, ss=4)
    ink(cv, Rect(22, 2, 32, 9, 2), kit.GREY_DARK, ow=1.5, shade_color=False)  # spout
    can = Poly([(5, 12), (18, 5), (35, 5), (37, 8), (37, 47), (35, 49), (5, 49), (3, 47), (3, 14)])
    ink(cv, can, kit.RED, ow=2.2, depth=0.2)
    ink(cv, Rect(8, 8, 20, 15, 3), kit.RED_DARK, ow=1.4, shade_color=False)  # handle
    flat(cv, Line([(8, 22), (32, 42)], 2.2), kit.RED_DARK)
    flat(cv, Line([(32, 22), (8, 42)], 2.2), kit.RED_DARK)
    drop = [Ellipse(20, 34, 6.5), Poly([(14.3, 31), (20, 21), (25.7, 31)])]
    ink(cv, drop, kit.YELLOW, ow=1.4, shade_color=kit.ORANGE, light_color=False)
    return cv.image()


def makers():
    return {
        "pause_active.png": lambda s: round_button(s, kit.BLUE, False, pause_glyph),
        "pause_selected.png": lambda s: round_button(s, kit.BLUE, True, pause_glyph),
        "panel.png": panel,
        "red_pointer.png": pointer,
        "fuel_indicator.png": fuel_bar,
        "brake_pedal.png": lambda s: pedal(s, False),
        "gas_pedal.png": lambda s: pedal(s, True),
        "money.png": money_icon,
        "monets.png": coin_sheet,
        "canister.png": canister,
    }
