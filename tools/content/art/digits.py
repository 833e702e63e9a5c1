# Digit strips: one row of glyph cells "0" to "9" then ":", drawn with the rounded font.
from . import canvas as c
from .palette import BERRY, GOLD, GOLD_DARK, KIND_COLOURS, KINDS, MINT, SKY, SUN, SUN_DARK
from .picture import Picture

GLYPHS = "0123456789:"
WHITE = (1, 1, 1)
SMALL = 26  # cells this tall or less are shown at a few pixels on the smallest phones

# name, glyph cell, fill top, fill bottom, what the eleventh cell shows, whether the digits lie over pictures,
# and for the top bar's strips the glyphs' share of the cell and how far below its middle they sit.
# The floating score shows ":45" and the goal counters ":30": there the cell is drawn as "+" and a times sign.
# The top bar's goal counts overlap their icons' lower edge: a heavier rim and a dark halo keep them legible.
# The top bar's digits fill their cells, so that a 240 x 320 phone (0.4 px a unit) still shows the score and
# the moves 9 px tall or more.
STRIPS = [
    ("scorenumber.png", (18, 26), c.lighten(SUN, 0.55), SUN_DARK, ":", False, 0.86, 0.0),
    # The moves sit 25 units under their caption: low in the cell, they keep clear of it.
    ("movenumber.png", (23, 35), WHITE, c.lighten(SKY, 0.45), ":", False, 0.72, 0.03),
    ("targetnumber.png", (13, 19), WHITE, c.lighten(BERRY, 0.7), ":", True, 0.84, 0.0),
    ("targescorenumber.png", (26, 43), c.lighten(GOLD, 0.6), GOLD_DARK, ":", False),
    ("targemubianscore.png", (17, 23), WHITE, c.lighten(MINT, 0.55), "x", False, 0.84, 0.0),
    ("levnumber.png", (26, 39), WHITE, c.hexrgb("#ffe9a8"), ":", False),
    ("pauselevnum.png", (23, 35), c.lighten(GOLD, 0.6), GOLD_DARK, ":", False),
    ("dlgscorenumber.png", (24, 36), WHITE, c.lighten(SUN, 0.3), ":", False),
] + [(f"number_score{k}.png", (19, 30), c.lighten(KIND_COLOURS[k], 0.55), KIND_COLOURS[k], "+", False) for k in KINDS]


def _sign(ctx, kind, cx, cy, size, top, bottom):
    """The plus and times signs drawn as rounded bars, matching the font's weight."""
    arm = size * 0.3
    ctx.save()
    ctx.translate(cx, cy)
    if kind == "x":
        ctx.rotate(0.785)
    for dx, dy in ((arm, 0), (0, arm)):
        ctx.move_to(-dx, -dy)
        ctx.line_to(dx, dy)
    ctx.set_source_rgb(*c.INK)
    ctx.set_line_width(size * 0.36)
    ctx.stroke()
    for dx, dy in ((arm, 0), (0, arm)):
        ctx.move_to(-dx, -dy)
        ctx.line_to(dx, dy)
    ctx.set_source(c.linear(0, -arm, 0, arm, [(0, top), (1, bottom)]))
    ctx.set_line_width(size * 0.17)
    ctx.stroke()
    ctx.restore()


def strip(cell, top, bottom, colon, over_pictures, height=0.74, drop=-0.02):
    """height: the glyphs' share of the cell; drop: how far below the cell's middle they sit, as a share."""
    gw, gh = cell
    # Small strips get a thin rim, which leaves room in the cell for taller glyphs and keeps the holes of 8, 9
    # and 0 open when the strip is shrunk.
    rim = max(1.5, gh * 0.07) if gh <= SMALL else max(1.2, gh * 0.075)
    halo = 1.5 if over_pictures else 0

    def draw(ctx, w, h):
        size = c.fit_size(ctx, "8", gh * 1.3, gw - 2 * rim - 0.4, gh * height)
        for i, ch in enumerate(GLYPHS):
            cx, cy = i * gw + gw / 2, gh / 2 + gh * drop
            if ch == ":" and colon != ":":
                _sign(ctx, colon, cx, cy, gh * 0.62, top, bottom)
                continue
            ctx.save()
            ctx.rectangle(i * gw, 0, gw, gh)
            ctx.clip()
            c.label(ctx, ch, cx, cy, size, top, bottom, width=rim, shadow=gh >= 24, halo=halo)
            ctx.restore()

    return draw


def pictures():
    return [Picture(name, cell[0] * len(GLYPHS), cell[1], strip(cell, *rest), "ui", file=True) for name, cell, *rest in STRIPS]
