"""How long the levels are meant to take, and a rough estimate of how long they do."""

LAST_LEVEL = 42

# Scales the orders of every level from 7 on: the one number to turn when the whole game is too quick or too slow.
ORDER_SCALE = 1.0
# The energy that a level's orders should cost: given for the first sitting, then rising evenly.
FIRST_SITTING_ENERGY = {4: 34, 5: 44, 6: 56}
ENERGY_AT_LEVEL_7 = 100
ENERGY_AT_LAST_LEVEL = 460

# Three sittings of 100, and about 70 from missions, boxes and rewards.
ENERGY_PER_DAY = 370
# The rest goes to daily orders and to products that nobody wants.
MAIN_ORDER_SHARE = 0.7


def energy_budget(level):
    if level in FIRST_SITTING_ENERGY:
        return FIRST_SITTING_ENERGY[level]
    progress = (level - 7) / (LAST_LEVEL - 7)
    return ORDER_SCALE * (ENERGY_AT_LEVEL_7 + progress * (ENERGY_AT_LAST_LEVEL - ENERGY_AT_LEVEL_7))


def days(level):
    return level.energy / (ENERGY_PER_DAY * MAIN_ORDER_SHARE)


def report(levels):
    print("level  orders  energy  coins  days  total days")
    total = 0
    for level in levels:
        total += days(level)
        print(f"{level.number:5}{len(level.orders):8}{level.energy:8.0f}{level.coins:7}{days(level):6.1f}{total:12.1f}")
