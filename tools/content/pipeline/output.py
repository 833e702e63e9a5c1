# Writing rendered pictures: PNG through cairo, JPEG through Pillow, both byte-for-byte repeatable.
import numpy as np
from PIL import Image


def rgba_array(surf):
    """Straight (not premultiplied) RGBA pixels of a cairo ARGB32 surface."""
    h, w, stride = surf.get_height(), surf.get_width(), surf.get_stride()
    raw = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4].reshape(h, w, 4)
    b, g, r, a = (raw[..., i].astype(np.float64) for i in range(4))
    safe = np.where(a == 0, 1, a)
    rgb = [np.where(a == 0, 0, np.clip(np.round(ch * 255 / safe), 0, 255)) for ch in (r, g, b)]
    return np.dstack(rgb + [a]).astype(np.uint8)


def save(surf, path):
    if str(path).endswith(".jpg"):
        Image.fromarray(rgba_array(surf)[..., :3], "RGB").save(path, "JPEG", quality=90, optimize=False)
    else:
        Image.fromarray(rgba_array(surf), "RGBA").save(path, "PNG", compress_level=9)
