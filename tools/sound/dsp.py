# Signal building blocks for the sound renderer: oscillators, envelopes, noise, filters, level pass.
import numpy as np

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def noise(seconds, seed):
    # Every noisy sound owns a seed so that a re-render gives the same bytes.
    return np.random.default_rng(seed).uniform(-1.0, 1.0, samples(seconds))


def glide(f_start, f_end, seconds, curve=1.0):
    """Exponential pitch path from f_start to f_end; curve > 1 holds the start longer."""
    shape = (times(seconds) / seconds) ** curve
    return f_start * (f_end / f_start) ** shape


def sine_path(freq):
    """Sine following a per-sample frequency path, phase-continuous."""
    return np.sin(2 * np.pi * np.cumsum(freq) / RATE)


def modes(freq, seconds, partials, attack=0.002):
    """Sum of decaying sine partials given as (ratio, amplitude, decay time) triples.

    freq is a number or a per-sample path; on a path every partial bends with the fundamental.
    """
    t = times(seconds)
    path = np.broadcast_to(np.asarray(freq, dtype=float), t.shape)
    phase = 2 * np.pi * np.cumsum(path) / RATE
    top = path.max()
    out = np.zeros_like(t)
    for ratio, amp, tau in partials:
        if top * ratio < RATE * 0.45:
            out += amp * np.exp(-t / tau) * np.sin(ratio * phase)
    return out * ramp_in(len(t), attack)


def fm(freq, seconds, ratio, index, index_tau, tau):
    """Two-operator FM tone whose brightness fades faster than its body."""
    t = times(seconds)
    modulator = index * np.exp(-t / index_tau) * np.sin(2 * np.pi * freq * ratio * t)
    return np.exp(-t / tau) * np.sin(2 * np.pi * freq * t + modulator) * ramp_in(len(t), 0.003)


def ramp_in(length, seconds):
    n = min(length, max(1, samples(seconds)))
    env = np.ones(length)
    env[:n] = np.sin(0.5 * np.pi * np.arange(n) / n) ** 2
    return env


def fade(x, fade_in=0.002, fade_out=0.01):
    """Raised-cosine fades at both ends so no clip starts or stops on a step."""
    x = x * ramp_in(len(x), fade_in)
    return x * ramp_in(len(x), fade_out)[::-1]


def adsr(seconds, attack, release, sustain=1.0, decay=0.0):
    length = samples(seconds)
    env = np.full(length, sustain)
    a, d, r = samples(attack), samples(decay), samples(release)
    env[:a] = np.linspace(0.0, 1.0, a, endpoint=False)
    if d:
        env[a : a + d] = np.linspace(1.0, sustain, min(d, max(0, length - a)), endpoint=False)
    if r:
        env[-r:] *= np.linspace(1.0, 0.0, r)
    return env


def spectral(x, gain_of_freq):
    """Zero-phase filter given as a gain per frequency; padded so the tail does not wrap."""
    pad = len(x) + 4096
    spectrum = np.fft.rfft(x, pad)
    freqs = np.fft.rfftfreq(pad, 1.0 / RATE)
    return np.fft.irfft(spectrum * gain_of_freq(freqs), pad)[: len(x)]


def lowpass(x, cutoff, order=2):
    return spectral(x, lambda f: 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order)))


def highpass(x, cutoff, order=2):
    return spectral(x, lambda f: 1.0 / np.sqrt(1.0 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)))


def bandpass(x, low, high, order=2):
    return highpass(lowpass(x, high, order), low, order)


def swept_bandpass(x, centre, q):
    """State-variable band-pass whose centre frequency follows a per-sample path (for whooshes)."""
    g = np.tan(np.pi * np.minimum(centre, RATE * 0.45) / RATE)
    k = 1.0 / q
    out = np.empty_like(x)
    s1 = s2 = 0.0
    for i, (xi, gi) in enumerate(zip(x, g)):
        hp = (xi - (k + gi) * s1 - s2) / (1.0 + k * gi + gi * gi)
        bp = gi * hp + s1
        s1 = gi * hp + bp
        lp = gi * bp + s2
        s2 = gi * bp + lp
        out[i] = bp
    return out


def place(buffer, start, clip, wrap=False):
    """Mixes clip into buffer at a sample offset; with wrap the tail continues at the buffer's start."""
    end = start + len(clip)
    if not wrap:
        stop = min(end, len(buffer))
        buffer[start:stop] += clip[: stop - start]
        return
    start %= len(buffer)
    while len(clip):
        take = min(len(clip), len(buffer) - start)
        buffer[start : start + take] += clip[:take]
        clip, start = clip[take:], 0


def loudness_db(x):
    """Loudest 100 ms of the clip after a gentle bass cut, roughly how loud it strikes the ear."""
    weighted = spectral(x, lambda f: f * f / (f * f + 150.0**2))
    window = samples(0.1)
    power = np.convolve(weighted**2, np.ones(window) / window, mode="same")
    return 10 * np.log10(max(power.max(), 1e-12))


def level(x, peak_db=-3.0, loudness_target_db=None):
    """Scales to the peak target, or lower when the clip would strike louder than the loudness target."""
    gain = 10 ** (peak_db / 20) / np.abs(x).max()
    if loudness_target_db is not None:
        gain = min(gain, 10 ** ((loudness_target_db - loudness_db(x)) / 20))
    return x * gain
