# Frame animations: clears, booster creation, the link line, beams, ice and mud breaks and land debris.
import math
import random

from . import canvas as c
from .board import ICE, LAND, MUD
from .palette import GOLD
from .picture import Picture


def _ease_out(t):
    return 1 - (1 - t) ** 2


def _sparkle(ctx, x, y, r, alpha, colour=(1, 1, 1)):
    c.polygon(ctx, c.star_points(x, y, r, r * 0.3, 4))
    ctx.set_source_rgba(*colour, alpha)
    ctx.fill()


JUICE = [c.hexrgb(h) for h in ("#ff5a7a", "#ffb23f", "#ffe15a", "#7ddc5a", "#5ab8ff", "#c77dff")]


def clear_frame(i, count=10):
    """A juicy pop: a white star flash, a golden ring widening and confetti drops flying out."""
    t = (i - 1) / (count - 1)
    rng = random.Random(7)
    drops = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.6, 1.0), rng.uniform(3, 5.5), JUICE[k % len(JUICE)]) for k in range(14)]

    def draw(ctx, w, h):
        cx, cy = w / 2, h / 2
        if t < 0.45:
            r = 16 + 40 * t
            ctx.set_source(c.radial(cx, cy, r, [(0, (1, 1, 1, 1)), (0.5, (1, 0.95, 0.6, 0.8 - t)), (1, (1, 0.85, 0.4, 0))]))
            c.circle(ctx, cx, cy, r)
            ctx.fill()
            _sparkle(ctx, cx, cy, 26 * (1 - t * 1.5), 1.0)
        ring = 12 + 34 * _ease_out(t)
        ctx.arc(cx, cy, ring, 0, 2 * math.pi)
        ctx.set_source_rgba(*c.lighten(GOLD, 0.2), 0.95 * (1 - t))
        ctx.set_line_width(7 * (1 - t) + 1)
        ctx.stroke()
        for a, speed, size, colour in drops:
            d = 10 + 36 * speed * _ease_out(t)
            x, y = cx + d * math.cos(a), cy + d * math.sin(a) + 8 * t * t
            c.circle(ctx, x, y, size * (1 - 0.55 * t))
            ctx.set_source_rgba(*colour, 1 - t**2)
            ctx.fill()
            c.circle(ctx, x - size * 0.3, y - size * 0.3, size * 0.3 * (1 - t))
            ctx.set_source_rgba(1, 1, 1, 0.8 * (1 - t))
            ctx.fill()

    return draw


def create_frame(i, count=12):
    """Booster creation: golden stars circling in and a bright burst at the end."""
    t = (i - 1) / (count - 1)

    def draw(ctx, w, h):
        cx, cy = w / 2, h / 2
        for k in range(6):
            a = k * math.pi / 3 + t * math.pi * 1.5
            d = 38 * (1 - t) + 6
            _sparkle(ctx, cx + d * math.cos(a), cy + d * math.sin(a), 7 - 2 * t, 0.95, c.lighten(GOLD, 0.3))
        glow = 8 + 30 * t
        ctx.set_source(c.radial(cx, cy, glow, [(0, (1, 1, 1, 0.3 + 0.6 * t)), (1, (*GOLD, 0))]))
        c.circle(ctx, cx, cy, glow)
        ctx.fill()
        if t > 0.6:
            _sparkle(ctx, cx, cy, 30 * (t - 0.5), 1.0)

    return draw


LINE_W, LINE_H = 30, 88
LINE_CORE = 14  # the bright band; a dark rim of 4 on each side keeps it clear of pale tiles
LINE_RIM = 4
LINE_EDGE, LINE_MIDDLE = c.hexrgb("#ffc93c"), c.hexrgb("#fff3b8")
LINE_FLOW = c.hexrgb("#f57f00")  # the marks that run along the band


def line_frame(i, count=8):
    """The link line between two cell centres: a dark-rimmed bright band with orange marks that run from its
    middle out to both pieces. The segment is turned, never flipped, to every direction, so the flow is
    mirrored about the middle and reads the same on every segment."""
    phase = (i - 1) / count

    def draw(ctx, w, h):
        cx, cy = w / 2, h / 2
        top, bottom = LINE_RIM + LINE_CORE / 2 + 1, h - LINE_RIM - LINE_CORE / 2 - 1
        ctx.set_line_cap(c.cairo.LINE_CAP_ROUND)
        ctx.move_to(cx, top)
        ctx.line_to(cx, bottom)
        ctx.set_source_rgb(*c.INK)
        ctx.set_line_width(LINE_CORE + 2 * LINE_RIM)
        ctx.stroke()
        ctx.move_to(cx, top)
        ctx.line_to(cx, bottom)
        ctx.set_source(c.linear(cx - LINE_CORE / 2, 0, cx + LINE_CORE / 2, 0, [(0, LINE_EDGE), (0.5, LINE_MIDDLE), (1, LINE_EDGE)]))
        ctx.set_line_width(LINE_CORE)
        ctx.stroke()
        # Two marks a half-length apart on each side, so the short stretch seen between two pieces always
        # shows one moving.
        ctx.save()
        c.rounded_rect(ctx, cx - LINE_CORE / 2, top - LINE_CORE / 2, LINE_CORE, bottom - top + LINE_CORE, LINE_CORE / 2)
        ctx.clip()
        half = (bottom - top) / 2
        for k in range(2):
            d = ((k + phase) / 2) * half
            for side in (-1, 1):
                y = cy + side * d
                c.ellipse(ctx, cx, y, LINE_CORE * 0.26, 5.5)
                ctx.set_source_rgba(*LINE_FLOW, 0.95)
                ctx.fill()
        ctx.restore()

    return draw


def beam_frame(i, count=11):
    """A row blast shooting out both ways from its cell, then fading."""
    t = (i - 1) / (count - 1)

    def draw(ctx, w, h):
        cx, cy = w / 2, h / 2
        reach = (w / 2) * min(1.0, t / 0.45)
        fade = 1.0 if t < 0.6 else 1 - (t - 0.6) / 0.4
        thick = h * (0.42 + 0.4 * math.sin(min(t, 0.6) / 0.6 * math.pi / 2)) * (0.5 + 0.5 * fade)
        ctx.set_source(c.linear(0, cy - thick / 2, 0, cy + thick / 2, [(0, (1, 0.75, 0.3, 0)), (0.3, (1, 0.85, 0.4, 0.8 * fade)), (0.5, (1, 1, 1, fade)), (0.7, (1, 0.85, 0.4, 0.8 * fade)), (1, (1, 0.75, 0.3, 0))]))
        c.rounded_rect(ctx, cx - reach, cy - thick / 2, reach * 2, thick, thick / 2)
        ctx.fill()
        ctx.set_source_rgba(1, 1, 1, fade)
        c.rounded_rect(ctx, cx - reach, cy - 3, reach * 2, 6, 3)
        ctx.fill()
        for side in (-1, 1):
            _sparkle(ctx, cx + side * reach * 0.98, cy, h * 0.42 * fade, fade)

    return draw


def shatter_frame(i, count, hits):
    """Ice bursting into shards; the first frame is the block cracking."""
    t = (i - 1) / (count - 1)
    rng = random.Random(hits * 11)
    shards = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.6, 1.0), rng.uniform(5, 9), rng.uniform(0, 6)) for _ in range(9)]

    def draw(ctx, w, h):
        cx, cy = w / 2, h / 2
        if i == 1:
            c.rounded_rect(ctx, cx - 28, cy - 28, 56, 56, 8)
            ctx.set_source_rgba(*c.lighten(ICE, 0.4), 0.6)
            ctx.fill()
            for a in (0.3, 1.7, 3.1, 4.4):
                ctx.move_to(cx, cy)
                ctx.line_to(cx + 26 * math.cos(a), cy + 26 * math.sin(a))
            ctx.set_source_rgba(1, 1, 1, 0.95)
            ctx.set_line_width(2)
            ctx.stroke()
            return
        for a, speed, size, spin in shards:
            d = 6 + 32 * speed * _ease_out(t)
            x, y = cx + d * math.cos(a), cy + d * math.sin(a) + 10 * t * t
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(spin + t * 4)
            c.polygon(ctx, [(0, -size), (size * 0.7, size * 0.6), (-size * 0.6, size * 0.4)])
            ctx.set_source_rgba(*c.lighten(ICE, 0.3), 1 - t * 0.8)
            ctx.fill_preserve()
            ctx.set_source_rgba(1, 1, 1, 1 - t * 0.8)
            ctx.set_line_width(1.2)
            ctx.stroke()
            ctx.restore()
        if t < 0.5:
            ctx.set_source(c.radial(cx, cy, 30, [(0, (1, 1, 1, 0.8 - t)), (1, (1, 1, 1, 0))]))
            c.circle(ctx, cx, cy, 30)
            ctx.fill()

    return draw


def debris(hits):
    colour = LAND[hits]

    def draw(ctx, w, h):
        path = lambda ctx: c.rounded_polygon(ctx, [(4, 8), (20, 3), (26, 18), (14, 26), (3, 20)], 3)
        c.sticker(ctx, path, c.linear(0, 0, 0, h, [(0, c.lighten(colour, 0.3)), (1, c.darken(colour, 0.15))]), width=1.6)

    return draw


def mud_frame(i, count=8):
    """Mud splatting apart into blobs."""
    t = (i - 1) / (count - 1)
    rng = random.Random(5)
    blobs = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.6, 1.0), rng.uniform(4, 8)) for _ in range(8)]

    def draw(ctx, w, h):
        cx, cy = w / 2, h / 2
        core = 24 * (1 - t) ** 1.5
        if core > 1:
            c.sticker(ctx, lambda ctx: c.circle(ctx, cx, cy, core), c.body_gradient(MUD, cx, cy, core), width=1.8)
        for a, speed, size in blobs:
            d = 8 + 30 * speed * _ease_out(t)
            r = size * (1 - 0.5 * t)
            c.circle(ctx, cx + d * math.cos(a), cy + d * math.sin(a) + 12 * t * t, r)
            ctx.set_source_rgba(*c.darken(MUD, 0.1), 1 - t * 0.7)
            ctx.fill()

    return draw


def pictures():
    out = [Picture(f"fruitclear{i:02d}.png", 100, 100, clear_frame(i), "effect") for i in range(1, 11)]
    out += [Picture(f"createdj{i}.png", 90, 90, create_frame(i), "effect") for i in range(1, 13)]
    out += [Picture(f"lianxian{i:03d}.png", LINE_W, LINE_H, line_frame(i), "effect") for i in range(1, 9)]
    out += [Picture(f"hengshu{i:04d}.png", 968, 56, beam_frame(i), "effect") for i in range(1, 12)]
    out += [Picture(f"bing2xiao{i:02d}.png", 84, 84, shatter_frame(i, 9, 2), "effect") for i in range(1, 10)]
    out += [Picture(f"bing1xiao{i:02d}.png", 84, 84, shatter_frame(i, 8, 1), "effect") for i in range(1, 9)]
    out += [Picture(f"djnikuan{i}.png", 84, 84, mud_frame(i), "effect") for i in range(1, 9)]
    out += [Picture(f"diban{hits}xiao01.png", 30, 30, debris(hits), "effect") for hits in (1, 2)]
    return out
