# The contact sheet of one set: every sheet page as the game loads it, then every picture file, over a
# checkerboard so that clear pixels and frame borders show.
import cairo
from PIL import Image

from art import canvas

WIDTH = 2048
GAP = 24


def _load(path):
    if path.suffix == ".jpg":
        Image.open(path).convert("RGBA").save("/dev/shm/contact.png")
        path = "/dev/shm/contact.png"
    return cairo.ImageSurface.create_from_png(str(path))


def _checker(ctx, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_source_rgb(0.55, 0.55, 0.58)
    ctx.paint()
    ctx.set_source_rgb(0.68, 0.68, 0.7)
    for cy in range(int(y), int(y + h), 16):
        for cx in range(int(x) + (cy // 16 % 2) * 16, int(x + w), 32):
            ctx.rectangle(cx, cy, 16, 16)
    ctx.fill()
    ctx.restore()


def write(path, folder, pictures):
    pages = sorted(folder.glob("*.plist"))
    surfaces = [(p.with_suffix(".png").name, _load(p.with_suffix(".png"))) for p in pages if p.with_suffix(".png").exists()]
    files = sorted(p.name for p in pictures if p.file)
    surfaces += [(name, _load(folder / name)) for name in files]
    # Rows of pictures side by side, each row as tall as its tallest.
    rows, row, x = [], [], 0
    for name, surf in surfaces:
        if row and x + surf.get_width() > WIDTH:
            rows.append(row)
            row, x = [], 0
        row.append((name, surf))
        x += surf.get_width() + GAP
    rows.append(row)
    height = sum(max(s.get_height() for _, s in r) + GAP * 2 for r in rows)
    out = canvas.surface(WIDTH, height)
    ctx = canvas.context(out)
    ctx.set_source_rgb(0.2, 0.2, 0.22)
    ctx.paint()
    y = 0
    for r in rows:
        x = 0
        for name, surf in r:
            _checker(ctx, x, y + GAP, surf.get_width(), surf.get_height())
            ctx.set_source_surface(surf, x, y + GAP)
            ctx.paint()
            canvas.set_font(ctx, 14, bold=False)
            ctx.move_to(x + 2, y + GAP - 6)
            ctx.set_source_rgb(1, 1, 1)
            ctx.show_text(f"{name} {surf.get_width()}x{surf.get_height()}")
            x += surf.get_width() + GAP
        y += max(s.get_height() for _, s in r) + GAP * 2
    out.write_to_png(str(path))
