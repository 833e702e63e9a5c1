#!/usr/bin/env python3
"""Fits each level's limit (and, at the limit's ends, its goal counts or obstacle hits) to the difficulty
curve of the greedy and the casual player together, timed levels at the fast and the slow think time, then
its star scale to the scores of the wins, by playing trial tables with pomelix-autoplay; writes
level_tuning.py. It plays only the tuning seeds: the report and the CI guard play seeds it never sees.

    python3 tools/levels/tune_levels.py [--rounds 8] [--seeds 1-50] [--levels 2-180] [--autoplay PATH]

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

import difficulty_curve as curve
import generate_levels as gen
import mechanics

HERE = pathlib.Path(__file__).resolve().parent
TUNING_FILE = HERE / "level_tuning.py"
TOLERANCE = 5         # points of the two players' mean gap left alone
MARGIN_FALL = 25      # a fall between neighbours that the tuner already treats as too steep
SPREAD = 15           # points off the curve, one player each way, that call for fewer kinds
THREE_STAR_SHARE = 0.45  # of the greedy wins, planned
MAX_SCALE = 6200      # the shipped tables' range, kept while stars still separate the players
SEPARATION = 0.25     # mean stars of greedy wins over casual wins that still tells the players apart
MOVE_RANGE, TIME_RANGE = (9, 59), (60, 180)
TUNING_SEEDS = "1-50"


def parse_levels(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def play(autoplay, levels, seeds, strategy, think, data, tiles, jobs):
    """Level -> its games."""
    if not levels:
        return {}
    with tempfile.TemporaryDirectory() as folder:
        tables = pathlib.Path(folder) / "tables.sim"
        tables.write_text("".join(f"leveldata {n} {data[n - 1]}\nlayout {n} {tiles[n - 1]}\n" for n in levels))
        out = pathlib.Path(folder) / "games.jsonl"
        subprocess.run([autoplay, "--levels", ",".join(map(str, levels)), "--seeds", seeds, "--strategy",
                        strategy, "--think", think, "--jobs", str(jobs), "--tables", str(tables), "--out", str(out),
                        "--quiet", "--replays", folder], check=True, stdout=subprocess.DEVNULL)
        games = [json.loads(line) for line in out.read_text().splitlines()]
    results = {}
    for game in games:
        results.setdefault(game["level"], []).append(game)
    return results


def win_rate(games):
    return 100 * sum(g["result"] == "win" for g in games) / len(games)


def panel(args, levels, data, tiles):
    """Player -> level -> win rate; a timed level's rate is the mean of the fast and the slow think time.
    Also the greedy and casual games at the fast think time, for the star scales."""
    timed = [n for n in levels if gen.limit_of(data[n - 1]) > 59]
    rates, games = {}, {}
    for player in curve.PLAYERS:
        fast = play(args.autoplay, levels, args.seeds, player, "fast", data, tiles, args.jobs)
        slow = play(args.autoplay, timed, args.seeds, player, "slow", data, tiles, args.jobs)
        rates[player] = {n: (win_rate(fast[n]) + win_rate(slow[n])) / 2 if n in slow else win_rate(fast[n])
                         for n in levels}
        games[player] = fast
    return rates, games


def aim(n, player, first, rates):
    """The planned rate, raised after a fixed entry that plays easier than the curve so that the step down
    from it stays well inside the largest fall."""
    planned = curve.target(n, player, first)
    if n - 1 in gen.FIXED_ENTRIES and n - 1 in rates:
        planned = max(planned, rates[n - 1] - (curve.MAX_FALL - 10))
    return planned


def has_counted_goal(entry):
    return any(t not in (gen.LAND, gen.ICE, gen.MUD_GOAL) for t, _ in gen.entry_goals(entry))


def entry_kinds(entry):
    """Names of the obstacle goals of an entry."""
    return {{gen.LAND: "land", gen.ICE: "ice", gen.MUD_GOAL: "mud"}.get(t) for t, _ in gen.entry_goals(entry)}


def adjust(n, entry, gap, tuning):
    """One step of the limit toward the curve; at the limit's ends the goal counts move, or the obstacles'
    hits where every goal is an obstacle, and then their number."""
    limit = gen.limit_of(entry)
    low, high = TIME_RANGE if limit > 59 else MOVE_RANGE
    step = round(gap / 100 * 0.4 * limit)
    if step == 0:
        step = 1 if gap > 0 else -1
    most = max(2, limit // 2 if abs(gap) > 30 else limit // 4)  # far off the curve: bigger steps
    step = max(-most, min(most, step))
    new = max(low, min(high, limit + step))
    entry_tuning = tuning.setdefault(n, {})
    obstacles = entry_kinds(entry) - {None}
    if new == limit and has_counted_goal(entry) and gap > 0 and obstacles and entry_tuning.get("goals", 1) < 0.5:
        entry_tuning["one_hit"] = True  # the counts are down to little: the obstacles beside them are the wall
        entry_tuning.pop("two_hit", None)
    elif new == limit and has_counted_goal(entry):
        entry_tuning["goals"] = round(entry_tuning.get("goals", 1.0) * (0.85 if gap > 0 else 1.15), 3)
    elif new == limit and gap > 0:
        entry_tuning["one_hit"] = True
        entry_tuning.pop("two_hit", None)
    elif new == limit and not entry_tuning.get("two_hit") and "mud" not in entry_kinds(entry):
        entry_tuning["two_hit"] = True
        entry_tuning.pop("one_hit", None)
    elif new == limit:
        entry_tuning["dense"] = entry_tuning.get("dense", 0) + 1
    entry_tuning["limit"] = new


def stars_at(score, scale):
    percent = 100 * score / scale
    return 3 if percent > 90 else 2 if percent > 60 else 1


def star_scale(greedy, casual):
    """The scale at which the planned share of greedy wins scores three stars; above the shipped range only
    where, at its top, the stars no longer tell a greedy win from a casual one. None without wins."""
    scores = sorted(g["score"] for g in greedy if g["result"] == "win")
    if not scores:
        return None
    above = scores[int(len(scores) * (1 - THREE_STAR_SHARE))] if len(scores) > 1 else scores[0]
    fitted = max(1000, gen.round_to(above / 0.9 + 25, 50))
    casual_scores = [g["score"] for g in casual if g["result"] == "win"]
    if fitted <= MAX_SCALE or not casual_scores:
        return min(fitted, MAX_SCALE)
    greedy_stars = sum(stars_at(s, MAX_SCALE) for s in scores) / len(scores)
    casual_stars = sum(stars_at(s, MAX_SCALE) for s in casual_scores) / len(casual_scores)
    return MAX_SCALE if greedy_stars - casual_stars >= SEPARATION else fitted


def write_tuning(tuning):
    body = pprint.pformat({n: tuning[n] for n in sorted(tuning)}, width=116, sort_dicts=True)
    TUNING_FILE.write_text('"""Measured tuning of each level, written by tune_levels.py: the limit, a factor on counted '
                           'goals, obstacle hits, the star scale."""\n\nTUNING = ' + body + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=8)
    parser.add_argument("--seeds", default=TUNING_SEEDS)
    parser.add_argument("--levels", default="2-180")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--stars-only", action="store_true")
    parser.add_argument("--autoplay", default=str(gen.ROOT / "build" / "tools" / "autoplay" / "pomelix-autoplay"))
    args = parser.parse_args()
    levels = [n for n in parse_levels(args.levels) if n not in gen.FIXED_ENTRIES]
    played = sorted(set(levels) | {n for n in gen.FIXED_ENTRIES if n > 1 and n + 1 in levels})
    tuning = {n: dict(v) for n, v in gen.TUNING.items()}
    for round_number in range(0 if args.stars_only else args.rounds):
        gen.TUNING.clear()
        gen.TUNING.update(tuning)
        data, tiles = gen.build_levels()
        firsts = set(mechanics.first_appearances(data, tiles).values())
        rates, _ = panel(args, played, data, tiles)
        early = [n for n in levels if n <= curve.FIRST_BLOCK]
        naive = play(args.autoplay, early, args.seeds, "naive", "fast", data, tiles, args.jobs)
        moved = 0
        for n in levels:
            gaps = [aim(n, p, n in firsts, rates[p]) - rates[p][n] for p in curve.PLAYERS]
            gap = sum(gaps) / len(gaps)
            if gaps[0] < -SPREAD and gaps[1] > SPREAD and n not in firsts and has_counted_goal(data[n - 1]):
                # Too easy for greedy and too hard for casual: the limit cannot serve both, more pieces of
                # each kind narrow the gap between them.
                fewer = tuning.setdefault(n, {}).get("fewer_kinds", 0)
                if int(data[n - 1].split("#")[1].split("|")[0]) > 3 and fewer < 2:
                    tuning[n]["fewer_kinds"] = fewer + 1
            step_down = [(p, rates[p][n] - rates[p][n + 1]) for p in curve.PLAYERS if n + 1 in rates[p]]
            if any(fall > MARGIN_FALL and rates[p][n] > aim(n, p, n in firsts, rates[p]) + 10 for p, fall in step_down):
                gap = min(gap, -(TOLERANCE + 1))  # too easy before a step down that is too steep
            if curve.is_peak(n) and any(rates[p][n] > min(rates[p][m] for m in (n - 1, n + 1) if m in rates[p]) - 8
                                        for p in curve.PLAYERS):
                gap = min(gap, -(TOLERANCE + 1))  # a peak must stand out for both players
            fall = max((rates[p][n - 1] - rates[p][n] for p in curve.PLAYERS if n - 1 in rates[p]), default=0)
            if fall > MARGIN_FALL:
                gap = max(gap, TOLERANCE + 1)  # the step down from the level before comes first
            under = [p for p in curve.PLAYERS if rates[p][n] < curve.PLANS[p]["floor"] + 5]
            if n <= curve.FIRST_BLOCK:
                easier = max(gaps) > 3 or (n in naive and win_rate(naive[n]) < curve.NAIVE_FLOOR + 5)
                gap = max(max(gaps), 10) if easier else 0
            elif under:
                gap = max(gap, TOLERANCE + 1)
            if abs(gap) > TOLERANCE:
                adjust(n, data[n - 1], gap, tuning)
                moved += 1
        print(f"round {round_number + 1}: {moved} levels moved", file=sys.stderr)
        write_tuning(tuning)
        if not moved:
            break
    gen.TUNING.clear()
    gen.TUNING.update(tuning)
    data, tiles = gen.build_levels()
    _, games = panel(args, levels, data, tiles)
    for n in levels:
        kept = tuning.get(n, {}).get("scale", 0)
        if n <= curve.FIRST_BLOCK and 1000 <= kept <= MAX_SCALE + 1:
            continue  # the first levels' scales stand while in range: tests pin those boards' states
        if scale := star_scale(games["greedy"][n], games["casual"][n]):
            tuning.setdefault(n, {})["scale"] = scale
    write_tuning(tuning)


if __name__ == "__main__":
    main()
