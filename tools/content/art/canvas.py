# Cairo drawing helpers shared by every art module: surfaces, colours, paths, shading and text.
import math

import cairo

FONT = "Comfortaa"
INK = (0.20, 0.12, 0.28)  # the dark plum outline every shape shares
WHITE = (1.0, 1.0, 1.0)


def hexrgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i : i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighten(c, t):
    return mix(c, WHITE, t)


def darken(c, t):
    return mix(c, (0.0, 0.0, 0.0), t)


def luminance(rgb):
    """Relative luminance of an sRGB colour (0 black to 1 white)."""
    lin = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in rgb]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def contrast(a, b):
    """Contrast ratio of two colours, 1 to 21."""
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


READABLE = 4.5  # the least contrast a caption has against what it is written on


def readable_under(colour, text):
    """colour, darkened as little as it takes for text written on it to be readable."""
    t = 0.0
    while contrast(darken(colour, t), text) < READABLE:
        t += 0.02
    return darken(colour, t)


def surface(width, height):
    return cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)


def context(surf):
    ctx = cairo.Context(surf)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return ctx


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def circle(ctx, x, y, r):
    ctx.new_sub_path()
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.close_path()


def ellipse(ctx, x, y, rx, ry, angle=0.0):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.close_path()
    ctx.restore()


def polygon(ctx, points):
    ctx.new_sub_path()
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def star_points(cx, cy, outer, inner, count=5, turn=-math.pi / 2):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / count
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def leaf_path(ctx, x, y, length, angle, width=0.42):
    """A pointed leaf from (x, y) along angle; width is its half-breadth as a share of its length."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.move_to(0, 0)
    ctx.curve_to(length * 0.3, -length * width, length * 0.8, -length * width * 0.8, length, 0)
    ctx.curve_to(length * 0.8, length * width * 0.8, length * 0.3, length * width, 0, 0)
    ctx.close_path()
    ctx.restore()


def rounded_polygon(ctx, points, r):
    """A closed polygon whose corners are rounded by r."""
    n = len(points)
    ctx.new_sub_path()
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        a = math.atan2(p0[1] - p1[1], p0[0] - p1[0])
        b = math.atan2(p2[1] - p1[1], p2[0] - p1[0])
        s = (p1[0] + r * math.cos(a), p1[1] + r * math.sin(a))
        e = (p1[0] + r * math.cos(b), p1[1] + r * math.sin(b))
        if i == 0:
            ctx.move_to(*s)
        else:
            ctx.line_to(*s)
        ctx.curve_to(p1[0], p1[1], p1[0], p1[1], *e)
    ctx.close_path()


def radial(cx, cy, r, stops):
    g = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.45, r * 0.05, cx, cy, r * 1.15)
    for off, col in stops:
        g.add_color_stop_rgba(off, *col, 1.0) if len(col) == 3 else g.add_color_stop_rgba(off, *col)
    return g


def linear(x0, y0, x1, y1, stops):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for off, col in stops:
        g.add_color_stop_rgba(off, *col, 1.0) if len(col) == 3 else g.add_color_stop_rgba(off, *col)
    return g


def body_gradient(colour, cx, cy, r):
    return radial(cx, cy, r, [(0.0, lighten(colour, 0.55)), (0.45, colour), (1.0, darken(colour, 0.28))])


def sticker(ctx, draw_path, fill, outline=INK, width=2.6):
    """Fills a (possibly overlapping) path and rings only its outer edge: stroke twice as wide, then fill over it."""
    ctx.save()
    ctx.new_path()
    draw_path(ctx)
    ctx.set_source_rgb(*outline)
    ctx.set_line_width(width * 2)
    ctx.stroke_preserve()
    ctx.set_source(fill) if isinstance(fill, cairo.Pattern) else ctx.set_source_rgb(*fill)
    ctx.fill()
    ctx.restore()


def glow(ctx, draw_path, colour, width, steps=6, alpha=0.5):
    """A soft halo around a path, built from widening translucent strokes."""
    ctx.save()
    for i in range(steps, 0, -1):
        ctx.new_path()
        draw_path(ctx)
        ctx.set_source_rgba(*colour, alpha / steps * 1.6)
        ctx.set_line_width(width * i / steps * 2)
        ctx.stroke()
    ctx.restore()


def gloss(ctx, x, y, rx, ry, angle=-0.5, alpha=0.75):
    """The white highlight that sits at the upper left of every glossy shape."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, 1, 1, 1, alpha)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()


def drop_shadow(ctx, x, y, rx, ry, alpha=0.25):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(rx, ry)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, *INK, alpha)
    g.add_color_stop_rgba(1, *INK, 0)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()


def set_font(ctx, size, bold=True):
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    opts = cairo.FontOptions()
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    opts.set_hint_style(cairo.HINT_STYLE_NONE)
    opts.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(opts)


def text_extent(ctx, text, size):
    set_font(ctx, size)
    return ctx.text_extents(text)


def fit_size(ctx, text, size, max_width, max_height=None):
    """The largest font size up to size at which text fits the given box."""
    while size > 6:
        e = text_extent(ctx, text, size)
        if e.width <= max_width and (max_height is None or e.height <= max_height):
            break
        size -= 0.5
    return size


def label(ctx, text, cx, cy, size, top, bottom=None, outline=INK, width=None, shadow=True, halo=0):
    """Centred text with a vertical gradient fill, a dark rim, a soft drop shadow and a soft dark halo halo px past the rim."""
    e = text_extent(ctx, text, size)
    x = cx - e.width / 2 - e.x_bearing
    y = cy - e.height / 2 - e.y_bearing
    width = size * 0.16 if width is None else width
    ctx.save()
    if halo:

        def text_path(ctx):
            ctx.move_to(x, y)
            ctx.text_path(text)

        glow(ctx, text_path, INK, width + halo, steps=4, alpha=0.5)
    if shadow:
        ctx.new_path()
        ctx.move_to(x, y + size * 0.07)
        ctx.text_path(text)
        ctx.set_source_rgba(*INK, 0.35)
        ctx.set_line_width(width * 2)
        ctx.stroke_preserve()
        ctx.fill()
    ctx.new_path()
    ctx.move_to(x, y)
    ctx.text_path(text)
    if width > 0:
        ctx.set_source_rgb(*outline)
        ctx.set_line_width(width * 2)
        ctx.stroke_preserve()
    top_y = cy - e.height / 2
    ctx.set_source(linear(0, top_y, 0, top_y + e.height, [(0, top), (1, bottom or top)]))
    ctx.fill()
    ctx.restore()
    return e
