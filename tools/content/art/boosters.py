# Booster overlays and icons, the rainbow piece and the award markers of long links.
import math

from . import canvas as c
from .palette import KIND_COLOURS, KINDS
from .pieces import RING, RING_COLOUR, selected_ring
from .picture import Picture

RAINBOW = [c.hexrgb(h) for h in ("#ff4d6d", "#ff9f1c", "#ffe066", "#5fd35b", "#3fa7ff", "#9b5de5")]


def _arrow_path(ctx, w, h, half):
    """A double-headed horizontal arrow centred in a w x h box."""
    cx, cy = w / 2, h / 2
    head, shaft = half * 0.42, h * 0.16
    ctx.move_to(cx - half, cy)
    ctx.line_to(cx - half + head, cy - h * 0.42)
    ctx.line_to(cx - half + head, cy - shaft)
    ctx.line_to(cx + half - head, cy - shaft)
    ctx.line_to(cx + half - head, cy - h * 0.42)
    ctx.line_to(cx + half, cy)
    ctx.line_to(cx + half - head, cy + h * 0.42)
    ctx.line_to(cx + half - head, cy + shaft)
    ctx.line_to(cx - half + head, cy + shaft)
    ctx.line_to(cx - half + head, cy + h * 0.42)
    ctx.close_path()


def line_overlay(kind):
    colour = KIND_COLOURS[kind]

    def draw(ctx, w, h):
        path = lambda ctx: _arrow_path(ctx, w, h, w / 2 - 4)
        c.glow(ctx, path, (1, 1, 1), 4, alpha=0.8)
        c.sticker(ctx, path, c.linear(0, 0, 0, h, [(0, (1, 1, 1)), (0.55, c.lighten(colour, 0.75)), (1, c.lighten(colour, 0.35))]), width=2.2)
        ctx.rectangle(w * 0.3, h / 2 - 1.5, w * 0.4, 3)
        ctx.set_source_rgb(*colour)
        ctx.fill()

    return draw


def area_overlay(kind):
    colour = KIND_COLOURS[kind]

    def draw(ctx, w, h):
        cx, cy = w / 2, h / 2
        for i in range(8):
            a = i * math.pi / 4
            x, y = cx + 25 * math.cos(a), cy + 25 * math.sin(a)
            pts = c.star_points(x, y, 6.5 if i % 2 == 0 else 4.5, 2.4, 4, a)
            path = lambda ctx, pts=pts: c.polygon(ctx, pts)
            c.sticker(ctx, path, (1, 1, 1) if i % 2 == 0 else c.lighten(colour, 0.5), width=1.4)
        ctx.arc(cx, cy, 21, 0, 2 * math.pi)
        ctx.set_dash([5, 4])
        ctx.set_source_rgba(1, 1, 1, 0.95)
        ctx.set_line_width(2.4)
        ctx.stroke()

    return draw


def cross_overlay(ctx, w, h):
    line = line_overlay(3)
    line(ctx, w, h)
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.rotate(math.pi / 2)
    ctx.translate(-w / 2, -h / 2)
    line(ctx, w, h)
    ctx.restore()


def rainbow_orb(lit):
    def draw(ctx, w, h):
        cx, cy, r = w / 2, h / 2 + 1, 22
        path = lambda ctx: c.circle(ctx, cx, cy, r)
        if lit:
            # The selected pieces' ring, so a picked rainbow reads like any picked fruit.
            selected_ring(ctx, path)
        else:
            c.drop_shadow(ctx, cx, h - 6, 18, 4.5, 0.22)
        c.sticker(ctx, path, (1, 1, 1))
        for i, col in enumerate(RAINBOW):
            a0 = i * 2 * math.pi / len(RAINBOW) + (0.5 if lit else 0)
            ctx.move_to(cx, cy)
            ctx.arc(cx, cy, r - 0.5, a0, a0 + 2 * math.pi / len(RAINBOW))
            ctx.close_path()
            ctx.set_source_rgb(*(c.lighten(col, 0.2) if lit else col))
            ctx.fill()
        ctx.set_source(c.radial(cx, cy, r, [(0, (1, 1, 1, 0.9)), (0.5, (1, 1, 1, 0.25)), (1, (1, 1, 1, 0))]))
        c.circle(ctx, cx, cy, r)
        ctx.fill()
        c.polygon(ctx, c.star_points(cx, cy, 9, 4))
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill_preserve()
        ctx.set_source_rgb(*c.INK)
        ctx.set_line_width(1.5)
        ctx.stroke()
        c.gloss(ctx, cx - 8, cy - 10, 7, 4)

    return draw


def line_award(kind):
    """Marks a link piece that will send a line booster: the selected pieces' white and golden ring round the
    still piece (it stops pulsing under the marker, so it keeps the link's look this way), with two arrow tips
    in the kind's colour, like the line booster it will send."""
    tip = c.lighten(KIND_COLOURS[kind], 0.2)

    def draw(ctx, w, h):
        cx, cy, r = w / 2, h / 2, 25
        for inner, outer, colour in ((r - 4, r + RING + 1, c.INK), (r - 3, r + RING, RING_COLOUR), (r - 3, r, (1, 1, 1))):
            ctx.new_path()
            ctx.arc(cx, cy, (inner + outer) / 2, 0, 2 * math.pi)
            ctx.set_source_rgb(*colour)
            ctx.set_line_width(outer - inner)
            ctx.stroke()
        for side in (-1, 1):
            x = cx + side * (r + 1)
            pts = [(x + side * 5, cy), (x - side * 3, cy - 7), (x - side * 3, cy + 7)]
            c.sticker(ctx, lambda ctx, pts=pts: c.polygon(ctx, pts), tip, width=1.6)

    return draw


def area_award(ctx, w, h):
    """A sun burst behind a link piece that will send an area or colour booster."""
    cx, cy = w / 2, h / 2
    for i in range(12):
        a = i * math.pi / 6
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, w / 2 - 1, a - 0.13, a + 0.13)
        ctx.close_path()
    ctx.set_source(c.radial(cx, cy, w / 2, [(0, (1, 0.98, 0.8, 1)), (0.6, (1, 0.85, 0.3, 0.8)), (1, (1, 0.7, 0.2, 0))]))
    ctx.fill()
    ctx.set_source(c.radial(cx, cy, w / 2.6, [(0, (1, 1, 0.9, 0.95)), (1, (1, 0.85, 0.4, 0))]))
    c.circle(ctx, cx, cy, w / 2.6)
    ctx.fill()


def pictures():
    out = []
    for kind in KINDS:
        out.append(Picture(f"hengxiao{kind}.png", 62, 30, line_overlay(kind), "sprite"))
        out.append(Picture(f"djzhouwei{kind}.png", 60, 60, area_overlay(kind), "sprite"))
        out.append(Picture(f"fruit{kind}_san1.png", 64, 64, line_award(kind), "sprite"))
    out += [
        Picture("djhengshu.png", 62, 62, cross_overlay, "sprite"),
        Picture("djtongse.png", 60, 60, rainbow_orb(True), "sprite"),
        Picture("color.png", 60, 60, rainbow_orb(False), "sprite"),
        Picture("color2.png", 60, 60, rainbow_orb(True), "sprite"),
        Picture("jiatongse.png", 76, 76, area_award, "sprite"),
    ]
    return out
