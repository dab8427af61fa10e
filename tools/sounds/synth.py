"""Instruments and mixing. A sound is a list of samples; a pitch is a MIDI note number."""

import math
import random
from functools import lru_cache
from operator import add

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frames(seconds):
    return round(seconds * RATE)


def pitch_class(name):
    """Semitones above C of a name such as "F#" or "Bb"."""
    return SEMITONES[name[0]] + name[1:].count("#") - name[1:].count("b")


def pitch(name):
    """The MIDI number of a name such as "Bb4"."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def peak(sound):
    return max(map(abs, sound))


def rms(sound):
    return math.sqrt(sum(x * x for x in sound) / len(sound))


def scaled(sound, gain):
    return [x * gain for x in sound]


def faded(sound, attack, release):
    """The sound with eased ends, so that it starts and stops without a click."""
    out = list(sound)
    for seconds, first, step in ((attack, 0, 1), (release, len(out) - 1, -1)):
        count = min(frames(seconds), len(out))
        for i in range(count):
            out[first + step * i] *= math.sin(math.pi / 2 * i / count) ** 2
    return out


def low_passed(sound, cutoff):
    share = 1 - math.exp(-math.tau * cutoff / RATE)
    level = 0.0
    return [level := level + share * (x - level) for x in sound]


def mix_into(track, sound, start, gain=1.0):
    """Adds the sound to the track from frame `start`, lengthening the track if need be."""
    end = start + len(sound)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = [a + gain * b for a, b in zip(track[start:end], sound)]


def mix(*layers):
    """One sound from layers of (start in seconds, sound, gain)."""
    track = []
    for start, sound, gain in layers:
        mix_into(track, sound, frames(start), gain)
    return track


def reverberation(sound, seconds, delays):
    """What a soft room gives back: parallel echoes that lose 60 dB in `seconds`."""
    source = low_passed(sound + [0.0] * frames(seconds), 2600)
    wet = [0.0] * len(source)
    for delay in delays:
        feedback = 0.001 ** (delay / frames(seconds))
        line = [0.0] * delay
        for start in range(0, len(source), delay):
            end = start + delay
            wet[start:end] = map(add, wet[start:end], line)
            line = [feedback * (a + b) for a, b in zip(source[start:end], line)]
    return scaled(wet, 1 / len(delays))


def struck(note, seconds, partials, attack=0.003, release=0.06):
    """Decaying sines, each given as (frequency ratio, gain, decay time in seconds)."""
    out = [0.0] * frames(seconds)
    for ratio, gain, decay in partials:
        frequency = hertz(note) * ratio
        if frequency < 10000:
            turn, fall = math.tau * frequency / RATE, -1 / (decay * RATE)
            out = [x + gain * math.sin(turn * i) * math.exp(fall * i) for i, x in enumerate(out)]
    return faded(out, attack, release)


@lru_cache(maxsize=None)
def marimba(note, seconds=0.45):
    return struck(note, seconds, [(1, 1, seconds / 4), (4, 0.2, 0.035), (9.9, 0.04, 0.012)])


@lru_cache(maxsize=None)
def bell(note, seconds=0.7):
    ring = seconds / 4
    partials = [(1, 0.8, ring), (1.003, 0.2, ring), (2, 0.2, ring / 2), (3, 0.06, ring / 3), (5.4, 0.04, 0.03)]
    return struck(note, seconds, partials, release=seconds / 4)


@lru_cache(maxsize=None)
def wood(note):
    return struck(note, 0.08, [(1, 1, 0.014), (2.3, 0.3, 0.007)], attack=0.001, release=0.02)


@lru_cache(maxsize=None)
def guitar(note, seconds):
    partials = [(n, math.sin(n * 0.7) / n**1.5, 0.7 / n**0.8) for n in range(1, 8)]
    return struck(note, seconds, partials, attack=0.005, release=0.12)


@lru_cache(maxsize=None)
def piano(note, seconds):
    partials = [(1, 0.8, 0.9), (1.002, 0.2, 1.2), (2, 0.3, 0.5), (3.003, 0.11, 0.3), (4.008, 0.05, 0.16)]
    return struck(note, seconds + 0.25, partials, attack=0.006, release=0.25)


@lru_cache(maxsize=None)
def bass(note, seconds):
    return struck(note, seconds, [(1, 1, 0.7), (2, 0.5, 0.4), (3, 0.2, 0.22), (4, 0.07, 0.12)], 0.012, 0.2)


@lru_cache(maxsize=None)
def flute(note, seconds):
    """A held tone whose vibrato comes in late."""
    out, phase, turn = [], 0.0, math.tau * hertz(note) / RATE
    for i in range(frames(seconds + 0.06)):
        time = i / RATE
        phase += turn * (1 + 0.004 * min(time / 0.6, 1) * math.sin(math.tau * 5 * time))
        tone = math.sin(phase) + 0.2 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase)
        out.append(tone * math.exp(-0.3 * time))
    return faded(out, 0.06, 0.14)


def pop(start, end, seconds=0.09):
    """A dying sine that glides between two frequencies."""
    out, phase, count = [], 0.0, frames(seconds)
    for i in range(count):
        phase += math.tau * start * (end / start) ** (i / count) / RATE
        out.append(math.sin(phase) * math.exp(-3 * i / count))
    return faded(out, 0.003, seconds / 3)


@lru_cache(maxsize=None)
def air(start, end, seconds, swell=0.5):
    """Noise in a band that glides between two frequencies, loudest `swell` of the way through."""
    noise, count = random.Random(1), frames(seconds)
    out, low, band = [], 0.0, 0.0
    for i in range(count):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        low += tuning * band
        band += tuning * (noise.random() - 0.5 - low - 0.6 * band)
        out.append(band)
    out = faded(low_passed(out, 3500), seconds * swell, seconds * (1 - swell))
    return scaled(out, 1 / peak(out))
