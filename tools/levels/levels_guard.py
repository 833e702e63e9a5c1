#!/usr/bin/env python3
"""Fails when a quick greedy sweep (a few seeds a level, JSON lines of pomelix-autoplay) falls clearly
outside the difficulty curve: margins of four to five standard errors, so sampling alone never trips it.

    python3 tools/levels/levels_guard.py GAMES.jsonl
"""

import json
import math
import pathlib
import sys

import difficulty_curve as curve

WINDOW = 10  # levels pooled for the curve test


def main():
    games = {}
    for line in pathlib.Path(sys.argv[1]).read_text().splitlines():
        game = json.loads(line)
        games.setdefault(game["level"], []).append(game)
    faults = []
    for n, played in sorted(games.items()):
        for game in played:
            if game["result"] not in ("win", "loss"):
                faults.append(f"level {n} seed {game['seed']}: {game['result']} ({game.get('stall', '')}), "
                              f"replay {game.get('replay', '')}")
    won = {n: sum(g["result"] == "win" for g in played) for n, played in games.items()}
    for n in range(2, curve.FIRST_BLOCK + 1):
        if n in games and won[n] * 4 <= len(games[n]):  # planned 97%: a quarter is far below 90%
            faults.append(f"level {n}: won {won[n]} of {len(games[n])}, planned {curve.target(n):.0f}%")
    for first in range(1, curve.LEVELS + 1, WINDOW):
        span = [n for n in range(first, first + WINDOW) if n in games]
        if not span:
            continue
        count = sum(len(games[n]) for n in span)
        rate = sum(won[n] for n in span) / count
        planned = sum(curve.target(n) for n in span) / len(span) / 100
        margin = 4.5 * math.sqrt(planned * (1 - planned) / count) + 0.08  # the tuner's tolerance besides
        if abs(rate - planned) > margin:
            faults.append(f"levels {span[0]}-{span[-1]}: won {100 * rate:.0f}%, planned {100 * planned:.0f}% "
                          f"(margin {100 * margin:.0f} points)")
    for fault in faults:
        print(fault)
    total = sum(len(p) for p in games.values())
    print(f"levels guard: {total} games, {len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
