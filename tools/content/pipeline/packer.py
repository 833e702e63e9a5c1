# A small max-rects packer (best short side fit): the smallest sheets, at most 2048 x 2048 each, for a set of
# frames; frames that do not fit one sheet go on further pages.
LIMIT = 2048
WIDTHS = range(128, LIMIT + 1, 64)
STEP = 4  # sheet heights are whole multiples of this


def _place(free, w, h):
    """Bottom-left: the spot whose bottom edge is highest up the sheet, then the leftmost."""
    best = None
    for f in free:
        if f[2] >= w and f[3] >= h:
            score = (f[1] + h, f[0])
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
    """items: (name, w, h), padding included. Returns ({name: (x, y)}, height used, items left over)."""
    free = [(0, 0, width, height)]
    placed = {}
    left = []
    bottom = 0
    for name, w, h in sorted(items, key=lambda i: (-max(i[1], i[2]), -i[1] * i[2], i[0])):
        spot = _place(free, w, h)
        if spot is None:
            left.append((name, w, h))
            continue
        placed[name] = (spot[0], spot[1])
        bottom = max(bottom, spot[1] + h)
        free = _split(free, spot)
    return placed, bottom, left


def _round_up(value):
    return -(-value // STEP) * STEP


def pack(items):
    """Pages of [(width, height), {name: (x, y)}]: each page as small in area as its frames allow."""
    pages = []
    while items:
        best = None
        for width in WIDTHS:
            placed, bottom, left = pack_into(items, width, LIMIT)
            if not placed:
                continue
            size = (width, _round_up(bottom))
            # Fewest frames left over first, then the smallest area, then the squarer sheet.
            score = (len(left), size[0] * size[1], abs(size[0] - size[1]))
            if best is None or score < best[0]:
                best = (score, size, placed, left)
        if best is None:
            raise ValueError("frames larger than a 2048 x 2048 sheet: " + ", ".join(i[0] for i in items))
        _, size, placed, left = best
        pages.append((size, placed))
        items = left
    return pages
