"""Pictures for a person to look at: a contact sheet of every picture and a
sample page of each font, drawn from the .fnt files as the game lays them out.
"""

import os
import re

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
TEXT_LIST = os.path.join(HERE, "..", "..", "tests", "resources", "resources.txt")
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
CELL = (220, 170)
COLUMNS = 8
BACKDROP = ((92, 120, 150), (112, 140, 170))
# The game tints these fonts for some texts.
TINTS = {"Cartoon_ad_yellow_42": (250, 60, 30), "Cartoon_ad_green_42": (37, 113, 34)}


def checker(size, square=16):
    image = Image.new("RGBA", size, BACKDROP[0] + (255,))
    draw = ImageDraw.Draw(image)
    for y in range(0, size[1], square):
        for x in range((y // square) % 2 * square, size[0], 2 * square):
            draw.rectangle((x, y, x + square - 1, y + square - 1), fill=BACKDROP[1] + (255,))
    return image


def contact_sheet(resources):
    folder = os.path.join(resources, "img")
    names = sorted(n for n in os.listdir(folder) if n.endswith(".png")) if os.path.isdir(folder) else []
    label = ImageFont.truetype(LABEL_FONT, 12)
    rows = max(1, (len(names) + COLUMNS - 1) // COLUMNS)
    sheet = checker((CELL[0] * COLUMNS, CELL[1] * rows))
    draw = ImageDraw.Draw(sheet)
    if not names:
        draw.text((10, 10), "no pictures in img/", font=label, fill=(255, 255, 255))
    for i, name in enumerate(names):
        picture = Image.open(os.path.join(folder, name)).convert("RGBA")
        size = picture.size
        box = (CELL[0] - 10, CELL[1] - 38)
        scale = min(1.0, box[0] / size[0], box[1] / size[1])
        shown = picture.resize((max(1, int(size[0] * scale)), max(1, int(size[1] * scale))), Image.LANCZOS)
        x0, y0 = (i % COLUMNS) * CELL[0], (i // COLUMNS) * CELL[1]
        sheet.alpha_composite(shown, (x0 + (CELL[0] - shown.size[0]) // 2, y0 + 4 + (box[1] - shown.size[1]) // 2))
        draw.text((x0 + 5, y0 + CELL[1] - 30), name[:-4], font=label, fill=(255, 255, 255))
        draw.text((x0 + 5, y0 + CELL[1] - 16), "%d x %d" % size, font=label, fill=(220, 230, 240))
        draw.rectangle((x0, y0, x0 + CELL[0] - 1, y0 + CELL[1] - 1), outline=(60, 80, 100))
    return sheet


class BitmapFont:
    """A text .fnt file with its page pictures."""

    def __init__(self, path):
        self.glyphs = {}
        self.pages = {}
        folder = os.path.dirname(path)
        with open(path) as f:
            for line in f:
                tag = line.split(" ", 1)[0]
                fields = dict(re.findall(r'(\w+)=("[^"]*"|\S+)', line))
                if tag == "common":
                    self.line_height = int(fields["lineHeight"])
                elif tag == "page":
                    page = Image.open(os.path.join(folder, fields["file"].strip('"'))).convert("RGBA")
                    self.pages[int(fields["id"])] = page
                elif tag == "char":
                    self.glyphs[int(fields["id"])] = {k: int(v) for k, v in fields.items()}

    def draw(self, text, tint=(255, 255, 255)):
        lines = text.split("\\n")
        width = max(1, max(sum(self.glyphs.get(ord(c), {"xadvance": 0})["xadvance"] for c in line) for line in lines))
        image = Image.new("RGBA", (width + 20, self.line_height * len(lines)), (0, 0, 0, 0))
        for row, line in enumerate(lines):
            pen = 10
            for c in line:
                g = self.glyphs.get(ord(c))
                if g is None:
                    continue
                if g["width"] and g["height"]:
                    cut = self.pages[g["page"]].crop((g["x"], g["y"], g["x"] + g["width"], g["y"] + g["height"]))
                    image.alpha_composite(cut, (pen + g["xoffset"], row * self.line_height + g["yoffset"]))
                pen += g["xadvance"]
        if tint != (255, 255, 255):
            r, g, b, a = image.split()
            r = r.point(lambda v: v * tint[0] // 255)
            g = g.point(lambda v: v * tint[1] // 255)
            b = b.point(lambda v: v * tint[2] // 255)
            image = Image.merge("RGBA", (r, g, b, a))
        return image


def texts_by_font():
    found = {}
    with open(TEXT_LIST) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 5 and parts[0] == "text":
                found.setdefault(os.path.basename(parts[1])[:-4], []).append(parts[4])
    return found


def font_sample(resources, name, texts):
    font = BitmapFont(os.path.join(resources, "font", name + ".fnt"))
    rows = [font.draw("".join(chr(c) for c in sorted(font.glyphs) if c > 32))]
    rows += [font.draw(t) for t in texts]
    if name in TINTS:
        rows += [font.draw(t, TINTS[name]) for t in texts[:3]]
    return page_of(rows)


def page_of(rows, max_height=1400, gap=6):
    """Rows flowed into as many columns as keep the page at most max_height."""
    columns = [[]]
    height = 0
    for r in rows:
        if columns[-1] and height + r.size[1] + gap > max_height:
            columns.append([])
            height = 0
        columns[-1].append(r)
        height += r.size[1] + gap
    widths = [max(r.size[0] for r in c) for c in columns]
    heights = [sum(r.size[1] + gap for r in c) for c in columns]
    page = checker((sum(widths) + 20 * len(columns) + 10, max(heights) + 20))
    x = 10
    for column, width in zip(columns, widths):
        y = 10
        for r in column:
            page.alpha_composite(r, (x, y))
            y += r.size[1] + gap
        x += width + 20
    return page


def track_profile(resources):
    """The smoothed road in rows of ROW_SPAN px, at one scale on both axes so
    slopes look as steep as they are."""
    import track

    points = []
    x = 0
    with open(os.path.join(resources, "landscape", "landscape.file")) as f:
        for entry in f.read().split():
            dx, y = entry.split(",")
            x += int(dx)
            points.append((x, int(y)))
    road = track.smoothed(points)
    row_span, scale, row_height = 30000, 20, 115
    rows = (int(road[-1][0]) // row_span) + 1
    image = Image.new("RGB", (row_span // scale + 80, rows * row_height), (200, 225, 245))
    draw = ImageDraw.Draw(image)
    label = ImageFont.truetype(LABEL_FONT, 11)
    for r in range(rows):
        base = (r + 1) * row_height - 5
        segment = [(px / scale - r * row_span / scale + 70, base - py / scale) for px, py in road if r * row_span <= px <= (r + 1) * row_span]
        if len(segment) > 1:
            draw.polygon(segment + [(segment[-1][0], base), (segment[0][0], base)], fill=(110, 170, 70))
        draw.text((2, base - 30), "%d px" % (r * row_span), font=label, fill=(40, 40, 40))
    return image


def write(resources, out_dir):
    """Writes the previews into out_dir and returns their paths."""
    os.makedirs(out_dir, exist_ok=True)
    written = []
    path = os.path.join(out_dir, "contact_sheet.png")
    contact_sheet(resources).save(path)
    written.append(path)
    path = os.path.join(out_dir, "track_profile.png")
    track_profile(resources).save(path)
    written.append(path)
    for name, texts in sorted(texts_by_font().items()):
        path = os.path.join(out_dir, "font_sample_%s.png" % name)
        font_sample(resources, name, texts).save(path)
        written.append(path)
    return written
