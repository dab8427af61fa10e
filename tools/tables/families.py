"""The six generator families: what they drop, how they refill, and when the player is given them."""

from dataclasses import dataclass

from records import chain_of, units

FIRST_GENERATOR_LEVEL = 4
TOP_GENERATOR_LEVEL = 7
TOP_PRODUCT_LEVEL = 8

# By generator level: the chance in percent of a product of level 1, 2, 3, for each of the family's two chains.
DROP_PERCENT = {4: (45, 5), 5: (38, 12), 6: (30, 16, 4), 7: (20, 22, 8)}
# By generator level: charges per stack, and stacks.
CHARGES = {4: (16, 3), 5: (18, 3), 6: (20, 3), 7: (20, 4)}
# The clay oven is small on purpose: it is where the player first meets a recharge.
SMALL_GENERATORS = {"4_2_4": (10, 2)}


@dataclass(frozen=True)
class Family:
    chain: int
    recharge_seconds: int
    speed_up_gems: int
    chest: str
    # The rewards that build and upgrade the generator, by the level whose end pays them.
    gifts: dict

    @property
    def products(self):
        return (self.chain + 1, self.chain + 2)

    def item(self, level):
        return f"{self.chain}_{2 if level >= FIRST_GENERATOR_LEVEL else 1}_{level}"

    def generator_level(self, player_level):
        """What the gifts alone have merged into while that level is played; chests can only add to it."""
        gifts = [gift for level, gift in self.gifts.items() if level < player_level]
        return sum(units(item) * count for gift in gifts for item, count in gift.items()).bit_length()

    @property
    def owned_from(self):
        return min(self.gifts) + 1

    def units_per_tap(self, player_level):
        """The mean worth of a tap for each of the two chains, in first-level products."""
        chances = DROP_PERCENT[self.generator_level(player_level)]
        return sum(percent * 2**step for step, percent in enumerate(chances)) / 100


# The gift of "level 0" is the fridge on the first board.
FRIDGE = Family(1, 8, 1, "23_6_1", {0: {"1_2_4": 1}, 7: {"1_2_4": 1}, 16: {"1_2_5": 1}, 34: {"1_2_6": 1}})
OVEN = Family(4, 120, 4, "23_6_1", {3: {"4_1_3": 2}, 8: {"4_2_4": 1}, 20: {"4_2_5": 1}, 35: {"4_2_6": 1}})
COFFEE = Family(7, 240, 6, "23_6_1", {5: {"7_1_3": 2}, 10: {"7_2_4": 1}, 23: {"7_2_5": 1}, 36: {"7_2_6": 1}})
GARDEN = Family(10, 360, 6, "107_6_1", {12: {"10_1_3": 2}, 15: {"10_2_4": 1}, 25: {"10_2_5": 1}, 37: {"10_2_6": 1}})
SWEETS = Family(16, 480, 8, "107_6_1", {18: {"16_1_3": 2}, 22: {"16_2_4": 1}, 31: {"16_2_5": 1}, 38: {"16_2_6": 1}})
FISH = Family(13, 480, 8, "107_6_1", {26: {"13_1_3": 2}, 29: {"13_2_4": 1}, 33: {"13_2_5": 1}, 39: {"13_2_6": 1}})
FAMILIES = [FRIDGE, OVEN, COFFEE, GARDEN, SWEETS, FISH]


def product(chain, level):
    return f"{chain}_1_{level}"


def family_of(item):
    return next(family for family in FAMILIES if chain_of(item) in family.products)


def taps_for(wanted, player_level):
    """The energy that makes these products. A tap feeds both chains of a family, so the larger need decides."""
    need = {}
    for item in wanted:
        need[chain_of(item)] = need.get(chain_of(item), 0) + units(item)
    return sum(
        max(need.get(chain, 0) for chain in family.products) / family.units_per_tap(player_level)
        for family in FAMILIES
        if need.keys() & set(family.products)
    )
