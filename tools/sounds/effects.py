"""The sound effects. The tuned ones are in F major, like the music."""

from synth import air, bell, faded, frames, marimba, mix, peak, pitch, pop, reverberation, rms, scaled, wood

MERGE_NOTES = {f"sfx_merge_0{level}": note for level, note in enumerate("F4 G4 A4 C5 D5 F5 G5 A5".split(), 1)}

# Loudness: the RMS of the loudest tenth of a second. What is heard most often is quietest.
FAINT, SOFT, FULL = 0.09, 0.16, 0.24
CEILING = 0.85


def run(instrument, notes, step, start=0.0, gain=1.0):
    """Layers that play the named notes `step` seconds apart."""
    return [(start + i * step, instrument(pitch(name)), gain) for i, name in enumerate(notes.split())]


def chime(note):
    return bell(note, 0.32)


def long_bell(note):
    return bell(note, 1.2)


def merge(level, name):
    """A pop and a marimba note; higher levels add more bells above it."""
    note = pitch(name)
    layers = [(0, pop(240, 480, 0.06), 0.4), (0.025, marimba(note), 1)]
    for i, interval in enumerate((7, 12, 19)[: 1 + level // 3]):
        layers.append((0.08 + 0.055 * i, bell(note + interval, 0.45), 0.3 - 0.06 * i))
    return layers


def recipes():
    """Each effect's loudness and layers, by name."""
    return {
        # The board
        **{name: (FULL, merge(level, note)) for level, (name, note) in enumerate(MERGE_NOTES.items(), 1)},
        "sfx_spawn_manual": (SOFT, [(0, pop(300, 760), 1), (0.03, marimba(pitch("C5"), 0.18), 0.3)]),
        "sfx_spawn_auto": (FAINT, [(0, pop(360, 640), 1), (0.07, pop(480, 900), 0.7)]),
        "sfx_cant_spawn": (SOFT, run(marimba, "D4 Bb3", 0.11)),
        "sfx_bubble_spawn": (SOFT, [(0.06 * i, pop(300 + 130 * i, 700 + 220 * i, 0.12), 1) for i in range(3)]),
        "sfx_bubble_break": (SOFT, [(0, pop(1100, 380, 0.07), 1), (0, air(2400, 1200, 0.1, 0.05), 0.3)]),
        "sfx_bubble_get": (FULL, [(0, pop(400, 1000), 1), *run(bell, "A5 C6 F6", 0.06, 0.05, 0.6)]),
        "sfx_cowebbed_break": (SOFT, [(0, air(2600, 700, 0.2, 0.1), 1), *run(marimba, "G4 C5", 0.07, 0.08, 0.7)]),
        "sfx_activate_timeskip": (FULL, [
            *run(wood, "C5 G4 C5 G4", 0.09),
            *run(chime, "F5 G5 A5 C6 D6", 0.045, 0.36, 0.5),
            (0.2, air(400, 2400, 0.5), 0.3),
            (0.6, bell(pitch("F6")), 0.6),
        ]),
        "sfx_gift_appear": (SOFT, [(0, pop(300, 700), 0.8), *run(bell, "C6 A5 D6 F6", 0.09, 0.05, 0.6)]),
        # Currencies: a shower that flies to the top bar, and a single piece
        "sfx_collect_coins": (SOFT, run(chime, "C6 F6 D6 F6 A6", 0.065) + run(wood, "F5 A5 G5 A5 C6", 0.065, 0, 0.4)),
        "sfx_collect_gems": (SOFT, run(bell, "A5 E6 C6 G6 A6", 0.07)),
        "sfx_collect_energy": (SOFT, [(0, pop(260, 1040, 0.25), 0.8), *run(marimba, "C5 G5 C6", 0.07, 0.08)]),
        "sfx_collect_experience": (SOFT, run(marimba, "F4 A4 C5 F5", 0.06) + run(bell, "C6", 0, 0.24, 0.7)),
        "sfx_coin": (SOFT, run(chime, "D6 F6", 0.05) + run(wood, "A5", 0, 0, 0.5)),
        "sfx_gem": (SOFT, run(bell, "E6 A6", 0.04)),
        "sfx_energy": (SOFT, [(0, pop(350, 1050, 0.14), 1), *run(chime, "C6", 0, 0.08, 0.6)]),
        # Orders and progress
        "sfx_task_can_done": (SOFT, run(bell, "C6 C6", 0.13)),
        "sfx_task_complete": (FULL, run(marimba, "C5 E5 G5", 0.08) + run(bell, "F5 A5 C6", 0.015, 0.27, 0.6)),
        "sfx_order_done": (FULL, run(marimba, "A4 C5 F5", 0.075) + run(bell, "A5 F6", 0.1, 0.23, 0.7)),
        "sfx_lv_up_available": (FULL, run(bell, "F5 C6 G5 D6", 0.1) + run(long_bell, "A5 F6", 0.02, 0.42, 0.7)),
        "sfx_level_up": (FULL, [
            *run(marimba, "F4 A4 C5 F5", 0.09),
            *run(marimba, "Bb3 F4 D5", 0.01, 0.45, 0.7),
            *run(marimba, "C4 G4 E5", 0.01, 0.66, 0.7),
            *run(long_bell, "F4 C5 F5 A5", 0.015, 0.9, 0.6),
            *run(chime, "C6 F6 G6 A6", 0.07, 1.1, 0.3),
        ]),
        "sfx_reward": (FULL, run(marimba, "F4 C5", 0.07) + run(bell, "F5 G5 A5 C6 F6", 0.06, 0.14, 0.7)),
        "sfx_purchase": (FULL, run(wood, "F4 C5", 0.06) + run(bell, "F5 C6 A6", 0.03, 0.15, 0.6)),
        # The restaurant
        "sfx_decorate": (FULL, [
            *run(wood, "F4 G4 A4", 0.12, 0, 1.3),
            (0.3, air(500, 2200, 0.4), 0.35),
            *run(bell, "F5 A5 C6 E6 G6", 0.06, 0.45, 0.55),
        ]),
        "sfx_happy": (SOFT, [(0, pop(440, 700, 0.14), 1), (0.14, pop(520, 1050, 0.2), 1), *run(bell, "A5 C6", 0.08, 0.26, 0.5)]),
        # The interface
        "sfx_click": (FAINT, [(0, wood(pitch("F5")), 0.7), (0, pop(420, 560, 0.05), 1)]),
        "sfx_typing": (FAINT / 2, run(wood, "C5", 0)),
        "sfx_popup_open": (SOFT, [(0, air(500, 1500, 0.16), 0.25), *run(marimba, "F4 C5", 0.06, 0.02)]),
        "sfx_popup_close": (FAINT, [(0, air(1500, 500, 0.16), 0.25), *run(marimba, "C5 F4", 0.06, 0.02)]),
        "sfx_error": (SOFT, run(marimba, "A3 A3", 0.12) + run(wood, "A4 A4", 0.12, 0, 0.3)),
        "sfx_whoosh": (FAINT, [(0, air(350, 1800, 0.32), 1)]),
        "sfx_transition": (FAINT, [(0, air(300, 1600, 0.55), 1), *run(bell, "F5 C6", 0.1, 0.22, 0.3)]),
    }


def finished(loudness, layers):
    """The layers in a small room, at the loudness asked for, with the silent tail cut."""
    dry = mix(*layers)
    sound = mix((0, dry, 1), (0, reverberation(dry, 0.35, (887, 1151, 1373, 1663)), 0.25))
    window = frames(0.1)
    loudest = max(rms(sound[i : i + window]) for i in range(0, len(sound) - window, window // 4))
    sound = scaled(sound, min(loudness / loudest, CEILING / peak(sound)))
    end = max(i for i, x in enumerate(sound) if abs(x) > 0.002)
    return faded(sound[:end], 0, 0.02)


def render():
    return {name: finished(*recipe) for name, recipe in recipes().items()}
