# Mock-ups of the main screens, composed from the real content files with the game's placement rules.
import random

from . import nodes
from .stage import Node, Stage, canvas_for, find, from_node_file

W, H = 480, 800
CELL = 60
FRAME_SCALE = 0.48

# The board-frame rules: (cell in?, cells that must be out, cells that must be in, picture, dx, dy, rotation, z),
# offsets in cell units plus the half-unit nudges the game uses.
FRAME_RULES = [
    (True, ["D"], [], "b2.png", (0, -0.5, 0, -0.5), 0, 2),
    (True, ["U"], [], "b2.png", (0, 0.5, 0, 0.5), 180, 2),
    (True, ["L"], [], "b2.png", (-0.5, 0, -0.5, 0), 90, 2),
    (True, ["R"], [], "b2.png", (0.5, 0, 0.5, 0), -90, 2),
    (True, ["UL", "L", "U"], [], "b1.png", (-0.5, 0.5, 0.5, -0.5), 180, 5),
    (True, ["UR", "U", "R"], [], "b1.png", (0.5, 0.5, -0.5, -0.5), -90, 5),
    (True, ["DR", "R", "D"], [], "b1.png", (0.5, -0.5, -0.5, 0.5), 0, 5),
    (True, ["D", "L", "DL"], [], "b1.png", (-0.5, -0.5, 0.5, 0.5), 90, 5),
    (False, [], ["L", "UL", "U"], "b3.png", (-0.5, 0.5, 0.5, 1.5), 180, 3),
    (False, [], ["U", "UR", "R"], "b3.png", (0.5, 0.5, -0.5, 1.5), -90, 3),
    (False, [], ["R", "DR", "D"], "b3.png", (0.5, -0.5, -0.5, -1.5), 0, 3),
    (False, [], ["D", "L", "DL"], "b3.png", (-0.5, -0.5, 0.5, -1.5), 90, 3),
    (False, ["UL"], ["L", "U"], "b2x.png", (-0.5, 0.5, 0, 0), 0, 6),
    (False, ["UR"], ["U", "R"], "b2x.png", (0.5, 0.5, 0, 0), 90, 6),
]
NEIGHBOURS = {"L": (-1, 0), "R": (1, 0), "U": (0, 1), "D": (0, -1), "UL": (-1, 1), "UR": (1, 1), "DL": (-1, -1), "DR": (1, -1)}


def board_origin(cells):
    """The game's centring of the used cells on a 480 x 800 screen."""
    xs = [x for x, _ in cells]
    ys = [y for _, y in cells]
    ox = int((CELL * 0.5 + (W - CELL * 9)) * 0.5)
    oy = int((CELL * 0.5 + (H - CELL * 9)) * 0.5)
    return int(ox + (9 - max(xs) - min(xs)) * CELL * 0.5 - CELL * 0.25), int(oy + (9 - max(ys) - min(ys)) * CELL * 0.5 - CELL * 0.25)


def add_frame(layer, cells, origin):
    inside = lambda c, r: (c, r) in cells
    for col in range(9):
        for row in range(9):
            x, y = col * CELL + origin[0], row * CELL + origin[1]
            for cell_in, outs, ins, picture, (cx, cy, px, py), rotation, z in FRAME_RULES:
                if inside(col, row) != cell_in:
                    continue
                if any(inside(col + NEIGHBOURS[n][0], row + NEIGHBOURS[n][1]) for n in outs):
                    continue
                if not all(inside(col + NEIGHBOURS[n][0], row + NEIGHBOURS[n][1]) for n in ins):
                    continue
                layer.add(Node(picture, x + cx * CELL + px, y + cy * CELL + py, scale=FRAME_SCALE, rotation=rotation, z=z))


# The link line's turn and shift by the step from the previous piece (column, row difference).
LINE_STEPS = {(0, 1): (0, 0, -0.5), (0, -1): (0, 0, 0.5), (1, 0): (90, -0.5, 0), (-1, 0): (90, 0.5, 0),
              (1, -1): (-45, -0.5, 0.5), (-1, -1): (45, 0.5, 0.5), (-1, 1): (135, 0.5, -0.5), (1, 1): (-135, -0.5, -0.5)}
AWARDS = {7: ("san1", 20), 10: ("jiatongse.png", 17)}


def board_scene(stage, cells, blocks=None, boosters=None, kinds=(1, 2, 3, 4, 6), goals=((1, 30), (18, 12)), seed=4, link=()):
    """Background, top bar with its HUD and goal counters, and a board at rest or with a link being drawn."""
    rng = random.Random(seed)
    link_kind = kinds[0]
    blocks, boosters = blocks or {}, boosters or {}
    root = Node(size=(W, H), anchor=(0, 0))
    root.add(Node("gamebk.jpg", W / 2, H / 2))
    bar_w, bar_h = stage.size("spding.png")
    bar = root.add(Node("spding.png", W / 2, H - bar_h / 2 + 5, z=6))
    bar.add(Node("spdingcao.png", bar_w / 2, bar_h - stage.size("spdingcao.png")[1] / 2))
    bar.add(Node("spmove.png", bar_w / 2 - 135, 63))
    bar.add(Node(digits=("scorenumber.png", 18, 26, "1285"), x=bar_w / 2 + 160, y=60))
    bar.add(Node(digits=("movenumber.png", 23, 35, "18"), x=bar_w / 2 - 135, y=38))
    bar.add(Node("sptarget.png", bar_w / 2, 69))
    pw = stage.size("jindubk.png")[0]
    x0 = bar_w - pw - 17
    bar.add(Node("jindubk.png", x0, 24, anchor=(0, 0.5)))
    bar.add(Node("processbk.png", x0, 24, anchor=(0, 0.5), z=2, clip_x=0.42))
    bar.add(Node("jindushang.png", x0, 24, anchor=(0, 0.5), z=5))
    for i, f in enumerate((0.3, 0.6, 0.9)):
        bar.add(Node("prcessstarhui.png", x0 + f * pw - (1.5 if i == 0 else 2.5), 24, z=6))
    bar.add(Node("prcessstar.png", x0 + 0.3 * pw - 1.5, 24, z=6))
    bw = stage.size("btpause1.png")[0]
    bar.add(Node("btpause1.png", bw / 2 + 10, bar_h - 60))
    for i, (kind, count) in enumerate(goals):
        counter = bar.add(Node(x=36 * i + (480 - 36 * len(goals)) // 2 + 15, y=38, anchor=(0, 0)))
        icon = {18: "land1.png", 17: "djmao.png", 19: "icemubiao.png", 20: "djnikuan.png"}.get(kind, f"fruit{kind}.png")
        scale, k = {17: (0.65, 8), 18: (0.5, 14), 19: (0.5, 14), 20: (0.48, 15)}.get(kind, (0.65, 12))
        counter.add(Node(icon, scale=scale))
        counter.add(Node(digits=("targetnumber.png", 13, 19, str(count)), x=0, y=k - stage.size(icon)[1] / 2, scale=0.8))
    layer = root.add(Node(anchor=(0, 0), z=5))
    origin = board_origin(cells)
    for col, row in sorted(cells):
        x, y = origin[0] + col * CELL, origin[1] + row * CELL
        layer.add(Node("gezibk.png", x, y, scale=0.5, z=11))
        layer.add(Node("di1.png" if (col + row) % 2 == 0 else "di2.png", x, y, z=12))
        block = blocks.get((col, row))
        if block and block.startswith("land"):
            layer.add(Node(block, x, y, z=12))
        kind = link_kind if (col, row) in link else rng.choice([k for k in kinds if not link or k != link_kind])
        piece = "djnikuan.png" if block == "mud" else ("color.png" if boosters.get((col, row)) == "colour" else f"fruit{kind}.png")
        if (col, row) in link:
            piece = f"sel{kind:02d}.png"
        elif link and block != "mud":
            layer.add(Node("zylayer.png", x, y, z=16))
        p = layer.add(Node(piece, x, y, z=20 if (col, row) in link else 15))
        booster = boosters.get((col, row))
        if booster in ("row", "column"):
            p.add(Node(f"hengxiao{kind}.png", 30, 30, z=1, rotation=90 if booster == "column" else 0, scale=(1.0, 0.8) if booster == "row" else (0.8, 1.0)))
        elif booster == "area":
            p.add(Node(f"djzhouwei{kind}.png", 30, 30, z=1))
        if block and block.startswith("ice"):
            layer.add(Node(block, x, y, z=16))
    add_frame(layer, cells, origin)
    for i, (col, row) in enumerate(link):
        x, y = origin[0] + col * CELL, origin[1] + row * CELL
        if i > 0:
            pc, pr = link[i - 1]
            rotation, dx, dy = LINE_STEPS[(pc - col, pr - row)]
            px, py = origin[0] + pc * CELL, origin[1] + pr * CELL
            layer.add(Node("lianxian001.png", px + dx * CELL, py + dy * CELL, rotation=rotation, z=18))
        award = AWARDS.get(i + 1)
        if award:
            layer.add(Node(f"fruit{link_kind}_san1.png" if award[0] == "san1" else award[0], x, y, z=award[1]))
    return root


def full_board():
    return {(c, r) for c in range(8) for r in range(9)}


def odd_board():
    """A shape with notches, a hole, a lone diagonal and placeholder gaps: every frame rule fires."""
    cells = full_board() - {(0, 8), (1, 8), (0, 7), (7, 8), (3, 4), (4, 4), (4, 5), (1, 0), (0, 1), (6, 2), (7, 1)}
    return cells


def render(stage, root, path, size=(W, H)):
    surf, ctx = canvas_for(*size)
    root.draw(stage, ctx)
    surf.write_to_png(str(path))


def with_dialog(stage, base, tree, at, setup=None):
    base.add(Node("dlgbk.png", W / 2, H / 2, z=9))
    dialog = base.add(from_node_file(tree, (0, 0)))
    dialog.x, dialog.y, dialog.z = at[0], at[1], 100
    if setup:
        setup(dialog)
    return base


def centre_level_caption(stage, dialog):
    word, label = find(dialog, "pauselevel_2"), find(dialog, "lbLev")
    label.digits = label.digits[:3] + ("12",)
    w1, w2 = stage.size(word.picture)[0], label.content_size(stage)[0]
    half = int(w1 + 8 + w2) // 2
    word.x, label.x = -half + w1 / 2 + 2, -half + w1 + 8 + 2 + w2 / 2


def show(dialog, *names, text=None):
    for name in names:
        find(dialog, name).visible = True
    if text:
        label = find(dialog, "lbScore")
        label.digits = label.digits[:3] + (text,)


def countdown(dialog):
    """The offer's own bar over the hidden one of the node file, 3 to the left, part run down."""
    bar = find(dialog, "progress")
    bar.visible = False
    dialog.add(Node("video_jindu2.png", bar.x - 3, bar.y, z=100, clip_x=0.7))


def hide(dialog, *names):
    for name in names:
        find(dialog, name).visible = False


def menu(stage, height):
    root = from_node_file(nodes.MENU, (W, height), own_size=(W, height))
    girl = find(root, "spGirl")
    girl.add(Node("eyes1.png", 210, 224, z=1))
    find(root, "btMore").visible = True
    return root


def level_select(stage):
    root = Node(size=(W, H), anchor=(0, 0))
    root.add(Node("levelbk.jpg", W / 2, H / 2))
    root.add(Node("level.png", W / 2, H + 15, anchor=(0.5, 1)))
    spacing = stage.size("dothui.png")[0] + 2
    start = (W - 11 * spacing) / 2 + 10
    for i in range(11):
        root.add(Node("dothui.png", start + spacing * i, H - 620))
    root.add(Node("dotcai.png", start, H - 620))
    x0 = int((W - 420) / 2 + 50)
    stars = [3, 3, 2, 3, 1, 2, 0]
    for r in range(4):
        for c in range(4):
            n = r * 4 + c + 1
            s = stars[n - 1] if n <= len(stars) else None
            cell = root.add(Node("suo.png" if s is None else f"xing{s}.png", x0 + 105 * c, H - 110 * r - 180))
            if s is not None:
                cell.add(Node(digits=("levnumber.png", 26, 39, str(n)), x=47, y=32, anchor=(0.5, 0)))
    return root


def loading(stage):
    root = Node(size=(W, H), anchor=(0, 0))
    root.add(Node("menubackground.jpg", W / 2, H / 2))
    caption = root.add(Node("loading.png", W / 2 - 25, H / 2 + 30))
    x, half = caption.x, stage.size("loading.png")[0] / 2
    for _ in range(4):
        x += half + 10
        root.add(Node("dian.png", x, caption.y))
        half = stage.size("dian.png")[0] / 2
    root.add(Node("jdt1.png", W / 2 + 2, H / 2 - 66))
    root.add(Node("jdt2.png", W / 2, H / 2 - 60, z=2, clip_x=0.64))
    root.add(Node("jdtshang.png", W / 2 + 2, H / 2 - 62, z=3))
    return root


def goals_intro(stage, goals=((1, 30), (3, 25), (18, 12))):
    """The goals panel as it rests mid-screen during the level intro."""
    root = board_scene(stage, full_board(), goals=goals)
    root.add(Node("dlgbk.png", W / 2, H / 2, z=9))
    panel = root.add(Node("sptargekuang.png", W / 2, H / 2, z=10))
    pw, ph = stage.size("sptargekuang.png")
    panel.add(Node("spinfocount.png", 150, ph - 98))
    for i, (kind, count) in enumerate(goals):
        counter = panel.add(Node(x=90 * i + (480 - 90 * len(goals)) // 2 - 60, y=ph / 2 - 38, anchor=(0, 0)))
        icon = "land1.png" if kind == 18 else f"fruit{kind}.png"
        counter.add(Node(icon, scale=0.5 if kind == 18 else 0.6))
        counter.add(Node(digits=("targemubianscore.png", 17, 23, f":{count}"), x=stage.size(icon)[0] / 2 + 10, y=0, scale=0.8))
    return root


def tutorial(stage):
    """Level 1's first hint: dimmed board, the three hint pieces lit, banner and hand on the first cell."""
    cells = {(x, y) for x in range(2, 7) for y in range(2, 7)}
    root = board_scene(stage, cells, goals=((1, 10),))
    origin = board_origin(cells)
    hint = [(3, 3), (4, 3), (5, 3)]
    layer = next(n for n in root.children if n.z == 5)
    for node in layer.children:
        if node.z == 15:
            lit = any(abs(node.x - (origin[0] + cx * CELL)) < 1 and abs(node.y - (origin[1] + (8 - cy) * CELL)) < 1 for cx, cy in hint)
            node.opacity = 1.0 if lit else 130 / 255
            node.z = 20 if lit else 15
    bh = stage.size("sphelpinfo1.png")[1]
    root.add(Node("sphelpinfo1.png", W / 2, H - bh / 2 - 100, z=11))
    cx, cy = hint[0]
    layer.add(Node("hand1.png", origin[0] + cx * CELL - 16, origin[1] + (8 - cy) * CELL + CELL / 2 - 20, anchor=(0, 1), z=21))
    return root


def write_all(rendered, out):
    stage = Stage(rendered)
    blocks = {(2, 2): "land1.png", (3, 2): "land2.png", (4, 2): "land2.png", (5, 6): "ice1.png", (6, 6): "ice2.png", (1, 5): "mud", (2, 7): "ice1.png"}
    boosters = {(5, 3): "row", (2, 4): "column", (6, 1): "area", (4, 7): "colour"}
    render(stage, board_scene(stage, full_board(), blocks, boosters), out / "mockup_board.png")
    render(stage, board_scene(stage, odd_board()), out / "mockup_frame_test.png")
    link = [(1, 1), (2, 1), (3, 2), (3, 3), (2, 4), (2, 5), (3, 6), (4, 6), (5, 5), (6, 5), (6, 4)]
    render(stage, board_scene(stage, full_board(), link=link), out / "mockup_linking.png")
    render(stage, goals_intro(stage), out / "mockup_goals_intro.png")
    render(stage, tutorial(stage), out / "mockup_tutorial.png")
    render(stage, menu(stage, H), out / "mockup_menu.png")
    render(stage, menu(stage, 1040), out / "mockup_menu_tall.png", (W, 1040))
    render(stage, level_select(stage), out / "mockup_levels.png")
    render(stage, loading(stage), out / "mockup_loading.png")
    dialogs = [
        ("pause", nodes.NODE_FILES["pauseNode.csb"], 40, lambda d: centre_level_caption(stage, d)),
        ("pause_ad", nodes.NODE_FILES["pauseNodeAd.csb"], 40, lambda d: centre_level_caption(stage, d)),
        ("win", nodes.NODE_FILES["winNode.csb"], 23, lambda d: (hide(d, "star3"), show(d, text="3460"))),
        ("win_ad", nodes.NODE_FILES["winNodeAd.csb"], 23, lambda d: show(d, text="5125")),
        ("gameover", nodes.NODE_FILES["gameOverNode.csb"], 23, lambda d: show(d, text="980")),
        ("video", nodes.NODE_FILES["videoNode.csb"], 23, lambda d: (show(d, "spmovesicon", "spmoves"), countdown(d))),
    ]
    for name, tree, lift, setup in dialogs:
        base = board_scene(stage, full_board())
        render(stage, with_dialog(stage, base, tree, (W / 2, H / 2 + lift), setup), out / f"mockup_{name}.png")
