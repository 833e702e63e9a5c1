# Writing rendered pictures: straight-alpha pixels whose clear parts carry their neighbours' colour, as PNG
# or JPEG, byte-for-byte repeatable.
import numpy as np
from PIL import Image

BLEED_STEPS = 4  # how far, in pixels, colour spreads into clear pixels


def rgba_array(surf):
    """Straight (not premultiplied) RGBA pixels of a cairo ARGB32 surface."""
    h, w, stride = surf.get_height(), surf.get_width(), surf.get_stride()
    raw = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4].reshape(h, w, 4)
    b, g, r, a = (raw[..., i].astype(np.float64) for i in range(4))
    safe = np.where(a == 0, 1, a)
    rgb = [np.where(a == 0, 0, np.clip(np.round(ch * 255 / safe), 0, 255)) for ch in (r, g, b)]
    return np.dstack(rgb + [a]).astype(np.uint8)


def bleed(rgba):
    """Gives clear pixels the mean colour of their coloured neighbours, spreading a few pixels out, so that
    filtering that mixes a clear pixel into an edge mixes in the edge's own colour, not black."""
    out = rgba.astype(np.float64)
    known = out[..., 3] > 0
    for _ in range(BLEED_STEPS):
        if known.all():
            break
        padded_rgb = np.pad(out[..., :3] * known[..., None], ((1, 1), (1, 1), (0, 0)))
        padded_known = np.pad(known, 1).astype(np.float64)
        total = np.zeros(out.shape[:2] + (3,))
        count = np.zeros(out.shape[:2])
        h, w = known.shape
        for dy in (0, 1, 2):
            for dx in (0, 1, 2):
                total += padded_rgb[dy : dy + h, dx : dx + w]
                count += padded_known[dy : dy + h, dx : dx + w]
        fresh = ~known & (count > 0)
        out[fresh, :3] = np.round(total[fresh] / count[fresh, None])
        known = known | fresh
    return out.astype(np.uint8)


def save_array(rgba, path):
    if str(path).endswith(".jpg"):
        Image.fromarray(rgba[..., :3], "RGB").save(path, "JPEG", quality=90, optimize=False)
    else:
        Image.fromarray(rgba, "RGBA").save(path, "PNG", compress_level=9)


def save(surf, path):
    save_array(bleed(rgba_array(surf)), path)
