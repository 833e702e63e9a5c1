# Board art: cell base and floor tiles, land and ice blocks, mud, the collectible, overlays, rings, hand and tick.
import math

from . import canvas as c
from .palette import BOARD, BOARD_DARK, GOLD, GOLD_DARK, MINT, MINT_DARK, TILE_A, TILE_B
from .picture import Picture

LAND = {1: c.hexrgb("#f2b66d"), 2: c.hexrgb("#c97d3c")}
ICE = c.hexrgb("#9fe4ff")
MUD = c.hexrgb("#9a6a44")


def cell_base(ctx, w, h):
    # Drawn at twice the size and shown at half scale under the floor tiles.
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(c.linear(0, 0, 0, h, [(0, BOARD), (1, BOARD_DARK)]))
    ctx.fill()


def floor(colour):
    def draw(ctx, w, h):
        c.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, 9)
        ctx.set_source(c.linear(0, 0, 0, h, [(0, c.lighten(colour, 0.5)), (1, colour)]))
        ctx.fill()
        c.rounded_rect(ctx, 1.5, h - 9, w - 3, 7.5, 4)
        ctx.set_source_rgba(*c.darken(colour, 0.12), 0.6)
        ctx.fill()

    return draw


def land(hits):
    colour = LAND[hits]

    def draw(ctx, w, h):
        path = lambda ctx: c.rounded_rect(ctx, 3, 3, w - 6, h - 6, 10)
        c.sticker(ctx, path, c.linear(0, 0, 0, h, [(0, c.lighten(colour, 0.35)), (1, c.darken(colour, 0.1))]), width=2)
        ctx.set_source_rgba(*c.darken(colour, 0.35), 0.55)
        for x, y, r in [(15, 16, 2.6), (44, 14, 2), (24, 40, 3), (47, 42, 2.4), (33, 26, 1.8), (12, 47, 1.8)]:
            c.circle(ctx, x, y, r)
            ctx.fill()
        if hits == 2:
            # A second, darker layer: a woven lattice over the soil.
            ctx.save()
            c.rounded_rect(ctx, 5, 5, w - 10, h - 10, 8)
            ctx.clip()
            for i in range(-60, 60, 12):
                ctx.move_to(i, 0)
                ctx.line_to(i + 60, 60)
            ctx.set_source_rgba(*c.darken(colour, 0.45), 0.55)
            ctx.set_line_width(3)
            ctx.stroke()
            ctx.restore()
        c.rounded_rect(ctx, 7, 6, w - 14, 8, 4)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.fill()

    return draw


def ice(hits):
    """Frosted ice over a piece: see-through in the middle, frosty rim, a second crust at two hits."""

    def draw(ctx, w, h):
        body = lambda ctx: c.rounded_rect(ctx, 2.5, 2.5, w - 5, h - 5, 9)
        ctx.new_path()
        body(ctx)
        ctx.set_source(c.radial(w / 2, h / 2, w * 0.55, [(0, (*c.lighten(ICE, 0.5), 0.25 + 0.2 * hits)), (0.75, (*ICE, 0.45 + 0.15 * hits)), (1, (*c.lighten(ICE, 0.7), 0.95))]))
        ctx.fill_preserve()
        ctx.set_source_rgb(*c.darken(ICE, 0.5))
        ctx.set_line_width(2.4)
        ctx.stroke()
        c.rounded_rect(ctx, 6, 6, w - 12, h - 12, 6)
        ctx.set_source_rgba(1, 1, 1, 0.9)
        ctx.set_line_width(2)
        ctx.stroke()
        for x0, y0, x1, y1, width in ((9, 26, 26, 9, 4), (11, 38, 38, 11, 2.5), (40, 52, 52, 40, 2.5)):
            ctx.move_to(x0, y0)
            ctx.line_to(x1, y1)
            ctx.set_source_rgba(1, 1, 1, 0.85)
            ctx.set_line_width(width)
            ctx.stroke()
        if hits == 2:
            for x, y, r in ((6, 6, 9), (54, 6, 8), (54, 54, 9), (6, 54, 8)):
                c.polygon(ctx, c.star_points(x, y, r, r * 0.35, 6))
                ctx.set_source_rgba(1, 1, 1, 0.95)
                ctx.fill_preserve()
                ctx.set_source_rgba(*c.darken(ICE, 0.4), 0.8)
                ctx.set_line_width(1.2)
                ctx.stroke()

    return draw


def ice_goal(ctx, w, h):
    path = lambda ctx: c.rounded_polygon(ctx, [(30, 6), (53, 18), (53, 44), (30, 56), (7, 44), (7, 18)], 6)
    c.sticker(ctx, path, c.linear(0, 0, w, h, [(0, c.lighten(ICE, 0.6)), (1, c.darken(ICE, 0.1))]))
    c.polygon(ctx, [(30, 6), (53, 18), (30, 30), (7, 18)])
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()
    ctx.move_to(30, 30)
    ctx.line_to(30, 55)
    ctx.set_source_rgba(*c.darken(ICE, 0.4), 0.7)
    ctx.set_line_width(1.6)
    ctx.stroke()
    c.gloss(ctx, 18, 22, 5, 3)


def mud(ctx, w, h):
    def path(ctx):
        ctx.move_to(8, 46)
        ctx.curve_to(4, 34, 10, 22, 18, 20)
        ctx.curve_to(20, 10, 34, 6, 40, 14)
        ctx.curve_to(50, 14, 56, 26, 52, 34)
        ctx.curve_to(58, 42, 54, 54, 44, 54)
        ctx.line_to(16, 54)
        ctx.curve_to(10, 54, 8, 50, 8, 46)
        ctx.close_path()

    c.drop_shadow(ctx, 30, 55, 22, 4, 0.25)
    c.sticker(ctx, path, c.body_gradient(MUD, 28, 32, 26))
    for x, y, r in [(20, 40, 5), (38, 30, 4), (40, 45, 3), (27, 27, 2.6)]:
        c.circle(ctx, x, y, r)
        ctx.set_source_rgba(*c.darken(MUD, 0.35), 0.8)
        ctx.fill()
        c.circle(ctx, x - r * 0.3, y - r * 0.3, r * 0.35)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.fill()
    c.gloss(ctx, 22, 22, 8, 4)


def key(ctx, w, h):
    """The collectible: a golden key in a soft bubble."""
    c.circle(ctx, 30, 30, 27)
    ctx.set_source(c.radial(30, 30, 27, [(0, (1, 1, 1, 0.75)), (0.75, (*c.lighten(GOLD, 0.6), 0.35)), (1, (*GOLD, 0.0))]))
    ctx.fill()

    def path(ctx):
        c.circle(ctx, 21, 22, 10)
        c.rounded_rect(ctx, 26, 19, 24, 7, 3)
        c.rounded_rect(ctx, 40, 24, 5, 12, 2)
        c.rounded_rect(ctx, 47, 24, 4, 9, 2)

    ctx.save()
    ctx.translate(30, 30)
    ctx.rotate(0.55)
    ctx.translate(-32, -25)
    c.sticker(ctx, path, c.linear(0, 10, 0, 36, [(0, c.lighten(GOLD, 0.45)), (1, GOLD_DARK)]))
    c.circle(ctx, 21, 22, 4.2)
    ctx.set_source_rgb(*c.darken(GOLD_DARK, 0.25))
    ctx.fill()
    c.gloss(ctx, 17, 18, 3.5, 2)
    ctx.restore()


DIM = 0.55  # the dim overlay's share over pieces of other kinds while a link is drawn


def dim_overlay(ctx, w, h):
    c.rounded_rect(ctx, 1, 1, w - 2, h - 2, 10)
    ctx.set_source_rgba(*BOARD_DARK, DIM)
    ctx.fill()


def booster_ring(ctx, w, h):
    cx, cy = w / 2, h / 2
    for i in range(12):
        a0 = i * math.pi / 6
        ctx.arc(cx, cy, w / 2 - 4, a0, a0 + math.pi / 9)
        ctx.set_source_rgb(*c.INK)
        ctx.set_line_width(5.5)
        ctx.stroke()
        ctx.arc(cx, cy, w / 2 - 4, a0, a0 + math.pi / 9)
        ctx.set_source_rgb(*c.lighten(GOLD, 0.3))
        ctx.set_line_width(3)
        ctx.stroke()


def flight_ring(ctx, w, h):
    cx, cy = w / 2, h / 2
    ctx.set_source(c.radial(cx, cy, w / 2, [(0, (1, 1, 1, 0.95)), (0.45, (*c.lighten(GOLD, 0.4), 0.9)), (1, (*GOLD, 0))]))
    c.circle(ctx, cx, cy, w / 2)
    ctx.fill()
    ctx.arc(cx, cy, w / 2 - 6, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.set_line_width(2.5)
    ctx.stroke()


def hand(ctx, w, h):
    """The tutorial hand; its fingertip sits near the top left corner, which is the sprite's anchor."""

    def path(ctx):
        ctx.save()
        ctx.translate(12, 6)
        ctx.rotate(-0.45)
        c.rounded_rect(ctx, -6, -2, 12, 34, 6)  # pointing finger
        c.rounded_rect(ctx, -8, 20, 40, 34, 13)  # palm and folded fingers
        c.rounded_rect(ctx, 5, 16, 10, 20, 5)
        c.rounded_rect(ctx, 14, 18, 10, 18, 5)
        c.rounded_rect(ctx, 23, 21, 9, 16, 4.5)
        c.rounded_rect(ctx, -16, 30, 16, 10, 5)  # thumb
        ctx.restore()

    c.glow(ctx, path, (1, 1, 1), 3.5, alpha=0.7)
    c.sticker(ctx, path, c.linear(0, 0, 0, h, [(0, c.hexrgb("#fff1e4")), (1, c.hexrgb("#ffc9a8"))]), width=2.2)
    ctx.save()
    ctx.translate(12, 6)
    ctx.rotate(-0.45)
    c.rounded_rect(ctx, -3, 1, 6, 7, 3)
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.fill()
    ctx.restore()


def tick(ctx, w, h):
    def path(ctx):
        ctx.move_to(5, h * 0.55)
        ctx.line_to(w * 0.38, h - 5)
        ctx.line_to(w - 4, 5)

    ctx.save()
    ctx.new_path()
    path(ctx)
    ctx.set_source_rgb(*c.INK)
    ctx.set_line_width(9)
    ctx.stroke()
    path(ctx)
    ctx.set_source(c.linear(0, 0, 0, h, [(0, c.lighten(MINT, 0.35)), (1, MINT_DARK)]))
    ctx.set_line_width(4.8)
    ctx.stroke()
    ctx.restore()


def pictures():
    return [
        Picture("gezibk.png", 120, 120, cell_base, "sprite"),
        Picture("di1.png", 60, 60, floor(TILE_A), "sprite"),
        Picture("di2.png", 60, 60, floor(TILE_B), "sprite"),
        Picture("land1.png", 60, 60, land(1), "sprite"),
        Picture("land2.png", 60, 60, land(2), "sprite"),
        Picture("ice1.png", 60, 60, ice(1), "sprite"),
        Picture("ice2.png", 60, 60, ice(2), "sprite"),
        Picture("icemubiao.png", 60, 60, ice_goal, "sprite"),
        Picture("djnikuan.png", 60, 60, mud, "sprite"),
        Picture("djmao.png", 60, 60, key, "sprite"),
        Picture("zylayer.png", 60, 60, dim_overlay, "sprite"),
        Picture("selectquan.png", 66, 66, booster_ring, "sprite"),
        Picture("flyquan.png", 44, 44, flight_ring, "sprite"),
        Picture("hand1.png", 64, 72, hand, "sprite"),
        Picture("duigou.png", 30, 26, tick, None, file=True),
    ]
