# Renders every game sound and encodes it: .ogg through oggenc, .mp3 through lame, 44.1 kHz.
import argparse
import pathlib
import subprocess
import tempfile
import wave

import numpy as np

from dsp import RATE, fade, level
from effects import EFFECTS
from music import main_music

PEAK_DB = -3.0
# Effects that strike harder than this are turned down below the peak target so none jumps out.
LOUDNESS_DB = -12.0


def write_wav(path, channels):
    pcm = np.round(np.clip(channels, -1.0, 1.0) * 32767).astype("<i2")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(pcm.shape[0])
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.T.tobytes())


def encode(wav, target, stereo):
    if target.suffix == ".ogg":
        # A fixed stream serial keeps the bytes the same from one run to the next.
        command = ["oggenc", "--quiet", "--quality", "4" if stereo else "2", "--serial", "1", "-o", target, wav]
    else:
        command = ["lame", "--silent", "--noreplaygain", "-V", "5" if stereo else "6", "-m", "j" if stereo else "m",
                   wav, target]
    subprocess.run([str(part) for part in command], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=pathlib.Path, help="folder for the encoded sounds")
    out = parser.parse_args().out
    out.mkdir(parents=True, exist_ok=True)
    clips = {name: level(fade(recipe()), PEAK_DB, LOUDNESS_DB)[np.newaxis] for name, recipe in EFFECTS.items()}
    # The loop is levelled but never faded: its ends meet each other.
    clips["mainmusic.mp3"] = level(main_music(), PEAK_DB)
    with tempfile.TemporaryDirectory() as scratch:
        for name, clip in sorted(clips.items()):
            wav = pathlib.Path(scratch) / (name + ".wav")
            write_wav(wav, clip)
            encode(wav, out / name, stereo=clip.shape[0] == 2)


if __name__ == "__main__":
    main()
