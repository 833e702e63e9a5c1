# Writers of the two property-list files: sprite-sheet descriptions (format 2) and particle descriptions.
import plistlib


def _rect(x, y, w, h):
    return f"{{{{{x},{y}}},{{{w},{h}}}}}"


def sheet_plist(texture, size, frames):
    """frames: {name: (x, y, w, h)} in the texture."""
    described = {}
    for name in sorted(frames):
        x, y, w, h = frames[name]
        described[name] = {
            "frame": _rect(x, y, w, h),
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": _rect(0, 0, w, h),
            "sourceSize": f"{{{w},{h}}}",
        }
    return {
        "frames": described,
        "metadata": {"format": 2, "textureFileName": texture, "realTextureFileName": texture, "size": f"{{{size[0]},{size[1]}}}"},
    }


def write(path, data):
    with open(path, "wb") as out:
        plistlib.dump(data, out, fmt=plistlib.FMT_XML, sort_keys=True)
