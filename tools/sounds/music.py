"""The café waltz: four sections of sixteen bars in F major, rendered as a stereo loop.

In a score, "|" or a new line ends a bar. A bar is its chord, then its melody as note:beats.
A note without a length lasts one beat, and "-" is a rest.
"""

import math
import random
import re

from synth import (air, bass, bell, flute, frames, guitar, marimba, mix_into, peak, piano, pitch, pitch_class,
                   reverberation, scaled)

BEAT = 60 / 108
BEATS_PER_BAR = 3
LEAD_IN = 0.08  # The loop starts in the hush before the first downbeat.
PEAK = 0.6

QUALITIES = {  # Chord tones in semitones above the root: third, fifth, colour.
    "": (4, 7, 12), "6": (4, 7, 9), "maj7": (4, 7, 11), "7": (4, 7, 10), "7sus": (5, 7, 10),
    "m": (3, 7, 12), "m6": (3, 7, 9), "m7": (3, 7, 10), "m7b5": (3, 6, 10),
}

THEME = """
    F6 A4 C5 D5 | Fmaj7 E5:1.5 D5:.5 C5 | Am7 E5 C5 G4 | D7 A4:2 -
    Gm7 Bb4 D5 F5 | Gm7 G5:1.5 F5:.5 D5 | C7sus F5 D5 Bb4 | C7 C5:2 -
    F6 A4 C5 D5 | F7 Eb5:1.5 F5:.5 G5 | Bbmaj7 A5:2 F5 | Bbm6 G5:1.5 F5:.5 Db5
    Am7 C5 E5 G5 | Gm7 F5:1.5 D5:.5 Bb4 | C7 G4 Bb4 E5 | F6 F5:2 -
"""
BRIDGE = """
    Em7b5 - G4 Bb4 | A7 C#5:2 E5 | Dm7 D5:3 | Dm7 - A4 C5
    Gm7 D5:2 F5 | C7 E5:1.5 D5:.5 C5 | Fmaj7 A4:3 | F7 - A4 C5
    Bbmaj7 D5:2 F5 | A7 E5 G5 C#5 | Dm7 F5:1.5 E5:.5 D5 | G7 B4:2 D5
    Gm7 F5:2 D5 | Gm7 Bb4 A4 G4 | C7sus C5:3 | C7 -:3
"""
VARIATION = """
    F6 A4:.5 C5:.5 F5:.5 C5:.5 D5 | Fmaj7 E5 F5:.5 E5:.5 C5 | Am7 E5:.5 G5:.5 E5:.5 C5:.5 G4 | D7 A4 F#4:.5 A4:.5 C5
    Gm7 Bb4:.5 D5:.5 G5:.5 D5:.5 F5 | Gm7 G5 A5:.5 G5:.5 D5 | C7sus F5:.5 G5:.5 F5:.5 D5:.5 Bb4 | C7 C5:2 -
    F6 A4:.5 C5:.5 F5:.5 C5:.5 D5 | F7 Eb5 C5:.5 F5:.5 G5 | Bbmaj7 A5 F5:.5 D5:.5 F5 | Bbm6 G5 F5:.5 Db5:.5 Bb4
    Am7 C5:.5 E5:.5 A5 G5 | Gm7 F5 D5:.5 Bb4:.5 G4 | C7 C5:.5 D5:.5 E5 G5 | F6 F5:2 -
"""
INTERLUDE = """
    Bbmaj7 D5:2 A5 | Bbmaj7 F5:3 | Am7 C5:2 G5 | Dm7 F5:3
    Gm7 Bb4:2 F5 | C7 E5:2 G5 | Fmaj7 A5:3 | F7 -:3
    Dbmaj7 F5:2 Ab5 | Eb6 G5:2 Eb5 | Am7 E5:2 C5 | D7 F#5:2 D5
    Gm7 Bb4:3 | Bbm6 Db5:2 Bb4 | C7sus G4:3 | C7 -:3
"""


class Chord:
    def __init__(self, name):
        letter, quality = re.fullmatch(r"([A-G][b#]?)(.*)", name).groups()
        root, tones = pitch_class(letter), QUALITIES[quality]
        self.root = from_floor(root, "E2")
        self.fifth = from_floor(root + tones[1], "E2")
        # Every chord is voiced within the same octave, so that its voices move by small steps.
        self.voicing = sorted(from_floor(root + tone, "G3") for tone in tones)


def from_floor(note, floor):
    """The note moved into the octave that starts at `floor`."""
    return pitch(floor) + (note - pitch(floor)) % 12


def bars(score):
    """Each bar as its chord and a list of (beat, note, length in beats)."""
    for bar in re.split(r"[|\n]", score.strip()):
        chord, *words = bar.split()
        melody, beat = [], 0.0
        for word in words:
            name, _, length = word.partition(":")
            length = float(length or 1)
            if name != "-":
                melody.append((beat, pitch(name), length))
            beat += length
        if beat != BEATS_PER_BAR:
            raise ValueError(f"{beat} beats in the bar {bar!r}")
        yield Chord(chord), melody


# A part yields one bar's notes as (beat, sound, gain, pan from -1 to 1).

def lead(instrument, gain):
    def part(chord, melody, index):
        for beat, note, length in melody:
            yield beat, instrument(note, length * BEAT), gain * (1 if beat == 0 else 0.85), 0.15
    return part


def mallets(note, seconds):
    return marimba(note, seconds + 0.6)


def music_box(note, seconds):
    return bell(note, seconds + 1.2)


def bass_line(chord, melody, index):
    yield 0, bass(chord.root, 2.2 * BEAT), 0.55, 0
    if index % 4 == 3 and index != 15:
        yield 2, bass(chord.fifth, BEAT), 0.36, 0


def strum(chord, melody, index):
    for beat, gain in ((1, 0.3), (2, 0.22)):
        for string, note in enumerate(chord.voicing):
            yield beat + 0.025 * string, guitar(note, 0.8 * BEAT), gain, -0.4


def picking(chord, melody, index):
    low, middle, high = chord.voicing
    notes = (low, middle, high) if index % 8 == 7 else (low, middle, high, low + 12, high)
    for step, note in enumerate(notes, 1):
        yield step / 2, guitar(note, 1.5 * BEAT), 0.34, -0.4


def held_chord(chord, melody, index):
    for i, note in enumerate(chord.voicing):
        yield 1 + 0.06 * i, piano(note, 1.6 * BEAT), 0.2, -0.3


def answer(chord, melody, index):
    """Bells that fill the breath at the end of a long phrase."""
    if index % 8 == 7:
        for i, note in enumerate(chord.voicing):
            yield 1 + i / 2, bell(note + 24, 1.0), 0.13, 0.6


def counter_line(chord, melody, index):
    yield 0, flute(chord.voicing[1], 2.8 * BEAT), 0.1, 0.5


def brushes(chord, melody, index):
    for beat, gain in ((1, 0.07), (2, 0.05), (2.5, 0.03)):
        yield beat, air(3600, 2600, 0.13, 0.15), gain, 0.45


SECTIONS = (
    (THEME, (lead(piano, 0.62), bass_line, strum, answer)),
    (BRIDGE, (lead(flute, 0.32), bass_line, picking, answer)),
    (VARIATION, (lead(mallets, 0.62), bass_line, strum, counter_line, brushes)),
    (INTERLUDE, (lead(music_box, 0.52), bass_line, held_chord)),
)


def looped(dry, length, delays):
    """The channel in its room, with what rings past the end folded onto the start."""
    mix_into(dry, reverberation(dry, 1.4, delays), frames(0.02), 0.3)
    loop = dry[:length]
    mix_into(loop, dry[length:], 0)
    return loop


def render():
    """The left and right channels."""
    hand = random.Random(7)  # A player's slight unevenness.
    left, right, bar_start = [], [], 0
    for score, parts in SECTIONS:
        for index, (chord, melody) in enumerate(bars(score)):
            for part in parts:
                for beat, sound, gain, pan in part(chord, melody, index):
                    lilt = 0.07 if beat % 1 == 0.5 else 0
                    start = frames(LEAD_IN + (bar_start + beat + lilt) * BEAT + 0.01 * hand.random())
                    gain *= 0.9 + 0.2 * hand.random()
                    angle = (pan + 1) * math.pi / 4
                    mix_into(left, sound, start, gain * math.cos(angle))
                    mix_into(right, sound, start, gain * math.sin(angle))
            bar_start += BEATS_PER_BAR
    length = frames(bar_start * BEAT)
    channels = (looped(left, length, (1259, 1511, 1789, 2053, 2371, 2689)),
                looped(right, length, (1319, 1571, 1741, 2129, 2309, 2767)))
    gain = PEAK / max(map(peak, channels))
    return [scaled(channel, gain) for channel in channels]
