"""Daily orders and daily missions."""

from families import FAMILIES, product
from orders import Order
from records import pairs, rounded, units

# Order ids start above every chain number, so that none reads like an item id.
FIRST_ID = 900
FIRST_LEVEL = 7
LEVELS_PER_SET = 3
# The product levels that sets 1 to 12 ask of a family's two chains; each set comes both ways round.
SETS = [(3, 3), (4, 3), (4, 4), (5, 3), (5, 4), (5, 5), (6, 4), (6, 5), (6, 6), (7, 5), (7, 6), (7, 7)]
COINS_PER_UNIT = 0.8
BONUSES = {3: "209_4_1", 6: "202_4_2", 9: "206_4_1", 12: "206_4_2"}
# Long enough to reach the next sitting.
FIRST_SET_HOURS = 8
HOURS_PER_SET = 0.5

# Target and reward of missions 1 to 10. Coins are multiplied by the player's level.
MISSIONS = [
    (1, {"Energy": 10}),  # Visit.
    (1, {"Coin": 1}),  # Take the free offer.
    (150, {"Coin": 1}),  # Spend energy.
    (100, {"Energy": 10}),  # Merge.
    (3, {"Gem": 1}),  # Finish orders.
    (1, {"Energy": 20}),  # Buy energy.
    (1, {"Gem": 1}),  # Open a bubble or a lucky gift.
    (1, {"Coin": 1}),  # Use an hourglass.
    (1, {"Gem": 3}),  # Buy a skin.
    (1, {"Energy": 10}),  # Buy in the item shop.
]


def daily_order(family, set_number, variant):
    chains = family.products if variant == 1 else reversed(family.products)
    wanted = [product(chain, level) for chain, level in zip(chains, SETS[set_number - 1])]
    rewards = {"Coin": rounded(COINS_PER_UNIT * sum(map(units, wanted)), 2)}
    if set_number in BONUSES:
        rewards[BONUSES[set_number]] = 1
    return {"GameTask": Order(f"{FIRST_ID + family.chain}_{set_number}_{variant}", wanted, rewards).record(),
            "ItemType": family.chain,
            "LevelUnlock": max(family.owned_from + 1, FIRST_LEVEL + LEVELS_PER_SET * (set_number - 1)),
            "SetNo": set_number,
            "TimeLimit": int(3600 * (FIRST_SET_HOURS + HOURS_PER_SET * (set_number - 1)))}


def tables():
    return {
        "DailyTask": [daily_order(family, number + 1, variant)
                      for family in FAMILIES for number in range(len(SETS)) for variant in (1, 2)],
        "DailyMissions": [{"ID": number, "Rewards": pairs(reward), "Count": count}
                          for number, (count, reward) in enumerate(MISSIONS, 1)],
    }
