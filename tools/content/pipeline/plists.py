# Writers of the two property-list files: sprite-sheet descriptions (format 2) and particle descriptions.
import plistlib


def _num(v):
    return f"{v:g}"


def _rect(x, y, w, h):
    return f"{{{{{_num(x)},{_num(y)}}},{{{_num(w)},{_num(h)}}}}}"


def sheet_plist(texture, size, frames, pages=()):
    """frames: {name: {"rect", "trim", "source"}} in pixels (see sheets.compose); pages: the descriptions of
    the sheet's further pages."""
    described = {}
    for name in sorted(frames):
        f = frames[name]
        (tx, ty, tw, th), (sw, sh) = f["trim"], f["source"]
        # Centre of the trimmed pixels against the centre of the picture, y up.
        offset = (tx + tw / 2 - sw / 2, sh / 2 - (ty + th / 2))
        described[name] = {
            "frame": _rect(*f["rect"]),
            "offset": f"{{{_num(offset[0])},{_num(offset[1])}}}",
            "rotated": False,
            "sourceColorRect": _rect(*f["trim"]),
            "sourceSize": f"{{{sw},{sh}}}",
        }
    metadata = {"format": 2, "textureFileName": texture, "realTextureFileName": texture, "size": f"{{{size[0]},{size[1]}}}"}
    if pages:
        metadata["pages"] = list(pages)
    return {"frames": described, "metadata": metadata}


def write(path, data):
    with open(path, "wb") as out:
        plistlib.dump(data, out, fmt=plistlib.FMT_XML, sort_keys=True)
