# Prints duration, peak and RMS of every sound (from sox) and how smoothly the music loop's end meets its start.
import argparse
import pathlib
import re
import subprocess

import numpy as np

LOOP = "mainmusic.mp3"


def sox_stat(path):
    report = subprocess.run(["sox", str(path), "-n", "stat"], capture_output=True, text=True, check=True).stderr
    field = lambda name: float(re.search(rf"^{name}:\s*(\S+)", report, re.M).group(1))
    return field(r"Length \(seconds\)"), field("Maximum amplitude"), field(r"RMS\s+amplitude")


def db(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def decode_loop(path):
    # mpg123 honours the encoder's delay and padding note, as the game's decoder does.
    raw = subprocess.run(["mpg123", "--quiet", "-s", str(path)], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, 2).T / 32768.0


def seam_report(path):
    music = decode_loop(path)
    steps = np.abs(np.diff(music, axis=1))
    seam = np.abs(music[:, 0] - music[:, -1])
    rank = [100.0 * np.mean(steps[c] < seam[c]) for c in range(2)]
    return (f"{LOOP}: {music.shape[1]} frames ({music.shape[1] / 44100:.3f} s); seam step L {seam[0]:.5f} R {seam[1]:.5f}; "
            f"steps inside the loop: median {np.median(steps):.5f}, 99.9th percentile {np.percentile(steps, 99.9):.5f}; "
            f"the seam is larger than {rank[0]:.1f} % (L) and {rank[1]:.1f} % (R) of them")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=pathlib.Path)
    folder = parser.parse_args().folder
    print(f"{'file':20} {'bytes':>7} {'seconds':>8} {'peak dBFS':>10} {'RMS dBFS':>9}")
    for path in sorted(folder.iterdir()):
        seconds, peak, rms = sox_stat(path)
        print(f"{path.name:20} {path.stat().st_size:7d} {seconds:8.3f} {db(peak):10.1f} {db(rms):9.1f}")
    print(seam_report(folder / LOOP))


if __name__ == "__main__":
    main()
