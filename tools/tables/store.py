"""What can be bought: store packs, the item shop, the relax corner's ladder and storage slots."""

import math
from collections import Counter
from dataclasses import dataclass

from families import FAMILIES, product
from records import chain_of, pairs, rounded, units

PRODUCT_PREFIX = "com.norv.game.tavora."
DAY = 86400
SHOP_LEVEL = 5
GEMS_PER_UNIT = 0.5
COINS_PER_UNIT = 5
FREE_SLOTS = 3
MOST_SLOTS = 32

LADDER = [
    ("Energy", 10), ("Coin", 15), ("Gem", 1), ("209_4_1", 1), ("201_7_1", 1),
    ("Coin", 20), ("Energy", 15), ("Gem", 2), ("209_4_2", 1), ("203_7_1", 1),
    ("Energy", 20), ("Coin", 30), ("Gem", 3), ("207_7_1", 1), ("23_6_1", 1),
    ("Energy", 25), ("Coin", 50), ("Gem", 5), ("Energy", 40), ("210_4_1", 1),
]
GEM_PACKS = [("Handful of Gems", 0.99, 40), ("Heap of Gems", 4.99, 220), ("Pouch of Gems", 9.99, 480),
             ("Basket of Gems", 19.99, 1040), ("Chest of Gems", 49.99, 2800), ("Hoard of Gems", 99.99, 6000)]
# A daily pack holds its pool's contents once for each dollar; every second one of the first two pools is on sale.
DAILY_POOLS = [("Energy Snack", {"Energy": 100, "Gem": 15}), ("Decorator's Purse", {"Coin": 300, "Gem": 15}),
               ("Chef's Surprise", {"23_6_1": 1, "Gem": 25})]
DAILY_DOLLARS = [1, 2, 3, 4, 5, 8]
SALE_FACTOR = 1.4


@dataclass
class Pack:
    id: str
    name: str
    price: float
    items: dict
    days: int = 1

    def record(self):
        return {"PackID": self.id, "Price": self.price, "PackName": self.name, "Items": pairs(self.items),
                "packLifeTime": self.days * DAY}


def whole_ladder():
    total = Counter()
    for key, count in LADDER:
        total[key] += count
    return total


def daily_packs():
    for pool, (name, contents) in enumerate(DAILY_POOLS, 1):
        for place, dollars in enumerate(DAILY_DOLLARS, 1):
            sale = pool < 3 and place % 2 == 0
            items = {key: round(count * dollars * (SALE_FACTOR if sale else 1)) for key, count in contents.items()}
            yield Pack(f"daily{pool}_{place}{'_sale' if sale else ''}", name, round(dollars - 0.01, 2), items)


def store_packs():
    packs = [
        Pack("starter1", "Welcome Pack", 1.99, {"Gem": 160, "Energy": 200, "Coin": 500}),
        Pack("starter2", "Grand Opening Pack", 0.99, {"Gem": 200, "Energy": 250, "Coin": 600}, days=2),
        Pack("newstarter1", "Apprentice's Kit", 2.99, {"Gem": 180, "Energy": 200, "23_6_1": 2}),
        Pack("newstarter2", "Baker's Kit", 4.99, {"Gem": 320, "Energy": 400, "107_6_1": 2}, days=2),
        Pack("relaxcanvas", "All the Treats", 2.99, whole_ladder()),
        Pack("removeads", "No More Ads", 4.99, {"Gem": 50}),
        Pack("goldpass", "Gold Pass", 7.99, {}),
        Pack("bundle1", "Café Bundle", 4.99, {"Gem": 180, "Coin": 600, "201_7_1": 3}),
        Pack("bundle2", "Bistro Bundle", 9.99, {"Gem": 400, "Coin": 1500, "210_4_3": 1}),
        Pack("bundle3", "Seaside Bundle", 19.99, {"Gem": 880, "Coin": 3500, "210_4_5": 1}),
        *(Pack(f"gem{place}", name, price, {"Gem": gems}) for place, (name, price, gems) in enumerate(GEM_PACKS, 1)),
        *daily_packs(),
    ]
    for pack in packs:
        pack.id = PRODUCT_PREFIX + pack.id
    return packs


def shop_entry(item, level, limit, gems, coins=0, ads=False):
    """Every entry has a gem price, since order cards show it on whatever is on sale."""
    return {"ID": item, "Cost": pairs({"Gem": gems} | ({"Coin": coins} if coins else {})), "Ads": int(ads),
            "Type_ID": chain_of(item), "LevelThreshold": max(SHOP_LEVEL, level), "Limit": limit}


def shop_entries():
    for family in FAMILIES:
        yield shop_entry(family.item(2), family.owned_from, 1, gems=8, coins=80, ads=True)
        for item in (product(chain, level) for chain in family.products for level in range(3, 8)):
            small = units(item) <= 8
            yield shop_entry(item, family.owned_from, 3 if small else 1, gems=math.ceil(units(item) * GEMS_PER_UNIT),
                             coins=units(item) * COINS_PER_UNIT if small else 0, ads=units(item) == 8)
    yield shop_entry("202_4_3", SHOP_LEVEL, 2, gems=3, ads=True)
    yield shop_entry("209_4_2", SHOP_LEVEL, 3, gems=2, coins=20, ads=True)
    yield shop_entry("209_4_4", SHOP_LEVEL, 2, gems=5, coins=70)
    yield shop_entry("210_4_1", 10, 1, gems=25)


def slot_prices():
    """Gems for the next slot, by the number of slots owned."""
    prices = [rounded(10 + 4 * bought + 0.25 * bought**2, 5) for bought in range(MOST_SLOTS - FREE_SLOTS)]
    return [0] * FREE_SLOTS + prices


def tables():
    ladder = [Pack(f"relax_{step}", f"Step {step}", 0, dict([reward])) for step, reward in enumerate(LADDER, 1)]
    return {
        "IAP_Config": {"packs": [pack.record() for pack in store_packs()]},
        "relax_corner": {"packs": [pack.record() for pack in ladder]},
        "Shop_Item_Config": list(shop_entries()),
        "Buy_Slot": slot_prices(),
    }
