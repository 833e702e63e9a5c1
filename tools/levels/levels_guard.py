#!/usr/bin/env python3
"""Fails when a quick sweep on held-out seeds (a few a level, JSON lines of pomelix-autoplay) falls clearly
outside the difficulty curve for the greedy or the casual player, timed levels at the fast and at the slow
think time: margins of four to five standard errors, so sampling alone never trips it; and when more levels
than a level at the floor would explain are won once or never.

    python3 tools/levels/levels_guard.py DIR

DIR holds PLAYER-THINK.jsonl for PLAYER greedy and casual, THINK fast (every level) and slow (timed levels).
"""

import json
import math
import pathlib
import sys

import difficulty_curve as curve
import generate_levels as gen
import mechanics

WINDOW = 10  # levels pooled for the curve test
# Levels a player may win once or never in a dozen or more games: a level at the floor does so about half
# the time for casual (10%) and one time in sixteen for greedy (25%), so more than these means levels under it.
LOST_LEVELS = {"greedy": 3, "casual": 10}


def read_games(path):
    games = {}
    for line in path.read_text().splitlines():
        game = json.loads(line)
        games.setdefault(game["level"], []).append(game)
    return games


def pooled(games, span, planned):
    """The share won over `span` and its margin against the planned share."""
    count = sum(len(games[n]) for n in span)
    rate = sum(g["result"] == "win" for n in span for g in games[n]) / count
    return rate, 4.5 * math.sqrt(planned * (1 - planned) / count) + 0.08  # the tuner's tolerance besides


def main():
    folder = pathlib.Path(sys.argv[1])
    data, tiles = gen.build_levels()
    firsts = set(mechanics.first_appearances(data, tiles).values())
    faults, total = [], 0
    for player in curve.PLAYERS:
        fast = read_games(folder / f"{player}-fast.jsonl")
        slow = read_games(folder / f"{player}-slow.jsonl")
        for think, games in (("fast", fast), ("slow", {**fast, **slow})):
            total += sum(len(played) for n, played in games.items() if think == "fast" or n in slow)
            for n, played in sorted(games.items()):
                for game in played:
                    if game["result"] not in ("win", "loss"):
                        faults.append(f"{player} {think}, level {n} seed {game['seed']}: {game['result']} "
                                      f"({game.get('stall', '')}), replay {game.get('replay', '')}")
            windows = [[n for n in range(first, first + WINDOW) if n in games]
                       for first in range(1, curve.LEVELS + 1, WINDOW)]
            if think == "slow":
                windows = [sorted(slow)]  # the timed levels together: the moves levels do not change
            lost = [n for n, played in sorted(games.items())
                    if n > 1 and sum(g["result"] == "win" for g in played) <= 1 and len(played) >= 12]
            if len(lost) > LOST_LEVELS[player]:
                faults.append(f"{player} {think}: {len(lost)} levels won once or never, at most "
                              f"{LOST_LEVELS[player]} (levels {', '.join(map(str, lost))})")
            for span in filter(None, windows):
                planned = sum(curve.target(n, player, n in firsts) for n in span) / len(span) / 100
                rate, margin = pooled(games, span, planned)
                name = f"levels {span[0]}-{span[-1]}" if think == "fast" else "the timed levels"
                if abs(rate - planned) > margin:
                    faults.append(f"{player} {think}, {name}: won {100 * rate:.0f}%, planned {100 * planned:.0f}% "
                                  f"(margin {100 * margin:.0f} points)")
        for n in range(2, curve.FIRST_BLOCK + 1):
            won = sum(g["result"] == "win" for g in fast.get(n, []))
            if player == "greedy" and n in fast and won * 4 <= len(fast[n]):  # planned 97%: a quarter is far below
                faults.append(f"greedy, level {n}: won {won} of {len(fast[n])}, planned {curve.target(n):.0f}%")
    for fault in faults:
        print(fault)
    print(f"levels guard: {total} games, {len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
