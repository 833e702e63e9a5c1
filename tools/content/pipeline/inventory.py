# Every picture the pipeline draws, plus the names other engineers supply (sounds, the level-1 map).
from art import board, boosters, dialogs, digits, effects, frame_pieces, hud, mascot, menu_art, particle, pieces, scenery

SHEETS = ("menu", "dlg", "ui", "effect", "sprite")
MAP = "level/Lev001.tmx"
SOUNDS = [f"sound/select{i:02d}.ogg" for i in range(1, 15)] + [
    "sound/bingclear.ogg",
    "sound/bomb.mp3",
    "sound/createdj.mp3",
    "sound/dialogin.ogg",
    "sound/dialogout.ogg",
    "sound/effect-button.ogg",
    "sound/flylizi.ogg",
    "sound/fruitclear.ogg",
    "sound/gameover.mp3",
    "sound/keycreate.ogg",
    "sound/keydesory.ogg",
    "sound/mainmusic.mp3",
    "sound/mubanclear.ogg",
    "sound/mutongclear.ogg",
    "sound/props1music.ogg",
    "sound/props3music.ogg",
    "sound/timejishi.ogg",
    "sound/timeover3.mp3",
    "sound/win.mp3",
]
MODULES = (pieces, boosters, board, frame_pieces, effects, digits, hud, scenery, mascot, menu_art, dialogs, particle)


def pictures():
    out = [p for m in MODULES for p in m.pictures()]
    names = [p.name for p in out]
    doubled = sorted({n for n in names if names.count(n) > 1})
    if doubled:
        raise ValueError("pictures drawn twice: " + ", ".join(doubled))
    return out
