# The four board-frame pieces: one band profile swept along an edge, round an outer corner and into inner corners.
import math

import numpy as np

from . import canvas as c
from .palette import BOARD_DARK
from .picture import Picture

SCALE = 0.48  # the game draws every frame piece at this scale
PX = 1 / SCALE  # picture pixels per design unit
SUPER = 4  # supersampling for smooth edges

# The band seen from the board outwards, in design units from the cell border: (start, colour rgba).
# Bands start on whole units and the band ends opaque: pixel centres fall between whole units, so edges
# and corners, whatever their placement offsets, sample the same colours, and overlapping edges add nothing.
PROFILE = [
    (-6.0, (*BOARD_DARK, 1.0)),
    (0.0, (*c.INK, 1.0)),
    (1.0, (*c.hexrgb("#ffa8c8"), 1.0)),
    (3.0, (*c.hexrgb("#fff4f8"), 1.0)),
    (6.0, (*c.hexrgb("#ff7aa5"), 1.0)),
    (9.0, (*c.hexrgb("#d93a6f"), 1.0)),
    (11.0, (*c.INK, 1.0)),
    (13.0, (*c.INK, 0.0)),
]
GRADED = (6.0,)  # bands that blend into the next one, one step per unit, instead of ending sharply


def _profile(d):
    """RGBA for an array of outward distances; constant over each whole unit."""
    d = np.floor(d) + 0.5
    out = np.zeros(d.shape + (4,))
    for (start, col), (end, nxt) in zip(PROFILE, PROFILE[1:] + [(1e9, PROFILE[-1][1])]):
        band = (d >= start) & (d < end)
        if start in GRADED:
            t = ((d - start) / (end - start))[..., None]
            out[band] = (np.array(col) * (1 - t) + np.array(nxt) * t)[band]
        else:
            out[band] = col
    return out


def _pixels_per_unit(ctx):
    return round(ctx.get_matrix().xx)


def _grid(ctx, width, height, centre_x, centre_y):
    """Design-unit offsets of every supersampled pixel from a point given in picture units."""
    s = _pixels_per_unit(ctx)
    ys, xs = np.mgrid[0 : height * s * SUPER, 0 : width * s * SUPER]
    x = ((xs + 0.5) / (SUPER * s) - centre_x) / PX
    y = ((ys + 0.5) / (SUPER * s) - centre_y) / PX
    return x, y


def _paint(ctx, rgba, width, height, hard=False):
    """Averages the supersamples at the set's pixel size; hard makes every pixel either opaque or clear."""
    s = _pixels_per_unit(ctx)
    width, height = width * s, height * s
    small = rgba.reshape(height, SUPER, width, SUPER, 4)
    alpha = small[..., 3:4]
    colour = (small[..., :3] * alpha).sum(axis=(1, 3)) / SUPER**2  # premultiplied
    a = alpha.sum(axis=(1, 3)) / SUPER**2
    if hard:
        opaque = (a >= 0.5).astype(float)
        colour = colour / np.maximum(a, 1e-9) * opaque
        a = opaque
    pixels = np.zeros((height, width, 4), dtype=np.uint8)
    pixels[..., 0] = np.round(colour[..., 2] * 255)
    pixels[..., 1] = np.round(colour[..., 1] * 255)
    pixels[..., 2] = np.round(colour[..., 0] * 255)
    pixels[..., 3] = np.round(a[..., 0] * 255)
    surf = c.cairo.ImageSurface.create_for_data(memoryview(pixels).cast("B"), c.cairo.FORMAT_ARGB32, width, height, width * 4)
    ctx.save()
    ctx.scale(1 / s, 1 / s)
    ctx.set_source_surface(surf, 0, 0)
    ctx.paint()
    ctx.restore()


def edge(ctx, w, h):
    # Drawn as the bottom edge; its centre lies half a unit outside the border.
    _, y = _grid(ctx, w, h, w / 2, h / 2)
    _paint(ctx, _profile(y + 0.5), w, h, hard=True)


def outer_corner(ctx, w, h):
    # Drawn as the lower right corner; its centre lies half a unit inside the cell corner.
    x, y = _grid(ctx, w, h, w / 2, h / 2)
    right, down = x - 0.5, y - 0.5
    outside = np.hypot(np.maximum(right, 0), np.maximum(down, 0))
    d = np.where((right > 0) | (down > 0), outside, np.maximum(right, down))
    _paint(ctx, _profile(d), w, h)


def _concave(rgba_d, mask):
    rgba = _profile(rgba_d)
    rgba[~mask] = 0
    return rgba


# The game places inner corners 1.5 units beyond the cell corner vertically but edges 0.5 outside the
# border: 2 units of mismatch, along the picture's y when upright and along its x when turned sideways.
# Meeting both halfway leaves a unit either way instead of a 2-unit step on one arm.
INNER_SHIFT = 1.0


def inner_corner(ctx, w, h):
    # Drawn round the lower right corner of an empty cell; that corner sits half a unit up and left of the
    # centre, halfway between where the upright and the sideways placements put it, then moved to meet the
    # edges halfway.
    x, y = _grid(ctx, w, h, w / 2 - (0.5 + INNER_SHIFT) * PX, h / 2 - (0.5 + INNER_SHIFT) * PX)
    mask = (x < 0) & (y < 0)
    _paint(ctx, _concave(np.minimum(-x, -y), mask), w, h)


def diagonal_joint(ctx, w, h):
    # Two cells meeting only at the centre point, lower left and upper right of it: both empty quadrants
    # get a concave corner.
    x, y = _grid(ctx, w, h, w / 2, h / 2)
    upper_left = (x < 0) & (y < 0)
    lower_right = (x > 0) & (y > 0)
    d = np.where(upper_left, np.minimum(-x, -y), np.minimum(x, y))
    _paint(ctx, _concave(d, upper_left | lower_right), w, h)


def pictures():
    edge_w = math.ceil(60 * PX)
    corner = math.ceil(31 * PX)
    return [
        Picture("b2.png", edge_w, corner, edge, "sprite"),
        Picture("b1.png", corner, corner, outer_corner, "sprite"),
        Picture("b3.png", corner, corner, inner_corner, "sprite"),
        Picture("b2x.png", corner, corner, diagonal_joint, "sprite"),
    ]
