"""Rewrites assets/sounds/ and measures the result: `python3 tools/sounds`.

Needs oggenc and oggdec (vorbis-tools). Every run writes the same bytes.
"""

import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import checks
import effects
import music
from synth import RATE

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
FULL_SCALE = 32767


def write_wav(path, channels):
    samples = [round(FULL_SCALE * max(-1, min(1, x))) for frame in zip(*channels) for x in frame]
    with wave.open(str(path), "wb") as file:
        file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *samples))


def read_wav(path):
    with wave.open(str(path)) as file:
        count, data = file.getnchannels(), file.readframes(file.getnframes())
    samples = [x / FULL_SCALE for (x,) in struct.iter_unpack("<h", data)]
    return [samples[i::count] for i in range(count)]


def make_effects():
    """Writes the effects and yields their faults."""
    written = {}
    for name, sound in effects.render().items():
        path = SOUNDS / f"{name}.wav"
        write_wav(path, [sound])
        written[name] = read_wav(path)[0]
        yield from checks.level(name, written[name])
        yield from checks.ends(name, written[name])
    yield from checks.rising({name: written[name] for name in effects.MERGE_NOTES})


def make_music():
    """Writes the music and yields its faults, measured after decoding as the game will hear it."""
    channels, path = music.render(), SOUNDS / "music.ogg"
    with tempfile.TemporaryDirectory() as folder:
        plain = Path(folder) / "music.wav"
        write_wav(plain, channels)
        subprocess.run(["oggenc", "--quiet", "--quality", "5", "--serial", "1", "-o", path, plain], check=True)
        subprocess.run(["oggdec", "--quiet", "-o", plain, path], check=True)
        decoded = read_wav(plain)
    if len(decoded[0]) != len(channels[0]):
        yield "encoding changed the music's length"
    for side, channel in zip(("left", "right"), decoded):
        yield from checks.level(f"music ({side})", channel)
        yield from checks.seam(f"music ({side})", channel)


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    faults = [*make_effects(), *make_music()]
    if faults:
        sys.exit("\n".join(faults))
    print("The sounds are written and pass their checks.")


if __name__ == "__main__":
    main()
