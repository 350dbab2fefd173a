"""Drawing kit shared by every picture: supersampled canvas, outlined cartoon
shapes with a flat fill and one shade, bold text, deterministic PNG output."""

import os

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFont

FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# The palette: every picture picks from these so the game reads as one style.
INK = (38, 30, 48)
WHITE = (255, 255, 255)
CREAM = (255, 246, 220)
SKY_HIGH = (64, 140, 232)
SKY = (120, 196, 250)
SKY_LOW = (206, 238, 255)
GRASS = (112, 204, 58)
GRASS_DARK = (62, 150, 40)
GRASS_LIGHT = (180, 236, 96)
SOIL = (178, 116, 62)
SOIL_DARK = (126, 78, 42)
SOIL_DEEP = (96, 58, 34)
SAND = (232, 196, 120)
RED = (232, 62, 52)
RED_DARK = (168, 32, 36)
ORANGE = (250, 146, 36)
YELLOW = (255, 210, 46)
GOLD_DARK = (206, 144, 22)
GREEN = (70, 190, 70)
BLUE = (58, 132, 224)
BLUE_DARK = (34, 80, 160)
PURPLE = (120, 70, 190)
PURPLE_DARK = (70, 36, 120)
GHOST = (120, 255, 150)
GREY = (150, 158, 170)
GREY_DARK = (86, 92, 104)
STEEL = (196, 204, 214)
OLIVE = (120, 140, 60)
OLIVE_DARK = (80, 96, 40)
TAN = (214, 176, 110)
TAN_DARK = (160, 120, 70)
WOOD = (150, 96, 50)
TYRE = (52, 50, 58)


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, f=0.72):
    return tuple(int(round(v * f)) for v in c[:3])


def light(c, f=0.45):
    return mix(c, WHITE, f)


class Canvas:
    """An RGBA picture drawn at `ss` times its size and reduced on `image()`.

    Coordinates are in final picture pixels (floats, origin top left); `unit`
    scales a whole drawing, so one routine can draw a sprite and its enlarged
    garage preview."""

    def __init__(self, w, h, ss=4, unit=1.0, fill=(0, 0, 0, 0)):
        self.w, self.h, self.ss, self.unit = w, h, ss, unit
        self.k = ss * unit
        self.im = Image.new("RGBA", (w * ss, h * ss), fill)
        self.ox = 0.0
        self.oy = 0.0

    # -- coordinates ---------------------------------------------------------
    def p(self, x, y):
        return ((x + self.ox) * self.k, (y + self.oy) * self.k)

    def pts(self, points):
        return [self.p(x, y) for x, y in points]

    def box(self, x0, y0, x1, y1):
        (a, b), (c, d) = self.p(x0, y0), self.p(x1, y1)
        return [min(a, c), min(b, d), max(a, c), max(b, d)]

    def mask(self):
        return Image.new("L", self.im.size, 0)

    # -- output --------------------------------------------------------------
    def image(self):
        if self.ss == 1:
            return self.im.copy()
        return self.im.resize((self.w, self.h), Image.BOX)

    def paint(self, mask, color, alpha=255):
        """Fill colour through a mask (0..255), optionally faded."""
        if alpha != 255:
            mask = mask.point(lambda v: v * alpha // 255)
        layer = Image.new("RGBA", self.im.size, tuple(color[:3]) + (255,))
        layer.putalpha(mask)
        self.im.alpha_composite(layer)

    def erase(self, mask):
        """Make the masked area transparent (used for windows and cut-outs)."""
        a = self.im.getchannel("A")
        self.im.putalpha(ImageChops.subtract(a, mask))


# -- shapes ------------------------------------------------------------------
# A shape is a list of primitives; each primitive can draw itself grown by g
# pixels, which is how the outline is made without a slow dilation.


class Ellipse:
    def __init__(self, cx, cy, rx, ry=None):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, rx if ry is None else ry

    def draw(self, cv, d, g, v):
        d.ellipse(cv.box(self.cx - self.rx - g, self.cy - self.ry - g, self.cx + self.rx + g, self.cy + self.ry + g), fill=v)


class Rect:
    def __init__(self, x0, y0, x1, y1, r=0):
        self.b, self.r = (x0, y0, x1, y1), r

    def draw(self, cv, d, g, v):
        x0, y0, x1, y1 = self.b
        bx = cv.box(x0 - g, y0 - g, x1 + g, y1 + g)
        r = (self.r + g) * cv.k if self.r > 0 else g * cv.k
        if r > 0:
            d.rounded_rectangle(bx, radius=r, fill=v)
        else:
            d.rectangle(bx, fill=v)


class Poly:
    def __init__(self, points):
        self.points = list(points)

    def draw(self, cv, d, g, v):
        pts = cv.pts(self.points)
        d.polygon(pts, fill=v)
        if g > 0:
            w = max(1, int(round(2 * g * cv.k)))
            d.line(pts + [pts[0]], fill=v, width=w, joint="curve")
            r = g * cv.k
            for x, y in pts:
                d.ellipse([x - r, y - r, x + r, y + r], fill=v)


class Line:
    """A thick polyline with round ends (tubes, posts, arms)."""

    def __init__(self, points, width):
        self.points, self.width = list(points), width

    def draw(self, cv, d, g, v):
        pts = cv.pts(self.points)
        w = (self.width + 2 * g) * cv.k
        d.line(pts, fill=v, width=max(1, int(round(w))), joint="curve")
        r = w / 2
        for x, y in (pts[0], pts[-1]):
            d.ellipse([x - r, y - r, x + r, y + r], fill=v)


class Pie:
    def __init__(self, cx, cy, r, a0, a1):
        self.cx, self.cy, self.r, self.a0, self.a1 = cx, cy, r, a0, a1

    def draw(self, cv, d, g, v):
        d.pieslice(cv.box(self.cx - self.r - g, self.cy - self.r - g, self.cx + self.r + g, self.cy + self.r + g), self.a0, self.a1, fill=v)


def shape_mask(cv, prims, g=0.0):
    m = cv.mask()
    d = ImageDraw.Draw(m)
    for pr in prims:
        pr.draw(cv, d, g, 255)
    return m


def shifted(m, dx, dy):
    """Mask moved by (dx, dy) device pixels, empty where it moved in from."""
    out = Image.new("L", m.size, 0)
    out.paste(m, (int(round(dx)), int(round(dy))))
    return out


def ink(cv, prims, fill, outline=INK, ow=2.5, shade_color=None, light_color=None, depth=0.16, clip=None):
    """Draws the cartoon shape: outline, flat fill, a shade along the lower
    right rim and a highlight along the upper left rim. `depth` is the rim
    size as a fraction of the shape's smaller side."""
    if not isinstance(prims, (list, tuple)):
        prims = [prims]
    if outline is not None and ow > 0:
        om = shape_mask(cv, prims, ow)
        if clip is not None:
            om = ImageChops.multiply(om, clip)
        cv.paint(om, outline)
    m = shape_mask(cv, prims)
    if clip is not None:
        m = ImageChops.multiply(m, clip)
    cv.paint(m, fill)
    bb = m.getbbox()
    if bb is None:
        return m
    size = min(bb[2] - bb[0], bb[3] - bb[1])
    if shade_color is None:
        shade_color = shade(fill)
    if shade_color is not False:
        s = max(1.0, size * depth)
        rim = ImageChops.subtract(m, shifted(m, -s * 0.5, -s))
        cv.paint(rim, shade_color)
    if light_color is None:
        light_color = light(fill)
    if light_color is not False:
        s = max(1.0, size * depth * 0.45)
        rim = ImageChops.subtract(m, shifted(m, s * 0.6, s))
        cv.paint(rim, light_color, 190)
    return m


def flat(cv, prims, color, alpha=255, clip=None):
    """A plain fill without outline or shade (details, shadows, glints),
    optionally kept inside the mask `clip` (decals on a body)."""
    if not isinstance(prims, (list, tuple)):
        prims = [prims]
    m = shape_mask(cv, prims)
    if clip is not None:
        m = ImageChops.multiply(m, clip)
    cv.paint(m, color, alpha)
    return m


# -- text --------------------------------------------------------------------

_fonts = {}


def font(size):
    key = round(size, 2)
    if key not in _fonts:
        if not os.path.exists(FONT_FILE):
            raise FileNotFoundError("%s is missing: run tools/setup-packages.sh generator" % FONT_FILE)
        _fonts[key] = ImageFont.truetype(FONT_FILE, max(1, int(round(size))))
    return _fonts[key]


def text(cv, x, y, s, size, fill=WHITE, outline=INK, ow=None, anchor="mm", shadow=True, max_w=None):
    """Bold outlined text centred on (x, y); shrinks to fit max_w if given."""
    k = cv.k
    if ow is None:
        ow = size * 0.12
    if max_w is not None:
        f = font(size * k)
        w = f.getlength(s) + 2 * ow * k
        if w > max_w * k:
            size *= max_w * k / w
            ow = size * 0.12
    f = font(size * k)
    d = ImageDraw.Draw(cv.im)
    px, py = cv.p(x, y)
    sw = int(round(ow * k))
    if shadow:
        off = max(1, size * 0.07) * k
        d.text((px + off * 0.3, py + off), s, font=f, fill=shade(outline, 0.6) + (160,), anchor=anchor, stroke_width=sw, stroke_fill=shade(outline, 0.6) + (160,))
    d.text((px, py), s, font=f, fill=tuple(fill[:3]) + (255,), anchor=anchor, stroke_width=sw, stroke_fill=tuple(outline[:3]) + (255,))


# -- fills -------------------------------------------------------------------


def vgradient(w, h, stops):
    """RGBA array of a vertical gradient; stops = [(t, colour), ...]."""
    t = np.linspace(0.0, 1.0, h)[:, None]
    out = np.zeros((h, w, 4), np.float64)
    out[..., 3] = 255
    ts = [s[0] for s in stops]
    for c in range(3):
        col = np.interp(t[:, 0], ts, [s[1][c] for s in stops])
        out[..., c] = col[:, None]
    return out


def to_image(arr):
    return Image.fromarray(np.clip(np.round(arr), 0, 255).astype(np.uint8), "RGBA")


def rng(seed):
    return np.random.RandomState(seed)


# -- output ------------------------------------------------------------------


def save(img, out_dir, name, size):
    """Writes one picture, checking its size; no text chunks, so the bytes
    depend only on the pixels."""
    if img.size != tuple(size):
        raise ValueError("%s is %dx%d, expected %dx%d" % ((name,) + img.size + tuple(size)))
    path = os.path.join(out_dir, "img", name)
    img.save(path, format="PNG", optimize=False, compress_level=9)
