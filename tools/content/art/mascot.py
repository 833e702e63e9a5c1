# Pomi, the pomelo mascot of the main menu, and the three eye pictures that make it blink.
import math

from . import canvas as c
from .palette import LEAF, LEAF_DARK
from .picture import Picture

SIZE = (380, 320)
EYES_AT = (210, 224)  # where the game puts the eye sprite, in the picture's own y-up coordinates
EYES_SIZE = (104, 48)
PEEL = c.hexrgb("#ffd84a")
PEEL_DARK = c.hexrgb("#f4a71d")
BODY = (196, 178, 128)  # centre x, centre y (picture coordinates, y down), radius


def _body_path(ctx):
    x, y, r = BODY
    c.ellipse(ctx, x, y, r * 1.04, r)


def _body_fill():
    x, y, r = BODY
    return c.radial(x, y, r, [(0, c.lighten(PEEL, 0.55)), (0.5, PEEL), (1, PEEL_DARK)])


def _eyes(ctx, openness):
    ex, ey = EYES_AT[0], SIZE[1] - EYES_AT[1]
    for dx in (-27, 27):
        x = ex + dx
        if openness > 0.6:
            c.ellipse(ctx, x, ey, 11, 15)
            ctx.set_source_rgb(*c.INK)
            ctx.fill()
            c.circle(ctx, x + 3.5, ey - 5, 4.2)
            ctx.set_source_rgb(1, 1, 1)
            ctx.fill()
            c.circle(ctx, x - 3, ey + 5, 1.8)
            ctx.fill()
        elif openness > 0.2:
            ctx.save()
            ctx.rectangle(x - 14, ey - 2, 28, 20)
            ctx.clip()
            c.ellipse(ctx, x, ey, 11, 15)
            ctx.set_source_rgb(*c.INK)
            ctx.fill()
            ctx.restore()
            ctx.move_to(x - 13, ey - 2)
            ctx.line_to(x + 13, ey - 2)
            ctx.set_source_rgb(*c.INK)
            ctx.set_line_width(3.5)
            ctx.stroke()
        else:
            ctx.move_to(x - 12, ey + 1)
            ctx.curve_to(x - 6, ey + 9, x + 6, ey + 9, x + 12, ey + 1)
            ctx.set_source_rgb(*c.INK)
            ctx.set_line_width(4)
            ctx.stroke()


def draw_mascot(ctx, openness=1.0):
    x, y, r = BODY
    c.drop_shadow(ctx, x, y + r + 6, r * 0.8, 12, 0.3)
    # Feet and stubby arms go under the body: one arm waves, the other rests.
    limb = lambda cx, cy, rx, ry: c.sticker(ctx, lambda ctx: c.ellipse(ctx, cx, cy, rx, ry), c.radial(cx, cy, rx, [(0, c.lighten(PEEL, 0.3)), (1, PEEL_DARK)]), width=3)
    for dx in (-48, 48):
        limb(x + dx, y + r - 4, 26, 15)
    for (x0, y0), (x1, y1) in (((x - r * 0.85, y - 5), (x - r * 1.22, y - 62)), ((x + r * 0.9, y + 35), (x + r * 1.16, y + 62))):
        for width, colour in ((26, c.INK), (19, PEEL_DARK)):
            ctx.move_to(x0, y0)
            ctx.line_to(x1, y1)
            ctx.set_source_rgb(*colour)
            ctx.set_line_width(width)
            ctx.stroke()
        limb(x1, y1, 17, 17)
    c.sticker(ctx, _body_path, _body_fill(), width=3.5)
    for a in range(0, 360, 24):
        rad = math.radians(a)
        px, py = x + r * 0.78 * math.cos(rad), y + r * 0.74 * math.sin(rad)
        c.circle(ctx, px, py, 2)
        ctx.set_source_rgba(*c.darken(PEEL_DARK, 0.1), 0.45)
        ctx.fill()
    c.gloss(ctx, x - r * 0.45, y - r * 0.5, r * 0.32, r * 0.18, -0.6, 0.7)
    # Leaves and stem on top.
    for ang, length in ((-2.3, 70), (-0.7, 80)):
        leaf = lambda ctx, ang=ang, length=length: c.leaf_path(ctx, x + 6, y - r + 6, length, ang, 0.4)
        c.sticker(ctx, leaf, c.linear(0, 0, 0, y - r + 30, [(0, c.lighten(LEAF, 0.35)), (1, LEAF_DARK)]), width=3)
    # Face: cheeks and smile under the eyes.
    ex, ey = EYES_AT[0], SIZE[1] - EYES_AT[1]
    for dx in (-52, 52):
        c.ellipse(ctx, ex + dx, ey + 32, 15, 9)
        ctx.set_source_rgba(1, 0.45, 0.5, 0.45)
        ctx.fill()
    ctx.move_to(ex - 22, ey + 34)
    ctx.curve_to(ex - 12, ey + 56, ex + 12, ey + 56, ex + 22, ey + 34)
    ctx.close_path()
    ctx.set_source_rgb(*c.INK)
    ctx.fill_preserve()
    ctx.set_line_width(3)
    ctx.stroke()
    c.ellipse(ctx, ex, ey + 46, 9, 5)
    ctx.set_source_rgb(*c.hexrgb("#ff7a8a"))
    ctx.fill()
    _eyes(ctx, openness)


def mascot(ctx, w, h):
    draw_mascot(ctx, 1.0)


def eyes(openness):
    """The eye region cut from the mascot drawn with the eyes at the given openness."""

    def draw(ctx, w, h):
        ctx.translate(-(EYES_AT[0] - w / 2), -(SIZE[1] - EYES_AT[1] - h / 2))
        ctx.rectangle(EYES_AT[0] - w / 2, SIZE[1] - EYES_AT[1] - h / 2, w, h)
        ctx.clip()
        draw_mascot(ctx, openness)

    return draw


def pictures():
    eye_states = (1.0, 0.5, 0.0)
    out = [Picture("girl.png", *SIZE, mascot, "menu")]
    out += [Picture(f"eyes{i}.png", *EYES_SIZE, eyes(o), "menu" if i == 1 else None, file=True) for i, o in enumerate(eye_states, 1)]
    return out
