"""Everyday words added to CNF food names so the search finds what people type.

The CNF writes Canadian spellings and singular, technical names ("Yogourt",
"Blueberry, raw", "Pepper, sweet, red, raw"), while people type "yogurt",
"blueberries" and "bell pepper". The search matches the typed words as
substrings of the name, so the everyday words are added to the name itself, in
parentheses, the way the CNF already writes other names ("Eggplant (aubergine,
brinjal), raw").

everyday_words.txt holds one line per CNF FoodID:

    FoodID | leading text of the CNF name | words to add

The words go in parentheses right after the leading text, so every CNF word
stays in the name and in its order: "1705 | Blueberry | blueberries" turns
"Blueberry, raw" into "Blueberry (blueberries), raw". The leading text must be
the start of the CNF name and end where a word ends, so a renumbered or
renamed food stops the build instead of getting words it was not meant to get.
Blank lines and lines starting with "#" are ignored.
"""

from pathlib import Path

TABLE = Path(__file__).resolve().parent / "everyday_words.txt"


class WordsError(Exception):
    """The table of everyday words cannot be applied to the CNF names."""


def read_table(path: Path = TABLE) -> list:
    """[(line number, FoodID text, leading text, words)] in file order."""
    try:
        lines = path.read_text(encoding="utf-8").splitlines()
    except FileNotFoundError:
        raise WordsError(f"missing {path}") from None
    entries = []
    for number, line in enumerate(lines, start=1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = [field.strip() for field in line.split("|")]
        if len(fields) != 3 or not all(fields):
            raise WordsError(f"{path.name}:{number}: expected 'FoodID | leading text | words'")
        if not fields[0].isdigit():
            raise WordsError(f"{path.name}:{number}: '{fields[0]}' is not a FoodID")
        if any(mark in fields[2] for mark in "()"):
            raise WordsError(f"{path.name}:{number}: the words may not hold parentheses")
        entries.append((number, *fields))
    return entries


def renamed(names: dict, entries) -> dict:
    """FoodID -> the CNF name with its everyday words, for the foods the table lists."""
    result = {}
    seen = set()
    problems = []
    for number, food_id, lead, words in entries:
        where = f"line {number} (food {food_id})"
        name = names.get(food_id)
        twice = food_id in seen
        seen.add(food_id)
        if name is None:
            problems.append(f"{where}: not a CNF food")
        elif twice:
            problems.append(f"{where}: the food is listed twice")
        elif not name.startswith(lead) or name[len(lead):len(lead) + 1] not in ("", ",", " "):
            problems.append(f"{where}: '{name}' does not start with the words '{lead}'")
        else:
            result[food_id] = f"{name[:len(lead)]} ({words}){name[len(lead):]}"
    if problems:
        more = f"; and {len(problems) - 10} more" if len(problems) > 10 else ""
        raise WordsError("; ".join(problems[:10]) + more)
    return result
