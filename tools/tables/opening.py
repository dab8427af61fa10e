"""What a new game starts with: the board, the purse, and the fridge's scripted drops."""

import hashlib

# As seen on screen, so the last line is row 0. "#" is a carton, "~" a cobweb, "." a free cell.
# The first tutorial points at every copy of an item that can merge, so the only such copies in sight are the two ice
# cubes and one egg carton. Fridge products lie nearest the middle; what is matched later lies at the rim.
BOARD = """
#206_4_1 #8_1_2 #5_1_2 #2_1_3 #3_1_2 #2_1_2 #6_1_2 #9_1_1 #202_4_2
#4_1_1   #5_1_1 #2_1_1 ~2_1_2 ~3_1_2 ~2_1_1 #3_1_1 #6_1_1 #1_1_1
#6_1_3   #3_1_1 .      1_1_1  .      1_1_1  .      #2_1_2 #5_1_3
#2_1_4   ~2_1_2 .      .      1_2_4  .      .      ~2_1_1 #3_1_4
#5_1_2   #2_1_1 .      .      .      .      .      #3_1_1 #6_1_2
#7_1_1   #6_1_1 #3_1_2 ~2_1_3 ~2_1_1 ~3_1_3 #2_1_1 #5_1_1 #4_1_2
#204_4_2 #9_1_2 #6_1_2 #3_1_1 #2_1_2 #3_1_3 #5_1_2 #8_1_1 #1_1_3
"""
STATUS = {"~": 2, "#": 3}

# Levels 1 to 3: each order's id, what it asks for, and the drops that make exactly that.
ORDERS = {
    1: [("0_1_1", "3_1_3", "3_1_1 3_1_1")],  # With the cobwebbed egg carton.
    2: [("0_2_1", "2_1_3", "2_1_1 2_1_1"),  # With the milk bottle of level 1's rewards.
        ("0_2_2", "3_1_3 2_1_2", "3_1_1 3_1_1 3_1_2 2_1_1 2_1_1")],
    3: [("0_3_2", "3_1_2 2_1_2", "3_1_1 3_1_1 2_1_1 2_1_1"),
        ("0_3_1", "2_1_3", "2_1_1 2_1_1 2_1_2"),
        ("0_3_3", "3_1_4", "3_1_1 3_1_1 3_1_2 3_1_2 3_1_2"),
        ("0_3_4", "2_1_4", "2_1_1 2_1_1 2_1_2 2_1_2 2_1_2")],
}

# Coins, gems, energy, experience. A new game adds 110 coins and 10 gems to these.
PURSE = {1000000: 0, 2000000: 10, 3000000: 100, 4000000: 0}


def board_item(cell, x, y):
    return {"ID": cell.lstrip("~#"), "Point": {"X": x, "Y": y},
            "InstanceID": hashlib.sha256(f"first board {x} {y}".encode()).hexdigest()[:32],
            "ITEM_STATUS": STATUS.get(cell[0], 0)}


def tables():
    rows = [line.split() for line in reversed(BOARD.strip().splitlines())]
    drops = [drop for orders in ORDERS.values() for _, _, script in orders for drop in script.split()]
    return {
        "First_Board_Data": [board_item(cell, x, y)
                             for x, column in enumerate(zip(*rows)) for y, cell in enumerate(column) if cell != "."],
        "First_Drops_Data": [{"ItemIDRoots": "1_2", "DropIDs": drops}],
        "collectible_data": {"collectibles": [{"id": key, "amount": amount} for key, amount in PURSE.items()]},
    }
