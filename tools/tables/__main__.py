"""Rewrites assets/tables and the texts that follow from it, then prints the pacing estimate: python3 tools/tables"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).resolve().parent.parent))

import daily
import derived_texts
import event_pass
import items
import levels
import opening
import pacing
import restaurant
import services
import store
from records import write_table

for module in (items, opening, levels, daily, restaurant, store, event_pass, services):
    for key, table in module.tables().items():
        write_table(key, table)
derived_texts.rewrite()
pacing.report(levels.LEVELS)
