# Digit strips: one row of glyph cells "0" to "9" then ":", drawn with the rounded font, and the goal counts'
# strip drawn as strokes.
import math

from . import canvas as c
from .palette import BERRY, GOLD, GOLD_DARK, KIND_COLOURS, KINDS, SKY, SUN, SUN_DARK
from .picture import Picture

GLYPHS = "0123456789:"
WHITE = (1, 1, 1)
SMALL = 26  # cells this tall or less are shown at a few pixels on the smallest phones

# name, glyph cell, fill top, fill bottom, what the eleventh cell shows, and for the top bar's strips the
# glyphs' share of the cell and how far below its middle they sit. The floating score shows ":45": there the
# cell is drawn as "+".
# The top bar's digits fill their cells, so that a 240 x 320 phone (0.4 px a unit) still shows the score and
# the moves 9 px tall or more.
STRIPS = [
    ("scorenumber.png", (18, 26), c.lighten(SUN, 0.55), SUN_DARK, ":", 0.86, 0.0),
    # The moves sit 25 units under their caption: low in the cell, they keep clear of it.
    ("movenumber.png", (23, 35), WHITE, c.lighten(SKY, 0.45), ":", 0.72, 0.03),
    ("targescorenumber.png", (26, 43), c.lighten(GOLD, 0.6), GOLD_DARK, ":"),
    ("levnumber.png", (26, 39), WHITE, c.hexrgb("#ffe9a8"), ":"),
    ("pauselevnum.png", (23, 35), c.lighten(GOLD, 0.6), GOLD_DARK, ":"),
    ("dlgscorenumber.png", (24, 36), WHITE, c.lighten(SUN, 0.3), ":"),
] + [(f"number_score{k}.png", (19, 30), c.lighten(KIND_COLOURS[k], 0.55), KIND_COLOURS[k], "+") for k in KINDS]


def _plus(ctx, cx, cy, size, top, bottom):
    """The plus sign drawn as rounded bars, matching the font's weight."""
    arm = size * 0.3
    ctx.save()
    ctx.translate(cx, cy)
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


def strip(cell, top, bottom, colon, height=0.74, drop=-0.02):
    """height: the glyphs' share of the cell; drop: how far below the cell's middle they sit, as a share."""
    gw, gh = cell
    # Small strips get a thin rim, which leaves room in the cell for taller glyphs and keeps the holes of 8, 9
    # and 0 open when the strip is shrunk.
    rim = max(1.5, gh * 0.07) if gh <= SMALL else max(1.2, gh * 0.075)

    def draw(ctx, w, h):
        size = c.fit_size(ctx, "8", gh * 1.3, gw - 2 * rim - 0.4, gh * height)
        for i, ch in enumerate(GLYPHS):
            cx, cy = i * gw + gw / 2, gh / 2 + gh * drop
            if ch == ":" and colon == "+":
                _plus(ctx, cx, cy, gh * 0.62, top, bottom)
                continue
            ctx.save()
            ctx.rectangle(i * gw, 0, gw, gh)
            ctx.clip()
            c.label(ctx, ch, cx, cy, size, top, bottom, width=rim, shadow=gh >= 24)
            ctx.restore()

    return draw


# The goal counts of the top bar (13 x 19, under 8 px on a 240 x 320 phone, and 0.8 of that under their icons)
# and of the goals panel (17 x 23 at 0.8, ":30" with a times sign). At that size a light glyph in a dark rim
# turns into a grey blot and the round font's 8, 9 and 0 look alike; dark strokes in a white rim read, on
# cream and over the icons alike, and keep the font's round, even line.
STROKED = [("targetnumber.png", (13, 19), ":"), ("targemubianscore.png", (17, 23), "x")]
STROKE_CORE, STROKE_RIM = 0.147, 0.063  # shares of the cell's height


def _arc(cx, cy, rx, ry, a0, a1, n=16):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * k / n), cy + ry * math.sin(a0 + (a1 - a0) * k / n)) for k in range(n + 1)]


PI = math.pi
# Each glyph as polylines in a unit box, y downwards; "x" is the times sign.
STROKES = {
    "0": [_arc(0.5, 0.5, 0.5, 0.5, 0, 2 * PI, 28)],
    "1": [[(0.2, 0.22), (0.55, 0), (0.55, 1)], [(0.2, 1), (0.9, 1)]],
    "2": [_arc(0.5, 0.27, 0.45, 0.27, PI * 1.05, PI * 2.15) + [(0, 1), (1, 1)]],
    "3": [_arc(0.5, 0.25, 0.45, 0.25, PI * 1.1, PI * 2.5), _arc(0.5, 0.73, 0.48, 0.27, PI * 1.5, PI * 2.9)],
    "4": [[(0.75, 1), (0.75, 0), (0, 0.68), (1, 0.68)]],
    "5": [[(0.95, 0), (0.12, 0), (0.05, 0.42)] + _arc(0.5, 0.67, 0.48, 0.33, PI * 1.2, PI * 2.85)],
    "6": [_arc(0.5, 0.67, 0.5, 0.33, 0, 2 * PI, 24), [(0.02, 0.62), (0.15, 0.3), (0.62, 0)]],
    "7": [[(0, 0), (1, 0), (0.35, 1)]],
    "8": [_arc(0.5, 0.24, 0.4, 0.24, 0, 2 * PI, 22), _arc(0.5, 0.72, 0.5, 0.28, 0, 2 * PI, 24)],
    "9": [_arc(0.5, 0.33, 0.5, 0.33, 0, 2 * PI, 24), [(0.98, 0.38), (0.85, 0.7), (0.38, 1)]],
    ":": [[(0.5, 0.28), (0.5, 0.28)], [(0.5, 0.78), (0.5, 0.78)]],
    "x": [[(0.12, 0.32), (0.88, 0.82)], [(0.88, 0.32), (0.12, 0.82)]],
}


def stroked_strip(cell, eleventh):
    gw, gh = cell
    core, rim = gh * STROKE_CORE, gh * STROKE_RIM
    margin = rim + core / 2 + 0.2
    bw, bh = gw - 2 * margin, gh - 2 * margin

    def draw(ctx, w, h):
        ctx.set_line_cap(c.cairo.LINE_CAP_ROUND)
        ctx.set_line_join(c.cairo.LINE_JOIN_ROUND)
        for width, fill in ((core + 2 * rim, None), (core, c.linear(0, 0, 0, gh, [(0, c.INK), (1, c.mix(c.INK, BERRY, 0.35))]))):
            for i, ch in enumerate(GLYPHS[:-1] + eleventh):
                for line in STROKES[ch]:
                    ctx.move_to(i * gw + margin + line[0][0] * bw, margin + line[0][1] * bh)
                    for x, y in line[1:]:
                        ctx.line_to(i * gw + margin + x * bw, margin + y * bh)
            ctx.set_line_width(width)
            ctx.set_source(fill) if fill else ctx.set_source_rgb(*WHITE)
            ctx.stroke()

    return draw


def pictures():
    out = [Picture(name, cell[0] * len(GLYPHS), cell[1], strip(cell, *rest), "ui", file=True) for name, cell, *rest in STRIPS]
    return out + [Picture(name, cell[0] * len(GLYPHS), cell[1], stroked_strip(cell, sign), "ui", file=True) for name, cell, sign in STROKED]
