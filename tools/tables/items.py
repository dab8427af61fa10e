"""Every item and chain, the discovery rewards and the bubble chances."""

import math

from families import (CHARGES, DROP_PERCENT, FAMILIES, FIRST_GENERATOR_LEVEL, SMALL_GENERATORS, TOP_GENERATOR_LEVEL,
                      TOP_PRODUCT_LEVEL, product)
from records import chain_of, level_of, pairs, units

VANISHES = "999_999_999"
# A drop is forced once it has stayed away this many times its mean gap.
LONGEST_DROUGHT = 3
# Freeing a bubble costs one gem for each 25 of Cost.
PRODUCT_COST_PER_UNIT = 6
PART_COST_PER_UNIT = 40
PRODUCT_SELL_PRICES = (1, 1, 2, 3, 5, 9, 16, 30)
# Event-pass tickets for an ordered product, by its level.
TICKETS = (1, 1, 2, 3, 5, 8, 13, 20)

FIRST_DISCOVERED_PRODUCT_LEVEL = 6
DISCOVERY_REWARDS = {
    4: {"Energy": 10},
    5: {"Energy": 15},
    6: {"Coin": 10, "Gem": 1},
    7: {"Coin": 20, "Gem": 2},
    8: {"Coin": 40, "Gem": 3},
}


class Chain:
    """Items in merge order. From `threshold` on the best one seen cannot be sold or removed; 1 protects nothing."""

    def __init__(self, rows, sources, threshold=1):
        self.rows, self.sources, self.threshold = rows, sources, threshold
        self.ids = [row["ID"] for row in rows]
        self.number = chain_of(self.ids[0])
        for row, following in zip(rows, self.ids[1:]):
            row["MergeID"] = following

    def record(self):
        return {"Key": str(self.number), "Value": ",".join(self.ids), "Source": ",".join(self.sources),
                "LevelThreshold": self.threshold}


def item(item_id, cost, **members):
    chain, kind, level = map(int, item_id.split("_"))
    return {"ID": item_id, "ItemType": kind, "ItemLevel": level, "ItemTypeID": chain, "Cost": cost, "MergeID": "0",
            **members}


def countdowns(weights):
    return pairs({drop: math.ceil(LONGEST_DROUGHT * 100 / weight) for drop, weight in weights.items()})


def source(item_id, cost, weights, per_stack, stacks, seconds, **members):
    return item(item_id, cost, DropItem=pairs(weights), DropItemPoint=countdowns(weights), NumberDropPerStack=per_stack,
                MaxStack=stacks, StackRecharge=seconds, **members)


def box(item_id, cost, weights, drops, stacks=1, seconds=60, **members):
    """A source that disappears once it is empty. Its cost is also its price in coins in the shop."""
    return source(item_id, cost, weights, drops, stacks, seconds, DropItemLastID=VANISHES, **members)


def family_item(family, level):
    item_id = family.item(level)
    cost = PART_COST_PER_UNIT * units(item_id)
    if level < FIRST_GENERATOR_LEVEL:
        return item(item_id, cost)
    weights = {product(chain, step): percent
               for step, percent in enumerate(DROP_PERCENT[level], 1) for chain in family.products}
    per_stack, stacks = SMALL_GENERATORS.get(item_id, CHARGES[level])
    return source(item_id, cost, weights, per_stack, stacks, family.recharge_seconds, SpeedUpCost=family.speed_up_gems)


def family_chain(family):
    """Nothing of a family has a price, and nothing can be removed until its first generator is built."""
    rows = [family_item(family, level) for level in range(1, TOP_GENERATOR_LEVEL + 1)]
    return Chain(rows, [family.chest, "Task"], threshold=FIRST_GENERATOR_LEVEL)


def product_item(chain, level):
    item_id = product(chain, level)
    # An order pays level * Rarity / (2 * chain length) tickets for each item.
    rarity = math.ceil(TICKETS[level - 1] * 2 * TOP_PRODUCT_LEVEL / level)
    return item(item_id, PRODUCT_COST_PER_UNIT * units(item_id), Rarity=rarity,
                SellPrice=PRODUCT_SELL_PRICES[level - 1])


def product_chain(family, chain):
    sources = [family.item(FIRST_GENERATOR_LEVEL)] + (["21_2_1"] if chain == 3 else [])
    return Chain([product_item(chain, level) for level in range(1, TOP_PRODUCT_LEVEL + 1)], sources)


def treat_chain(chain, length, first_cost, origin):
    return Chain([item(f"{chain}_4_{step + 1}", first_cost * 2**step) for step in range(length)], [origin])


def chest(item_id, cost, drops, minutes, gems):
    held = [family for family in FAMILIES if family.chest == item_id]
    weights = {family.item(level): percent for level, percent in ((1, 14), (2, 13), (3, 6)) for family in held}
    weights[next(iter(weights))] += 100 - sum(weights.values())
    return box(item_id, cost, weights, drops, seconds=minutes * 60, SpeedUpCost=gems)


def hen():
    eggs = {"3_1_1": 80, "3_1_2": 20}
    return source("21_2_1", 300, eggs, 6, 1, 1800, SpeedUpCost=4, SellPrice=25, SubType=1, SubTypeDrop=pairs(eggs),
                  SubTypeDropPoint=countdowns(eggs), MaxStackSubType=2, DropPerStackSubType=2, SubTypeRecharge=3600)


def other_chains():
    hamper = {"5_1_3": 25, "2_1_3": 25, "9_1_3": 20, "6_1_3": 15, "8_1_3": 15}
    # A cobwebbed item only leaves the board by a merge, so the pantry holds what the fridge soon matches.
    pantry = {"2_1_2": 30, "3_1_2": 30, "2_1_3": 20, "3_1_3": 20}
    return [
        Chain([box("19_3_1", 150, hamper, 10, SellPrice=10)], ["Task"]),
        Chain([box("20_5_1", 100, pantry, 6, SellPrice=10)], ["Task"]),
        Chain([hen()], ["Task"]),
        Chain([chest("23_6_1", 150, drops=4, minutes=5, gems=5)], ["Task", "Shop"]),
        Chain([item("27_4_1", 100, SellPrice=50)], ["Task"]),
        Chain([chest("107_6_1", 300, drops=6, minutes=30, gems=12)], ["Task", "Shop"]),
        Chain([box("201_7_1", 120, {"202_4_1": 50, "202_4_2": 40, "202_4_3": 10}, 6)], ["Task", "Shop"]),
        treat_chain(202, 5, 20, "201_7_1"),
        Chain([box("203_7_1", 60, {"204_4_1": 50, "204_4_2": 35, "204_4_3": 15}, 8)], ["Task", "Shop"]),
        treat_chain(204, 6, 6, "203_7_1"),
        Chain([box("205_7_1", 200, {"206_4_1": 90, "206_4_2": 10}, 2),
               box("205_7_2", 450, {"206_4_1": 80, "206_4_2": 20}, 2, stacks=2)], ["Task", "Shop"]),
        treat_chain(206, 4, 30, "205_7_1"),
        Chain([box("207_7_1", 90, {"209_4_1": 60, "209_4_2": 30, "209_4_3": 10}, 4)], ["Task", "Shop"]),
        treat_chain(209, 5, 15, "207_7_1"),
        treat_chain(210, 6, 250, "Shop"),
        Chain([item("300_1_1", 125)], ["Task"]),
    ]


FAMILY_CHAINS = [family_chain(family) for family in FAMILIES]
PRODUCT_CHAINS = [product_chain(family, chain) for family in FAMILIES for chain in family.products]
CHAINS = sorted(FAMILY_CHAINS + PRODUCT_CHAINS + other_chains(), key=lambda chain: chain.number)


def ids_from(chains, level):
    return [item_id for chain in chains for item_id in chain.ids if level_of(item_id) >= level]


DISCOVERIES = ids_from(FAMILY_CHAINS, FIRST_GENERATOR_LEVEL) + ids_from(PRODUCT_CHAINS, FIRST_DISCOVERED_PRODUCT_LEVEL)


def bubbles():
    """The lists go by the kind of the merged item: plain, generator, refilled source, treat."""
    return {
        "UnlockLevelID": 5,
        "NoneDropBubble": ["202_4_5", "204_4_6", "206_4_3", "206_4_4", "210_4_4", "210_4_5", "210_4_6"],
        "BasePercent": [0, 0, 0, 3],
        "PerLevel": [1, 0, 0, 0],
        "Max": [6, 0, 0, 0],
        "Change209_4_1_Percent": 10,
        "LuckyGiftPercent": 15,
        "MainTaskRequiredPercent": 8,
        "MainTaskRequiredItemTypeIDPercent": 1,
        "GemBonus": [50, 50, 50, 50],
        "GemBonusMax": [2, 0, 0, 2],
        "MaxDoubleBubble": 2,
        "LinkedItemTypeID": pairs({chain: family.chain for family in FAMILIES for chain in family.products}),
    }


def tables():
    return {
        "Item_Data": [row for chain in CHAINS for row in chain.rows],
        "Info_Max_Level": [chain.record() for chain in CHAINS],
        "DiscoveryList": DISCOVERIES,
        "DiscoveryRewards": [{"Level": level, "Rewards": pairs(paid)} for level, paid in DISCOVERY_REWARDS.items()],
        "Double_Bubble_Config": bubbles(),
    }
