#!/usr/bin/env python3
"""Fits each level's limit (and, at the limit's ends, its goal counts) to the difficulty curve, then its
star scale to the scores of the wins, by playing trial tables with pomelix-autoplay; writes level_tuning.py.

    python3 tools/levels/tune_levels.py [--rounds 6] [--seeds 30] [--levels 2-180] [--autoplay PATH]

Trial tables reach the player through --tables, so nothing is rebuilt between rounds. Regenerate the
tables and the report afterwards (make levels-report).
"""

import argparse
import json
import pathlib
import pprint
import subprocess
import sys
import tempfile

import difficulty_curve
import generate_levels as gen

HERE = pathlib.Path(__file__).resolve().parent
TUNING_FILE = HERE / "level_tuning.py"
TOLERANCE = 7         # points of win rate left alone
THREE_STAR_SHARE = 0.45  # of the greedy wins, planned; at most 0.6 is the rule
MOVE_RANGE, TIME_RANGE = (9, 59), (60, 180)


def parse_levels(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def entries():
    data, tiles = gen.build_levels()
    return data, tiles


def play(autoplay, levels, seeds, strategy, data, tiles, jobs):
    with tempfile.TemporaryDirectory() as folder:
        tables = pathlib.Path(folder) / "tables.sim"
        tables.write_text("".join(f"leveldata {n} {data[n - 1]}\nlayout {n} {tiles[n - 1]}\n" for n in levels))
        out = pathlib.Path(folder) / "games.jsonl"
        subprocess.run([autoplay, "--levels", ",".join(map(str, levels)), "--seeds", f"1-{seeds}", "--strategy",
                        strategy, "--jobs", str(jobs), "--tables", str(tables), "--out", str(out), "--quiet",
                        "--replays", folder], check=True, stdout=subprocess.DEVNULL)
        games = [json.loads(line) for line in out.read_text().splitlines()]
    results = {}
    for game in games:
        results.setdefault(game["level"], []).append(game)
    return results


def win_rate(games):
    return 100 * sum(g["result"] == "win" for g in games) / len(games)


def limit_of(entry):
    return int(entry.split("^")[1].split("#")[0])


def has_counted_goal(entry):
    goals = entry.split("|")[1].split("@")[0].split(",")
    return any(int(goal.split(":")[0]) not in (18, 19, 20) for goal in goals)


def adjust(n, entry, rate, want, tuning):
    """One step of the limit toward the curve; the goal counts move once the limit is at an end."""
    limit = limit_of(entry)
    low, high = TIME_RANGE if limit > 59 else MOVE_RANGE
    gap = want - rate
    step = round(gap / 100 * 0.4 * limit)
    if step == 0:
        step = 1 if gap > 0 else -1
    step = max(-max(2, limit // 4), min(max(2, limit // 4), step))
    new = max(low, min(high, limit + step))
    entry_tuning = tuning.setdefault(n, {})
    if new == limit and has_counted_goal(entry):
        entry_tuning["goals"] = round(entry_tuning.get("goals", 1.0) * (0.85 if gap > 0 else 1.15), 3)
    entry_tuning["limit"] = new


def star_scale(games):
    """The scale at which the planned share of the wins scores above 90 percent of it."""
    scores = sorted(g["score"] for g in games if g["result"] == "win")
    if not scores:
        return None
    above = scores[int(len(scores) * (1 - THREE_STAR_SHARE))] if len(scores) > 1 else scores[0]
    return max(1000, gen.round_to(above / 0.9 + 25, 50))


def write_tuning(tuning):
    body = pprint.pformat({n: tuning[n] for n in sorted(tuning)}, width=116, sort_dicts=True)
    TUNING_FILE.write_text('"""Measured tuning of each level, written by tune_levels.py: the limit, a factor on counted '
                           'goals, the star scale."""\n\nTUNING = ' + body + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--seeds", type=int, default=30)
    parser.add_argument("--levels", default="2-180")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--stars-only", action="store_true")
    parser.add_argument("--autoplay", default=str(gen.ROOT / "build" / "tools" / "autoplay" / "pomelix-autoplay"))
    args = parser.parse_args()
    levels = [n for n in parse_levels(args.levels) if n not in gen.FIXED_ENTRIES]
    tuning = {n: dict(v) for n, v in gen.TUNING.items()}
    for round_number in range(0 if args.stars_only else args.rounds):
        gen.TUNING.clear()
        gen.TUNING.update(tuning)
        data, tiles = entries()
        greedy = play(args.autoplay, levels, args.seeds, "greedy", data, tiles, args.jobs)
        early = [n for n in levels if n <= difficulty_curve.FIRST_BLOCK]
        naive = play(args.autoplay, early, args.seeds, "naive", data, tiles, args.jobs) if early else {}
        moved = 0
        for n in levels:
            rate = win_rate(greedy[n])
            want = difficulty_curve.target(n)
            if n in naive and win_rate(naive[n]) < difficulty_curve.NAIVE_FLOOR + 5:
                want, rate = 100, 0  # more room for the naive player
            early_miss = n <= difficulty_curve.FIRST_BLOCK and rate < want - 3
            if early_miss or (n > difficulty_curve.FIRST_BLOCK and abs(rate - want) > TOLERANCE):
                adjust(n, data[n - 1], rate, want, tuning)
                moved += 1
        print(f"round {round_number + 1}: {moved} levels moved", file=sys.stderr)
        write_tuning(tuning)
        if not moved:
            break
    gen.TUNING.clear()
    gen.TUNING.update(tuning)
    data, tiles = entries()
    greedy = play(args.autoplay, levels, args.seeds, "greedy", data, tiles, args.jobs)
    for n in levels:
        if scale := star_scale(greedy[n]):
            tuning.setdefault(n, {})["scale"] = scale
    write_tuning(tuning)


if __name__ == "__main__":
    main()
