"""Turns a level's energy budget into orders."""

import itertools
import random
from dataclasses import dataclass, field

import opening
import pacing
from families import COFFEE, FISH, FRIDGE, GARDEN, OVEN, SWEETS, TOP_PRODUCT_LEVEL, product, taps_for
from records import chain_of, pairs

COIN_ITEM_VALUES = {"204_4_1": 1, "204_4_2": 3, "204_4_3": 8, "204_4_4": 20, "204_4_5": 50, "204_4_6": 120}
COINS_PER_ENERGY = 0.4
# A card has room for three items.
MOST_ITEMS_PER_ORDER = 3
# The number of orders for products, by the level from which it holds.
ORDER_COUNTS = {4: 3, 7: 4, 15: 5, 29: 6}
# The lowest product level asked for, likewise.
LOWEST_PRODUCT_LEVELS = {4: 2, 7: 3, 15: 4}

# The families that each level from 4 on asks for. From level 7 on one that the player owns is left for daily orders.
MENUS = dict(enumerate([
    (FRIDGE, OVEN), (OVEN, FRIDGE), (COFFEE, FRIDGE), (COFFEE, OVEN), (FRIDGE, OVEN), (COFFEE, FRIDGE),  # 4 to 9
    (OVEN, COFFEE), (FRIDGE, COFFEE), (OVEN, FRIDGE), (GARDEN, COFFEE), (OVEN, GARDEN, FRIDGE),  # 10 to 14
    (GARDEN, COFFEE), (FRIDGE, GARDEN, OVEN), (COFFEE, FRIDGE), (GARDEN, OVEN, COFFEE), (SWEETS, FRIDGE),  # 15 to 19
    (GARDEN, SWEETS, COFFEE), (OVEN, FRIDGE), (SWEETS, GARDEN, OVEN), (COFFEE, SWEETS, FRIDGE),  # 20 to 23
    (COFFEE, OVEN), (GARDEN, SWEETS, FRIDGE), (GARDEN, OVEN), (FISH, COFFEE, FRIDGE), (SWEETS, GARDEN, OVEN),  # to 28
    (FISH, COFFEE, SWEETS), (FISH, FRIDGE, GARDEN), (OVEN, COFFEE), (SWEETS, FISH, GARDEN), (FRIDGE, SWEETS),  # to 33
    (FISH, OVEN, COFFEE), (FISH, FRIDGE), (GARDEN, OVEN, SWEETS), (COFFEE, FISH, FRIDGE), (GARDEN, SWEETS),  # to 38
    (SWEETS, COFFEE, FRIDGE), (FISH, GARDEN, OVEN), (SWEETS, COFFEE, GARDEN), (FISH, OVEN, FRIDGE),  # 39 to 42
], start=4))

# Ids that tutorials and unlocks look for; all others are 0_<level>_<number>.
NAMED_IDS = {4: ["0_1_2", "0_1_3", "0_1_4"], 5: ["0_1_8", "0_1_9", "0_5_3"], 6: ["0_1_12", "0_1_13", "0_1_16"]}
# Orders that only ask for the level itself, with their TaskType.
LEVEL_TASKS = {4: ("1_4_1", 4), 5: ("1_5_1", 5)}
# From level 7 on the first order of each level adds one of these in turn.
BONUSES = ["202_4_3", "206_4_2", "209_4_2", "203_7_1", "202_4_3", "27_4_1"]


@dataclass
class Order:
    id: str
    wanted: list
    rewards: dict = field(default_factory=dict)
    type: int = 1
    required_level: int = 0

    def record(self, furniture=""):
        return {"TaskID": self.id, "TaskType": self.type,
                "UnlockRequirements": pairs({2: self.required_level} if self.required_level else {}),
                "CompleteCondition": pairs((item, 1) for item in self.wanted),
                "FunitureID": furniture, "Rewards": pairs(self.rewards)}


def at_level(steps, level):
    return steps[max(first for first in steps if first <= level)]


def coin_reward(coins):
    """One or two equal coin items, worth as near to that as can be."""
    choices = [(item, count) for count in (1, 2) for item in COIN_ITEM_VALUES]
    return dict([min(choices, key=lambda choice: abs(COIN_ITEM_VALUES[choice[0]] * choice[1] - coins))])


def product_levels(target_units, counts, lowest, dice):
    """Levels of one chain whose worth is near the target, in one of the allowed numbers of items."""
    def miss(levels):
        error = abs(sum(2 ** (level - 1) for level in levels) - target_units) / target_units
        repeats = len(levels) - len(set(levels))
        return error + 0.12 * repeats + 0.15 * dice.random()

    span = range(lowest, TOP_PRODUCT_LEVEL + 1)
    choices = (levels for count in counts for levels in itertools.combinations_with_replacement(span, count))
    return min(choices, key=miss)


def shopping_list(level, order_count, dice):
    """Everything the level asks for. Both chains of a family get the same worth, so that few drops are wasted."""
    menu = MENUS[level]
    chains = 2 * len(menu)
    counts = range(-(-order_count // chains), min(3, order_count * MOST_ITEMS_PER_ORDER // chains) + 1)
    wanted = []
    for family in menu:
        target = pacing.energy_budget(level) / len(menu) * family.units_per_tap(level)
        for chain in family.products:
            steps = product_levels(target, counts, at_level(LOWEST_PRODUCT_LEVELS, level), dice)
            wanted += [product(chain, step) for step in steps]
    return wanted


def deal(wanted, order_count, dice):
    """Shares the items out evenly, the items of one chain to different orders."""
    rank = {chain: dice.random() for chain in sorted(set(map(chain_of, wanted)))}
    wanted = sorted(wanted, key=lambda item: (rank[chain_of(item)], dice.random()))
    return [wanted[first::order_count] for first in range(order_count)]


def priced(order_id, wanted, level):
    # An item alone is reckoned as if its sister chain were wasted, which in a whole level it is not.
    energy = sum(taps_for([item], level) for item in wanted) / 2
    return Order(order_id, wanted, coin_reward(max(3, energy * COINS_PER_ENERGY)))


def orders_of(level):
    if level in opening.ORDERS:
        return [priced(order_id, wanted.split(), level) for order_id, wanted, _ in opening.ORDERS[level]]
    dice = random.Random(level)
    count = at_level(ORDER_COUNTS, level)
    hands = sorted(deal(shopping_list(level, count, dice), count, dice), key=lambda hand: taps_for(hand, level))
    ids = NAMED_IDS.get(level, [f"0_{level}_{number + 1}" for number in range(count)])
    orders = [priced(order_id, hand, level) for order_id, hand in zip(ids, hands)]
    if level in LEVEL_TASKS:
        order_id, task_type = LEVEL_TASKS[level]
        orders.append(Order(order_id, [], type=task_type, required_level=level))
    if level >= 7:
        orders[0].rewards[BONUSES[level % len(BONUSES)]] = 1
    return orders
