"""Copies shared lines of assets/texts to the many keys that show them.

Edit the "shared_" keys with tools/texts.py and run this package again; the copies are overwritten.
"""

import re
from collections import Counter

import texts
from items import CHAINS, DISCOVERIES, FAMILY_CHAINS
from levels import LEVELS
from records import chain_of, level_of
from store import PRODUCT_PREFIX, daily_packs

TITLES_PER_CHAIN = 3
DERIVED_KEY = re.compile(rf"(des|Info)_\d+_\d+_\d+|\d+_\d+_\d+_title|name_{re.escape(PRODUCT_PREFIX)}daily.*")


def descriptions():
    for chain in CHAINS:
        for row in chain.rows:
            is_part = chain in FAMILY_CHAINS and row["ItemType"] == 1
            shared = f"shared_{'part' if is_part else 'des'}_{chain.number}"
            yield f"des_{row['ID']}", shared
            if row["ID"] in DISCOVERIES:
                yield f"Info_{row['ID']}", shared


def order_titles():
    """An order is named after the chain of its finest item; each chain's titles take turns."""
    uses = Counter()
    for order in (order for level in LEVELS for order in level.orders):
        if not order.wanted:
            yield f"{order.id}_title", f"shared_order_type_{order.type}"
            continue
        chain = chain_of(max(order.wanted, key=level_of))
        yield f"{order.id}_title", f"shared_order_{chain}_{uses[chain] % TITLES_PER_CHAIN + 1}"
        uses[chain] += 1


def daily_pack_names():
    for pack in daily_packs():
        yield f"name_{PRODUCT_PREFIX}{pack.id}", f"shared_pack_{pack.id.split('_')[0]}"


def rewrite():
    copies = [*descriptions(), *order_titles(), *daily_pack_names()]
    for path in map(texts.language_file, texts.LANGUAGES):
        kept = {key: text for key, text in texts.read(path).items() if not DERIVED_KEY.fullmatch(key)}
        texts.write(path, kept | {key: kept[shared] for key, shared in copies})
