"""Measurements of the written sounds. Each check yields a line for every fault it finds."""

import cmath
import math

from synth import RATE, frames, hertz, peak, rms


def level(name, sound):
    if rms(sound) < 0.01:
        yield f"{name} is silent"
    if peak(sound) > 0.95:
        yield f"{name} clips"


def ends(name, sound):
    if max(abs(sound[0]), abs(sound[-1])) > 0.002:
        yield f"{name} starts or stops with a click"


def strongest_note(sound):
    """The semitone with the most energy in the first quarter of a second."""
    def strength(note):
        turn = -1j * math.tau * hertz(note) / RATE
        return abs(sum(x * cmath.exp(turn * i) for i, x in enumerate(sound[: frames(0.25)])))
    return max(range(48, 103), key=strength)


def rising(sounds):
    notes = [(name, strongest_note(sound)) for name, sound in sounds.items()]
    for (before, low), (name, high) in zip(notes, notes[1:]):
        if high <= low:
            yield f"{name} is no higher than {before}"


def seam(name, channel):
    """Across the loop's seam the wave must bend little more than it does nearby, and not drop out."""
    span = frames(0.05)
    joined = channel[-span:] + channel[:span]
    bends = [abs(a - 2 * b + c) for a, b, c in zip(joined, joined[1:], joined[2:])]
    across, nearby = bends[span - 2 : span], bends[: span - 2] + bends[span:]
    if max(across) > max(2 * max(nearby), 0.002):
        yield f"{name} clicks at the seam (a step of {max(across):.4f})"
    quieter, louder = sorted((rms(joined[:span]), rms(joined[span:])))
    if quieter < louder / 3:
        yield f"{name} jumps in loudness at the seam"
