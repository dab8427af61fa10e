#!/usr/bin/env python3
"""Edits the twelve files under assets/texts/ together.

  texts.py add FILE                 merges rows of key|EN|FR|ID|DE|ES|IT|CN|KR|JP|RU|PT|VN ("-" reads standard input;
                                    \\n stands for a line break)
  texts.py remove KEY...
  texts.py merge BASE OURS THEIRS   a git merge driver that merges one of the files key by key, into OURS
"""
import json
import re
import sys
from pathlib import Path

CODES = "EN FR ID DE ES IT CN KR JP RU PT VN".split()
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "texts"


def load(path):
    return json.loads(path.read_text() or "{}") if path.exists() else {}


def save(path, texts):
    path.write_text(json.dumps(texts, ensure_ascii=False, indent=0, sort_keys=True) + "\n")


def parse_row(line):
    key, *texts = (cell.strip().replace("\\n", "\n") for cell in line.split("|"))
    if len(texts) != len(CODES):
        sys.exit(f"{key}: {len(texts)} texts instead of {len(CODES)}")
    if len({frozenset(re.findall(r"\{\d+\}", text)) for text in texts}) != 1:
        sys.exit(f"{key}: the placeholders differ between languages")
    return key, texts


def add(source):
    lines = (sys.stdin.read() if source == "-" else Path(source).read_text()).splitlines()
    rows = dict(parse_row(line) for line in lines if line.strip())
    for column, code in enumerate(CODES):
        path = FOLDER / f"{code}.json"
        save(path, load(path) | {key: texts[column] for key, texts in rows.items()})


def remove(*keys):
    for code in CODES:
        path = FOLDER / f"{code}.json"
        save(path, {key: text for key, text in load(path).items() if key not in keys})


def merge(*paths):
    base, ours, theirs = (load(Path(path)) for path in paths)
    merged = {key: (theirs if ours.get(key) == base.get(key) else ours).get(key) for key in ours | theirs}
    save(Path(paths[1]), {key: text for key, text in merged.items() if text is not None})


if __name__ == "__main__":
    commands = {"add": add, "remove": remove, "merge": merge}
    if len(sys.argv) < 3 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    commands[sys.argv[1]](*sys.argv[2:])
