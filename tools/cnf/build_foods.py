#!/usr/bin/env python3
"""Builds the shipped foods asset (assets/data/foods.json) from the Canadian Nutrient File.

Reads the CNF 2015 CSV tables, keeps every food with its nutrients per 100 g and
its household measures, adds everyday words to the names people search by
(everyday_words.txt), flags the curated everyday foods as common and appends
the meal builder's foods. The output is deterministic and line-oriented (one food
per line) so a regenerated asset diffs cleanly.

Nutrient values must reach the asset unmodified (a condition of the CNF terms of
use), so numbers are carried as decimal text end to end and never pass through
binary floating point.
"""

import argparse
import csv
import json
import os
import sys
import tempfile
from decimal import Decimal, InvalidOperation
from pathlib import Path

from builder_foods import BUILDER_FOODS, FLAGS, ROLES
from common_foods import COMMON_FOODS
from everyday_words import TABLE as WORDS_TABLE, WordsError, read_table as read_words, renamed

REPO_ROOT = Path(__file__).resolve().parents[2]
DEFAULT_CNF = REPO_ROOT.parent / "shared" / "data" / "cnf-2015"
DEFAULT_OUT = REPO_ROOT / "assets" / "data" / "foods.json"

SOURCE = "Canadian Nutrient File, Health Canada, 2015"
BASIS = "values per 100 g of edible portion"

# Row positions 3..13 of the asset, by CNF NutrientID.
REQUIRED_NUTRIENTS = (("208", "energy"), ("203", "protein"), ("204", "fat"), ("205", "carbohydrate"))
OPTIONAL_NUTRIENTS = ("291", "269", "307", "306", "606", "645", "646")
WANTED_NUTRIENTS = frozenset(n for n, _ in REQUIRED_NUTRIENTS) | frozenset(OPTIONAL_NUTRIENTS)

TERMS_HEADING = "## Terms of use"

# Appended to the CNF terms, so the changed names are not taken for the CNF's own.
NAMES_NOTE = ("Some food names carry added everyday words in parentheses (plurals, US spellings and common "
              "names, such as \"Yogourt (yogurt)\"), so that a search finds them; the Canadian Nutrient "
              "File's own words are all kept, in their order.")


class CnfError(Exception):
    """The CNF input cannot be turned into a valid asset."""


def read_table(cnf: Path, name: str) -> list:
    path = cnf / f"{name}.csv"
    try:
        with open(path, newline="", encoding="utf-8") as f:
            return list(csv.DictReader(f))
    except FileNotFoundError:
        raise CnfError(f"missing CNF table: {path}") from None


def read_licence(cnf: Path) -> str:
    """The terms-of-use section of the CNF README, joined into one paragraph."""
    path = cnf / "README.md"
    try:
        lines = path.read_text(encoding="utf-8").splitlines()
    except FileNotFoundError:
        raise CnfError(f"missing {path} (it holds the terms of use)") from None
    starts = [i for i, line in enumerate(lines) if line.startswith(TERMS_HEADING)]
    if not starts:
        raise CnfError(f"{path} has no '{TERMS_HEADING}' section")
    body = []
    for line in lines[starts[0] + 1:]:
        if line.startswith("#"):
            break
        if line.strip():
            body.append(line.strip())
    if not body:
        raise CnfError(f"the '{TERMS_HEADING}' section of {path} is empty")
    return " ".join(body)


def decimal_of(text: str, what: str) -> Decimal:
    try:
        value = Decimal(text.strip())
    except InvalidOperation:
        raise CnfError(f"{what}: '{text}' is not a number") from None
    if not value.is_finite():
        raise CnfError(f"{what}: '{text}' is not a finite number")
    return value


def decimal_text(value: Decimal) -> str:
    """Plain JSON number text: no exponent, no trailing fractional zeros."""
    text = format(value.normalize(), "f")
    return "0" if text in ("-0", "") else text


def collect_nutrients(rows) -> dict:
    """FoodID -> {NutrientID: Decimal} for the nutrients the asset carries."""
    by_food = {}
    for row in rows:
        nutrient = row["NutrientID"].strip()
        if nutrient not in WANTED_NUTRIENTS:
            continue
        food = row["FoodID"].strip()
        values = by_food.setdefault(food, {})
        if nutrient in values:
            raise CnfError(f"food {food} lists nutrient {nutrient} twice")
        values[nutrient] = decimal_of(row["NutrientValue"], f"food {food} nutrient {nutrient}")
    return by_food


def collect_measures(conversions, measure_names, food_ids) -> dict:
    """FoodID -> [[label, grams]] in table order; unnamed measures are skipped."""
    labels = {row["MeasureID"].strip(): row["MeasureDescription"] for row in measure_names}
    by_food = {}
    for row in conversions:
        food = row["FoodID"].strip()
        if food not in food_ids:
            raise CnfError(f"a conversion factor names unknown food {food}")
        label = labels.get(row["MeasureID"].strip())
        if label is None:
            continue
        factor = decimal_of(row["ConversionFactorValue"], f"food {food} measure {row['MeasureID']}")
        by_food.setdefault(food, []).append([label, factor * 100])
    return by_food


def check_curated(entries, names: dict, what: str) -> None:
    """Every curated (FoodID, description) must name a CNF food exactly, once."""
    seen = set()
    problems = []
    for entry in entries:
        food_id, description = str(entry[0]), entry[1]
        if food_id in seen:
            problems.append(f"{food_id} is listed twice")
        seen.add(food_id)
        actual = names.get(food_id)
        if actual is None:
            problems.append(f"{food_id} is not a CNF food")
        elif actual != description:
            problems.append(f"{food_id} is '{actual}' in the CNF, not '{description}'")
    if problems:
        raise CnfError(f"{what}: " + "; ".join(problems))


def builder_rows(entries) -> list:
    rows = []
    for food_id, _, label, role, low, high, step, usual, flags in entries:
        where = f"builder food {food_id} ({label})"
        if role not in ROLES:
            raise CnfError(f"{where}: unknown role '{role}'")
        if not (step > 0 and low <= usual <= high):
            raise CnfError(f"{where}: needs step > 0 and min <= def <= max")
        unknown = [flag for flag in flags if flag not in FLAGS]
        if unknown:
            raise CnfError(f"{where}: unknown flags {unknown}")
        rows.append({"id": food_id, "label": label, "role": role, "min": low, "max": high,
                     "step": step, "def": usual, "flags": list(flags)})
    return rows


def build_asset(cnf: Path, common=COMMON_FOODS, builder=BUILDER_FOODS, words=None) -> dict:
    """The foods asset as a dict; numbers are int or Decimal. `words` defaults to everyday_words.txt."""
    groups = {row["FoodGroupID"].strip(): row["FoodGroupName"] for row in read_table(cnf, "FOOD GROUP")}
    food_rows = read_table(cnf, "FOOD NAME")
    names = {row["FoodID"].strip(): row["FoodDescription"] for row in food_rows}
    if len(names) != len(food_rows):
        raise CnfError("FOOD NAME lists a FoodID twice")

    check_curated(common, names, "common foods")
    check_curated(builder, names, "builder foods")
    common_ids = {str(entry[0]) for entry in common}
    try:
        everyday = renamed(names, read_words(WORDS_TABLE) if words is None else words)
    except WordsError as error:
        raise CnfError(f"everyday words: {error}") from None

    nutrients = collect_nutrients(read_table(cnf, "NUTRIENT AMOUNT"))
    measures = collect_measures(read_table(cnf, "CONVERSION FACTOR"), read_table(cnf, "MEASURE NAME"), names)

    foods = []
    for row in food_rows:
        food = row["FoodID"].strip()
        values = nutrients.get(food, {})
        missing = [label for nutrient, label in REQUIRED_NUTRIENTS if nutrient not in values]
        if missing:
            raise CnfError(f"food {food} ({row['FoodDescription']}) has no {', '.join(missing)} value")
        foods.append([int(food), everyday.get(food, row["FoodDescription"]), row["FoodGroupID"].strip()]
                     + [values[nutrient] for nutrient, _ in REQUIRED_NUTRIENTS]
                     + [values.get(nutrient) for nutrient in OPTIONAL_NUTRIENTS]
                     + [measures.get(food, []), 1 if food in common_ids else 0])

    return {"groups": groups, "source": SOURCE, "basis": BASIS, "licence": f"{read_licence(cnf)} {NAMES_NOTE}",
            "foods": foods, "builder": builder_rows(builder)}


def inline_json(value) -> str:
    if value is None:
        return "null"
    if isinstance(value, str):
        return json.dumps(value, ensure_ascii=False)
    if isinstance(value, bool):
        raise TypeError("booleans are not part of the foods asset")
    if isinstance(value, int):
        return str(value)
    if isinstance(value, Decimal):
        return decimal_text(value)
    if isinstance(value, list):
        return "[" + ", ".join(inline_json(item) for item in value) + "]"
    if isinstance(value, dict):
        return "{" + ", ".join(f"{inline_json(k)}: {inline_json(v)}" for k, v in value.items()) + "}"
    raise TypeError(f"cannot write {type(value).__name__}")


def render_asset(asset: dict) -> str:
    """One key per line at the top, one group, food or builder row per line below it."""
    def block(items, opening, closing):
        return opening + "\n" + ",\n".join("    " + item for item in items) + "\n  " + closing

    parts = []
    for key, value in asset.items():
        if key == "groups":
            text = block([f"{inline_json(k)}: {inline_json(v)}" for k, v in value.items()], "{", "}")
        elif key in ("foods", "builder"):
            text = block([inline_json(item) for item in value], "[", "]")
        else:
            text = inline_json(value)
        parts.append(f"  {inline_json(key)}: {text}")
    return "{\n" + ",\n".join(parts) + "\n}\n"


def write_atomically(path: Path, text: str) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    fd, temp = tempfile.mkstemp(dir=path.parent, prefix=path.name, suffix=".tmp")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(text.encode("utf-8"))
        os.chmod(temp, 0o644)  # a shipped data file, not a private temp file
        os.replace(temp, path)
    except BaseException:
        os.unlink(temp)
        raise


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cnf", type=Path, default=DEFAULT_CNF, help=f"CNF 2015 folder (default {DEFAULT_CNF})")
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT, help=f"asset to write (default {DEFAULT_OUT})")
    args = parser.parse_args(argv)
    try:
        asset = build_asset(args.cnf)
    except CnfError as error:
        print(f"build_foods: {error}", file=sys.stderr)
        return 1
    write_atomically(args.out, render_asset(asset))
    common = sum(row[15] for row in asset["foods"])
    print(f"wrote {args.out}: {len(asset['foods'])} foods, {common} common, {len(asset['builder'])} builder foods")
    return 0


if __name__ == "__main__":
    sys.exit(main())
