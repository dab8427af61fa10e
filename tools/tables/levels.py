"""The 42 levels with their orders, furniture and rewards, and the milestones over them."""

import pacing
from families import FAMILIES, taps_for
from orders import COIN_ITEM_VALUES, coin_reward, orders_of
from records import pairs

# Within each restaurant the pieces are renovated in this order.
PIECE_ORDER = [12, 1, 13, 2, 3, 4, 5, 6, 7, 8, 10, 11, 14, 9]
LEVEL_COINS_PER_ENERGY = 0.15
# Levels up to this one pay enough energy to carry the first sitting on.
LAST_GENEROUS_LEVEL = 6

# Paid besides coins, energy and the families' gifts. The storage tutorial needs level 1's two items.
EXTRAS = {
    1: ["1_1_2", "2_1_2"], 4: ["23_6_1"], 6: ["27_4_1"], 8: ["207_7_1"], 9: ["209_4_5"], 11: ["21_2_1"],
    13: ["19_3_1"], 14: ["210_4_1"], 17: ["20_5_1"], 19: ["23_6_1"], 21: ["19_3_1"], 24: ["207_7_1"], 27: ["107_6_1"],
    28: ["210_4_1"], 30: ["19_3_1"], 32: ["20_5_1"], 40: ["209_4_5"], 41: ["19_3_1"], 42: ["210_4_4"],
}

# The last level of each milestone, and its rewards; the first of them is its picture.
MILESTONES = [
    (4, {"201_7_1": 1, "206_4_2": 1}),
    (9, {"23_6_1": 1, "203_7_1": 1, "206_4_3": 1}),
    (14, {"107_6_1": 1, "201_7_1": 1, "206_4_3": 1}),
    (21, {"205_7_2": 1, "107_6_1": 1, "202_4_4": 1}),
    (28, {"107_6_1": 1, "23_6_1": 1, "206_4_4": 1}),
    (35, {"210_4_2": 1, "107_6_1": 1, "206_4_4": 1}),
    (42, {"206_4_4": 3, "204_4_6": 3, "202_4_5": 1}),
]


class Level:
    def __init__(self, number):
        self.number = number
        restaurant, place = divmod(number - 1, len(PIECE_ORDER))
        self.piece = 100 * (restaurant + 1) + PIECE_ORDER[place]
        self.furniture = f"{restaurant + 1}_{self.piece}"
        self.orders = orders_of(number)
        self.wanted = [item for order in self.orders for item in order.wanted]
        self.energy = taps_for(self.wanted, number)
        self.rewards = self._rewards()

    def _rewards(self):
        rewards = {item: 1 for item in EXTRAS.get(self.number, [])}
        for family in FAMILIES:
            rewards |= family.gifts.get(self.number, {})
        rewards |= coin_reward(max(8, self.energy * LEVEL_COINS_PER_ENERGY))
        if self.number > 1:
            rewards["202_4_4" if 4 <= self.number <= LAST_GENEROUS_LEVEL else "202_4_3"] = 1
        return rewards

    @property
    def coins(self):
        """What the level and its orders pay."""
        lists = [self.rewards] + [order.rewards for order in self.orders]
        return sum(COIN_ITEM_VALUES.get(item, 0) * count for rewards in lists for item, count in rewards.items())

    def record(self):
        return {"Level": self.number, "Exp": len(self.orders), "Rewards": pairs(self.rewards),
                "TaskRequire": [order.id for order in self.orders], "FunitureID": f"{self.furniture}_1",
                "IconID": f"furniture_{self.piece}"}


LEVELS = [Level(number) for number in range(1, pacing.LAST_LEVEL + 1)]


def milestones():
    first = 1
    for number, (last, rewards) in enumerate(MILESTONES, 1):
        yield {"ID": number, "Rewards": pairs(rewards), "LevelRequire": list(range(first, last + 1)),
               "IconID": f"icon_{next(iter(rewards))}"}
        first = last + 1


def tables():
    return {
        "task_data": [order.record(level.furniture) for level in LEVELS for order in level.orders],
        "Level_Data": [level.record() for level in LEVELS],
        "Milestones_Data": list(milestones()),
    }
