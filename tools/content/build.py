# Regenerates every picture, sheet, node file, particle file and the manifest under content/, then the previews.
import argparse
import pathlib
import sys

import cairo

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from art import canvas, particle  # noqa: E402
from pipeline import inventory, manifest, nodes, output, packer, plists  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]


def compose_sheet(name, frames, rendered):
    size, spots = packer.pack([(p.name, p.width, p.height) for p in frames])
    sheet = canvas.surface(*size)
    ctx = cairo.Context(sheet)
    ctx.set_operator(cairo.OPERATOR_SOURCE)
    rects = {}
    for p in frames:
        x, y = spots[p.name]
        ctx.set_source_surface(rendered[p.name], x, y)
        ctx.rectangle(x, y, p.width, p.height)
        ctx.fill()
        rects[p.name] = (x, y, p.width, p.height)
    sheet.flush()
    return sheet, size, rects


def build(content, out):
    pictures = inventory.pictures()
    rendered = {p.name: p.render() for p in pictures}
    frames = {}
    for p in pictures:
        if p.file:
            output.save(rendered[p.name], content / p.name)
    sizes = {}
    for sheet_name in inventory.SHEETS:
        members = [p for p in pictures if p.sheet == sheet_name]
        sheet, size, rects = compose_sheet(sheet_name, members, rendered)
        output.save(sheet, content / f"{sheet_name}.png")
        plists.write(content / f"{sheet_name}.plist", plists.sheet_plist(f"{sheet_name}.png", size, rects))
        frames.update({n: sheet_name for n in rects})
        sizes[sheet_name] = size
    for name, tree in nodes.NODE_FILES.items():
        missing = sorted(i for i in nodes.images(tree) if i not in frames and not (content / i).exists())
        if missing:
            raise ValueError(f"{name} names pictures nobody draws: {', '.join(missing)}")
        (content / name).write_text(nodes.to_xml(tree))
    plists.write(content / "flylizi.plist", particle.DESCRIPTION)
    manifest.write(content / "manifest", pictures)
    report = manifest.memory_report(content, sizes, pictures)
    if out:
        from pipeline import contact, mockups

        out.mkdir(exist_ok=True)
        contact.write(out / "contact_sheet.png", pictures, rendered)
        mockups.write_all(content, out)
    return report


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=pathlib.Path, default=ROOT / "content")
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "out", help="where the contact sheet and mock-ups go")
    parser.add_argument("--no-previews", action="store_true")
    args = parser.parse_args()
    args.content.mkdir(exist_ok=True)
    print(build(args.content, None if args.no_previews else args.out))


if __name__ == "__main__":
    main()
