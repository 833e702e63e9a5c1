#!/usr/bin/env python3
"""Writes content/levels-report.md and content/levels-report.png from sweeps of pomelix-autoplay (JSON
lines), measured against the difficulty curve: every player on the held-out seeds, the tuned players on the
tuning seeds too, timed levels at the fast and the slow think time.

    python3 tools/levels/levels_report.py DIR

DIR holds SEEDS-PLAYER-THINK.jsonl for SEEDS heldout and tuning, PLAYER greedy, casual and naive (naive on
the held-out seeds only) and THINK fast (every level) and slow (the timed levels). `make levels-report`
runs the sweeps and then this.
"""

import json
import pathlib
import statistics
import sys

import difficulty_curve as curve
import generate_levels as gen
import mechanics
import tune_levels

REPORT = gen.ROOT / "content" / "levels-report.md"
PLOT = gen.ROOT / "content" / "levels-report.png"
GOAL_NAMES = {0: "score", 17: "collectibles", 18: "land", 19: "ice", 20: "mud"}
SEED_SETS = {"heldout": "held-out seeds", "tuning": "tuning seeds"}
THINKS = ("fast", "slow")
PLAYERS = curve.PLAYERS + ("naive",)


def read_games(path):
    games = {}
    if path.exists():
        for line in path.read_text().splitlines():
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


class Sweeps:
    """Win rates by seed set, player and think time; a timed level's rate at "slow" comes from the slow
    sweep, every other level's from the fast one (think time only runs on a clock)."""

    def __init__(self, folder):
        self.games = {(s, p, t): read_games(pathlib.Path(folder) / f"{s}-{p}-{t}.jsonl")
                      for s in SEED_SETS for p in PLAYERS for t in THINKS}

    def has(self, seeds, player):
        return bool(self.games[(seeds, player, "fast")])

    def level_games(self, seeds, player, think, n):
        slow = self.games[(seeds, player, "slow")]
        return slow[n] if think == "slow" and n in slow else self.games[(seeds, player, "fast")].get(n, [])

    def rates(self, seeds, player, think="fast"):
        return {n: win_rate(self.level_games(seeds, player, think, n)) for n in range(1, curve.LEVELS + 1)}

    def seed_count(self, seeds, player):
        return len(self.games[(seeds, player, "fast")].get(2, []))


def entry_fields(entry):
    limit = gen.limit_of(entry)
    kinds = int(entry.split("#")[1].split("|")[0])
    goals = [f"{GOAL_NAMES.get(t, f'fruit {t}')} {c}" if t not in (18, 19, 20) else GOAL_NAMES[t]
             for t, c in gen.entry_goals(entry)]
    return ("time" if limit > 59 else "moves"), limit, kinds, ", ".join(goals)


def largest_falls(rates, count=5):
    falls = sorted(((rates[n - 1] - rates[n], n) for n in range(2, curve.LEVELS + 1)), reverse=True)[:count]
    return ", ".join(f"{n - 1} to {n} ({rates[n - 1]:.0f}% to {rates[n]:.0f}%)" for _, n in falls)


def distance(rates, player, firsts):
    return statistics.mean(abs(rates[n] - curve.target(n, player, n in firsts)) for n in range(2, curve.LEVELS + 1))


def plot(sweeps, firsts):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    levels = list(range(1, curve.LEVELS + 1))
    colours = {"greedy": "#1f6fb2", "casual": "#d35400", "naive": "#7f8c8d"}
    figure, axes = plt.subplots(2, 1, figsize=(18, 9), dpi=100, sharex=True, gridspec_kw={"height_ratios": [3, 1]})
    top, bottom = axes
    for player in curve.PLAYERS:
        target = [curve.target(n, player, n in firsts) for n in levels]
        top.plot(levels, target, color=colours[player], linewidth=0.8, linestyle="--", alpha=0.7,
                 label=f"{player} curve")
        top.axhline(curve.PLANS[player]["floor"], color=colours[player], linestyle=":", linewidth=0.8)
    for player in PLAYERS:
        fast = sweeps.rates("heldout", player)
        top.plot(levels, [fast[n] for n in levels], color=colours[player], linewidth=1.3, marker=".",
                 label=f"{player}, held-out seeds")
        if player in curve.PLAYERS:
            slow = sweeps.rates("heldout", player, "slow")
            timed = [n for n in levels if sweeps.games[("heldout", player, "slow")].get(n)]
            top.scatter(timed, [slow[n] for n in timed], color=colours[player], marker="v", s=30, zorder=3,
                        label=f"{player}, timed at the slow think time")
            if sweeps.has("tuning", player):
                tuned = sweeps.rates("tuning", player)
                top.plot(levels, [tuned[n] for n in levels], color=colours[player], linewidth=0.6, alpha=0.35,
                         label=f"{player}, tuning seeds")
    for mechanic, n in firsts.items():
        top.axvline(n, color="#27ae60", linewidth=0.7, alpha=0.6)
        top.text(n + 0.4, 1.5, f"{mechanic} ({n})", rotation=90, fontsize=7, color="#1e8449", va="bottom")
    top.set_ylim(0, 102)
    top.set_ylabel("win %")
    top.set_title("Win rate per level: held-out seeds (bold), tuning seeds (faint); timed levels at the fast think "
                  "time on the lines, at the slow one as triangles; green lines mark first appearances")
    top.legend(loc="upper left", bbox_to_anchor=(1.005, 1), fontsize=8)
    top.grid(alpha=0.3)
    for player in curve.PLAYERS:
        rates = sweeps.rates("heldout", player)
        bottom.plot(levels[1:], [rates[n - 1] - rates[n] for n in levels[1:]], color=colours[player],
                    linewidth=1, label=f"{player}: fall from the level before")
    bottom.axhline(curve.MAX_FALL, color="black", linestyle=":", linewidth=1, label=f"{curve.MAX_FALL} points")
    bottom.set_xlim(1, curve.LEVELS)
    bottom.set_xlabel("level")
    bottom.set_ylabel("points")
    bottom.legend(loc="upper left", bbox_to_anchor=(1.005, 1), fontsize=8)
    bottom.grid(alpha=0.3)
    figure.tight_layout()
    figure.savefig(PLOT)


def variety_lines(data, tiles):
    lines = ["| levels | goal sets | boards (cell shapes) | obstacle kinds |", "|---|---|---|---|"]
    for b in range(1, curve.LEVELS + 1, curve.BLOCK):
        span = range(b, b + curve.BLOCK)
        goal_sets = {tuple(sorted(t for t, _ in gen.entry_goals(data[n - 1]))) for n in span}
        shapes = {frozenset((c.split("|")[0], c.split("|")[1]) for c in tiles[n - 1].split("^")) for n in span}
        found = set().union(*(mechanics.mechanics_of(data[n - 1], tiles[n - 1]) for n in span if n > 1))
        kinds = sorted(found & {"ice", "two-hit ice", "mud", "ice over land"})
        land = any(code in tiles[n - 1] for n in span for code in ("|3^", "|4^")) or any(
            t == gen.LAND for n in span for t, _ in gen.entry_goals(data[n - 1]))
        lines.append(f"| {b}-{b + curve.BLOCK - 1} | {len(goal_sets)} | {len(shapes)} | "
                     f"{', '.join((['land'] if land else []) + kinds)} |")
    pairs = {}
    for n in range(1, curve.LEVELS + 1):
        pairs.setdefault((tiles[n - 1], tuple(sorted(t for t, _ in gen.entry_goals(data[n - 1])))), []).append(n)
    same = [levels for levels in pairs.values() if len(levels) > 1]
    def types(n):
        return tuple(sorted(t for t, _ in gen.entry_goals(data[n - 1])))

    repeats = sum(types(n) == types(n + 10) for n in range(31, curve.LEVELS - 9))
    lines += ["", "Levels with the same board and goal types: " + ("none" if not same else
              "; ".join(", ".join(map(str, levels)) for levels in same)) + f". Level n and level n + 10 have the same goal types {repeats} times "
              f"of {curve.LEVELS - 40} over levels 31 to 180 (the order of themes is drawn anew for every ten levels)."]
    return lines


def report(sweeps, data, tiles):
    levels_mechanics = mechanics.per_level(data, tiles)
    first = mechanics.first_appearances(data, tiles)
    firsts = set(first.values())
    held = {p: sweeps.rates("heldout", p) for p in PLAYERS}
    slow = {p: sweeps.rates("heldout", p, "slow") for p in curve.PLAYERS}
    seeds = {s: sweeps.seed_count(s, "greedy") for s in SEED_SETS}
    lines = [
        "# Level report", "",
        "Written by `make levels-report` (tools/levels/levels-report.sh, tools/levels/levels_report.py). Three "
        "players of `pomelix-autoplay` play every level:", "",
        "- **greedy**: the longest link on the board, ties broken toward the open goals; the strongest of the three.",
        "- **casual**: a model of a person. It traces each group of like pieces the way a finger follows it (from a "
        "random piece, keeping to the group's edge, one step in four anywhere), two tries a group, so it finds long "
        "links but not always the longest; on 40% of its moves it takes the traced link that does most for the "
        "goals, otherwise one of the links at least 70% as long as the longest it traced, at random. It is "
        "plausible because people scan for big clusters rather than search every path, follow a cluster's outline "
        "with the finger, and look at the goal counters now and then rather than on every move; its links come out "
        "shorter than greedy's and its goal play weaker, and both show most on fruit-count goals.",
        "- **naive**: a random link of three or more; a floor for the first levels only.", "",
        "On timed levels the clock runs while a person thinks and drags. The think-time model charges each link the "
        "time to spot it plus the time to drag over each of its pieces: **fast** 1.0 s + 0.12 s a piece (a practised "
        "player: a glance, about eight pieces a second under the finger), **slow** 2.0 s + 0.2 s a piece (twice the "
        "looking, five pieces a second). A link of six pieces so costs 1.7 s or 3.2 s. Levels with moves do not "
        "depend on it.", "",
        f"The tuner (tools/levels/tune_levels.py) fitted the tables on the **tuning seeds** ({tune_levels.TUNING_SEEDS}, "
        f"{seeds['tuning']} a level here) to the mean of the greedy and casual gaps from the curve, each timed level to "
        "the mean of its fast and slow rates; a level that falls far below the level before, or below a player's "
        "floor, is eased first, and a level too easy for one player and too hard for the other gets fewer kinds. "
        "Timed levels from 29 on clear obstacles: counted fruit asks a slow player for twice the links a fast one "
        f"makes, obstacles depend less on the pace. Everything below is measured on the **held-out seeds** (9001 on, {seeds['heldout']} a "
        "level), which the tuner never played, unless a column says tuning seeds.", "",
        "## The curve", "", curve.describe(), "", "![win rate per level](levels-report.png)", "",
        "## Block means (win %)", "",
        "| levels | greedy curve | greedy | greedy, tuning seeds | casual curve | casual | casual, tuning seeds | "
        "naive |", "|---|---|---|---|---|---|---|---|"]
    tuned = {p: sweeps.rates("tuning", p) for p in curve.PLAYERS if sweeps.has("tuning", p)}
    blocks = {p: curve.block_means(held[p]) for p in PLAYERS}
    tuned_blocks = {p: curve.block_means(r) for p, r in tuned.items()}
    for k, b in enumerate(range(1, curve.LEVELS + 1, curve.BLOCK)):
        span = range(b, b + curve.BLOCK)
        cells = [f"{b}-{b + curve.BLOCK - 1}"]
        for p in curve.PLAYERS:
            cells += [f"{statistics.mean(curve.target(n, p, n in firsts) for n in span):.1f}", f"{blocks[p][k]:.1f}",
                      f"{tuned_blocks[p][k]:.1f}" if p in tuned_blocks else "-"]
        cells.append(f"{blocks['naive'][k]:.1f}")
        lines.append("| " + " | ".join(cells) + " |")
    lines += ["", "Mean distance from the curve over levels 2 to 180, in points: " + "; ".join(
        f"{p} {distance(held[p], p, firsts):.1f} on the held-out seeds" +
        (f", {distance(tuned[p], p, firsts):.1f} on the tuning seeds" if p in tuned else "") for p in curve.PLAYERS)
        + ".", ""]
    all_games = {p: [g for n in range(1, curve.LEVELS + 1) for g in sweeps.level_games("heldout", p, "fast", n)]
                 for p in PLAYERS}
    lines += ["Wins with 3 stars: " + ", ".join(f"{p} {three_star_share(all_games[p]):.1f}%" for p in PLAYERS) +
              "; mean stars of a win: " + ", ".join(f"{p} {mean_stars(all_games[p]):.2f}" for p in PLAYERS) + ".", "",
              "## Rules, held-out seeds", "",
              "Each rule for each player, with timed levels at the fast and at the slow think time (levels with moves "
              "are the same in both).", "", "| rule | player | fast | slow |", "|---|---|---|---|"]
    for p in curve.PLAYERS:
        at_fast, at_slow = curve.rule_faults(p, held[p]), curve.rule_faults(p, slow[p])
        for rule in at_fast:
            cells = ["kept" if not broken else "broken by " + ", ".join(map(str, broken))
                     for broken in (at_fast[rule], at_slow[rule])]
            lines.append(f"| {rule} | {p} | {cells[0]} | {cells[1]} |")
    early = [n for n in range(2, curve.FIRST_BLOCK + 1) if held["naive"][n] < curve.NAIVE_FLOOR]
    lines += ["", f"Naive player on levels 2 to {curve.FIRST_BLOCK}, at least {curve.NAIVE_FLOOR}%: " +
              ("kept." if not early else "below it on " + ", ".join(f"{n} ({held['naive'][n]:.0f}%)" for n in early)
               + "."), "", "Five largest falls from one level to the next (held-out seeds):", ""]
    for p in curve.PLAYERS:
        lines.append(f"- {p}: {largest_falls(held[p])}; timed levels at the slow think time: {largest_falls(slow[p])}")
    if tuned:
        lines += ["", "Levels that moved most from the tuning seeds to the held-out seeds (win %):", ""]
        for p in curve.PLAYERS:
            moved = sorted(range(2, curve.LEVELS + 1), key=lambda n: -abs(held[p][n] - tuned[p][n]))[:5]
            lines.append(f"- {p}: " + ", ".join(f"{n} ({tuned[p][n]:.0f}% to {held[p][n]:.0f}%)" for n in moved))
    lines += ["", "## Timed levels at both think times (held-out seeds)", "",
              "| level | seconds | goals | greedy fast | greedy slow | casual fast | casual slow | curve greedy / casual |",
              "|---|---|---|---|---|---|---|---|"]
    for n in range(1, curve.LEVELS + 1):
        mode, limit, _, goals = entry_fields(data[n - 1])
        if mode == "time":
            lines.append(f"| {n} | {limit} | {goals} | {held['greedy'][n]:.0f} | {slow['greedy'][n]:.0f} | "
                         f"{held['casual'][n]:.0f} | {slow['casual'][n]:.0f} | {curve.target(n, 'greedy', n in firsts):.0f}"
                         f" / {curve.target(n, 'casual', n in firsts):.0f} |")
    timed = [n for n in range(1, curve.LEVELS + 1) if gen.limit_of(data[n - 1]) > 59]
    lines += ["", "Mean over the timed levels: " + "; ".join(
        f"{p} {statistics.mean(held[p][n] for n in timed):.1f}% fast, {statistics.mean(slow[p][n] for n in timed):.1f}% slow"
        for p in curve.PLAYERS) + ".", "", "## First appearances", "",
        "Each mechanic's first level, what both players do there and on its neighbours (held-out seeds, timed levels "
        f"at the fast think time), and where it comes back. The rule: not a planned peak, no neighbour easier for "
        f"either player by more than {mechanics.NOISE} points (sampling noise), used again within "
        f"{mechanics.REUSE_WITHIN} levels.", "",
        "| mechanic | level | greedy before / at / after | casual before / at / after | used again | rule |",
        "|---|---|---|---|---|---|"]
    faults = mechanics.onboarding_faults(first, levels_mechanics, {p: held[p] for p in curve.PLAYERS}, curve.is_peak)
    for mechanic, n in first.items():
        again = [m for m in range(n + 1, curve.LEVELS + 1) if mechanic in levels_mechanics[m]][:3]
        trio = {p: " / ".join(f"{held[p][m]:.0f}" for m in (n - 1, n, n + 1)) for p in curve.PLAYERS}
        lines.append(f"| {mechanic} | {n} | {trio['greedy']} | {trio['casual']} | {', '.join(map(str, again))} | "
                     f"{'kept' if not faults[mechanic] else '; '.join(faults[mechanic])} |")
    lines += ["", "Levels 8, 9 and 10 keep the entries the design gives them (" + ", ".join(
        f'"{gen.FIXED_ENTRIES[n]}"' for n in (8, 9, 10)) + "); timed play comes first on level 3 and collectibles "
        "on level 6, five kinds on level 4, all on plain boards with room to spare, so that each of 8, 9 and 10 "
        "adds one thing at most.", "", "## Variety", ""] + variety_lines(data, tiles)
    exceptions = [(n, int(data[n - 1].split("@")[1])) for n in range(2, curve.LEVELS + 1)
                  if int(data[n - 1].split("@")[1]) > tune_levels.MAX_SCALE + 1]
    lines += ["", "## Star scales", "",
              f"Scales are fitted so that about {100 * tune_levels.THREE_STAR_SHARE:.0f}% of greedy wins score three "
              f"stars, and held to 1000 to {tune_levels.MAX_SCALE + 1} wherever, at {tune_levels.MAX_SCALE}, greedy "
              f"wins still average {tune_levels.SEPARATION} stars more than casual ones. "]
    if not exceptions:
        lines[-1] += "No level needs more."
    else:
        lines[-1] += "These levels need more, because at the top of the range both players' wins score three stars:"
        lines += ["", "| level | scale | greedy wins with 3 stars at 6200 | casual wins with 3 stars at 6200 | why |",
                  "|---|---|---|---|---|"]
        for n, scale in exceptions:
            shares = []
            for p in curve.PLAYERS:
                won = wins(sweeps.level_games("heldout", p, "fast", n))
                shares.append(100 * sum(tune_levels.stars_at(g["score"], tune_levels.MAX_SCALE) == 3 for g in won)
                              / len(won) if won else 0)
            medians = [statistics.median([g["score"] for g in wins(sweeps.level_games("heldout", p, "fast", n))] or [0])
                       for p in curve.PLAYERS]
            lines.append(f"| {n} | {scale} | {shares[0]:.0f}% | {shares[1]:.0f}% | wins score a median {medians[0]:.0f} "
                         f"(greedy) and {medians[1]:.0f} (casual): the goals clear so many pieces, and the moves or "
                         "seconds left pay out, that at 6200 nearly every win of either player has three stars |")
    lines += ["", "## Levels", "",
              "Held-out seeds; a timed level shows fast / slow.", "",
              "| level | mode | limit | kinds | goals | brings | curve greedy / casual | greedy % | casual % | naive % "
              "| greedy stars | casual stars | scale |", "|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for n in range(1, curve.LEVELS + 1):
        mode, limit, kinds, goals = entry_fields(data[n - 1])
        brings = ", ".join(m for m, level in first.items() if level == n)
        rate = {p: f"{held[p][n]:.0f}" + (f" / {slow[p][n]:.0f}" if mode == "time" else "") for p in curve.PLAYERS}
        peak = " (peak)" if curve.is_peak(n) else ""
        lines.append(f"| {n}{peak} | {mode} | {limit} | {kinds} | {goals} | {brings} | "
                     f"{curve.target(n, 'greedy', n in firsts):.0f} / {curve.target(n, 'casual', n in firsts):.0f} | "
                     f"{rate['greedy']} | {rate['casual']} | {held['naive'][n]:.0f} | "
                     f"{mean_stars(sweeps.level_games('heldout', 'greedy', 'fast', n)):.2f} | "
                     f"{mean_stars(sweeps.level_games('heldout', 'casual', 'fast', n)):.2f} | "
                     f"{data[n - 1].split('@')[1]} |")
    REPORT.write_text("\n".join(lines) + "\n")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sweeps = Sweeps(sys.argv[1])
    data, tiles = gen.build_levels()
    report(sweeps, data, tiles)
    plot(sweeps, mechanics.first_appearances(data, tiles))


if __name__ == "__main__":
    main()
