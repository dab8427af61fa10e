#!/usr/bin/env python3
"""Edits the twelve files of assets/texts together.

  texts.py add FILE                adds or replaces rows key|EN|FR|ID|DE|ES|IT|CN|KR|JP|RU|PT|VN
                                   (FILE is - for standard input; \\n is a line break; # starts a comment line)
  texts.py remove KEY...           removes keys from every language
  texts.py merge BASE OURS THEIRS  merges one language's file key by key into OURS, as a git merge driver:
                                   git config merge.texts.driver 'python3 tools/texts.py merge %O %A %B'
"""

import json
import re
import sys
from pathlib import Path

LANGUAGES = ["EN", "FR", "ID", "DE", "ES", "IT", "CN", "KR", "JP", "RU", "PT", "VN"]
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "texts"


def language_file(code):
    return FOLDER / f"{code}.json"


def read(path):
    """The texts of one file; a missing or empty file has none."""
    content = path.read_text(encoding="utf-8") if path.exists() else ""
    return json.loads(content) if content.strip() else {}


def write(path, texts):
    path.write_text(json.dumps(texts, indent=0, sort_keys=True, ensure_ascii=False) + "\n", encoding="utf-8")


def placeholders(text):
    return sorted(set(re.findall(r"\{\d+[^{}]*\}", text)))


def row_fault(key, cells):
    if len(cells) != len(LANGUAGES):
        return f"{len(cells)} texts instead of {len(LANGUAGES)}"
    if not key:
        return "no key"
    for code, cell in zip(LANGUAGES, cells):
        if not cell:
            return f"{code} is empty"
        if placeholders(cell) != placeholders(cells[0]):
            return f"{code} has the placeholders {placeholders(cell)}, EN has {placeholders(cells[0])}"
    return None


def parse_rows(content):
    """Returns the good rows by key, and a message for each bad one."""
    rows, faults = {}, []
    for number, line in enumerate(content.split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        key, *cells = (cell.strip(" \t\r").replace("\\n", "\n") for cell in line.split("|"))
        fault = "given twice" if key in rows else row_fault(key, cells)
        if fault:
            faults.append(f"line {number}, {key}: {fault}")
        else:
            rows[key] = cells
    return rows, faults


def add(source):
    content = sys.stdin.buffer.read() if source == "-" else Path(source).read_bytes()
    rows, faults = parse_rows(content.decode("utf-8-sig"))
    for column, code in enumerate(LANGUAGES):
        path = language_file(code)
        write(path, read(path) | {key: cells[column] for key, cells in rows.items()})
    print(f"{len(rows)} rows written, {len(faults)} refused")
    return faults


def remove(keys):
    unknown = set(keys)
    for path in map(language_file, LANGUAGES):
        texts = read(path)
        unknown -= texts.keys()
        write(path, {key: text for key, text in texts.items() if key not in keys})
    return [f"{key}: no such key" for key in sorted(unknown)]


def merge(base_path, our_path, their_path):
    """A key that both sides changed differently keeps our side and is reported as a conflict."""
    base, ours, theirs = read(base_path), read(our_path), read(their_path)
    merged, faults = {}, []
    for key in sorted(ours.keys() | theirs.keys()):
        old, our, their = base.get(key), ours.get(key), theirs.get(key)
        if old != our != their != old:
            faults.append(f"{key}: conflict, kept {our!r} over {their!r}")
        text = their if our == old else our
        if text is not None:
            merged[key] = text
    write(our_path, merged)
    return faults


def run(arguments):
    """Runs one command and returns what went wrong."""
    match arguments:
        case ["add", source]:
            return add(source)
        case ["remove", *keys] if keys:
            return remove(keys)
        case ["merge", base, ours, theirs]:
            return merge(Path(base), Path(ours), Path(theirs))
    return [__doc__]


if __name__ == "__main__":
    sys.exit("\n".join(run(sys.argv[1:])) or None)
