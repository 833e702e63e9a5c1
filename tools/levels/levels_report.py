#!/usr/bin/env python3
"""Writes content/levels-report.md and content/levels-report.png from two sweeps of pomelix-autoplay (the
greedy and the naive player, JSON lines), measured against the difficulty curve.

    python3 tools/levels/levels_report.py GREEDY.jsonl NAIVE.jsonl

`make levels-report` runs the sweeps (50 seeds a level) and then this.
"""

import json
import pathlib
import statistics
import sys

import difficulty_curve as curve
import generate_levels as gen

REPORT = gen.ROOT / "content" / "levels-report.md"
PLOT = gen.ROOT / "content" / "levels-report.png"
BLOCK = 20
GOAL_NAMES = {0: "score", 17: "collectibles", 18: "land", 19: "ice", 20: "mud"}


def read_games(path):
    games = {}
    for line in pathlib.Path(path).read_text().splitlines():
        game = json.loads(line)
        games.setdefault(game["level"], []).append(game)
    return games


def wins(games):
    return [g for g in games if g["result"] == "win"]


def win_rate(games):
    return 100 * len(wins(games)) / len(games) if games else 0


def mean_stars(games):
    won = wins(games)
    return sum(g["stars"] for g in won) / len(won) if won else 0


def three_star_share(games):
    won = wins(games)
    return 100 * sum(g["stars"] == 3 for g in won) / len(won) if won else 0


def median_left(games):
    shares = [g["left"] / g["limit"] for g in wins(games) if g["limit"]]
    return 100 * statistics.median(shares) if shares else 0


def entry_fields(entry):
    limit = int(entry.split("^")[1].split("#")[0])
    kinds = int(entry.split("#")[1].split("|")[0])
    goals = []
    for goal in entry.split("|")[1].split("@")[0].split(","):
        kind, count = (int(part) for part in goal.split(":"))
        name = GOAL_NAMES.get(kind, f"fruit {kind}")
        goals.append(f"{name} {count}" if kind not in (18, 19, 20) else name)
    return ("time" if limit > 59 else "moves"), limit, kinds, ", ".join(goals)


def findings(greedy, naive):
    """The rules of the curve, each with the levels that break it."""
    rates = {n: win_rate(greedy[n]) for n in greedy}
    rules = []
    low = [n for n, r in rates.items() if r < 30]
    rules.append(("every level won by the greedy player at least 30% of the time", low))
    early = [n for n in range(2, 21) if rates[n] < 90 or win_rate(naive[n]) < 40]
    rules.append(("levels 2 to 20: greedy at least 90%, naive at least 40%", early))
    cliffs = [n for n in range(2, curve.LEVELS + 1) if rates[n - 1] - rates[n] > 40]
    rules.append(("no fall of more than 40 points from one level to the next", cliffs))
    blocks = block_means(rates)
    slope = [] if blocks[0] >= 95 and 45 <= blocks[-1] <= 70 else ["blocks"]
    rules.append(("block means: the first at least 95%, the last between 45% and 70%", slope))
    all_greedy = [g for n in greedy for g in greedy[n]]
    all_naive = [g for n in naive for g in naive[n]]
    stars = [] if three_star_share(all_greedy) <= 60 and three_star_share(all_naive) < 30 else ["stars"]
    rules.append(("at most 60% of greedy wins and less than 30% of naive wins get 3 stars", stars))
    return rules


def block_means(rates):
    return [statistics.mean(rates[n] for n in range(b, b + BLOCK)) for b in range(1, curve.LEVELS + 1, BLOCK)]


def plot(greedy, naive):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    levels = list(range(1, curve.LEVELS + 1))
    target = [curve.target(n) for n in levels]
    figure, axes = plt.subplots(figsize=(14, 5), dpi=100)
    axes.fill_between(levels, [max(30, t - 10) for t in target], [min(100, t + 10) for t in target],
                      color="#f4d58d", alpha=0.6, label="target band (curve ± 10)")
    axes.plot(levels, target, color="#b8860b", linewidth=1, label="curve")
    axes.plot(levels, [win_rate(greedy[n]) for n in levels], color="#1f6fb2", linewidth=1.4, marker=".",
              label="greedy")
    axes.plot(levels, [win_rate(naive[n]) for n in levels], color="#c0392b", linewidth=1, marker=".", alpha=0.8,
              label="naive")
    axes.axhline(30, color="grey", linestyle=":", linewidth=1)
    axes.set_xlim(1, curve.LEVELS)
    axes.set_ylim(0, 102)
    axes.set_xlabel("level")
    axes.set_ylabel("win %")
    axes.set_title("Win rate per level, 50 seeds a level; timed levels at 2 s a move")
    axes.legend(loc="lower left", ncol=4)
    axes.grid(alpha=0.3)
    figure.tight_layout()
    figure.savefig(PLOT)


def report(greedy, naive):
    data, _ = gen.build_levels()
    rates = {n: win_rate(greedy[n]) for n in greedy}
    lines = ["# Level report", "",
             "Written by `make levels-report` (tools/levels/levels_report.py) from two sweeps of "
             "`pomelix-autoplay` over every level with seeds 1 to 50: the greedy player (the longest link, ties "
             "toward open goals) and the naive player (random links of three or more). Timed levels are played at "
             "2 s a move.", "", "## The curve", "", curve.describe(), "", "![win rate per level](levels-report.png)",
             "", "## Block means (greedy win %)", "", "| levels | curve | greedy | naive |", "|---|---|---|---|"]
    for b, mean in zip(range(1, curve.LEVELS + 1, BLOCK), block_means(rates)):
        span = range(b, b + BLOCK)
        lines.append(f"| {b}-{b + BLOCK - 1} | {statistics.mean(curve.target(n) for n in span):.1f} | {mean:.1f} | "
                     f"{statistics.mean(win_rate(naive[n]) for n in span):.1f} |")
    all_greedy = [g for n in greedy for g in greedy[n]]
    all_naive = [g for n in naive for g in naive[n]]
    lines += ["", f"Wins with 3 stars: greedy {three_star_share(all_greedy):.1f}%, naive "
              f"{three_star_share(all_naive):.1f}%.", "", "## Rules", ""]
    for rule, broken in findings(greedy, naive):
        lines.append(f"- {rule}: " + ("kept" if not broken else "broken by " + ", ".join(map(str, broken))))
    outside = [n for n in sorted(gen.FIXED_ENTRIES) if n > 1 and abs(rates[n] - curve.target(n)) > 10]
    lines += ["", "Entries kept verbatim (levels " + ", ".join(map(str, sorted(gen.FIXED_ENTRIES))) + "): " +
              ("all within 10 points of the curve." if not outside else
               "outside the curve by more than 10 points: " + ", ".join(
                   f"{n} ({rates[n]:.0f}% against {curve.target(n):.0f}%)" for n in outside) + "; left as they are."),
              "", "## Levels", "",
              "| level | mode | limit | kinds | goals | curve % | greedy % | naive % | greedy stars | naive stars "
              "| left at a win % |", "|---|---|---|---|---|---|---|---|---|---|---|"]
    for n in range(1, curve.LEVELS + 1):
        mode, limit, kinds, goals = entry_fields(data[n - 1])
        lines.append(f"| {n} | {mode} | {limit} | {kinds} | {goals} | {curve.target(n):.0f} | {rates[n]:.0f} | "
                     f"{win_rate(naive[n]):.0f} | {mean_stars(greedy[n]):.2f} | {mean_stars(naive[n]):.2f} | "
                     f"{median_left(greedy[n]):.0f} |")
    REPORT.write_text("\n".join(lines) + "\n")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    greedy, naive = read_games(sys.argv[1]), read_games(sys.argv[2])
    report(greedy, naive)
    plot(greedy, naive)


if __name__ == "__main__":
    main()
