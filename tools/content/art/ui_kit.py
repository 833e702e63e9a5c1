# Shared interface shapes: panels, glossy buttons with their pressed look, caption plaques, stars and icons.
import math

from . import canvas as c
from .palette import CREAM, CREAM_DARK, GOLD, GOLD_DARK, GREY
from .picture import Picture


def panel(ctx, x, y, w, h, r=26, top=CREAM, bottom=CREAM_DARK, rim=(1, 1, 1)):
    """A soft cream card with a dark outline, a white inner rim and a drop shadow."""
    c.rounded_rect(ctx, x + 2, y + 6, w - 4, h - 4, r)
    ctx.set_source_rgba(*c.INK, 0.25)
    ctx.fill()
    c.sticker(ctx, lambda ctx: c.rounded_rect(ctx, x + 3, y + 3, w - 8, h - 10, r), c.linear(0, y, 0, y + h, [(0, top), (1, bottom)]), width=3)
    c.rounded_rect(ctx, x + 8, y + 8, w - 18, h - 20, r - 5)
    ctx.set_source_rgba(*rim, 0.8)
    ctx.set_line_width(2.5)
    ctx.stroke()


def button(colour, dark, text=None, icon=None, pressed=False, text_size=None, round_=False):
    """A glossy candy button; the pressed look is darker and sits lower."""

    def draw(ctx, w, h):
        drop = 5
        shift = 3 if pressed else 0
        face = c.darken(colour, 0.12) if pressed else colour
        r = (h - drop) / 2 if round_ else min(22, (h - drop) / 2)
        c.rounded_rect(ctx, 2, 2 + drop, w - 4, h - drop - 4, r)
        ctx.set_source_rgb(*c.INK)
        ctx.fill()
        c.rounded_rect(ctx, 4, 4 + drop, w - 8, h - drop - 8, r - 2)
        ctx.set_source_rgb(*dark)
        ctx.fill()
        y0 = 2 + shift
        body = lambda ctx: c.rounded_rect(ctx, 4, y0 + 2, w - 8, h - drop - 8, r - 2)
        c.sticker(ctx, body, c.linear(0, y0, 0, y0 + h - drop, [(0, c.lighten(face, 0.35)), (0.55, face), (1, c.darken(face, 0.08))]), width=2)
        c.rounded_rect(ctx, 10, y0 + 6, w - 20, (h - drop) * 0.32, r * 0.7)
        ctx.set_source_rgba(1, 1, 1, 0.32)
        ctx.fill()
        cy = y0 + (h - drop - 4) / 2 + 2
        if icon and text:
            size = text_size or (h - drop) * 0.42
            tw = c.text_extent(ctx, text, size).width
            isz = (h - drop) * 0.5
            total = isz + 8 + tw
            x0 = w / 2 - total / 2
            icon(ctx, x0 + isz / 2, cy, isz)
            c.label(ctx, text, x0 + isz + 8 + tw / 2, cy, size, (1, 1, 1), c.lighten(colour, 0.75))
        elif icon:
            icon(ctx, w / 2, cy, (h - drop) * 0.55)
        elif text:
            size = c.fit_size(ctx, text, text_size or (h - drop) * 0.44, w - 30)
            c.label(ctx, text, w / 2, cy, size, (1, 1, 1), c.lighten(colour, 0.75))

    return draw


def button_pair(prefix, size, sheet, colour, dark, **kw):
    """Normal and pressed pictures "<prefix>1.png" and "<prefix>2.png"."""
    return [Picture(f"{prefix}{i}.png", size[0], size[1], button(colour, dark, pressed=(i == 2), **kw), sheet) for i in (1, 2)]


def plaque(text, colour, size_ratio=0.64):
    """A small rounded caption tag, dark enough under its white words to read at 4.5:1, drawn a unit high in
    its picture so whatever sits under it keeps clear."""

    def draw(ctx, w, h):
        light = c.readable_under(c.lighten(colour, 0.12), (1, 1, 1))
        body = lambda ctx: c.rounded_rect(ctx, 3, 2, w - 6, h - 6, (h - 6) / 2)
        c.sticker(ctx, body, c.linear(0, 2, 0, h - 4, [(0, light), (1, c.darken(light, 0.1))]), width=1.6)
        size = c.fit_size(ctx, text, h * size_ratio, w - 14, h - 12)
        c.label(ctx, text, w / 2, h / 2 - 1, size, (1, 1, 1), (1, 1, 1), width=size * 0.07, shadow=False)

    return draw


def star(ctx, cx, cy, r, lit=True):
    path = lambda ctx: c.rounded_polygon(ctx, c.star_points(cx, cy, r, r * 0.5), r * 0.12)
    if lit:
        c.sticker(ctx, path, c.radial(cx, cy, r, [(0, c.lighten(GOLD, 0.6)), (0.6, GOLD), (1, GOLD_DARK)]), width=max(1.5, r * 0.09))
        c.gloss(ctx, cx - r * 0.28, cy - r * 0.3, r * 0.3, r * 0.18, -0.5)
    else:
        c.sticker(ctx, path, c.linear(0, cy - r, 0, cy + r, [(0, c.lighten(GREY, 0.3)), (1, c.darken(GREY, 0.1))]), width=max(1.5, r * 0.09))


# Icons, each drawn white with the dark rim, centred on (x, y) and about s tall.


def _white(ctx, width):
    ctx.set_source_rgb(*c.INK)
    ctx.set_line_width(width)
    ctx.stroke_preserve()
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()


def icon_play(ctx, x, y, s):
    c.rounded_polygon(ctx, [(x - s * 0.35, y - s * 0.5), (x + s * 0.5, y), (x - s * 0.35, y + s * 0.5)], s * 0.1)
    _white(ctx, s * 0.16)


def icon_pause(ctx, x, y, s):
    for dx in (-0.22, 0.22):
        c.rounded_rect(ctx, x + dx * s - s * 0.13, y - s * 0.42, s * 0.26, s * 0.84, s * 0.1)
    _white(ctx, s * 0.16)


def icon_restart(ctx, x, y, s):
    r = s * 0.36
    for width, colour in ((s * 0.34, c.INK), (s * 0.17, (1, 1, 1))):
        ctx.arc(x, y, r, 0.7, 2 * math.pi - 0.2)
        ctx.set_source_rgb(*colour)
        ctx.set_line_width(width)
        ctx.stroke()
    a = 2 * math.pi - 0.2
    tip = (x + r * math.cos(a), y + r * math.sin(a))
    c.polygon(ctx, [(tip[0] - s * 0.22, tip[1] - s * 0.05), (tip[0] + s * 0.2, tip[1] - s * 0.12), (tip[0] + s * 0.02, tip[1] + s * 0.24)])
    _white(ctx, s * 0.12)


def icon_home(ctx, x, y, s):
    c.rounded_polygon(ctx, [(x, y - s * 0.5), (x + s * 0.5, y - s * 0.02), (x + s * 0.36, y - s * 0.02), (x + s * 0.36, y + s * 0.45), (x - s * 0.36, y + s * 0.45), (x - s * 0.36, y - s * 0.02), (x - s * 0.5, y - s * 0.02)], s * 0.06)
    _white(ctx, s * 0.16)


def icon_grid(ctx, x, y, s):
    for dx in (-0.24, 0.24):
        for dy in (-0.24, 0.24):
            c.rounded_rect(ctx, x + dx * s - s * 0.19, y + dy * s - s * 0.19, s * 0.38, s * 0.38, s * 0.08)
    _white(ctx, s * 0.14)


def icon_next(ctx, x, y, s):
    c.rounded_polygon(ctx, [(x - s * 0.45, y - s * 0.14), (x, y - s * 0.14), (x, y - s * 0.45), (x + s * 0.5, y), (x, y + s * 0.45), (x, y + s * 0.14), (x - s * 0.45, y + s * 0.14)], s * 0.06)
    _white(ctx, s * 0.16)


def icon_close(ctx, x, y, s):
    for width, colour in ((s * 0.36, c.INK), (s * 0.2, (1, 1, 1))):
        for sx in (-1, 1):
            ctx.move_to(x - s * 0.3, y - sx * s * 0.3)
            ctx.line_to(x + s * 0.3, y + sx * s * 0.3)
        ctx.set_source_rgb(*colour)
        ctx.set_line_width(width)
        ctx.stroke()


def icon_heart(ctx, x, y, s):
    ctx.move_to(x, y + s * 0.45)
    ctx.curve_to(x - s * 0.6, y + s * 0.05, x - s * 0.5, y - s * 0.55, x, y - s * 0.22)
    ctx.curve_to(x + s * 0.5, y - s * 0.55, x + s * 0.6, y + s * 0.05, x, y + s * 0.45)
    ctx.close_path()
    _white(ctx, s * 0.16)


def icon_note(ctx, x, y, s, crossed=False):
    c.ellipse(ctx, x - s * 0.22, y + s * 0.3, s * 0.2, s * 0.15, -0.4)
    c.rounded_rect(ctx, x - s * 0.08, y - s * 0.45, s * 0.14, s * 0.75, s * 0.05)
    c.polygon(ctx, [(x - s * 0.05, y - s * 0.45), (x + s * 0.38, y - s * 0.3), (x + s * 0.38, y - s * 0.1), (x - s * 0.05, y - s * 0.22)])
    _white(ctx, s * 0.14)
    if crossed:
        _cross(ctx, x, y, s)


def icon_speaker(ctx, x, y, s, crossed=False):
    c.rounded_polygon(ctx, [(x - s * 0.45, y - s * 0.16), (x - s * 0.2, y - s * 0.16), (x + s * 0.1, y - s * 0.42), (x + s * 0.1, y + s * 0.42), (x - s * 0.2, y + s * 0.16), (x - s * 0.45, y + s * 0.16)], s * 0.05)
    _white(ctx, s * 0.14)
    if not crossed:
        for r in (0.25, 0.42):
            for width, colour in ((s * 0.2, c.INK), (s * 0.09, (1, 1, 1))):
                ctx.arc(x + s * 0.12, y, s * r, -0.8, 0.8)
                ctx.set_source_rgb(*colour)
                ctx.set_line_width(width)
                ctx.stroke()
    else:
        _cross(ctx, x, y, s)


def _cross(ctx, x, y, s):
    for width, colour in ((s * 0.24, c.INK), (s * 0.11, c.hexrgb("#ff5a6e"))):
        ctx.move_to(x - s * 0.45, y - s * 0.45)
        ctx.line_to(x + s * 0.45, y + s * 0.45)
        ctx.set_source_rgb(*colour)
        ctx.set_line_width(width)
        ctx.stroke()


def icon_clock(ctx, x, y, s):
    c.circle(ctx, x, y, s * 0.45)
    _white(ctx, s * 0.14)
    ctx.move_to(x, y - s * 0.28)
    ctx.line_to(x, y)
    ctx.line_to(x + s * 0.2, y + s * 0.1)
    ctx.set_source_rgb(*c.INK)
    ctx.set_line_width(s * 0.1)
    ctx.stroke()


def icon_film(ctx, x, y, s):
    c.rounded_rect(ctx, x - s * 0.5, y - s * 0.34, s * 0.7, s * 0.68, s * 0.12)
    c.polygon(ctx, [(x + s * 0.22, y - s * 0.05), (x + s * 0.55, y - s * 0.3), (x + s * 0.55, y + s * 0.3), (x + s * 0.22, y + s * 0.05)])
    _white(ctx, s * 0.14)


def icon_star(ctx, x, y, s):
    star(ctx, x, y, s * 0.55)


def icon_lock(ctx, x, y, s):
    for width, colour in ((s * 0.3, c.INK), (s * 0.14, c.hexrgb("#e9e4f5"))):
        ctx.arc(x, y - s * 0.12, s * 0.24, math.pi, 0)
        ctx.line_to(x + s * 0.24, y)
        ctx.move_to(x - s * 0.24, y)
        ctx.line_to(x - s * 0.24, y - s * 0.12)
        ctx.set_source_rgb(*colour)
        ctx.set_line_width(width)
        ctx.stroke()
    c.sticker(ctx, lambda ctx: c.rounded_rect(ctx, x - s * 0.4, y - s * 0.05, s * 0.8, s * 0.58, s * 0.12), c.linear(0, y, 0, y + s * 0.6, [(0, c.lighten(GOLD, 0.4)), (1, GOLD_DARK)]), width=s * 0.06)
    c.circle(ctx, x, y + s * 0.2, s * 0.08)
    ctx.set_source_rgb(*c.INK)
    ctx.fill()
