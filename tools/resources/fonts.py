"""The five bitmap fonts: BMFont text files with one page picture each.

Glyphs are drawn from free fonts that Debian ships; their licences are
copied beside the fonts.
"""

import os
import shutil
import string

import numpy
from PIL import Image, ImageDraw, ImageFilter, ImageFont

COMIC = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
LICENCES = {
    "LICENSE-ComicNeue.txt": "/usr/share/doc/fonts-comic-neue/copyright",
    "LICENSE-DejaVu.txt": "/usr/share/doc/fonts-dejavu-core/copyright",
}

CARTOON_CHARS = string.ascii_uppercase + string.ascii_lowercase + string.digits + ".:?+-/"
# Multi-word texts join their words with "_", so it reads as a gap.
BLANKS = " _"
PAGE_WIDTH = 512
SPACING = 2


class Style:
    def __init__(self, face, size, top, bottom, outline, stroke, shadow, glow=0, squeeze=1.0):
        self.face = face
        self.squeeze = squeeze  # horizontal scale of every glyph
        self.size = size
        self.top = top
        self.bottom = bottom
        self.outline = outline
        self.stroke = stroke
        self.shadow = shadow
        self.glow = glow

    @property
    def pad(self):
        return self.stroke + max(self.shadow) + 2 * self.glow


FONTS = {
    "Cartoon_d_30": (
        Style(COMIC, 30, (255, 255, 240), (255, 214, 90), (70, 38, 8), 3, (1, 2)),
        CARTOON_CHARS,
    ),
    "Cartoon_ad_yellow_42": (
        Style(COMIC, 42, (255, 246, 150), (255, 184, 28), (92, 44, 8), 3, (2, 3)),
        CARTOON_CHARS,
    ),
    "Cartoon_ad_grey_42": (
        Style(COMIC, 42, (255, 255, 255), (196, 202, 214), (38, 44, 58), 3, (2, 3)),
        CARTOON_CHARS,
    ),
    "Cartoon_ad_green_42": (
        Style(COMIC, 42, (222, 255, 180), (142, 232, 96), (24, 66, 20), 3, (2, 3)),
        CARTOON_CHARS,
    ),
    "neon": (
        # Narrowed so "d/target" fits the panel's distance window.
        Style(DEJAVU, 96, (240, 255, 250), (150, 255, 225), (40, 230, 190), 0, (0, 0), glow=5, squeeze=0.85),
        string.digits + "/",
    ),
}


def _gradient(size, top, bottom, first_row, rows):
    """RGB picture whose colour runs from top to bottom over the given rows."""
    w, h = size
    t = (numpy.arange(h, dtype=numpy.float64) - first_row) / max(1, rows - 1)
    t = numpy.clip(t, 0.0, 1.0)[:, None, None]
    colour = numpy.array(top, numpy.float64) * (1 - t) + numpy.array(bottom, numpy.float64) * t
    return numpy.repeat(colour, w, axis=1)


def _layer(mask, rgb):
    """Straight-alpha RGBA array from a coverage mask and a colour array."""
    alpha = numpy.asarray(mask, numpy.float64) / 255.0
    rgb = numpy.broadcast_to(numpy.asarray(rgb, numpy.float64), alpha.shape + (3,))
    return alpha, rgb


def _over(dst, src):
    """Porter-Duff over on (alpha, rgb) pairs."""
    da, dc = dst
    sa, sc = src
    out_a = sa + da * (1 - sa)
    safe = numpy.where(out_a > 0, out_a, 1)[..., None]
    out_c = (sc * sa[..., None] + dc * (da * (1 - sa))[..., None]) / safe
    return out_a, out_c


def render_glyph(style, font, ch, cap_top):
    """The glyph picture and its offsets from the pen position on the baseline."""
    left, top, right, bottom = font.getbbox(ch, anchor="ls")
    pad = style.pad
    w = right - left + 2 * pad
    h = bottom - top + 2 * pad
    origin = (pad - left, pad - top)

    def mask(stroke):
        m = Image.new("L", (w, h), 0)
        ImageDraw.Draw(m).text(origin, ch, font=font, fill=255, anchor="ls", stroke_width=stroke)
        return m

    fill = mask(0)
    rows = int(round(-cap_top))
    rgb = _gradient((w, h), style.top, style.bottom, origin[1] + cap_top, rows)
    picture = (numpy.zeros((h, w)), numpy.broadcast_to(numpy.array(style.outline, float), (h, w, 3)))
    if style.glow:
        halo = fill.filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(style.glow))
        halo = Image.eval(halo, lambda v: min(255, v * 2))
        picture = _over(picture, _layer(halo, style.outline))
    if style.stroke:
        outline = mask(style.stroke)
        dx, dy = style.shadow
        shadow = Image.new("L", (w, h), 0)
        shadow.paste(outline, (dx, dy))
        shadow = Image.eval(shadow, lambda v: v * 150 // 255)
        picture = _over(picture, _layer(shadow, (0, 0, 0)))
        picture = _over(picture, _layer(outline, style.outline))
    picture = _over(picture, _layer(fill, rgb))
    alpha, colour = picture
    pixels = numpy.dstack([colour, alpha[..., None] * 255.0])
    image = Image.fromarray(numpy.clip(numpy.rint(pixels), 0, 255).astype(numpy.uint8), "RGBA")
    return image, left - pad, top - pad


def _squeezed(glyph, factor):
    image, xoff, yoff = glyph
    if factor != 1.0:
        width = max(1, int(round(image.size[0] * factor)))
        image = image.resize((width, image.size[1]), Image.LANCZOS)
    return image, xoff, yoff


def _pack(sizes):
    """Shelf packing: positions for the given sizes and the page height."""
    x = y = shelf = SPACING
    spots = []
    for w, h in sizes:
        if x + w + SPACING > PAGE_WIDTH:
            x, y = SPACING, y + shelf + SPACING
            shelf = 0
        spots.append((x, y))
        x += w + SPACING
        shelf = max(shelf, h)
    height = 1
    while height < y + shelf + SPACING:
        height *= 2
    return spots, height


def make_font(name, style, chars):
    """Returns the .fnt text and the page picture."""
    font = ImageFont.truetype(style.face, style.size)
    ascent, descent = font.getmetrics()
    cap_top = font.getbbox("H", anchor="ls")[1]
    glyphs = [(ch,) + _squeezed(render_glyph(style, font, ch, cap_top), style.squeeze) for ch in chars]
    spots, height = _pack([g[1].size for g in glyphs])
    page = Image.new("RGBA", (PAGE_WIDTH, height), style.outline + (0,))
    base = ascent + style.pad
    line_height = ascent + descent + 2 * style.pad
    extra = style.stroke + style.glow
    lines = []
    for (ch, image, xoff, yoff), (x, y) in zip(glyphs, spots):
        page.paste(image, (x, y))
        advance = int(round((font.getlength(ch) + extra) * style.squeeze))
        xoff = int(round(xoff * style.squeeze))
        lines.append((ord(ch), x, y, image.size[0], image.size[1], xoff, base + yoff, advance))
    blank_advance = int(round((font.getlength(" ") + extra) * style.squeeze))
    for ch in BLANKS:
        lines.append((ord(ch), 0, 0, 0, 0, 0, 0, blank_advance))
    lines.sort()
    page_name = name + ".png"
    out = [
        # Our own face name: the licences reserve the source fonts' names.
        'info face="%s" size=%d bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        "padding=0,0,0,0 spacing=%d,%d" % (name, style.size, SPACING, SPACING),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0"
        % (line_height, base, PAGE_WIDTH, height),
        'page id=0 file="%s"' % page_name,
        "chars count=%d" % len(lines),
    ]
    for cid, x, y, w, h, xo, yo, adv in lines:
        out.append(
            "char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15"
            % (cid, x, y, w, h, xo, yo, adv)
        )
    return "\n".join(out) + "\n", page


def generate(out_dir):
    folder = os.path.join(out_dir, "font")
    os.makedirs(folder, exist_ok=True)
    for name, (style, chars) in sorted(FONTS.items()):
        text, page = make_font(name, style, chars)
        with open(os.path.join(folder, name + ".fnt"), "w", newline="\n") as f:
            f.write(text)
        page.save(os.path.join(folder, name + ".png"), optimize=False)
    for target, source in sorted(LICENCES.items()):
        shutil.copyfile(source, os.path.join(folder, target))
