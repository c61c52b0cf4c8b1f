#!/usr/bin/env python3
"""Builds assets/data/recipes.json from the hand-written recipe sources.

Every source file in tools/recipes/source/ holds {"recipes": [...]}; each ingredient line that carries
nutrition names a Canadian Nutrient File food and the grams used in the whole recipe. This tool checks
every recipe against the source rules, sums the CNF values per serving and writes the shipped asset.

    build_recipes.py [--cnf DIR] [--accessed YYYY-MM-DD] [--out FILE]
    build_recipes.py --check FILE...     check those files and print per-serving figures only
"""

import argparse
import csv
import datetime
import json
import re
import sys
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

import dishes

REPO = Path(__file__).resolve().parents[2]
SOURCE_DIR = REPO / "tools" / "recipes" / "source"
PANTRY_FILE = REPO / "tools" / "recipes" / "pantry.json"
ASSET_FILE = REPO / "assets" / "data" / "recipes.json"
DEFAULT_CNF = REPO.parent / "shared" / "data" / "cnf-2015"

ATTRIBUTION = ("Recipes written for Tandelo; nutrition per serving calculated from the Canadian "
               "Nutrient File, Health Canada, 2015")

CATEGORIES = ("Breakfast", "Lunch", "Dinner")
TAGS = ("Breakfast", "Lunch", "Dinner", "Snacks", "Side Dishes", "Soups", "Salads", "Chicken", "Beef",
        "Pork", "Fish & Seafood", "Eggs", "Vegetarian", "Air Fryer", "Slow Cooker", "Grill",
        "One-Pan Meals", "Desserts", "Sauces & Dressings", "Under 20 Minutes")
ALLERGENS = ("dairy", "eggs", "treenuts", "peanuts", "fish", "shellfish", "soy", "gluten", "sesame")
MEATS = ("beef", "pork", "chicken", "turkey", "lamb")
DIFFICULTIES = ("Easy", "Moderate", "Hard")

REQUIRED = ("id", "name", "cat", "servings", "prep", "cook", "total", "cuisine", "ing", "steps", "tags",
            "allergens", "contains", "equip", "keys", "difficulty")
OPTIONAL = ("temps", "servingNote")

# CNF nutrient ids of the five per-serving figures.
NUTRIENTS = {"kcal": "208", "p": "203", "f": "204", "c": "205", "fib": "291"}
# CNF food groups whose foods are land meat (poultry, sausages, pork, beef, lamb/veal/game) or seafood.
MEAT_GROUPS = {"5", "7", "10", "13", "17"}
SEAFOOD_GROUP = "15"

MAX_LINE_GRAMS = 3000     # more than this on one line is a typing slip, not a recipe
MAX_NET_CARBS = 20.0      # per serving, the hard ceiling of the collection
MAX_SNACK_KCAL = 250      # per serving of a recipe tagged "Snacks"
MAX_MINUTES = 24 * 60
# Step temperatures below this are doneness checks ("165°F (74°C) inside"), not oven settings.
MIN_APPLIANCE_F = 200

ID_PATTERN = re.compile(r"^[a-z0-9]+(?:-[a-z0-9]+)*$")
STEP_TEMP = re.compile(r"(\d+)°F \((\d+)°C\)")
ANY_FAHRENHEIT = re.compile(r"(\d+)\s*°\s*F")
# Cook mode reads "2 ½ hours" as no time at all: the fraction must touch the digits.
BROKEN_FRACTION_TIME = re.compile(r"\d\s+[¼½¾]\s*(?:seconds?|secs?|minutes?|mins?|hours?|hrs?)\b", re.I)
# The app's recipe scaler rewrites a parenthesised quantity only when the parenthesis holds
# nothing but a number and one of these units, as in "(1 1/2 lb)"; these are its patterns.
SCALER_NUMBER = r"(?:\d+\s+\d+/\d+|\d+/\d+|\d+(?:\.\d+)?\s?[¼½¾⅓⅔⅛⅜⅝⅞]?|[¼½¾⅓⅔⅛⅜⅝⅞])"
SCALED_PAREN = re.compile(r"\(" + SCALER_NUMBER + r"\s*(?:oz\.?|cups?|tbsp|tsp|lbs?|g|kg|ml|mL|l|L)\)", re.ASCII)
PARENTHESIS = re.compile(r"\([^()]*\)")
# A number followed by a word is an amount ("about 2 lb", "1/2 medium head"); a percentage, a
# ratio ("80/20") or a size in inches or centimetres is not, and rightly stays as written.
PAREN_AMOUNT = re.compile(SCALER_NUMBER + r"\s*(?!(?:inch|inches|cm|mm)\b)[A-Za-z]", re.ASCII)

# Ingredient words that imply an allergen: (pattern, words on the same line that cancel it).
ALLERGEN_WORDS = {
    "dairy": [
        (r"\bcheeses?\b|cheddar|mozzarella|parmesan|parmigiano|pecorino|\bfeta\b|ricotta|halloumi|"
         r"mascarpone|paneer|gruy[eè]re|\bbrie\b|gouda|monterey jack|provolone|cottage|\bghee\b|"
         r"buttermilk|\bkefir\b|\bwhey\b|casein|half-and-half|pesto|queso|cotija|manchego|burrata",
         r"dairy-free|vegan"),
        (r"\bbutter\b", r"peanut|almond|cashew|\bnut butter|sunflower|seed butter|cocoa butter|coconut butter|"
                        r"butter lettuce|dairy-free|vegan"),
        (r"\bcream\b", r"coconut cream|cream of tartar|dairy-free|vegan"),
        (r"\bmilk\b", r"coconut|almond|\bsoy|\boat|cashew|hemp|rice milk|macadamia|flax|dairy-free|plant|vegan"),
        (r"yog(?:h)?urt", r"coconut|almond|dairy-free|vegan|plant"),
    ],
    "eggs": [(r"\beggs?\b|\begg whites?\b|\byolks?\b|mayonnaise|\bmayo\b|aioli|meringue",
              r"egg-free|vegan")],
    "treenuts": [(r"almond|walnut|pecan|cashew|hazelnut|pistachio|macadamia|pine nut|brazil nut|"
                  r"marzipan|praline|mixed nuts|pesto", r"nut-free")],
    "peanuts": [(r"peanut", r"")],
    "fish": [(r"\bfish\b|salmon|tuna|\bcod\b|halibut|tilapia|trout|mackerel|sardine|anchov|haddock|pollock|"
              r"snapper|sea bass|swordfish|mahi|worcestershire|caesar dressing|bonito|dashi", r"")],
    "shellfish": [(r"shrimp|prawn|\bcrab|lobster|scallop|mussel|\bclams?\b|oyster|squid|calamari|crawfish",
                   r"oyster mushroom")],
    "soy": [(r"\bsoy\b|\bsoya\b|soybean|tamari|\btofu\b|tempeh|edamame|\bmiso\b", r"")],
    "gluten": [(r"\bwheat\b|all-purpose flour|bread ?crumbs?|panko|barley|\brye\b|couscous|pita|crouton|"
                r"seitan|\bbread\b|tortilla", r"gluten-free|grain-free|almond|coconut|cloud bread"),
               (r"soy sauce", r"tamari|gluten-free")],
    "sesame": [(r"sesame|tahini|everything bagel", r"")],
}
# Ingredient words that imply a land meat.
MEAT_WORDS = {
    "pork": (r"\bpork\b|bacon|\bham\b|sausage|chorizo|prosciutto|pancetta|salami|pepperoni|\blard\b|"
             r"pork rinds|chicharr", r"turkey|chicken|beef|vegan|plant-based|meatless|vegetarian"),
    "beef": (r"\bbeef\b|sirloin|rib-?eye|flank steak|skirt steak|strip steak|\bchuck\b|brisket|"
             r"ground round", r"vegan|plant-based|meatless|vegetarian"),
    "chicken": (r"chicken", r"vegan|plant-based|meatless|vegetarian|chicken-style"),
    "turkey": (r"turkey", r"vegan|plant-based|meatless|vegetarian"),
    "lamb": (r"\blamb\b", r"lamb's lettuce"),
}
# Tags that promise a meat or seafood, and what must back them.
TAG_NEEDS_MEAT = {"Chicken": "chicken", "Beef": "beef", "Pork": "pork"}
TAG_NEEDS_EQUIP = {"Air Fryer": "Air fryer", "Slow Cooker": "Slow cooker", "Grill": "Grill"}


def round_half_away(value, places):
    """Rounds a Decimal to `places` decimals, halves away from zero (Python's round() is banker's)."""
    step = Decimal(1).scaleb(-places)
    return value.quantize(step, rounding=ROUND_HALF_UP)


class Cnf:
    """The few CNF tables the recipes need: food ids, group and the five nutrients per 100 g."""

    def __init__(self, folder):
        folder = Path(folder)
        self.names = {}
        self.groups = {}
        with open(folder / "FOOD NAME.csv", encoding="utf-8", newline="") as handle:
            for row in csv.DictReader(handle):
                self.names[row["FoodID"]] = row["FoodDescription"]
                self.groups[row["FoodID"]] = row["FoodGroupID"]
        wanted = set(NUTRIENTS.values())
        self.values = {}
        with open(folder / "NUTRIENT AMOUNT.csv", encoding="utf-8", newline="") as handle:
            for row in csv.DictReader(handle):
                if row["NutrientID"] in wanted:
                    self.values.setdefault(row["FoodID"], {})[row["NutrientID"]] = Decimal(row["NutrientValue"])

    def has(self, food_id):
        return str(food_id) in self.names

    def per_100g(self, food_id, nutrient_id):
        # A food without a fibre row has no reported fibre; counting it as 0 is the documented choice.
        return self.values.get(str(food_id), {}).get(nutrient_id, Decimal(0))


def is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def is_text(value):
    return isinstance(value, str) and value.strip() != ""


def text_list_problems(recipe, key, allowed=None):
    value = recipe.get(key)
    if not isinstance(value, list) or not all(is_text(item) for item in value):
        return [f'"{key}" must be a list of non-empty texts']
    problems = []
    if len(set(value)) != len(value):
        problems.append(f'"{key}" repeats an entry')
    if allowed is not None:
        for item in value:
            if item not in allowed:
                problems.append(f'"{key}" has "{item}", not one of: {", ".join(allowed)}')
    return problems


def per_serving(recipe, cnf):
    """The five figures of one serving as unrounded Decimals (kcal, p, f, c, fib)."""
    totals = {key: Decimal(0) for key in NUTRIENTS}
    for line in recipe.get("ing", []):
        if isinstance(line, dict) and "cnf" in line and cnf.has(line["cnf"]) and is_number(line.get("g")):
            grams = Decimal(str(line["g"]))
            for key, nutrient in NUTRIENTS.items():
                totals[key] += grams / 100 * cnf.per_100g(line["cnf"], nutrient)
    servings = recipe.get("servings")
    servings = servings if is_int(servings) and servings >= 1 else 1
    return {key: value / servings for key, value in totals.items()}


def rounded(figures):
    row = {"kcal": int(round_half_away(figures["kcal"], 0))}
    for key in ("p", "f", "c", "fib"):
        row[key] = float(round_half_away(figures[key], 1))
    return row


def ingredient_problems(recipe, cnf):
    problems = []
    lines = recipe.get("ing")
    if not isinstance(lines, list) or not lines:
        return ['"ing" must be a non-empty list']
    for number, line in enumerate(lines, 1):
        where = f"ingredient {number}"
        if not isinstance(line, dict):
            problems.append(f"{where}: must be an object ({{\"h\"}} or {{\"t\", optional \"cnf\" and \"g\"}})")
            continue
        if "h" in line:
            if set(line) != {"h"} or not is_text(line["h"]):
                problems.append(f'{where}: a heading holds only a non-empty "h"')
            continue
        unknown = set(line) - {"t", "cnf", "g"}
        if unknown:
            problems.append(f"{where}: unknown keys {sorted(unknown)}")
        if not is_text(line.get("t")):
            problems.append(f'{where}: "t" must be a non-empty text')
        if ("cnf" in line) != ("g" in line):
            problems.append(f'{where}: "cnf" and "g" go together')
        if "cnf" in line:
            if not is_int(line["cnf"]) or not cnf.has(line["cnf"]):
                problems.append(f'{where}: cnf {line["cnf"]!r} is not a CNF FoodID')
        if "g" in line:
            grams = line["g"]
            if not is_number(grams) or grams <= 0 or grams > MAX_LINE_GRAMS:
                problems.append(f'{where}: grams {grams!r} must be a number above 0 and at most {MAX_LINE_GRAMS}')
        if is_text(line.get("t")):
            problems += [f"{where}: {text}" for text in unscaled_amount_problems(line["t"])]
    return problems


def unscaled_amount_problems(text):
    """Parenthesised amounts that would keep their value when the recipe is scaled."""
    return [f'"{group}" would not change with the servings: write it as "(1 1/2 lb)" after the name, '
            f'or lead the line with it' for group in PARENTHESIS.findall(text)
            if PAREN_AMOUNT.search(group) and not SCALED_PAREN.fullmatch(group)]


def ingredient_texts(recipe):
    return [line["t"].lower() for line in recipe.get("ing", [])
            if isinstance(line, dict) and isinstance(line.get("t"), str)]


def words_found(texts, pattern, cancel):
    return [text for text in texts
            if re.search(pattern, text) and not (cancel and re.search(cancel, text))]


def mapped_groups(recipe, cnf):
    return [(line["t"], cnf.groups[str(line["cnf"])]) for line in recipe.get("ing", [])
            if isinstance(line, dict) and "cnf" in line and cnf.has(line["cnf"]) and isinstance(line.get("t"), str)]


def content_problems(recipe, cnf):
    """Allergens, meats and the Vegetarian tag must agree with what the ingredients are."""
    problems = []
    texts = ingredient_texts(recipe)
    allergens = set(recipe.get("allergens") or [])
    contains = set(recipe.get("contains") or [])
    tags = set(recipe.get("tags") or [])
    for allergen, rules in ALLERGEN_WORDS.items():
        if allergen in allergens:
            continue
        for pattern, cancel in rules:
            hits = words_found(texts, pattern, cancel)
            if hits:
                problems.append(f'"{hits[0]}" implies allergen "{allergen}", missing from "allergens"')
                break
    for meat, (pattern, cancel) in MEAT_WORDS.items():
        hits = words_found(texts, pattern, cancel)
        if hits and meat not in contains:
            problems.append(f'"{hits[0]}" implies "{meat}", missing from "contains"')
    groups = mapped_groups(recipe, cnf)
    meat_lines = [text for text, group in groups if group in MEAT_GROUPS]
    seafood_lines = [text for text, group in groups if group == SEAFOOD_GROUP]
    if meat_lines and not contains:
        problems.append(f'"{meat_lines[0]}" is a CNF meat food but "contains" is empty')
    if seafood_lines and not allergens & {"fish", "shellfish"}:
        problems.append(f'"{seafood_lines[0]}" is a CNF seafood but neither "fish" nor "shellfish" is an allergen')
    has_flesh = bool(contains or meat_lines or seafood_lines or allergens & {"fish", "shellfish"})
    if "Vegetarian" in tags and has_flesh:
        problems.append('tagged "Vegetarian" but it has meat, fish or shellfish')
    if "Vegetarian" not in tags and not has_flesh:
        problems.append('no meat, fish or shellfish: add the tag "Vegetarian"')
    for tag, meat in TAG_NEEDS_MEAT.items():
        if tag in tags and meat not in contains:
            problems.append(f'tagged "{tag}" but "contains" lacks "{meat}"')
    if "Fish & Seafood" in tags and not allergens & {"fish", "shellfish"}:
        problems.append('tagged "Fish & Seafood" but neither "fish" nor "shellfish" is an allergen')
    return problems


def time_problems(recipe):
    problems = []
    times = {}
    for key in ("prep", "cook", "total"):
        value = recipe.get(key)
        if not is_int(value) or value < 0 or value > MAX_MINUTES:
            problems.append(f'"{key}" must be whole minutes from 0 to {MAX_MINUTES}')
        else:
            times[key] = value
    if len(times) == 3:
        if times["total"] < times["prep"] + times["cook"]:
            problems.append(f'total {times["total"]} is less than prep + cook ({times["prep"] + times["cook"]})')
        if times["total"] == 0:
            problems.append("total must be above 0")
        quick = "Under 20 Minutes" in (recipe.get("tags") or [])
        if quick != (times["total"] <= 20):
            problems.append(f'tag "Under 20 Minutes" must be present exactly when total ≤ 20 (total {times["total"]})')
    return problems


def temperature_problems(recipe):
    temps = recipe.get("temps", [])
    steps = [step for step in recipe.get("steps", []) if isinstance(step, str)]
    if not isinstance(temps, list) or not all(
            isinstance(pair, list) and len(pair) == 2 and all(is_int(x) for x in pair) for pair in temps):
        return ['"temps" must be a list of [°F, °C] integer pairs']
    problems = []
    in_steps = {(int(f), int(c)) for step in steps for f, c in STEP_TEMP.findall(step)}
    for fahrenheit, celsius in sorted(in_steps | {tuple(pair) for pair in temps}):
        if abs((fahrenheit - 32) * 5 / 9 - celsius) > 6:
            problems.append(f"temperature {fahrenheit}°F does not match {celsius}°C")
    for fahrenheit, celsius in temps:
        if not any(f"{fahrenheit}°F ({celsius}°C)" in step for step in steps):
            problems.append(f'temperature [{fahrenheit}, {celsius}] is not written as "{fahrenheit}°F ({celsius}°C)" in a step')
    settings = {pair for pair in in_steps if pair[0] >= MIN_APPLIANCE_F}
    for fahrenheit, celsius in sorted(settings - {tuple(pair) for pair in temps}):
        problems.append(f'step temperature {fahrenheit}°F ({celsius}°C) is missing from "temps"')
    written = {int(f) for step in steps for f in ANY_FAHRENHEIT.findall(step)}
    for fahrenheit in sorted(written - {f for f, _ in in_steps}):
        problems.append(f'write {fahrenheit}°F with its Celsius as "{fahrenheit}°F (…°C)"')
    equip = recipe.get("equip") or []
    if ("Oven" in equip or "Air fryer" in equip) and not temps:
        problems.append('uses an oven or air fryer but has no "temps"')
    return problems


def recipe_problems(recipe, cnf):
    """Every rule a single recipe can break, as short texts."""
    if not isinstance(recipe, dict):
        return ["a recipe must be an object"]
    problems = []
    unknown = [key for key in recipe if key not in REQUIRED + OPTIONAL]
    if unknown:
        problems.append(f"unknown keys {unknown}")
    missing = [key for key in REQUIRED if key not in recipe]
    if missing:
        problems.append(f"missing keys {missing}")
    if not isinstance(recipe.get("id"), str) or not ID_PATTERN.match(recipe["id"]):
        problems.append('"id" must be a lower-case slug of letters, digits and hyphens')
    for key in ("name", "cuisine"):
        if not is_text(recipe.get(key)):
            problems.append(f'"{key}" must be a non-empty text')
    if recipe.get("cat") not in CATEGORIES:
        problems.append(f'"cat" must be one of {", ".join(CATEGORIES)}')
    if not is_int(recipe.get("servings")) or recipe["servings"] < 1:
        problems.append('"servings" must be a whole number ≥ 1')
    if recipe.get("difficulty") not in DIFFICULTIES:
        problems.append(f'"difficulty" must be one of {", ".join(DIFFICULTIES)}')
    if "servingNote" in recipe and not is_text(recipe["servingNote"]):
        problems.append('"servingNote" must be a non-empty text when present')
    problems += text_list_problems(recipe, "steps")
    if not recipe.get("steps"):
        problems.append('"steps" must not be empty')
    for number, step in enumerate(recipe.get("steps") or [], 1):
        if isinstance(step, str) and BROKEN_FRACTION_TIME.search(step):
            problems.append(f'step {number}: write a time like "1½ hours", without a space before the fraction')
    problems += text_list_problems(recipe, "tags", TAGS)
    tags = recipe.get("tags") if isinstance(recipe.get("tags"), list) else []
    if recipe.get("cat") in CATEGORIES and recipe["cat"] not in tags:
        problems.append(f'"tags" must include the category "{recipe["cat"]}"')
    for other in CATEGORIES:
        if other in tags and other != recipe.get("cat"):
            problems.append(f'"tags" holds the category "{other}" of another meal')
    problems += text_list_problems(recipe, "allergens", ALLERGENS)
    problems += text_list_problems(recipe, "contains", MEATS)
    problems += text_list_problems(recipe, "equip")
    problems += text_list_problems(recipe, "keys")
    keys = recipe.get("keys") if isinstance(recipe.get("keys"), list) else []
    if not keys:
        problems.append('"keys" must name at least one main ingredient')
    for key in keys:
        if isinstance(key, str) and key != key.lower():
            problems.append(f'key "{key}" must be lower case')
    equip = recipe.get("equip") if isinstance(recipe.get("equip"), list) else []
    for tag, tool in TAG_NEEDS_EQUIP.items():
        if tag in tags and tool not in equip:
            problems.append(f'tagged "{tag}" but "equip" lacks "{tool}"')
    problems += time_problems(recipe)
    problems += temperature_problems(recipe)
    line_problems = ingredient_problems(recipe, cnf)
    problems += line_problems
    problems += content_problems(recipe, cnf)
    if not line_problems:
        problems += serving_problems(recipe, cnf, tags)
    return problems


def serving_problems(recipe, cnf, tags):
    """Limits on one serving; only meaningful once every ingredient line is sound."""
    problems = []
    figures = per_serving(recipe, cnf)
    net = figures["c"] - figures["fib"]
    if net > MAX_NET_CARBS:
        problems.append(f"net carbs {net:.1f} g per serving exceed {MAX_NET_CARBS:g} g")
    if "Snacks" in tags and figures["kcal"] > MAX_SNACK_KCAL:
        problems.append(f'tagged "Snacks" with {figures["kcal"]:.0f} kcal per serving (at most {MAX_SNACK_KCAL})')
    return problems


def load_source(path):
    """The recipe list of one source file; raises ValueError with a readable reason."""
    try:
        document = json.loads(Path(path).read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise ValueError(f"{path}: cannot read: {error}") from error
    if not isinstance(document, dict) or set(document) != {"recipes"} or not isinstance(document["recipes"], list):
        raise ValueError(f'{path}: must be an object with only the list "recipes"')
    return document["recipes"]


def check_recipes(batches, cnf, known_ids=()):
    """batches: list of (file name, recipes). Returns the problems as 'file: id: text' lines."""
    problems = []
    seen = {recipe_id: "another source file" for recipe_id in known_ids}
    for name, recipes in batches:
        for index, recipe in enumerate(recipes, 1):
            recipe_id = recipe.get("id") if isinstance(recipe, dict) else None
            label = recipe_id if isinstance(recipe_id, str) else f"recipe #{index}"
            if isinstance(recipe_id, str):
                if recipe_id in seen:
                    problems.append(f"{name}: {label}: duplicate id (also in {seen[recipe_id]})")
                seen.setdefault(recipe_id, name)
            problems += [f"{name}: {label}: {text}" for text in recipe_problems(recipe, cnf)]
    return problems


def asset_row(recipe, cnf):
    row = {"id": recipe["id"], "name": recipe["name"], "cat": recipe["cat"], "servings": recipe["servings"]}
    row.update(rounded(per_serving(recipe, cnf)))
    for key in ("prep", "cook", "total", "cuisine"):
        row[key] = recipe[key]
    row["ing"] = [{"h": line["h"]} if "h" in line else line["t"] for line in recipe["ing"]]
    for key in ("steps", "tags", "allergens", "contains", "equip"):
        row[key] = recipe[key]
    if recipe.get("temps"):
        row["temps"] = recipe["temps"]
    row["keys"] = recipe["keys"]
    row["difficulty"] = recipe["difficulty"]
    if "servingNote" in recipe:
        row["servingNote"] = recipe["servingNote"]
    # The picture tools/recipe_pictures draws from the same description, and what it shows.
    picture = dishes.picture_of(recipe)
    row["img"] = picture["file"]
    row["alt"] = picture["alt"]
    return row


def dumps(value):
    return json.dumps(value, ensure_ascii=False)


def render_asset(rows, pantry, accessed):
    """The asset text: one recipe per line so that a diff shows which recipe changed."""
    lines = ['{"recipes": [']
    lines += [dumps(row) + ("," if index < len(rows) - 1 else "") for index, row in enumerate(rows)]
    lines.append("],")
    lines.append(f'"pantry": {dumps(pantry)},')
    lines.append(f'"source": {dumps(ATTRIBUTION)},')
    lines.append(f'"accessed": {dumps(accessed)}}}')
    return "\n".join(lines) + "\n"


def source_files(folder=SOURCE_DIR):
    return sorted(Path(folder).glob("*.json"), key=lambda path: path.name)


def load_pantry(path=PANTRY_FILE):
    pantry = json.loads(Path(path).read_text(encoding="utf-8"))
    if not isinstance(pantry, list) or not all(is_text(word) and word == word.lower() for word in pantry):
        raise ValueError(f"{path}: must be a list of lower-case words")
    return pantry


def build(cnf, accessed, folder=SOURCE_DIR, pantry_path=PANTRY_FILE):
    """(asset text, problems) for every source file; the text is None when there are problems."""
    batches, problems = [], []
    for path in source_files(folder):
        try:
            batches.append((path.name, load_source(path)))
        except ValueError as error:
            problems.append(str(error))
    problems += check_recipes(batches, cnf)
    pantry = load_pantry(pantry_path)
    if problems:
        return None, problems
    rows = [asset_row(recipe, cnf) for _, recipes in batches for recipe in recipes]
    return render_asset(rows, pantry, accessed), []


def print_table(batches, cnf, pantry):
    print(f"{'id':<44} {'kcal':>5} {'prot':>6} {'net C':>6}  keys off the pantry list")
    for _, recipes in batches:
        for recipe in recipes:
            if not isinstance(recipe, dict):
                continue
            figures = rounded(per_serving(recipe, cnf))
            net = Decimal(str(figures["c"])) - Decimal(str(figures["fib"]))
            off_list = [key for key in recipe.get("keys") or [] if key not in pantry]
            print(f"{str(recipe.get('id')):<44} {figures['kcal']:>5} {figures['p']:>6} {float(net):>6}  "
                  f"{', '.join(map(str, off_list))}")


def run_check(files, cnf):
    batches, problems = [], []
    for file in files:
        try:
            batches.append((Path(file).name, load_source(file)))
        except ValueError as error:
            problems.append(str(error))
    checked = {Path(file).resolve() for file in files}
    other_ids = []
    for path in source_files():
        if path.resolve() in checked:
            continue
        try:
            other_ids += [r.get("id") for r in load_source(path) if isinstance(r, dict)]
        except ValueError:
            pass  # another writer's file may be half-written; its own check reports it
    problems += check_recipes(batches, cnf, [i for i in other_ids if isinstance(i, str)])
    print_table(batches, cnf, load_pantry())
    count = sum(len(recipes) for _, recipes in batches)
    return count, problems


def main(argv=None):
    parser = argparse.ArgumentParser(description="Check the recipe sources and build assets/data/recipes.json.")
    parser.add_argument("--cnf", default=str(DEFAULT_CNF), help="folder of the CNF 2015 CSV tables")
    parser.add_argument("--accessed", default=datetime.date.today().isoformat(), help="date written as accessed")
    parser.add_argument("--out", default=str(ASSET_FILE), help="asset file to write")
    parser.add_argument("--check", nargs="+", metavar="FILE", help="check these source files only; write nothing")
    args = parser.parse_args(argv)
    if not re.fullmatch(r"\d{4}-\d{2}-\d{2}", args.accessed):
        parser.error("--accessed must be YYYY-MM-DD")
    cnf = Cnf(args.cnf)
    if args.check:
        count, problems = run_check(args.check, cnf)
    else:
        text, problems = build(cnf, args.accessed)
        count = 0 if text is None else len(json.loads(text)["recipes"])
        if text is not None:
            Path(args.out).parent.mkdir(parents=True, exist_ok=True)
            Path(args.out).write_text(text, encoding="utf-8")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"{len(problems)} problem(s)", file=sys.stderr)
        return 1
    print(f"{count} recipe(s) OK" + ("" if args.check else f", wrote {args.out}"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
