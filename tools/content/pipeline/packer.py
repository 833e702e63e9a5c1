# A small max-rects packer (best short side fit) that finds the smallest power-of-two sheet for a set of frames.
PADDING = 2
SIZES = (128, 256, 512, 1024, 2048)


def _place(free, w, h):
    best = None
    for f in free:
        if f[2] >= w and f[3] >= h:
            short, long_ = sorted((f[2] - w, f[3] - h))
            score = (short, long_, f[1], f[0])
            if best is None or score < best[0]:
                best = (score, (f[0], f[1], w, h))
    return None if best is None else best[1]


def _split(free, used):
    ux, uy, uw, uh = used
    out = []
    for f in free:
        fx, fy, fw, fh = f
        if ux >= fx + fw or ux + uw <= fx or uy >= fy + fh or uy + uh <= fy:
            out.append(f)
            continue
        if ux > fx:
            out.append((fx, fy, ux - fx, fh))
        if ux + uw < fx + fw:
            out.append((ux + uw, fy, fx + fw - ux - uw, fh))
        if uy > fy:
            out.append((fx, fy, fw, uy - fy))
        if uy + uh < fy + fh:
            out.append((fx, uy + uh, fw, fy + fh - uy - uh))
    # Drop free rectangles that lie inside another one.
    kept = []
    for i, a in enumerate(out):
        inside = any(
            j != i and b[0] <= a[0] and b[1] <= a[1] and a[0] + a[2] <= b[0] + b[2] and a[1] + a[3] <= b[1] + b[3] and (b != a or j < i)
            for j, b in enumerate(out)
        )
        if not inside:
            kept.append(a)
    return kept


def pack_into(items, width, height):
    """items: (name, w, h). Returns {name: (x, y)} or None when they do not fit."""
    free = [(0, 0, width, height)]
    placed = {}
    for name, w, h in sorted(items, key=lambda i: (-max(i[1], i[2]), -i[1] * i[2], i[0])):
        spot = _place(free, w + PADDING, h + PADDING)
        if spot is None:
            return None
        placed[name] = (spot[0], spot[1])
        free = _split(free, spot)
    return placed


def pack(items):
    """The smallest power-of-two sheet (by area, then squarer) holding every item, with the positions."""
    for width, height in sorted(((w, h) for w in SIZES for h in SIZES), key=lambda s: (s[0] * s[1], abs(s[0] - s[1]), -s[0])):
        placed = pack_into(items, width, height)
        if placed is not None:
            return (width, height), placed
    raise ValueError("frames do not fit a 2048 x 2048 sheet: " + ", ".join(i[0] for i in items))
