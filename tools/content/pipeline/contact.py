# The contact sheet: every drawn picture at its own size with its name, on a neutral grey.
import cairo

from art import canvas

COLUMN = 150
LIMIT = 140  # pictures larger than this are shown scaled down to fit their cell


def write(path, pictures, rendered):
    cols = 12
    rows = (len(pictures) + cols - 1) // cols
    cell_h = LIMIT + 24
    surf = canvas.surface(cols * COLUMN, rows * cell_h)
    ctx = canvas.context(surf)
    ctx.set_source_rgb(0.55, 0.55, 0.58)
    ctx.paint()
    for i, p in enumerate(sorted(pictures, key=lambda p: ((p.sheet or "~file"), p.name))):
        x, y = (i % cols) * COLUMN, (i // cols) * cell_h
        scale = min(1.0, LIMIT / p.width, LIMIT / p.height)
        ctx.save()
        ctx.translate(x + (COLUMN - p.width * scale) / 2, y + 4 + (LIMIT - p.height * scale) / 2)
        ctx.scale(scale, scale)
        ctx.set_source_surface(rendered[p.name], 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()
        canvas.set_font(ctx, 10, bold=False)
        label = f"{p.name} [{p.sheet or 'file'}]"
        e = ctx.text_extents(label)
        ctx.move_to(x + (COLUMN - e.width) / 2, y + cell_h - 8)
        ctx.set_source_rgb(1, 1, 1)
        ctx.show_text(label)
    surf.write_to_png(str(path))
