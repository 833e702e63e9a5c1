"""The difficulty curve: each player's planned win rate for each level, and the rules every player's sweep
keeps; shared by the tuner, the report and the CI guard."""

import statistics

from generate_levels import LEVELS

FIRST_BLOCK = 20    # levels 2 to 20 teach: nearly always won
PEAK_EVERY = 10     # every tenth level from 30 on is a planned peak
PEAK_DEPTH = 15     # points below the slope
RECOVERY = 4        # the level after a peak, points above it
FIRST_BONUS = 10    # a mechanic's first level, points above the slope: above the recovery too
BLOCK = 20          # levels averaged for the block means
PLAYERS = ("greedy", "casual")
# Per player: the early plateau, the slope from level 21 to level 180, the floor no level goes under.
PLANS = {"greedy": {"early": 97, "start": 95, "end": 57, "floor": 25},
         "casual": {"early": 95, "start": 90, "end": 33, "floor": 10}}
MAX_FALL = 35       # points from one level to the next, for every player
NAIVE_FLOOR = 40    # the naive player's least win rate on levels 2 to 20


def is_peak(level):
    return level >= 30 and level % PEAK_EVERY == 0


def target(level, player="greedy", first=False):
    """Planned win rate in percent; `first` for the level where a mechanic first appears."""
    plan = PLANS[player]
    if level <= FIRST_BLOCK:
        return plan["early"]
    slope = plan["start"] - (plan["start"] - plan["end"]) * (level - FIRST_BLOCK - 1) / (LEVELS - FIRST_BLOCK - 1)
    if is_peak(level):
        return slope - PEAK_DEPTH
    if level % PEAK_EVERY == 1 or first:
        return min(plan["early"], slope + (FIRST_BONUS if first else RECOVERY))
    return slope


def block_means(rates):
    return [statistics.mean(rates[n] for n in range(b, b + BLOCK)) for b in range(1, LEVELS + 1, BLOCK)]


def rule_faults(player, rates):
    """The curve's rules for one player's win rates (level -> percent): the floor, the largest fall from one
    level to the next, block means that fall steadily, peaks under both neighbours. Rule -> levels breaking it."""
    floor = PLANS[player]["floor"]
    blocks = block_means(rates)
    return {
        f"every level won at least {floor}%": [n for n in range(2, LEVELS + 1) if rates[n] < floor],
        f"no fall of more than {MAX_FALL} points to the next level":
            [n for n in range(2, LEVELS + 1) if rates[n - 1] - rates[n] > MAX_FALL],
        f"block means of {BLOCK} levels fall from block to block":
            [1 + BLOCK * (k + 1) for k in range(len(blocks) - 1) if blocks[k + 1] >= blocks[k]],
        "planned peaks under both neighbours":
            [n for n in range(30, LEVELS + 1, PEAK_EVERY)
             if rates[n] >= rates[n - 1] or (n < LEVELS and rates[n] >= rates[n + 1])],
    }


def describe():
    g, c = PLANS["greedy"], PLANS["casual"]
    return (f"Levels 1 to {FIRST_BLOCK}: greedy {g['early']}%, casual {c['early']}% (level 1 is the tutorial). From "
            f"level {FIRST_BLOCK + 1} the planned win rate falls evenly to level {LEVELS}: greedy from {g['start']}% to "
            f"{g['end']}%, casual from {c['start']}% to {c['end']}%. Every level divisible by {PEAK_EVERY} from 30 on "
            f"is a planned peak {PEAK_DEPTH} points below that slope for both, the level after it recovers to "
            f"{RECOVERY} points above it, and the level where a mechanic first appears is planned {FIRST_BONUS} "
            f"points above it.")
