# Full-screen backgrounds: soft skies, rolling hills and fruit trees, one parameter row per picture.
import math
import random

from . import canvas as c
from .picture import Picture

DETAIL = 1.5
# name, size, sky top, sky bottom, hill colours back to front, sun rays, seed
BACKGROUNDS = [
    ("gamebk.jpg", (480, 800), "#8fd3ff", "#e6f6ff", ("#bfe6a0", "#9bd77c", "#7cc46a"), False, 3),
    ("menubk.jpg", (480, 800), "#ffb1cf", "#ffe9c9", ("#bde89a", "#97d97a", "#6cc062"), True, 5),
    ("levelbk.jpg", (480, 800), "#a9b8ff", "#ffe1f0", ("#c3e8a8", "#a2db86", "#82c96f"), False, 8),
    ("menubackground.jpg", (480, 800), "#ffc1d8", "#fff1d6", ("#c6ec9f", "#a1dc7e", "#78c768"), True, 2),
]


def _cloud(ctx, x, y, s):
    for dx, dy, r in ((0, 0, 1.0), (0.9, 0.15, 0.75), (-0.9, 0.2, 0.7), (0.35, -0.45, 0.7)):
        c.circle(ctx, x + dx * s, y + dy * s, r * s)
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.fill()


def _tree(ctx, x, y, s, rng):
    ctx.rectangle(x - s * 0.08, y - s * 0.5, s * 0.16, s * 0.5)
    ctx.set_source_rgb(*c.hexrgb("#b07a4a"))
    ctx.fill()
    crown = c.hexrgb("#5cb85c")
    c.circle(ctx, x, y - s * 0.75, s * 0.42)
    ctx.set_source(c.radial(x, y - s * 0.75, s * 0.42, [(0, c.lighten(crown, 0.3)), (1, c.darken(crown, 0.1))]))
    ctx.fill()
    for _ in range(4):
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(0, s * 0.3)
        c.circle(ctx, x + d * math.cos(a), y - s * 0.75 + d * math.sin(a), s * 0.06)
        ctx.set_source_rgb(*c.hexrgb(rng.choice(["#ff5a6e", "#ffb238", "#ffe14d"])))
        ctx.fill()


def scenery(top, bottom, hills, rays, seed):
    def draw(ctx, w, h):
        rng = random.Random(seed)
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(c.linear(0, 0, 0, h, [(0, c.hexrgb(top)), (1, c.hexrgb(bottom))]))
        ctx.fill()
        if rays:
            cx, cy = w / 2, h * 0.36
            for i in range(16):
                a = i * math.pi / 8
                ctx.move_to(cx, cy)
                ctx.arc(cx, cy, h, a, a + math.pi / 16)
                ctx.close_path()
            ctx.set_source(c.radial(cx, cy, h * 0.6, [(0, (1, 1, 1, 0.35)), (1, (1, 1, 1, 0))]))
            ctx.fill()
        for _ in range(5):
            _cloud(ctx, rng.uniform(0, w), rng.uniform(h * 0.05, h * 0.45), rng.uniform(18, 34))
        for i, colour in enumerate(hills):
            base = h * (0.7 + 0.09 * i)
            ctx.move_to(0, h)
            ctx.line_to(0, base)
            phase = rng.uniform(0, math.pi)
            for x in range(0, w + 20, 20):
                ctx.line_to(x, base - 30 * math.sin(x / w * math.pi * (1.4 + i * 0.5) + phase))
            ctx.line_to(w, h)
            ctx.close_path()
            ctx.set_source(c.linear(0, base - 40, 0, h, [(0, c.lighten(c.hexrgb(colour), 0.15)), (1, c.hexrgb(colour))]))
            ctx.fill()
            if i == 0:
                for _ in range(6):
                    _tree(ctx, rng.uniform(10, w - 10), base + rng.uniform(-10, 20), rng.uniform(50, 80), rng)
        for _ in range(40):
            x, y = rng.uniform(0, w), rng.uniform(h * 0.82, h)
            c.circle(ctx, x, y, rng.uniform(1.5, 3))
            ctx.set_source_rgba(1, 1, 1, 0.5)
            ctx.fill()

    return draw


def pictures():
    # Soft by nature, so the large set keeps them at 1.5 pixels a unit: a quarter of the memory of 2.
    return [Picture(name, size[0], size[1], scenery(*rest), None, file=True, detail=DETAIL) for name, size, *rest in BACKGROUNDS]
