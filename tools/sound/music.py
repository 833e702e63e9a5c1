# The menu's background loop: 16 calm bars of bass, pad, broken chords, mallet melody and light percussion.
import numpy as np

from dsp import adsr, fm, glide, highpass, lowpass, midi_hz, modes, noise, place, samples, times

BEAT = 0.6  # 100 beats a minute
BAR_BEATS = 4

VOICING = {"C": (60, 64, 67), "Am": (57, 60, 64), "F": (57, 60, 65), "G": (59, 62, 67), "Em": (59, 64, 67),
           "Dm": (57, 62, 65)}
ROOT = {"C": 48, "Am": 45, "F": 41, "G": 43, "Em": 40, "Dm": 38}

# One entry per bar; a bar of two chords changes on its third beat. The last bar leads back to the first.
PROGRESSION = [["C"], ["Am"], ["F"], ["G"], ["C"], ["Em"], ["F", "G"], ["C"],
               ["F"], ["G"], ["Em"], ["Am"], ["Dm"], ["G"], ["Em", "Am"], ["Dm", "G"]]

# Per bar: (beat, note, length in beats).
MELODY = [
    [(0, 76, 1), (1, 79, 1), (2, 76, 0.5), (2.5, 74, 0.5), (3, 72, 1)],
    [(0, 69, 1.5), (1.5, 72, 0.5), (2, 76, 1), (3, 74, 1)],
    [(0, 72, 1), (1, 69, 0.5), (1.5, 72, 0.5), (2, 77, 1), (3, 76, 0.5), (3.5, 74, 0.5)],
    [(0, 74, 1.5), (1.5, 71, 0.5), (2, 67, 2)],
    [(0, 76, 1), (1, 79, 1), (2, 81, 0.5), (2.5, 79, 0.5), (3, 76, 1)],
    [(0, 79, 1.5), (1.5, 76, 0.5), (2, 71, 1), (3, 74, 1)],
    [(0, 72, 1), (1, 69, 1), (2, 71, 1), (3, 74, 1)],
    [(0, 72, 2.5), (3, 71, 0.5), (3.5, 72, 0.5)],
    [(0, 81, 1), (1, 84, 1), (2, 81, 0.5), (2.5, 79, 0.5), (3, 77, 1)],
    [(0, 79, 1.5), (1.5, 74, 0.5), (2, 71, 1), (3, 74, 1)],
    [(0, 76, 1), (1, 79, 1), (2, 83, 1), (3, 79, 1)],
    [(0, 81, 1.5), (1.5, 76, 0.5), (2, 72, 1), (3, 76, 1)],
    [(0, 77, 1), (1, 74, 0.5), (1.5, 77, 0.5), (2, 81, 1), (3, 79, 0.5), (3.5, 77, 0.5)],
    [(0, 79, 1), (1, 74, 1), (2, 71, 1.5), (3.5, 74, 0.5)],
    [(0, 76, 1), (1, 79, 1), (2, 81, 1), (3, 84, 1)],
    [(0, 81, 1), (1, 77, 1), (2, 79, 0.5), (2.5, 77, 0.5), (3, 74, 1)],
]

LOOP_SECONDS = len(PROGRESSION) * BAR_BEATS * BEAT


def chord_spans():
    """(start beat, length in beats, chord) for every chord of the loop."""
    spans = []
    for bar, chords in enumerate(PROGRESSION):
        length = BAR_BEATS / len(chords)
        spans += [(bar * BAR_BEATS + i * length, length, name) for i, name in enumerate(chords)]
    return spans


def pan(clip, position):
    """Equal-power placement, -1 left to +1 right."""
    angle = (position + 1) * np.pi / 4
    return np.stack([np.cos(angle) * clip, np.sin(angle) * clip])


class Mix:
    """A stereo loop buffer: whatever rings past the end continues at the start, so the loop is seamless."""

    def __init__(self):
        self.dry = np.zeros((2, samples(LOOP_SECONDS)))
        self.send = np.zeros_like(self.dry)

    def add(self, beat, stereo_clip, reverb=0.0):
        start = samples(beat * BEAT)
        for channel in range(2):
            place(self.dry[channel], start, stereo_clip[channel], wrap=True)
            place(self.send[channel], start, reverb * stereo_clip[channel], wrap=True)

    def render(self):
        return self.dry + np.stack([circular_reverb(self.send[c], 200 + c) for c in range(2)])


def circular_reverb(x, seed):
    """Convolution with a decaying noise tail, done circularly so the tail of the end lands on the start."""
    tail = lowpass(noise(1.6, seed), 5000) * np.exp(-times(1.6) / 0.4)
    tail /= np.sqrt(np.sum(tail**2))
    return np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(tail, len(x)), len(x))


def bass(mix):
    pattern = [(0, 0, 1.5), (1.5, 0, 0.5), (2, 7, 1.0), (3, 0, 1.0)]  # (beat, interval, length)
    for start, length, name in chord_spans():
        for beat, interval, beats in pattern:
            if beat < length:
                seconds = min(beats, length - beat) * BEAT + 0.1
                tone = modes(midi_hz(ROOT[name] + interval), seconds, [(1, 1.0, 0.8), (2, 0.4, 0.3), (3, 0.1, 0.1)])
                mix.add(start + beat, pan(0.5 * tone * adsr(seconds, 0.008, 0.12), 0))


def pad(mix):
    for start, length, name in chord_spans():
        seconds = length * BEAT + 0.5
        env = adsr(seconds, 0.35, 0.6)
        t = times(seconds)
        # Each side detuned the other way gives width without any moving parts.
        sides = [sum(np.sin(2 * np.pi * midi_hz(n) * t * 2 ** (cents / 1200)) for n in VOICING[name])
                 for cents in (-5, 5)]
        mix.add(start, 0.06 * np.stack(sides) * env, reverb=0.5)


def broken_chords(mix):
    order = [0, 1, 2, 1]
    for start, length, name in chord_spans():
        for step in range(int(length * 2)):
            note = VOICING[name][order[step % 4]] + 12
            mix.add(start + step / 2, pan(0.1 * fm(midi_hz(note), 0.5, 1, 1.0, 0.1, 0.22), 0.35), reverb=0.4)


def melody(mix):
    timbre = [(1, 1.0, 0.45), (2, 0.12, 0.2), (3.93, 0.1, 0.06), (9.2, 0.02, 0.015)]
    for bar, notes in enumerate(MELODY):
        for beat, note, beats in notes:
            seconds = min(beats * BEAT + 0.6, 1.5)
            tone = modes(midi_hz(note), seconds, timbre) * adsr(seconds, 0.003, 0.2)
            mix.add(bar * BAR_BEATS + beat, pan(0.4 * tone, -0.25), reverb=0.35)


def percussion(mix):
    kick = modes(glide(110, 45, 0.2, 0.4), 0.2, [(1, 1.0, 0.08)])
    shakers = [highpass(noise(0.06, 300 + i), 5000) * np.exp(-times(0.06) / 0.015) for i in range(4)]
    for bar in range(len(PROGRESSION)):
        for beat in (0, 2):
            mix.add(bar * BAR_BEATS + beat, pan(0.3 * kick, 0))
        for i, beat in enumerate((0.5, 1.5, 2.5, 3.5)):
            mix.add(bar * BAR_BEATS + beat, pan((0.05 if i % 2 else 0.035) * shakers[i], 0.2), reverb=0.3)


def main_music():
    mix = Mix()
    for part in (bass, pad, broken_chords, melody, percussion):
        part(mix)
    return mix.render()

