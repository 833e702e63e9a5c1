# Recipes for the one-shot effects: each returns a mono clip before levelling.
import numpy as np

from dsp import (adsr, bandpass, fm, glide, highpass, lowpass, midi_hz, modes, noise, place, samples,
                 sine_path, swept_bandpass, times)

# Timbres shared by several effects, as (ratio, amplitude, decay time) partials.
BELL = [(1, 1.0, 0.35), (2.76, 0.35, 0.12), (5.4, 0.15, 0.05), (8.93, 0.05, 0.02)]
MARIMBA = [(1, 1.0, 0.28), (3.93, 0.18, 0.05), (9.2, 0.05, 0.015)]
VIBES = [(1, 1.0, 0.9), (4.0, 0.12, 0.15), (10.0, 0.03, 0.03)]
WOOD = [(1, 1.0, 0.045), (2.22, 0.5, 0.025), (3.68, 0.28, 0.016), (5.1, 0.12, 0.01)]

PENTATONIC = [0, 2, 4, 7, 9]


def sequence(length, notes):
    """Mixes (start time, clip, gain) entries into a clip of the given length."""
    out = np.zeros(samples(length))
    for start, clip, gain in notes:
        place(out, samples(start), gain * clip)
    return out


def click(seconds, seed, low, tau):
    return highpass(noise(seconds, seed), low) * np.exp(-times(seconds) / tau)


def sparkles(length, seed, count, start, spread):
    """A few faint high glints scattered after start, for shine."""
    rng = np.random.default_rng(seed)
    glints = [(start + spread * rng.random(), modes(rng.uniform(3000, 6000), 0.12, [(1, 1.0, 0.03)]), 0.12)
              for _ in range(count)]
    return sequence(length, glints)


def button():
    pop = modes(glide(1150, 620, 0.08, 0.6), 0.08, [(1, 1.0, 0.018), (2, 0.15, 0.008)])
    return pop + 0.2 * click(0.08, 11, 3000, 0.003)


def select_note(step):
    """Step 0..13 climbs a major pentatonic from D4, so a growing link sounds like it rises."""
    note = 62 + 12 * (step // 5) + PENTATONIC[step % 5]
    f = midi_hz(note)
    t = times(0.3)
    # A quick upward settle at the onset gives the pluck its bubbly edge.
    path = f * (1 - 0.08 * np.exp(-t / 0.012))
    brightness = 1.0 - step / 20
    return modes(path, 0.3, [(1, 1.0, 0.12), (2, 0.3 * brightness, 0.05), (3, 0.1 * brightness, 0.025)])


def bubble(f_start, seconds, tau):
    return modes(glide(f_start, 2.2 * f_start, seconds, 0.7), seconds, [(1, 1.0, tau)], attack=0.001)


def fruit_clear():
    splash = lowpass(noise(0.22, 21), 3000) * np.exp(-times(0.22) / 0.03)
    return sequence(0.22, [(0, bubble(520, 0.1, 0.035), 1.0), (0.05, bubble(780, 0.08, 0.025), 0.6),
                           (0, splash, 0.12)])


def ice_crack():
    rng = np.random.default_rng(31)
    cracks = [(0.06 * rng.random(), click(0.02, 32 + i, 2500, 0.002), 0.6 * 0.8**i) for i in range(6)]
    glass = [(1, 1.0, 0.22), (1.51, 0.6, 0.16), (2.27, 0.45, 0.12), (2.93, 0.3, 0.09), (3.87, 0.2, 0.07)]
    shards = [(0, modes(1850, 0.45, glass), 0.5), (0.03, modes(2650, 0.4, glass), 0.3)]
    return sequence(0.45, cracks + shards)


def wood_knock():
    splinters = [(0.1 + 0.03 * i, modes(900 + 200 * i, 0.05, WOOD), 0.15) for i in range(3)]
    knocks = [(0, modes(420, 0.12, WOOD), 1.0), (0, lowpass(click(0.02, 41, 200, 0.004), 4000), 0.3),
              (0.07, modes(340, 0.12, WOOD), 0.6)]
    return sequence(0.3, knocks + splinters)


def tile_thump():
    body = modes(glide(260, 150, 0.25, 0.5), 0.25, [(1, 1.0, 0.05), (2, 0.2, 0.03)])
    crumble = bandpass(noise(0.25, 51), 300, 2000) * np.exp(-times(0.25) / 0.06)
    return body + 0.35 * crumble


def bomb():
    t = times(0.9)
    boom = modes(glide(140, 38, 0.9, 0.5), 0.9, [(1, 1.0, 0.25), (2, 0.3, 0.12)], attack=0.005)
    blast = lowpass(noise(0.9, 61), 900) * np.exp(-t / 0.15)
    rumble = lowpass(noise(0.9, 62), 400) * np.exp(-t / 0.4)
    return boom + 0.5 * blast + 0.3 * rumble


def beam():
    seconds = 0.45
    t = times(seconds)
    zap = sine_path(glide(400, 2400, seconds, 0.5)) * adsr(seconds, 0.01, 0.25, 0.6, 0.1)
    air = swept_bandpass(noise(seconds, 71), glide(800, 6000, seconds, 0.6), 2.0) * np.exp(-t / 0.15)
    return 0.7 * zap + 0.8 * air + sparkles(seconds, 72, 5, 0.12, 0.25)


def colour_shimmer():
    notes = [84 + 12 * (i // 5) + PENTATONIC[i % 5] for i in range(8)]
    bells = [(0.035 * i, fm(midi_hz(n), 0.6, 3.5, 1.5, 0.08, 0.25), 0.5) for i, n in enumerate(notes)]
    swell = sum(np.sin(2 * np.pi * midi_hz(n) * times(1.0)) for n in (72, 76, 79)) * adsr(1.0, 0.25, 0.6)
    return sequence(1.0, bells + [(0, swell, 0.15)])


def arpeggio(notes, spacing, timbre, seconds):
    return [(spacing * i, modes(midi_hz(n), seconds, timbre), 1.0) for i, n in enumerate(notes)]


def booster_create():
    return sequence(0.7, arpeggio([79, 84, 88, 91, 96], 0.055, BELL, 0.45)) + sparkles(0.7, 81, 6, 0.05, 0.4)


def fly():
    seconds = 0.45
    swell = np.sin(np.pi * times(seconds) / seconds) ** 2
    air = swept_bandpass(noise(seconds, 91), glide(900, 4000, seconds), 3.0) * swell
    return air + sparkles(seconds, 92, 3, 0.15, 0.25)


def key_create():
    return sequence(0.5, arpeggio([76, 83], 0.09, MARIMBA, 0.4))


def key_collect():
    square = [(1, 1.0, 0.15), (3, 0.3, 0.06), (5, 0.12, 0.03)]
    notes = [(0, lowpass(modes(midi_hz(83), 0.07, square), 5000), 0.8),
             (0.07, lowpass(modes(midi_hz(88), 0.43, square), 5000), 1.0)]
    return sequence(0.5, notes) + sparkles(0.5, 101, 3, 0.1, 0.2)


def whoosh(rising):
    """Soft air sweep; the in-sweep swells towards its end, the out-sweep fades from its start."""
    seconds = 0.35
    u = times(seconds) / seconds
    swell = np.sin(np.pi * (u**1.6 if rising else u**0.6)) ** 2
    centre = glide(300, 2500, seconds) if rising else glide(2500, 300, seconds)
    air = swept_bandpass(noise(seconds, 111 if rising else 112), centre, 1.5) * swell
    fwip = sine_path(centre / 4) * swell
    return air + 0.08 * fwip


def tick():
    ping = modes(midi_hz(93), 0.15, [(1, 1.0, 0.08)])
    return modes(2200, 0.15, [(1, 1.0, 0.012), (1.6, 0.6, 0.008), (2.3, 0.3, 0.005)]) + 0.5 * ping


def soft_square(note, seconds):
    square = [(1, 1.0, 0.12), (3, 1 / 3, 0.06), (5, 1 / 5, 0.03)]
    return lowpass(modes(midi_hz(note), seconds, square) * adsr(seconds, 0.005, 0.04), 3500)


def alarm():
    pairs = [(0.3 * i + 0.15 * j, soft_square(n, 0.12), 1.0) for i in range(3) for j, n in enumerate((84, 81))]
    return sequence(1.4, pairs + [(0.95, soft_square(77, 0.4), 0.9)])


def game_over():
    phrase = [(0.3 * i, modes(midi_hz(n), 0.9, VIBES), 0.8) for i, n in enumerate((79, 77, 76, 74))]
    last = modes(midi_hz(72), 1.6, VIBES)
    # A quiet minor chord under the final note keeps the ending gentle rather than final.
    chord = sum(np.sin(2 * np.pi * midi_hz(n) * times(1.6)) for n in (53, 56, 60)) * adsr(1.6, 0.2, 1.0)
    return sequence(2.6, phrase + [(1.25, last, 1.0), (1.2, chord, 0.12)])


def win():
    run = arpeggio([72, 76, 79, 84], 0.1, [(1, 1.0, 0.3), (2, 0.3, 0.1), (3, 0.1, 0.04)], 0.5)
    chord = [(0.42, modes(midi_hz(n), 1.5, BELL), 0.6) for n in (84, 88, 91)]
    body = sum(np.sin(2 * np.pi * midi_hz(n) * times(1.5)) for n in (60, 64, 67)) * adsr(1.5, 0.05, 1.0)
    bass = modes(midi_hz(48), 1.5, [(1, 1.0, 0.5), (2, 0.4, 0.3)])
    extras = [(0.42, body, 0.12), (0.42, bass, 0.5)]
    return sequence(2.0, run + chord + extras) + sparkles(2.0, 121, 10, 0.4, 0.9)


# Output name -> recipe.
EFFECTS = {
    "effect-button.ogg": button,
    "fruitclear.ogg": fruit_clear,
    "bingclear.ogg": ice_crack,
    "mutongclear.ogg": wood_knock,
    "mubanclear.ogg": tile_thump,
    "bomb.mp3": bomb,
    "props1music.ogg": beam,
    "props3music.ogg": colour_shimmer,
    "createdj.mp3": booster_create,
    "flylizi.ogg": fly,
    "keycreate.ogg": key_create,
    "keydesory.ogg": key_collect,
    "dialogin.ogg": lambda: whoosh(rising=True),
    "dialogout.ogg": lambda: whoosh(rising=False),
    "timejishi.ogg": tick,
    "timeover3.mp3": alarm,
    "gameover.mp3": game_over,
    "win.mp3": win,
}
EFFECTS.update({f"select{step + 1:02d}.ogg": (lambda s=step: select_note(s)) for step in range(14)})
