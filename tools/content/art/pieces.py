# The board pieces: fruits 1-8 and gems 9-15, each with its own silhouette, in a resting and a selected look.
import colorsys
import math

from . import canvas as c
from .palette import KIND_COLOURS, KINDS, LEAF, LEAF_DARK, STEM
from .picture import Picture

SIZE = 60
HALO = (1.0, 0.86, 0.32)  # a warm golden glow round selected pieces
# A selected piece lights up: a brighter body of the same hue, in a white rim and a golden ring with a dark
# hairline outside, so it reads at a glance on pale tiles and dimmed ones alike, and under the pulse that
# shrinks it.
RIM = 3.2  # the white rim outside the piece's outline
RING = 2.4  # the golden ring outside the rim
RING_COLOUR = c.hexrgb("#ffb319")
OUTLINE = 2.6  # the outline every piece's sticker draws


def lit_colour(colour, lit):
    """The selected body colour: brighter, the hue and most of the saturation kept (a mix with white would
    wash it out and move it towards the other kinds)."""
    if not lit:
        return colour
    h, s, v = colorsys.rgb_to_hsv(*colour)
    return colorsys.hsv_to_rgb(h, s * 0.88, min(1.0, v + 0.2))


def selected_ring(ctx, path):
    """Golden glow, ring and hairline, then the white rim, outside the outline a piece's sticker draws."""
    c.glow(ctx, path, HALO, OUTLINE + RIM + RING + 4, steps=6, alpha=0.9)
    for width, colour, alpha in ((RIM + RING + 1.0, c.INK, 0.55), (RIM + RING, RING_COLOUR, 1.0), (RIM, (1, 1, 1), 1.0)):
        ctx.save()
        ctx.new_path()
        path(ctx)
        ctx.set_source_rgba(*colour, alpha)
        ctx.set_line_width((OUTLINE + width) * 2)
        ctx.stroke()
        ctx.restore()


def _leaf(ctx, x, y, length, angle, colour=LEAF):
    path = lambda ctx: c.leaf_path(ctx, x, y, length, angle, 0.45)
    c.sticker(ctx, path, c.linear(x, y - length / 2, x, y + length / 2, [(0, c.lighten(colour, 0.3)), (1, colour)]), width=1.8)
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.move_to(length * 0.15, 0)
    ctx.line_to(length * 0.8, 0)
    ctx.set_source_rgba(*LEAF_DARK, 0.7)
    ctx.set_line_width(1.1)
    ctx.stroke()
    ctx.restore()


def _stem(ctx, x0, y0, x1, y1, bend=3.0):
    ctx.save()
    ctx.move_to(x0, y0)
    ctx.curve_to(x0 + bend, (y0 + y1) / 2, x1 + bend, (y0 + y1) / 2, x1, y1)
    ctx.set_source_rgb(*c.INK)
    ctx.set_line_width(5.2)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*STEM)
    ctx.set_line_width(2.6)
    ctx.stroke()
    ctx.restore()


def _body(ctx, path, colour, lit, cx=30, cy=32, r=24):
    """Shadow, or the selected ring; shaded sticker body: the common base of every piece."""
    colour = lit_colour(colour, lit)
    if lit:
        selected_ring(ctx, path)
    else:
        c.drop_shadow(ctx, 30, 54, 18, 4.5, 0.22)
    c.sticker(ctx, path, c.body_gradient(colour, cx, cy, r), width=OUTLINE)


def strawberry(ctx, colour, lit):
    def path(ctx):
        ctx.move_to(30, 17)
        ctx.curve_to(40, 11, 54, 15, 52, 28)
        ctx.curve_to(50, 40, 38, 52, 30, 55)
        ctx.curve_to(22, 52, 10, 40, 8, 28)
        ctx.curve_to(6, 15, 20, 11, 30, 17)
        ctx.close_path()

    _body(ctx, path, colour, lit, 30, 32, 24)
    for i, (x, y) in enumerate([(20, 26), (30, 24), (40, 26), (16, 35), (25, 34), (35, 34), (44, 35), (22, 43), (31, 43), (39, 42), (30, 50)]):
        c.ellipse(ctx, x, y, 1.3, 2.1, 0.25 if x < 30 else -0.25)
        ctx.set_source_rgb(1.0, 0.93, 0.55)
        ctx.fill()
    c.gloss(ctx, 19, 24, 7, 4, -0.6)
    for a in (-2.5, -1.9, -1.25, -0.6):
        _leaf(ctx, 30, 16, 13, a)
    _stem(ctx, 30, 15, 32, 6, 1)


def orange(ctx, colour, lit):
    def path(ctx):
        c.circle(ctx, 30, 33, 21.5)

    _body(ctx, path, colour, lit, 30, 33, 22)
    for x, y in [(20, 36), (24, 44), (33, 45), (40, 38), (38, 28), (26, 28), (31, 37), (44, 31)]:
        c.circle(ctx, x, y, 0.9)
        ctx.set_source_rgba(*c.darken(colour, 0.25), 0.6)
        ctx.fill()
    c.circle(ctx, 30, 13.5, 2.2)
    ctx.set_source_rgb(*c.darken(colour, 0.4))
    ctx.fill()
    c.gloss(ctx, 21, 24, 8, 5)
    _leaf(ctx, 31, 13, 17, -0.45)
    _leaf(ctx, 29, 13, 11, -2.6)


def lemon(ctx, colour, lit):
    def path(ctx):
        ctx.save()
        ctx.translate(30, 32)
        ctx.rotate(-0.42)
        ctx.move_to(-27, 0)
        ctx.curve_to(-24, -3, -22, -5, -20, -7)
        ctx.curve_to(-12, -18, 12, -18, 20, -7)
        ctx.curve_to(22, -5, 24, -3, 27, 0)
        ctx.curve_to(24, 3, 22, 5, 20, 7)
        ctx.curve_to(12, 18, -12, 18, -20, 7)
        ctx.curve_to(-22, 5, -24, 3, -27, 0)
        ctx.close_path()
        ctx.restore()

    _body(ctx, path, colour, lit, 30, 32, 22)
    c.gloss(ctx, 23, 25, 9, 4, -0.45)
    _leaf(ctx, 41, 20, 13, -1.1)


def grapes(ctx, colour, lit):
    berries = [(19, 25), (30, 24), (41, 25), (24.5, 34.5), (35.5, 34.5), (30, 44.5)]

    def path(ctx):
        for x, y in berries:
            c.circle(ctx, x, y, 7.6)

    _body(ctx, path, colour, lit, 30, 32, 22)
    for x, y in berries:
        ctx.save()
        c.circle(ctx, x, y, 7.4)
        ctx.set_source(c.body_gradient(lit_colour(colour, lit), x, y, 8))
        ctx.fill_preserve()
        ctx.set_source_rgba(*c.darken(colour, 0.45), 0.55)
        ctx.set_line_width(1.2)
        ctx.stroke()
        ctx.restore()
        c.gloss(ctx, x - 2.6, y - 2.8, 2.6, 1.8, -0.6, 0.85)
    _stem(ctx, 30, 18, 33, 8, -2)
    _leaf(ctx, 32, 14, 14, -0.35)


def pear(ctx, colour, lit):
    def path(ctx):
        ctx.move_to(30, 13)
        ctx.curve_to(37, 13, 39, 20, 40, 25)
        ctx.curve_to(41, 30, 50, 34, 50, 43)
        ctx.curve_to(50, 52, 41, 56, 30, 56)
        ctx.curve_to(19, 56, 10, 52, 10, 43)
        ctx.curve_to(10, 34, 19, 30, 20, 25)
        ctx.curve_to(21, 20, 23, 13, 30, 13)
        ctx.close_path()

    _body(ctx, path, colour, lit, 30, 38, 24)
    for x, y in [(22, 42), (37, 47), (33, 37), (26, 51)]:
        c.circle(ctx, x, y, 0.9)
        ctx.set_source_rgba(*c.darken(colour, 0.35), 0.6)
        ctx.fill()
    c.gloss(ctx, 21, 38, 5, 8, 0.3)
    _stem(ctx, 30, 14, 28, 5, -2)
    _leaf(ctx, 30, 10, 13, -0.3)


def blueberries(ctx, colour, lit):
    berries = [(19.5, 39, 11), (40.5, 39, 11), (30, 22, 11.5)]

    def path(ctx):
        for x, y, r in berries:
            c.circle(ctx, x, y, r)

    _body(ctx, path, colour, lit, 30, 32, 22)
    for x, y, r in berries:
        c.circle(ctx, x, y, r - 0.3)
        ctx.set_source(c.body_gradient(lit_colour(colour, lit), x, y, r))
        ctx.fill_preserve()
        ctx.set_source_rgba(*c.darken(colour, 0.45), 0.55)
        ctx.set_line_width(1.2)
        ctx.stroke()
        c.polygon(ctx, c.star_points(x + 1.5, y + 1.5, 4.2, 1.8))
        ctx.set_source_rgb(*c.darken(colour, 0.5))
        ctx.fill()
        c.gloss(ctx, x - r * 0.4, y - r * 0.42, r * 0.35, r * 0.22, -0.6, 0.85)


def cherries(ctx, colour, lit):
    _stem(ctx, 19, 38, 33, 9, -6)
    _stem(ctx, 41, 36, 33, 9, 4)

    def path(ctx):
        c.circle(ctx, 19, 42, 11.5)
        c.circle(ctx, 41, 40, 11.5)

    _body(ctx, path, colour, lit, 30, 40, 20)
    for x, y in [(19, 42), (41, 40)]:
        c.circle(ctx, x, y, 11.2)
        ctx.set_source(c.body_gradient(lit_colour(colour, lit), x, y, 11.5))
        ctx.fill()
        c.gloss(ctx, x - 4, y - 4, 3.6, 2.4, -0.6, 0.85)
    _leaf(ctx, 33, 9, 15, -0.2)


def watermelon(ctx, colour, lit):
    def path(ctx):
        ctx.move_to(5, 22)
        ctx.curve_to(5, 52, 55, 52, 55, 22)
        ctx.close_path()

    _body(ctx, path, c.hexrgb("#39b54a"), lit, 30, 36, 26)
    ctx.save()
    ctx.move_to(10, 22)
    ctx.curve_to(10, 46, 50, 46, 50, 22)
    ctx.close_path()
    ctx.set_source_rgb(*lit_colour(c.hexrgb("#d7f5b0"), lit))
    ctx.fill()
    ctx.move_to(13, 22)
    ctx.curve_to(13, 43, 47, 43, 47, 22)
    ctx.close_path()
    ctx.set_source(c.body_gradient(lit_colour(colour, lit), 30, 28, 18))
    ctx.fill()
    for x, y in [(20, 27), (30, 32), (40, 27), (25, 36), (35, 36), (30, 25)]:
        c.ellipse(ctx, x, y, 1.5, 2.4)
        ctx.set_source_rgb(*c.INK)
        ctx.fill()
    ctx.restore()
    c.gloss(ctx, 20, 25, 7, 2.5, 0.0, 0.6)


def gem(points_fn):
    """A faceted gem piece whose silhouette is given by a closed path function."""

    def draw(ctx, colour, lit):
        _body(ctx, points_fn, colour, lit, 30, 32, 24)
        ctx.save()
        ctx.translate(30, 32)
        ctx.scale(0.55, 0.55)
        ctx.translate(-30, -32)
        ctx.new_path()
        points_fn(ctx)
        ctx.restore()
        ctx.set_source(c.linear(0, 18, 0, 46, [(0, (1, 1, 1, 0.7)), (1, (1, 1, 1, 0.1))]))
        ctx.fill()
        c.gloss(ctx, 22, 23, 7, 4)

    return draw


def _circle_gem(ctx):
    c.circle(ctx, 30, 32, 21)


def _square_gem(ctx):
    c.rounded_rect(ctx, 11, 13, 38, 38, 9)


def _triangle_gem(ctx):
    c.rounded_polygon(ctx, [(30, 8), (54, 51), (6, 51)], 6)


def _diamond_gem(ctx):
    c.rounded_polygon(ctx, [(30, 7), (53, 32), (30, 57), (7, 32)], 5)


def _star_gem(ctx):
    c.rounded_polygon(ctx, c.star_points(30, 33, 25, 11.5), 3)


def _hexagon_gem(ctx):
    c.rounded_polygon(ctx, [(30 + 22 * math.cos(a), 32 + 22 * math.sin(a)) for a in [math.pi / 6 + i * math.pi / 3 for i in range(6)]], 5)


def _heart_gem(ctx):
    ctx.move_to(30, 55)
    ctx.curve_to(10, 42, 4, 30, 8, 21)
    ctx.curve_to(12, 11, 26, 10, 30, 20)
    ctx.curve_to(34, 10, 48, 11, 52, 21)
    ctx.curve_to(56, 30, 50, 42, 30, 55)
    ctx.close_path()


SHAPES = {
    1: strawberry,
    2: orange,
    3: lemon,
    4: grapes,
    5: pear,
    6: blueberries,
    7: cherries,
    8: watermelon,
    9: gem(_circle_gem),
    10: gem(_square_gem),
    11: gem(_triangle_gem),
    12: gem(_diamond_gem),
    13: gem(_star_gem),
    14: gem(_hexagon_gem),
    15: gem(_heart_gem),
}


FILL = 0.9  # pieces leave a little air to the cell edge so neighbours never touch


def draw_kind(kind, lit=False):
    def draw(ctx, w, h):
        ctx.translate(w / 2, h / 2)
        ctx.scale(FILL, FILL)
        ctx.translate(-w / 2, -h / 2)
        SHAPES[kind](ctx, KIND_COLOURS[kind], lit)

    return draw


def piece_name(kind):
    return f"fruit{kind}.png" if kind <= 8 else f"dot{kind}.png"


def pictures():
    out = []
    for kind in KINDS:
        out.append(Picture(piece_name(kind), SIZE, SIZE, draw_kind(kind), "sprite"))
        out.append(Picture(f"sel{kind:02d}.png", SIZE, SIZE, draw_kind(kind, True), "sprite"))
    return out
