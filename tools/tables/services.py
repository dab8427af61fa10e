"""The advertising policy, the consent switch, the version and the test devices."""

VERSION = "1.0.0"

# Views a day and seconds between views of each rewarded placement, alike for all seven player classes.
PLACEMENTS = {
    "Ad_Relax": (20, 30),
    "remove_interstitial": (10, 0),
    "Ad_EnergyItem": (5, 120),
    "Ad_ShopRefresh": (3, 300),
    "Ad_ShopItem": (4, 120),
    "Ad_Gem": (3, 600),
    "Ad_Coin": (3, 600),
    "Get_Free": (1, 0),
    "Ad_EnergyChest": (1, 0),
    "Ad_EnergyChest_1": (1, 0),
    "Ad_EnergyChest_2_22": (1, 0),
    "Ad_Bubble": (8, 60),
    "Ad_ItemRecharge": (8, 60),
    "Ad_Luckygift_Bubble": (5, 120),
    "Ad_Luckygift_Map": (5, 300),
    "MilestoneX2": (10, 0),
    "LevelUpx2": (20, 0),
}
# The classes that see interstitials: seconds between two, and the orders or trips to the restaurant before one.
INTERSTITIAL_PACING = {1: (600, 8), 2: (480, 6), 3: (360, 5)}
NEVER = 1000


def interstitial_rule(player_class):
    seconds, actions = INTERSTITIAL_PACING.get(player_class, (86400, NEVER))
    rare_actions = 2 if player_class in INTERSTITIAL_PACING else NEVER
    return {"Task_ID": "0_1_1", "ToMapCount": actions, "DoneTaskCount": NEVER, "DoneLevelCount": rare_actions,
            "DecorCount": rare_actions, "TimeCheck": seconds}


def player_classes():
    settings = [{"adsName": name, "adsQuota": quota, "adsCooldown": seconds}
                for name, (quota, seconds) in PLACEMENTS.items()]
    return {"moneyThreshold": [0.99, 9.99, 19.99], "LevelThresholds": [7, 15, 21],
            "adsSettingsCollection": [{"adsSettings": settings}] * 7,
            "adsFullConditions": [interstitial_rule(player_class) for player_class in range(7)],
            "LevelBannerAds": 9}


def tables():
    return {
        "Player_Classify_Data": player_classes(),
        "remote_CMP": {"type": "1"},
        "version_data": {"androidVersion": VERSION, "iosVersion": VERSION, "RateUs": 1, "CheatIDs": []},
        "new_update": {"show": False, "obligatory": False},
        "test_ids": {"ids": []},
    }
