# Sheet pages: each frame trimmed to its coloured pixels and stored with a 2 px border copied from its own
# edge, so that filtering at any scale reads the frame's own colours and never a neighbour's.
import numpy as np

from . import packer

BORDER = 2
def _trim(rgba, margin):
    """The smallest rectangle (x, y, w, h) holding every pixel that is not fully clear, grown by margin
    pixels within the picture."""
    ys, xs = np.nonzero(rgba[..., 3])
    if len(xs) == 0:
        return 0, 0, rgba.shape[1], rgba.shape[0]
    x0, y0 = max(0, int(xs.min()) - margin), max(0, int(ys.min()) - margin)
    x1, y1 = min(rgba.shape[1], int(xs.max()) + 1 + margin), min(rgba.shape[0], int(ys.max()) + 1 + margin)
    return x0, y0, x1 - x0, y1 - y0


def _block(rgba, trim):
    """The trimmed pixels with the border: pixels of the picture where it has them, its edge beyond."""
    x, y, w, h = trim
    extended = np.pad(rgba, ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), mode="edge")
    return extended[y : y + h + 2 * BORDER, x : x + w + 2 * BORDER]


def _even(n):
    return n + (n & 1)


def compose(pixels, margin):
    """pixels: {name: straight RGBA array}; margin: clear pixels kept round the coloured ones. Returns pages
    of (sheet RGBA array, {name: frame}), where a frame gives its rectangle in the sheet, where it sits in
    the untrimmed picture and that picture's size."""
    trims = {name: _trim(rgba, margin) for name, rgba in pixels.items()}
    # Blocks start on even pixels: a sheet shrunk to half on loading mixes no two frames.
    items = [(name, _even(t[2] + 2 * BORDER), _even(t[3] + 2 * BORDER)) for name, t in trims.items()]
    pages = []
    for (width, height), spots in packer.pack(items):
        sheet = np.zeros((height, width, 4), dtype=np.uint8)
        frames = {}
        for name, (x, y) in sorted(spots.items()):
            block = _block(pixels[name], trims[name])
            sheet[y : y + block.shape[0], x : x + block.shape[1]] = block
            tx, ty, tw, th = trims[name]
            source = (pixels[name].shape[1], pixels[name].shape[0])
            frames[name] = {"rect": (x + BORDER, y + BORDER, tw, th), "trim": (tx, ty, tw, th), "source": source}
        pages.append((sheet, frames))
    return pages
