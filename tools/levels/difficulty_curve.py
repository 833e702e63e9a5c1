"""The difficulty curve: the greedy player's planned win rate for each level, shared by the tuner, the
report and the CI guard."""

LEVELS = 180
FIRST_BLOCK = 20    # levels 2 to 20 teach: nearly always won
PEAK_EVERY = 10     # every tenth level from 30 on is a planned peak
PEAK_DEPTH = 15     # points below the slope
RECOVERY = 4        # the level after a peak, points above it
START, END = 95, 57  # the slope from level 21 to level 180
NAIVE_FLOOR = 40    # the naive player's least win rate on levels 2 to 20


def target(level):
    """Planned greedy win rate in percent."""
    if level <= FIRST_BLOCK:
        return 97
    slope = START - (START - END) * (level - FIRST_BLOCK - 1) / (LEVELS - FIRST_BLOCK - 1)
    if level % PEAK_EVERY == 0:
        return slope - PEAK_DEPTH
    if level % PEAK_EVERY == 1:
        return min(97, slope + RECOVERY)
    return slope


def describe():
    return (f"Levels 1 to {FIRST_BLOCK}: {target(2):.0f}% (level 1 is the tutorial). From level {FIRST_BLOCK + 1} "
            f"the greedy win rate falls evenly from {START}% to {END}% at level {LEVELS}; every level divisible by "
            f"{PEAK_EVERY} from 30 on is a planned peak {PEAK_DEPTH} points below that slope, and the level after it "
            f"recovers to {RECOVERY} points above it.")
