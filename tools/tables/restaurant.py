"""The prices of the furniture's skins, set against what the player earns during each piece's level."""

import pacing
from levels import LEVELS
from records import rounded

# The cheaper paid skin costs the estimated income of this many levels. The estimate below falls about a quarter short
# of what a player who never pays earns, so 2.6 rather than 2 buys one for every second piece.
LEVELS_OF_INCOME = 2.6
DEARER_SKIN_FACTOR = 1.5
LOWEST_PRICE = 80
# Coins a day from daily orders, boxes and sales, and from missions for each player level.
SIDE_COINS_PER_DAY = 110
MISSION_COINS_PER_DAY_AND_LEVEL = 3


def piece(level):
    side_income = pacing.days(level) * (SIDE_COINS_PER_DAY + MISSION_COINS_PER_DAY_AND_LEVEL * level.number)
    price = max(LOWEST_PRICE, rounded(LEVELS_OF_INCOME * (level.coins + side_income), 20))
    return {"id": level.piece, "skinPrices": [0, 0, price, rounded(price * DEARER_SKIN_FACTOR, 10)],
            "currencies": [0, 0, 0, 0]}


def tables():
    return {"decoration_data": {"decorationsCollection": sorted(map(piece, LEVELS), key=lambda row: row["id"])}}
