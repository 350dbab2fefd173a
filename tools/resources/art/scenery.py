"""World 1: sky column, ground texture, trees, clouds and fog, end markers,
signs, the finish flag and the sand splash."""

import math

import numpy as np
from PIL import Image

from . import kit
from .cells import SHEETS
from .kit import Ellipse, Line, Poly, Rect, ink, flat

# The sky column: w1_bg3 below, w1_bg in the middle, copies of w1_bg2 above.
# Their joining rows share these colours so the column has no seams.
SKY_TOP = kit.SKY_HIGH
GROUND_DEEP = kit.SOIL_DEEP


def _sky_rows(h, stops):
    return kit.vgradient(1000, h, stops)


def sky_high(size):
    """Tiles vertically with itself and meets w1_bg's top row."""
    w, h = size
    arr = _sky_rows(h, [(0.0, SKY_TOP), (1.0, SKY_TOP)])
    # faint high streaks
    r = kit.rng(11)
    img = kit.to_image(arr)
    cv = kit.Canvas(w, h, ss=2)
    cv.im = img.resize((w * 2, h * 2))
    for _ in range(9):
        # kept off the top and bottom rows, which must match the neighbours
        x, y = r.uniform(40, w - 160), r.uniform(20, h - 30)
        ln = r.uniform(80, 180)
        flat(cv, Rect(x, y, x + ln, y + 6, 3), kit.WHITE, 40)
    return cv.image()


def far_hills(cv, base, amp, color, seed, periods):
    """A band of rounded hills across the width, down to the picture's foot."""
    pts = []
    for i in range(0, 1001, 10):
        t = i / 1000.0
        y = base
        for k, (p, a, ph) in enumerate(periods):
            y -= amp * a * math.sin(2 * math.pi * p * t + ph + seed)
        pts.append((i, y))
    pts += [(1000, cv.h + 4), (0, cv.h + 4)]
    ink(cv, Poly(pts), color, outline=kit.shade(color, 0.75), ow=2.0, shade_color=False, light_color=False)


def sky(size):
    w, h = size
    # sky to about the usual ground level, then distant hills and, where the
    # ground always covers it, the deep soil colour that w1_bg3 continues
    arr = _sky_rows(h, [(0.0, SKY_TOP), (0.42, kit.SKY), (0.62, kit.SKY_LOW), (1.0, kit.SKY_LOW)])
    cv = kit.Canvas(w, h, ss=2)
    cv.im = kit.to_image(arr).resize((w * 2, h * 2))
    ink(cv, Ellipse(820, 110, 46), (255, 236, 120), outline=(255, 200, 80), ow=5, shade_color=False, light_color=False)
    flat(cv, Ellipse(820, 110, 70), (255, 250, 200), 60)
    # soft low clouds, far behind the sprite clouds
    for x, y, s in ((150, 150, 1.0), (470, 215, 0.7), (640, 120, 0.55)):
        flat(cv, [Ellipse(x, y, 70 * s, 22 * s), Ellipse(x + 40 * s, y - 12 * s, 40 * s, 22 * s), Ellipse(x - 36 * s, y - 6 * s, 34 * s, 18 * s)], kit.WHITE, 110)
    far_hills(cv, 300, 40, (150, 210, 200), 0.3, [(2, 1.0, 0), (5, 0.4, 1.3)])
    far_hills(cv, 340, 36, (120, 196, 130), 1.7, [(3, 1.0, 0), (7, 0.3, 0.5)])
    band = kit.vgradient(w, h, [(0.0, (120, 196, 130)), (0.6, (120, 196, 130)), (0.8, GROUND_DEEP), (1.0, GROUND_DEEP)])
    low = kit.to_image(band).resize((w * 2, h * 2))
    m = Image.new("L", cv.im.size, 0)
    m.paste(255, (0, 2 * 400, w * 2, h * 2))
    cv.im.paste(low, (0, 0), m)
    return cv.image()


def under_ground(size):
    w, h = size
    arr = kit.vgradient(w, h, [(0.0, GROUND_DEEP), (1.0, kit.shade(GROUND_DEEP, 0.7))])
    r = kit.rng(5)
    img = kit.to_image(arr)
    cv = kit.Canvas(w, h, ss=1)
    cv.im = img
    for _ in range(60):
        x, y = r.uniform(0, w), r.uniform(20, h)
        flat(cv, Ellipse(x, y, r.uniform(4, 12), r.uniform(3, 7)), kit.shade(GROUND_DEEP, 0.8))
    return cv.image()


# -- ground ------------------------------------------------------------------


def ground_texture(size):
    """512 x 512, repeating along x. Rows 0..60 are the grass (squeezed to
    half height in play; the road line lies near row 35); below that soil
    that stays plausible when stretched vertically."""
    w, h = size
    r = kit.rng(7)
    x = np.arange(w)
    cv = kit.Canvas(w, h, ss=2)
    # soil: horizontal strata, periodic in x
    arr = kit.vgradient(w, h, [(0.0, kit.SOIL), (0.25, kit.SOIL), (0.7, kit.SOIL_DARK), (1.0, GROUND_DEEP)])
    for k, (y0, th, c) in enumerate(((150, 14, kit.SOIL_DARK), (260, 18, kit.shade(kit.SOIL, 0.85)), (380, 20, kit.SOIL_DEEP))):
        wav = y0 + 8 * np.sin(2 * np.pi * (3 + k) * x / w + k) + 4 * np.sin(2 * np.pi * 7 * x / w)
        rows = np.arange(h)[:, None]
        band = np.clip(1.0 - np.abs(rows - wav[None, :]) / th, 0, 1) * 0.55
        for ch in range(3):
            arr[..., ch] = arr[..., ch] * (1 - band) + c[ch] * band
    soil = kit.to_image(arr).resize((w * 2, h * 2))
    top = 24 + 3 * np.sin(2 * np.pi * 4 * x / w) + 2 * np.sin(2 * np.pi * 9 * x / w + 1)
    lip = 56 + 3 * np.sin(2 * np.pi * 6 * x / w + 2) + 2 * np.sin(2 * np.pi * 17 * x / w)
    # above the grass the texture stays clear: blades only
    cv.im.paste(soil, (0, 0), kit.shape_mask(cv, [Rect(-2, 40, w + 2, h + 2)]))
    # pebbles, drawn wrapped so the tile repeats
    for _ in range(70):
        px, py = r.uniform(0, w), r.uniform(80, h - 10)
        rx, ry = r.uniform(3, 9), r.uniform(2, 5)
        col = kit.mix(kit.SOIL_DARK, kit.GREY, r.uniform(0.2, 0.7))
        for dx in (-w, 0, w):
            flat(cv, Ellipse(px + dx, py, rx + 1, ry + 1), kit.SOIL_DEEP)
            flat(cv, Ellipse(px + dx, py - 0.6, rx, ry), col)
    # grass: solid band, a darker lip that hangs into the soil, blades on top
    band = Poly([(i, top[i % w]) for i in range(0, w + 1, 4)] + [(w, lip[0] + 2)] + [(i, lip[i % w]) for i in range(w, -1, -4)])
    flat(cv, band, kit.GRASS_DARK)
    inner = Poly([(i, top[i % w] + 1) for i in range(0, w + 1, 4)] + [(i, lip[i % w] - 7) for i in range(w, -1, -4)])
    flat(cv, inner, kit.GRASS)
    flat(cv, Poly([(i, top[i % w] + 1) for i in range(0, w + 1, 4)] + [(i, top[i % w] + 7) for i in range(w, -1, -4)]), kit.GRASS_LIGHT)
    for k in range(0, 64):
        bx = k * w / 64.0 + r.uniform(-2, 2)
        bh = r.uniform(10, 22)
        lean = r.uniform(-5, 5)
        by = top[int(bx) % w] + 3
        for dx in (-w, 0, w):
            flat(cv, Poly([(bx + dx - 3, by), (bx + dx + 3, by), (bx + dx + lean, by - bh)]), kit.GRASS_DARK)
            flat(cv, Poly([(bx + dx - 1.6, by), (bx + dx + 1.6, by), (bx + dx + lean * 0.9, by - bh + 2)]), kit.GRASS)
    # drips of grass into the soil edge
    for k in range(24):
        dx0 = k * w / 24.0 + 6
        for dx in (-w, 0, w):
            flat(cv, Ellipse(dx0 + dx, lip[int(dx0) % w] - 1, 5, 4), kit.GRASS_DARK)
    return cv.image()


# -- trees and clouds ----------------------------------------------------------


def _trunk(cv, x, top, bottom, wdt):
    ink(cv, Poly([(x - wdt * 0.5, top), (x + wdt * 0.5, top), (x + wdt * 0.7, bottom + 3), (x - wdt * 0.7, bottom + 3)]), kit.WOOD, ow=2.2, depth=0.3)


def _crown(cv, blobs, color):
    ink(cv, [Ellipse(*b) for b in blobs], color, ow=2.6, depth=0.14)
    for bx, by, rx, ry in blobs[:3]:
        flat(cv, Ellipse(bx - rx * 0.3, by - ry * 0.35, rx * 0.28, ry * 0.2), kit.light(color, 0.4), 200)


def trees(size):
    w, h = size
    cv = kit.Canvas(w, h, ss=2)
    # tree 1: round leafy tree (0..145 x 0..244)
    _trunk(cv, 72, 120, 244, 18)
    _crown(cv, [(72, 66, 60, 56), (38, 96, 32, 28), (108, 98, 32, 28), (72, 110, 40, 24)], kit.GRASS)
    # tree 2: pine (146..265 x 0..207)
    _trunk(cv, 205, 150, 207, 14)
    ink(cv, [Poly([(205, 4), (250, 70), (160, 70)]), Poly([(205, 40), (258, 118), (152, 118)]), Poly([(205, 84), (262, 164), (148, 164)])], kit.GRASS_DARK, ow=2.6, depth=0.12)
    # tree 3: wide tree with two crowns (266..476 x 0..237)
    _trunk(cv, 371, 110, 237, 22)
    ink(cv, Line([(371, 150), (320, 96)], 8), kit.WOOD, ow=2.0, shade_color=False)
    ink(cv, Line([(371, 140), (420, 86)], 8), kit.WOOD, ow=2.0, shade_color=False)
    _crown(cv, [(371, 58, 62, 52), (318, 84, 46, 40), (426, 80, 44, 40), (371, 100, 50, 28)], kit.mix(kit.GRASS, kit.YELLOW, 0.25))
    # tree 4: low bushy tree (476..656 x 0..208)
    _trunk(cv, 566, 120, 208, 20)
    _crown(cv, [(566, 72, 80, 64), (512, 106, 32, 26), (620, 104, 32, 26)], kit.mix(kit.GRASS, kit.GRASS_DARK, 0.4))
    # apples on tree 1
    for ax, ay in ((52, 60), (90, 44), (100, 86), (60, 100)):
        ink(cv, Ellipse(ax, ay, 4.5), kit.RED, ow=1.5, shade_color=False)
    img = cv.image()
    return _keep_cells(img, "w1_trees.png")


def _keep_cells(img, name):
    """Clears every pixel outside the sheet's cells so no sprite shows a
    neighbour's edge."""
    m = Image.new("L", img.size, 0)
    for x, y, cw, ch in SHEETS[name]:
        m.paste(255, (x, y, x + cw, y + ch))
    out = Image.new("RGBA", img.size)
    out.paste(img, (0, 0), m)
    return out


def _cloud(cv, x0, y0, cw, ch):
    cx = x0 + cw / 2.0
    b = y0 + ch - 8
    blobs = [
        Ellipse(cx - cw * 0.26, b - ch * 0.28, cw * 0.2, ch * 0.26),
        Ellipse(cx + cw * 0.02, b - ch * 0.44, cw * 0.25, ch * 0.4),
        Ellipse(cx + cw * 0.27, b - ch * 0.27, cw * 0.19, ch * 0.25),
        Rect(x0 + cw * 0.12, b - ch * 0.3, x0 + cw * 0.88, b, ch * 0.15),
    ]
    ink(cv, blobs, kit.WHITE, outline=(150, 190, 230), ow=2.4, shade_color=(214, 232, 250), light_color=False, depth=0.22)


def _fog(w, h, seed):
    """A soft band that fades out at both ends and at top and bottom."""
    r = kit.rng(seed)
    x = np.arange(w) / (w - 1.0)
    y = np.arange(h) / (h - 1.0)
    ends = np.clip(np.minimum(x, 1 - x) / 0.22, 0, 1) ** 1.5
    top = 0.5 + 0.12 * np.sin(2 * np.pi * (2 * x + r.uniform()))
    a = np.clip(1 - np.abs(y[:, None] - top[None, :]) / 0.42, 0, 1) ** 1.4
    alpha = a * ends[None, :] * 0.75
    arr = np.zeros((h, w, 4))
    arr[..., 0:3] = 255
    arr[..., 2] = 255
    arr[..., 3] = alpha * 255
    return kit.to_image(arr)


def clouds(size):
    w, h = size
    cv = kit.Canvas(w, h, ss=2)
    for cell in SHEETS["w1_clouds.png"][:3]:
        _cloud(cv, *cell)
    img = _keep_cells(cv.image(), "w1_clouds.png")
    for seed, (x, y, fw, fh) in enumerate(SHEETS["w1_clouds.png"][3:], 1):
        img.alpha_composite(_fog(fw, fh, seed), (x, y))
    return img


# -- end markers and signs ---------------------------------------------------


def limiter(size, face_x, mirror):
    """A tall log palisade; its hazard-striped face is where the wall is."""
    w, h = size
    cv = kit.Canvas(w, h, ss=2)
    x0, x1 = (0, face_x) if not mirror else (face_x, w)
    logs = 4
    lw = (x1 - x0) / logs
    for i in range(logs):
        lx = x0 + i * lw
        top = 14 + (i * 17) % 26
        ink(cv, [Rect(lx + 1, top + 8, lx + lw - 1, h + 4), Poly([(lx + 1, top + 9), (lx + lw / 2, top - 4), (lx + lw - 1, top + 9)])], kit.WOOD, ow=2.2, depth=0.25)
        for ry in range(top + 40, h, 70):
            flat(cv, Line([(lx + 4, ry), (lx + lw - 4, ry + 4)], 1.4), kit.shade(kit.WOOD, 0.6))
    # hazard band along the face
    fx0 = face_x - 12 if not mirror else face_x
    fx1 = face_x if not mirror else face_x + 12
    ink(cv, Rect(fx0, 20, fx1, h + 4), kit.YELLOW, ow=2.0, shade_color=False, light_color=False)
    clip = kit.shape_mask(cv, [Rect(fx0, 20, fx1, h + 4)])
    for y in range(10, h, 24):
        flat(cv, Poly([(fx0, y), (fx1, y - 10), (fx1, y + 2), (fx0, y + 12)]), kit.INK, clip=clip)
    # cross bars tie the logs together
    for y in (120, 300):
        ink(cv, Rect(x0 + 2, y, x1 - 2, y + 12, 3), kit.shade(kit.WOOD, 0.8), ow=2.0)
    return cv.image()


def stop_sign(size):
    w, h = size
    cv = kit.Canvas(w, h, ss=4)
    ink(cv, Rect(27, 50, 33, 144), kit.STEEL, ow=1.8, shade_color=False)
    c, r = 30, 28
    oct_ = [(c + r * math.cos(math.radians(22.5 + 45 * i)), 31 + r * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]
    ink(cv, Poly(oct_), kit.WHITE, ow=1.8, shade_color=False, light_color=False)
    oct2 = [(c + (r - 3.5) * math.cos(math.radians(22.5 + 45 * i)), 31 + (r - 3.5) * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]
    ink(cv, Poly(oct2), kit.RED, outline=None, depth=0.1)
    kit.text(cv, 30, 31, "STOP", 14, fill=kit.WHITE, outline=kit.RED_DARK, ow=1.0, shadow=False)
    return cv.image()


def deflector(size):
    """Chevron board on two posts, pointing the player back to the right."""
    w, h = size
    cv = kit.Canvas(w, h, ss=4)
    for x in (16, 62):
        ink(cv, Rect(x - 3, 40, x + 3, h + 4), kit.WOOD, ow=1.8, shade_color=False)
    ink(cv, Rect(3, 8, 77, 58, 5), kit.YELLOW, ow=2.4, depth=0.12)
    clip = kit.shape_mask(cv, [Rect(3, 8, 77, 58, 5)])
    for x in (14, 36, 58):
        flat(cv, Poly([(x - 8, 14), (x, 14), (x + 12, 33), (x, 52), (x - 8, 52), (x + 4, 33)]), kit.INK, clip=clip)
    return cv.image()


# -- animations --------------------------------------------------------------


def finish_flag(size):
    """12 frames of a chequered flag waving; frame 11 leads into frame 0."""
    w, h = size
    sheet = Image.new("RGBA", (w, h))
    for i, (x, y, cw, ch) in enumerate(SHEETS["finish_flag_ani.png"]):
        cv = kit.Canvas(cw, ch, ss=4)
        ph = 2 * math.pi * i / 12.0
        fx0, fx1, fy0, fy1 = 10.0, 74.0, 10.0, 52.0
        n = 6
        rows = 4

        def pt(u, v):
            # a travelling wave, growing towards the free end
            amp = 7.5 * u
            x = fx0 + (fx1 - fx0) * u - 4.0 * u * (1 + math.cos(2 * math.pi * u * 1.2 - ph)) * 0.5
            y = fy0 + (fy1 - fy0) * v + amp * math.sin(2 * math.pi * u * 1.2 - ph) + 3.0 * u * v
            return (x, y)

        outline = [pt(u / 20.0, 0) for u in range(21)] + [pt(1 - u / 20.0, 1) for u in range(21)]
        ink(cv, Poly(outline), kit.WHITE, ow=2.0, shade_color=False, light_color=False)
        for a in range(n):
            for b in range(rows):
                if (a + b) % 2:
                    q = [pt(a / n, b / rows), pt((a + 1) / n, b / rows), pt((a + 1) / n, (b + 1) / rows), pt(a / n, (b + 1) / rows)]
                    flat(cv, Poly(q), kit.INK)
        # the fold shading travels with the wave
        for a in range(n * 2):
            u0, u1 = a / (2.0 * n), (a + 1) / (2.0 * n)
            s = math.cos(2 * math.pi * (u0 + u1) * 0.6 - ph)
            if s < 0:
                q = [pt(u0, 0), pt(u1, 0), pt(u1, 1), pt(u0, 1)]
                flat(cv, Poly(q), kit.SKY_HIGH, int(-s * 70))
        ink(cv, Rect(5, 3, 11, 131), kit.STEEL, ow=1.8, shade_color=False)
        ink(cv, Ellipse(8, 4, 4), kit.YELLOW, ow=1.6, shade_color=False)
        sheet.alpha_composite(cv.image(), (x, y))
    return sheet


def sand_splash(size):
    """30 frames of clods thrown back from a wheel, a seamless cycle. Frame
    5r + k sits at (652 - 163k, 435 - 87r)."""
    w, h = size
    sheet = Image.new("RGBA", (w, h))
    r = kit.rng(3)
    parts = [(r.uniform(0, 1), r.uniform(60, 140), r.uniform(40, 90), r.uniform(2.5, 5.5), r.uniform(0, 1)) for _ in range(18)]
    for i, (x, y, cw, ch) in enumerate(SHEETS["green_sand.png"]):
        cv = kit.Canvas(cw, ch, ss=2)
        t = i / 30.0
        for off, vx, vy, rad, tint in parts:
            a = (t + off) % 1.0
            px = 150 - vx * a
            py = 80 - vy * a * 1.6 + 70 * a * a * 1.6
            col = kit.mix(kit.GRASS_DARK, kit.SOIL, tint)
            fade = 1.0 - a
            ink(cv, Ellipse(px, py, rad * (1 - 0.4 * a)), col, ow=1.2, shade_color=False, light_color=False)
            if fade < 0.3:
                flat(cv, Ellipse(px, py, rad + 1.5), kit.WHITE, int((0.3 - fade) * 200))
        sheet.alpha_composite(cv.image(), (x, y))
    return sheet


def makers():
    return {
        "w1_bg.png": sky,
        "w1_bg2.png": sky_high,
        "w1_bg3.png": under_ground,
        "w1_clouds.png": clouds,
        "w1_trees.png": trees,
        "w1_ground_texture.png": ground_texture,
        "w1_limiter_left.png": lambda s: limiter(s, 90, False),
        "w1_limiter_right.png": lambda s: limiter(s, 8, True),
        "stop_symbol.png": stop_sign,
        "deflector.png": deflector,
        "finish_flag_ani.png": finish_flag,
        "green_sand.png": sand_splash,
    }
