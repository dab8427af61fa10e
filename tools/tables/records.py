"""The pieces that tables share, and the file layout of one record per line."""

import json
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "tables"


def pairs(entries):
    """A list of Key and Value texts, from a dictionary or from (key, value) tuples when a key repeats."""
    entries = entries.items() if isinstance(entries, dict) else entries
    return [{"Key": str(key), "Value": str(value)} for key, value in entries]


def chain_of(item):
    return int(item.split("_")[0])


def level_of(item):
    return int(item.split("_")[2])


def units(item):
    """How many first-level items of its chain merge into this one."""
    return 2 ** (level_of(item) - 1)


def rounded(value, step):
    return max(step, round(value / step) * step)


def _compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def _rows(rows):
    return "[\n" + ",\n".join(map(_compact, rows)) + "\n]"


def _member(name, value):
    holds_records = isinstance(value, list) and value and isinstance(value[0], dict)
    return f"{_compact(name)}:{_rows(value) if holds_records else _compact(value)}"


def write_table(key, table):
    if isinstance(table, list):
        text = _rows(table)
    else:
        text = "{\n" + ",\n".join(_member(name, value) for name, value in table.items()) + "\n}"
    (FOLDER / f"{key}.json").write_text(text + "\n", encoding="utf-8")
