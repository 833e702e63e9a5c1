"""What each level brings (timed play, collectibles, five and six kinds, the kinds of obstacle), where each
first appears, and the rules a first appearance keeps; shared by the tuner, the report and the CI guard."""

import generate_levels as gen

ORDER = ["timed play", "collectibles", "five kinds", "six kinds", "ice", "two-hit ice", "mud", "ice over land",
         "obstacles that are not goals"]
REUSE_WITHIN = 10  # levels after a first appearance in which the mechanic comes back
NOISE = 5  # points a neighbour may win more by before a first appearance counts as harder (50 seeds a level)
ICE_OVER_LAND = {gen.CODE[name] for name in ("Land1Ice1", "Land2Ice1", "Land1Ice2", "Land2Ice2")}
TWO_HIT_ICE = {gen.CODE[name] for name in ("Ice2", "Land1Ice2", "Land2Ice2")}
LAND = {gen.CODE[name] for name in ("Land1", "Land2")} | ICE_OVER_LAND


def mechanics_of(entry, layout):
    limit = int(entry.split("^")[1].split("#")[0])
    kinds = int(entry.split("#")[1].split("|")[0])
    goals = {t for t, _ in gen.entry_goals(entry)}
    codes = {int(cell.split("|")[2]) for cell in layout.split("^")}
    found = set()
    if limit > 59:
        found.add("timed play")
    if gen.COLLECT in goals:
        found.add("collectibles")
    if kinds >= 5:
        found.add("five kinds" if kinds == 5 else "six kinds")
    if codes & gen.ICE_CODES:
        found.add("ice")
    if codes & TWO_HIT_ICE:
        found.add("two-hit ice")
    if gen.MUD in codes:
        found.add("mud")
    if codes & ICE_OVER_LAND:
        found.add("ice over land")
    if ((codes & gen.ICE_CODES and gen.ICE not in goals) or (gen.MUD in codes and gen.MUD_GOAL not in goals)
            or (codes & LAND and gen.LAND not in goals)):
        found.add("obstacles that are not goals")
    return found


def per_level(data, tiles):
    """Level number -> its mechanics (level 1 plays its map, which has none of them)."""
    return {n: mechanics_of(data[n - 1], tiles[n - 1]) if n > 1 else set() for n in range(1, len(data) + 1)}


def first_appearances(data, tiles):
    """Mechanic -> the first level that has it."""
    levels = per_level(data, tiles)
    return {m: min(n for n, found in levels.items() if m in found) for m in ORDER
            if any(m in found for found in levels.values())}


def onboarding_faults(first, levels, rates_by_player, is_peak):
    """A first appearance on a peak, harder than a neighbour for some player, or not used again soon."""
    faults = {}
    for mechanic, n in first.items():
        problems = []
        if is_peak(n):
            problems.append("on a planned peak")
        for player, rates in rates_by_player.items():
            harder = [m for m in (n - 1, n + 1) if m in rates and m > 1 and rates[m] > rates[n] + NOISE]
            if harder:
                problems.append(f"{player} wins it {rates[n]:.0f}%, less than level " +
                                " and ".join(f"{m} ({rates[m]:.0f}%)" for m in harder))
        if not any(mechanic in levels.get(m, ()) for m in range(n + 1, n + 1 + REUSE_WITHIN)):
            problems.append(f"not used again within {REUSE_WITHIN} levels")
        faults[mechanic] = problems
    return faults
