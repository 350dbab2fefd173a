"""Car bodies, wheels and the driver.

The body pictures show no wheels: wheels and driver are their own sprites,
and the physics takes the body, wheel and driver sizes from the pictures.
Where the driver sits the body stays transparent, because the driver is drawn
behind it (in front only on the ghost rider, whose wheels come first)."""

import math

from PIL import Image

from . import kit
from .kit import Ellipse, Line, Poly, Rect, ink, flat

# Wheel centres and radii of the jeep-shaped bodies in body-picture pixels
# (x, y from the top), where their arches are cut; they follow from the body
# and wheel sizes through the car constants, see assembly(). The armoured and
# ghost bodies cut no arches.
JEEP_WHEELS = ((157.0, 115.4, 36), (47.0, 115.4, 36))


def render(draw, w, h, unit=1.0, ss=4):
    cv = kit.Canvas(int(math.ceil(w * unit)), int(math.ceil(h * unit)), ss=ss, unit=unit)
    draw(cv)
    return cv.image()


# -- wheels --------------------------------------------------------------------


def draw_wheel(cv, size, rim, knobs=14):
    r = size / 2.0
    c = r
    ink(cv, Ellipse(c, c, r - 2.2), kit.TYRE, ow=2.2, shade_color=False, light_color=False)
    # tread knobs at the rim, so a turning wheel shows its spin
    for i in range(knobs):
        a = 2 * math.pi * i / knobs
        pts = []
        for da, rr in ((-0.09, r - 0.6), (0.09, r - 0.6), (0.07, r - 6.5), (-0.07, r - 6.5)):
            pts.append((c + rr * math.cos(a + da), c + rr * math.sin(a + da)))
        flat(cv, Poly(pts), kit.INK)
    flat(cv, Ellipse(c, c, r - 7.5), kit.mix(kit.TYRE, kit.WHITE, 0.12))
    ink(cv, Ellipse(c, c, r * 0.52), rim, ow=2.0, depth=0.2)
    for i in range(5):
        a = 2 * math.pi * i / 5 - math.pi / 2
        flat(cv, Ellipse(c + r * 0.33 * math.cos(a), c + r * 0.33 * math.sin(a), r * 0.065), kit.shade(rim, 0.55))
    ink(cv, Ellipse(c, c, r * 0.16), kit.STEEL, ow=1.5, shade_color=False)


def wheel(size, rim):
    return render(lambda cv: draw_wheel(cv, size, rim), size, size)


# -- bodies --------------------------------------------------------------------


def cut_arches(cv, wheels, gap=4.0):
    for x, y, r in wheels:
        cv.erase(kit.shape_mask(cv, [Ellipse(x, y, r + gap)]))


def fender(cv, x, y, r, color, a0=200, a1=340, width=5.0):
    pts = [(x + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a))) for a in range(a0, a1 + 1, 5)]
    ink(cv, Line(pts, width), color, ow=2.0, shade_color=False)


def glass(cv, points):
    flat(cv, Poly(points), kit.SKY_LOW, 110)
    flat(cv, Line([points[0], points[1]], 1.2), kit.WHITE, 200)


def draw_jeep(cv, paint, trim, stripes=False, roof_rack=False):
    wheels = JEEP_WHEELS
    hull = Poly([(8, 92), (4, 52), (12, 44), (62, 44), (62, 48), (122, 48), (128, 44), (176, 48), (192, 56), (197, 64), (197, 84), (190, 92)])
    ink(cv, hull, paint, ow=2.6, depth=0.22)
    flat(cv, Rect(10, 58, 190, 62), kit.shade(paint, 0.8))  # side crease
    if stripes:
        for x in (26, 46, 84, 104, 146, 166):
            flat(cv, Poly([(x, 50), (x + 8, 50), (x + 2, 88), (x - 6, 88)]), trim, 255)
    cut_arches(cv, wheels)
    for x, y, r in wheels:
        fender(cv, x, y, r + 6.5, kit.shade(paint, 0.7))
    # bumper, headlight, tail light
    ink(cv, Rect(186, 78, 199, 90, 2), kit.GREY_DARK, ow=1.8, shade_color=False)
    ink(cv, Ellipse(192, 64, 4.2), kit.YELLOW, ow=1.6, shade_color=False)
    ink(cv, Rect(3, 54, 9, 64, 1), kit.RED, ow=1.4, shade_color=False)
    # spare tyre on the tailgate
    ink(cv, Ellipse(8, 70, 9, 13), kit.TYRE, ow=2.0, shade_color=False)
    flat(cv, Ellipse(8, 70, 4, 6), kit.GREY)
    # door cut and handle
    flat(cv, Line([(66, 52), (66, 82), (112, 82), (118, 52)], 1.4), kit.shade(paint, 0.55))
    flat(cv, Rect(100, 56, 110, 59, 1), kit.shade(paint, 0.5))
    # windscreen frame leaning back over the bonnet; the cab stays open
    glass(cv, [(119, 12), (125, 12), (134, 46), (127, 46)])
    ink(cv, Line([(118, 10), (128, 46)], 3.4), trim, ow=1.8, shade_color=False)
    ink(cv, Line([(126, 10), (135, 46)], 2.2), trim, ow=1.6, shade_color=False)
    # roll bar behind the seat, clear of the driver's head
    ink(cv, Line([(36, 46), (44, 8), (58, 8)], 4.6), trim, ow=1.8, shade_color=False)
    if roof_rack:
        ink(cv, Line([(44, 8), (126, 8)], 2.4), trim, ow=1.4, shade_color=False)
        ink(cv, Rect(10, 28, 34, 44, 2), kit.TAN_DARK, ow=1.6)  # jerrycan on the tail
    # bonnet vents
    for x in (146, 154, 162):
        flat(cv, Line([(x, 52), (x + 4, 52)], 1.6), kit.shade(paint, 0.55))


def draw_armored(cv):
    """A boxy armoured hull with skirts over the wheel tops; the driver looks
    out of an open hatch."""
    paint, dark = kit.OLIVE, kit.OLIVE_DARK
    # the open hatch lid stands behind the driver
    ink(cv, Poly([(52, 0), (64, 0), (70, 40), (60, 40)]), dark, ow=2.0)
    # the roof sits near the top edge, where the collision outline has it
    hull = Poly([(4, 66), (2, 26), (14, 10), (72, 10), (72, 40), (130, 40), (132, 10), (170, 10), (212, 34), (219, 50), (214, 66)])
    ink(cv, hull, paint, ow=2.6, depth=0.2)
    clip = kit.shape_mask(cv, [hull])
    # camouflage blobs, fixed shapes so every run draws the same hull
    for x, y, rx, ry in ((30, 26, 13, 7), (100, 50, 16, 6), (186, 36, 12, 6), (154, 22, 10, 6), (52, 44, 9, 5)):
        flat(cv, Ellipse(x, y, rx, ry), dark, clip=clip)
    flat(cv, Rect(136, 18, 166, 24, 2), kit.INK)  # vision slit
    flat(cv, Rect(138, 19, 152, 21.5, 1), kit.SKY_LOW, 160)
    ink(cv, Rect(206, 40, 214, 47, 1), kit.YELLOW, ow=1.4, shade_color=False)
    ink(cv, Line([(20, 12), (26, 0)], 1.4), kit.GREY_DARK, ow=0.8, shade_color=False)  # antenna
    # side skirt hiding the wheel tops, bolted on
    skirt = Poly([(6, 50), (210, 50), (206, 68), (10, 68)])
    ink(cv, skirt, kit.shade(paint, 0.82), outline=kit.INK, ow=2.2, depth=0.25, light_color=False)
    for x in range(16, 206, 16):
        flat(cv, Ellipse(x, 59, 1.6), kit.shade(paint, 0.45))
    for x in (74, 142):
        flat(cv, Line([(x, 51), (x - 1, 67)], 1.4), kit.shade(paint, 0.5))
    ink(cv, Rect(194, 68, 220, 76, 2), kit.GREY_DARK, ow=1.8, shade_color=False)  # bumper


def flame(cv, x0, y0, length, height, color, clip):
    pts = [(x0, y0)]
    n = 4
    for i in range(n):
        t0 = (i + 0.5) / n
        pts.append((x0 - length * t0, y0 - height * (0.5 - 0.5 * t0) - height * 0.35))
        pts.append((x0 - length * (i + 1) / n * 0.8, y0 - height * 0.1))
    pts.append((x0 - length, y0))
    for i in range(n):
        t0 = 1 - (i + 0.5) / n
        pts.append((x0 - length * t0, y0 + height * 0.35 + height * (0.5 - 0.5 * t0) * 0.4))
    flat(cv, Poly(pts), color, clip=clip)


def draw_ghost(cv):
    paint, dark = kit.PURPLE, kit.PURPLE_DARK
    # rear wing on its strut
    ink(cv, Line([(16, 22), (12, 10)], 3.0), kit.GREY_DARK, ow=1.5, shade_color=False)
    ink(cv, Poly([(0, 4), (30, 6), (30, 12), (2, 12)]), dark, ow=2.0)
    # engine block with blower and exhaust behind the seat
    ink(cv, Rect(12, 18, 62, 56, 4), kit.GREY_DARK, ow=2.4)
    ink(cv, Rect(22, 6, 52, 20, 3), kit.STEEL, ow=2.0)
    for x in (28, 36, 44):
        flat(cv, Line([(x, 9), (x, 17)], 1.6), kit.GREY_DARK)
    for y in (28, 38):
        ink(cv, Line([(16, y), (2, y - 6)], 4.0), kit.STEEL, ow=1.6, shade_color=False)
    # roll hoop behind the seat: the roof the car lands on when upside down
    ink(cv, Line([(66, 48), (62, 4), (70, 2)], 3.4), kit.STEEL, ow=1.6, shade_color=False)
    # seat back
    ink(cv, Poly([(60, 16), (70, 14), (74, 50), (62, 50)]), kit.INK, ow=1.5, shade_color=False)
    # frame rail and nose
    body = Poly([(10, 52), (70, 48), (140, 48), (150, 38), (204, 44), (219, 54), (216, 62), (150, 64), (10, 64)])
    ink(cv, body, paint, ow=2.6, depth=0.26)
    clip = kit.shape_mask(cv, [body])
    flame(cv, 214, 55, 80, 12, kit.GHOST, clip)
    flame(cv, 120, 57, 50, 8, kit.GHOST, clip)
    # windscreen bubble and the steering column
    glass(cv, [(138, 24), (142, 24), (152, 40), (146, 44)])
    ink(cv, Line([(140, 46), (128, 34)], 2.0), kit.GREY_DARK, ow=1.2, shade_color=False)
    ink(cv, Ellipse(215, 56, 2.6), kit.GHOST, ow=1.2, shade_color=False)


# -- driver ------------------------------------------------------------------


def draw_driver_body(cv):
    # torso leaning back; the head sprite covers the neck at (9, 12)
    ink(cv, Poly([(4, 16), (20, 12), (28, 22), (26, 50), (2, 50)]), kit.BLUE, ow=2.2, depth=0.22)
    flat(cv, Line([(20, 14), (10, 48)], 2.4), kit.YELLOW)  # seat belt
    ink(cv, Line([(18, 20), (28, 32), (36, 26)], 6.0), kit.BLUE_DARK, ow=1.8, shade_color=False)
    ink(cv, Ellipse(36, 25, 3.6), kit.CREAM, ow=1.6, shade_color=False)
    ink(cv, Line([(38, 14), (36, 38)], 2.6), kit.INK, ow=0.8, shade_color=False)  # wheel rim edge-on


def draw_driver_head(cv):
    skin = (255, 206, 160)
    ink(cv, Ellipse(18, 18, 15.5), skin, ow=2.0, depth=0.18)
    # helmet over the back and top
    ink(cv, kit.Pie(18, 18, 15.8, 160, 330), kit.RED, ow=2.0, depth=0.2)
    flat(cv, kit.Pie(18, 18, 11.0, 185, 300), kit.WHITE, 110)
    flat(cv, Line([(5, 14), (24, 4)], 2.2), kit.WHITE)
    # goggles strap, eye looking ahead (right), nose and grin
    ink(cv, Rect(19, 11, 33, 19, 3), kit.GREY_DARK, ow=1.4, shade_color=False)
    flat(cv, Ellipse(27.5, 15, 3.6, 3.0), kit.SKY_LOW)
    flat(cv, Ellipse(28.8, 15, 1.4), kit.INK)
    ink(cv, Ellipse(33.2, 21, 2.6, 2.2), kit.mix(skin, kit.RED, 0.2), ow=1.2, shade_color=False)
    flat(cv, Line([(23, 27), (27, 28.5), (30, 27)], 1.4), kit.INK)


BODIES = {
    "car1_car.png": lambda cv: draw_jeep(cv, kit.RED, kit.GREY_DARK),
    "car2_car.png": draw_armored,
    "car3_car.png": lambda cv: draw_jeep(cv, kit.TAN, kit.INK, stripes=True, roof_rack=True),
    "car4_car.png": draw_ghost,
}

WHEEL_RIMS = {
    "car1_wheel_1.png": (72, kit.YELLOW),
    "car2_wheel_1.png": (84, kit.OLIVE_DARK),
    "car3_wheel_1.png": (72, kit.TAN),
    "car4_wheel_1.png": (80, kit.GHOST),
    "car4_wheel_2.png": (84, kit.GHOST),
}


def makers():
    out = {}
    for name, draw in BODIES.items():
        out[name] = lambda size, draw=draw: render(draw, size[0], size[1])
    for name, (_, rim) in WHEEL_RIMS.items():
        out[name] = lambda size, rim=rim: wheel(size[0], rim)
    out["car1_man_1_body.png"] = lambda size: render(draw_driver_body, *size)
    out["car1_man_1_head.png"] = lambda size: render(draw_driver_head, *size)
    return out


# -- assembled car, as the race shows it ------------------------------------

# (body picture, body size, front wheel, back wheel, k1, k2, d, driver drop)
CARS = {
    "jeep": (BODIES["car1_car.png"], (200, 100), WHEEL_RIMS["car1_wheel_1.png"], WHEEL_RIMS["car1_wheel_1.png"], 0.57, 0.53, 1.4, "jeep"),
    "armored": (BODIES["car2_car.png"], (220, 80), WHEEL_RIMS["car2_wheel_1.png"], WHEEL_RIMS["car2_wheel_1.png"], 0.53, 0.53, 1.6, "armored"),
    "ghost_rider": (BODIES["car4_car.png"], (220, 80), WHEEL_RIMS["car4_wheel_1.png"], WHEEL_RIMS["car4_wheel_2.png"], 0.7, 0.7, 1.8, "ghost"),
}


def assembly(car):
    """Screen-pixel offsets of every sprite from the chassis centre (y up),
    the same arithmetic the race uses to place the bodies."""
    draw, (cw, ch), (fw, _), (bw, _), k1, k2, d, kind = CARS[car]
    CW, CH, FW, BW = 0.8 * cw, 0.8 * ch, 0.8 * fw, 0.8 * bw
    MBW, MBH, MHH = 0.9 * 40, 0.9 * 50, 0.9 * 36
    front = (k1 * CW / 2, BW / 2 - CH / 2 - FW / d)
    back = (-k2 * CW / 2, BW / 2 - CH / 2 - BW / d)
    body_y = {"jeep": BW / 2 - MBH / 5, "armored": BW / 2 - 0.6 * MBH, "ghost": BW / 2 - 0.7 * MBH + 10}[kind]
    body = (-MBW / 8, body_y)
    head = (body[0] - 0.275 * MBW, body_y + MBH / 5 + MHH / 12)
    return {"front": front, "back": back, "body": body, "head": head}


def car_picture(car, f):
    """The assembled car enlarged f times, on a transparent canvas whose
    centre is the chassis centre; returns (image, chassis centre)."""
    draw, (cw, ch), (fw, frim), (bw, brim), _, _, _, kind = CARS[car]
    at = assembly(car)
    W, H = int(320 * f), int(200 * f)
    cx, cy = W / 2.0, H / 2.0 - 10 * f
    out = Image.new("RGBA", (W, H))

    def put(img, dx, dy):
        out.alpha_composite(img, (int(round(cx + dx * f - img.width / 2)), int(round(cy - dy * f - img.height / 2))))

    body = render(draw, cw, ch, 0.8 * f)
    fwi = render(lambda cv: draw_wheel(cv, fw, frim), fw, fw, 0.8 * f)
    bwi = render(lambda cv: draw_wheel(cv, bw, brim), bw, bw, 0.8 * f)
    man = render(draw_driver_body, 40, 50, 0.9 * f)
    head = render(draw_driver_head, 36, 36, 0.9 * f)
    wheels_first = kind != "ghost"
    if wheels_first:
        put(fwi, *at["front"])
        put(bwi, *at["back"])
    put(man, *at["body"])
    put(head, *at["head"])
    put(body, 0, 0)
    if not wheels_first:
        put(fwi, *at["front"])
        put(bwi, *at["back"])
    return out, (cx, cy)
