"""The event pass: its season, and thirty levels sized by the tickets that its days of play bring."""

import pacing
from items import TICKETS
from levels import LEVELS
from records import level_of

OPENING_LEVEL = 8
SEASON_DAYS = 20
# The last level needs this share of the tickets that main orders alone pay in a season; daily orders are the margin.
TICKET_SHARE = 1.0
# The last level is this many times as long as the first.
LAST_STEP_FACTOR = 4

# The free reward and the paid rewards of each level.
REWARDS = [
    ({"Energy": 15}, {"UprgadeEnergy": 1}),
    ({"Coin": 20}, {"Gem": 10}),
    ({"209_4_2": 1}, {"Energy": 50}),
    ({"Gem": 2}, {"Coin": 150}),
    ({"23_6_1": 1}, {"23_6_1": 1, "Gem": 10}),
    ({"Energy": 15}, {"201_7_1": 2}),
    ({"203_7_1": 1}, {"210_4_1": 1}),
    ({"Gem": 2}, {"Coin": 200}),
    ({"209_4_3": 1}, {"Energy": 60}),
    ({"201_7_1": 1}, {"NewCustomer": 1}),
    ({"Coin": 30}, {"Gem": 15}),
    ({"Energy": 20}, {"19_3_1": 1}),
    ({"205_7_1": 1}, {"Coin": 250}),
    ({"207_7_1": 1}, {"Energy": 70}),
    ({"23_6_1": 1}, {"107_6_1": 1, "Gem": 15}),
    ({"Coin": 40}, {"210_4_2": 1}),
    ({"Energy": 20}, {"205_7_2": 1}),
    ({"Gem": 3}, {"Coin": 300}),
    ({"203_7_1": 1}, {"Energy": 80}),
    ({"19_3_1": 1}, {"23_6_1": 2, "Gem": 20}),
    ({"Energy": 25}, {"209_4_5": 1}),
    ({"Coin": 50}, {"201_7_1": 3}),
    ({"209_4_4": 1}, {"Coin": 350}),
    ({"Gem": 4}, {"Energy": 100}),
    ({"201_7_1": 1}, {"107_6_1": 1, "Gem": 25}),
    ({"Coin": 60}, {"210_4_3": 1}),
    ({"Energy": 30}, {"205_7_2": 2}),
    ({"205_7_2": 1}, {"Coin": 500}),
    ({"210_4_1": 1}, {"Energy": 150}),
    ({"107_6_1": 1}, {"210_4_4": 1, "107_6_1": 2, "Gem": 60}),
]


def season_tickets():
    tickets, days_left = 0, SEASON_DAYS
    for level in LEVELS[OPENING_LEVEL - 1:]:
        played = min(days_left, pacing.days(level))
        tickets += played / pacing.days(level) * sum(TICKETS[level_of(item) - 1] for item in level.wanted)
        days_left -= played
    return tickets


def track(rewards):
    return {"items": [{"typeReward": key, "number": count} for key, count in rewards.items()]}


def pass_levels():
    steps = [1 + (LAST_STEP_FACTOR - 1) * index / (len(REWARDS) - 1) for index in range(len(REWARDS))]
    tickets_per_step = TICKET_SHARE * season_tickets() / sum(steps)
    required = 0
    for step, (free, paid) in zip(steps, REWARDS):
        required += max(1, round(step * tickets_per_step))
        yield {"ticketRequire": required, "itemFree": track(free), "itemVip": track(paid)}


def tables():
    return {
        "event_pass_data": {"nameEvent": "Festival of Flavours", "active": True, "level": OPENING_LEVEL,
                            "time": SEASON_DAYS * 86400, "dayStart": "2020/01/01", "dayEnd": "2099/12/31"},
        "item_event_pass_data": {"ItemEventPass": list(pass_levels())},
    }
