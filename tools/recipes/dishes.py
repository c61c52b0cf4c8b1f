"""What each built-in recipe's picture shows: the kind of dish, what it is served in, the colours
of what is on it, the whole ingredients laid beside it, and the sentence a screen reader says.

build_recipes.py writes the picture's file name and that sentence into the asset; the picture
tool (tools/recipe_pictures) draws from the same description, so the two always agree.
"""

import re
import zlib

PICTURE_SUFFIX = ".jpg"

# Backgrounds from the theme's light scheme (the containers of its tonal palettes), one a meal.
BACKGROUNDS = {"Breakfast": "#BDEAF4", "Lunch": "#D3E8D1", "Dinner": "#E5EAE1"}

# Main ingredients: (colour of a cut piece, shape of the pieces, drawing of the whole one or None).
# The drawings are file names of the emoji set's flat style, without ".svg".
INGREDIENTS = {
    "eggs": ("#F6C445", "round", "egg"),
    "spinach": ("#3E8E41", "leaf", "leafy-green"),
    "kale": ("#2F6B3A", "leaf", "leafy-green"),
    "lettuce": ("#8CC152", "leaf", "leafy-green"),
    "cabbage": ("#B5D98A", "strip", "leafy-green"),
    "bok choy": ("#6DBE58", "leaf", "leafy-green"),
    "feta": ("#FAF7EE", "cube", "cheese-wedge"),
    "cheddar": ("#F2A93B", "crumb", "cheese-wedge"),
    "parmesan": ("#F4E3A1", "crumb", "cheese-wedge"),
    "mozzarella": ("#FBF8F0", "round", "cheese-wedge"),
    "cream cheese": ("#FBF6EC", "round", None),
    "cottage cheese": ("#FBF6EC", "crumb", None),
    "greek yogurt": ("#FAFAF5", "round", None),
    "heavy cream": ("#FFF8E7", "round", "glass-of-milk"),
    "butter": ("#F8DE7E", "cube", "butter"),
    "ham": ("#E98A8A", "cube", "cut-of-meat"),
    "bacon": ("#B5473A", "strip", "bacon"),
    "sausage": ("#9C4A32", "round", None),
    "pork": ("#D9A07A", "strip", "cut-of-meat"),
    "chicken": ("#E3B77D", "cube", "poultry-leg"),
    "turkey": ("#D8AE7E", "crumb", "poultry-leg"),
    "steak": ("#8A3B2B", "strip", "cut-of-meat"),
    "beef": ("#7A3A2A", "strip", "cut-of-meat"),
    "ground beef": ("#7B3F2E", "crumb", "cut-of-meat"),
    "lamb": ("#9A4B38", "cube", "meat-on-bone"),
    "salmon": ("#F28C5B", "cube", "fish"),
    "tuna": ("#C2525A", "cube", "fish"),
    "trout": ("#E9A07A", "cube", "fish"),
    "cod": ("#F5EFE2", "cube", "fish"),
    "white fish": ("#F5EFE2", "cube", "fish"),
    "shrimp": ("#F58A63", "shrimp", "shrimp"),
    "scallops": ("#F3E2C0", "round", "oyster"),
    "mussels": ("#3A3342", "shell", "oyster"),
    "tofu": ("#F4EDD6", "cube", None),
    "bell pepper": ("#E8412C", "strip", "bell-pepper"),
    "tomato": ("#E2392C", "round", "tomato"),
    "onion": ("#C98BB9", "strip", "onion"),
    "green onion": ("#5DBB4C", "round", "herb"),
    "garlic": ("#F3EAD3", "round", "garlic"),
    "ginger": ("#E3C07A", "strip", "ginger-root"),
    "zucchini": ("#6AA84F", "round", "cucumber"),
    "cucumber": ("#9BCB6B", "round", "cucumber"),
    "avocado": ("#A4C85A", "cube", "avocado"),
    "broccoli": ("#3F8F3A", "floret", "broccoli"),
    "cauliflower": ("#F2EBD9", "floret", None),
    "brussels sprouts": ("#7FB24A", "round", None),
    "green beans": ("#4E9A3E", "strip", "pea-pod"),
    "asparagus": ("#6E9E3A", "strip", None),
    "eggplant": ("#5B3A6B", "round", "eggplant"),
    "mushrooms": ("#A47B5A", "round", "brown-mushroom"),
    "lemon": ("#F9D648", "round", "lemon"),
    "berries": ("#C8233C", "berry", "strawberry"),
    "almonds": ("#B07A4A", "round", "chestnut"),
    "almond flour": ("#E8D3A9", "crumb", None),
    "coconut milk": ("#FBF7EF", "round", "coconut"),
    "chia seeds": ("#3B3B3B", "crumb", None),
    "coffee": ("#6F4A33", "round", "hot-beverage"),
    "olive oil": ("#B7B33C", "round", "olive"),
}

# Herbs, fruit and seasoning named in the ingredient lines, laid beside the dish when the main
# ingredients give too few drawings: (pattern, drawing, noun for the description).
GARNISHES = [
    (r"\blimes?\b", "lime", "a lime"),
    (r"jalape|chipotle|chili|chile|sriracha|cayenne|buffalo", "hot-pepper", "a chilli"),
    (r"\bbasil|cilantro|parsley|dill|thyme|rosemary|chives|mint|sage|oregano", "herb", "fresh herbs"),
    (r"\bolives?\b", "olive", "olives"),
    (r"\bsalt\b", "salt", "salt"),
]

# Nouns for the whole ingredients laid beside the dish, by drawing.
DRAWING_NOUNS = {
    "egg": "an egg", "leafy-green": "leafy greens", "cheese-wedge": "a wedge of cheese",
    "glass-of-milk": "a glass of cream", "butter": "butter", "cut-of-meat": "a cut of meat",
    "bacon": "bacon", "poultry-leg": "a drumstick", "meat-on-bone": "a meat bone", "fish": "a fish",
    "shrimp": "a shrimp", "oyster": "a shell", "bell-pepper": "a bell pepper", "tomato": "a tomato",
    "onion": "an onion", "herb": "fresh herbs", "garlic": "garlic", "ginger-root": "ginger root",
    "cucumber": "a cucumber", "avocado": "an avocado", "broccoli": "broccoli",
    "pea-pod": "a pea pod", "eggplant": "an eggplant", "brown-mushroom": "a mushroom",
    "lemon": "a lemon", "strawberry": "a strawberry", "chestnut": "nuts", "coconut": "a coconut",
    "hot-beverage": "a cup of coffee", "olive": "olives", "lime": "a lime", "hot-pepper": "a chilli",
    "salt": "salt",
}

# Main ingredients drawn by a drawing of something like them, and what the description calls it.
KEY_NOUNS = {"zucchini": "a zucchini"}
# Main ingredients a more particular one makes needless to name.
NAMED_BY_OTHERS = {"white fish": ("cod", "tuna", "trout", "salmon")}

# Kinds of dish, first match of the lower-case name wins: (pattern, kind).
KIND_RULES = [
    (r"smoothie|shake", "smoothie"),
    (r"pudding|mousse|panna cotta", "pudding"),
    (r"(yogurt|cottage cheese).*bowl", "yogurt"),
    (r"soup", "soup"),
    (r"wraps|tacos|lettuce cups", "wraps"),
    (r"stuffed|boats", "stuffed"),
    (r"skewers|kebabs|kofta", "skewers"),
    (r"chops", "main"),
    (r"salad\b", "salad"),
    (r"stew|chili|ratatouille", "stew"),
    (r"curry|masala|rogan josh", "curry"),
    (r"omelette", "omelette"),
    (r"scrambl", "scramble"),
    (r"shakshuka", "shakshuka"),
    (r"frittata|egg bake|egg casserole", "frittata"),
    (r"deviled", "deviled"),
    (r"benedict|fried eggs|steak and eggs", "fried-eggs"),
    (r"egg muffins|egg bites|egg cups|muffins", "cups"),
    (r"pancakes", "pancakes"),
    (r"waffles|chaffles", "waffles"),
    (r"cookies", "cookies"),
    (r"crisps|cucumber bites|roll-ups", "rounds"),
    (r"pizza", "pizza"),
    (r"casserole|gratin|lasagna|mac and cheese|stacks", "bake"),
    (r"steak bites|sirloin|tenderloin|thighs|roast chicken|amandine|scallops|seared|grilled salmon|"
     r"cod with|portobello", "main"),
    (r"sheet[ -]pan", "tray"),
    (r"noodles", "noodles"),
    (r"bowls?\b", "sections"),
    (r"stir-fry|skillet|hash\b|mapo|larb|mussels|shrimp with|coconut shrimp", "skillet"),
    (r"burgers?|patties|meatballs|tenders|wings|bites|cakes|fritters|hash browns", "patties"),
    (r"mash", "mash"),
    (r"pulled|shredded|carnitas", "shredded"),
    (r"roasted|sprouts|green beans|broccoli", "side"),
]
# A recipe tagged as a sauce or dressing is drawn as one, whatever its name.
SAUCE_TAG = "Sauces & Dressings"

# What each kind is served in, and how its description begins: "{rest}" takes the main
# ingredients the kind does not already name, "{first}" the first of them.
KINDS = {
    "smoothie": ("glass", "A glass of smoothie seen from above{withs}"),
    "pudding": ("cups", "Two dessert glasses of {name}"),
    "yogurt": ("bowl", "A bowl of {first} topped with {rest}"),
    "sauce": ("small-bowl", "A small bowl of {name}"),
    "soup": ("bowl", "A bowl of soup{withs}"),
    "stew": ("bowl", "A bowl of stew{withs}"),
    "curry": ("bowl", "A bowl of curry{withs}"),
    "omelette": ("plate", "A folded omelette on a plate{withs}"),
    "scramble": ("plate", "Soft scrambled {first} on a plate{also}"),
    "shakshuka": ("skillet", "A skillet of eggs baked in tomato and pepper sauce"),
    "frittata": ("skillet", "A golden frittata in a skillet{withs}"),
    "deviled": ("plate", "Deviled egg halves on a plate"),
    "fried-eggs": ("plate", "Eggs with soft yolks on a plate{withs}"),
    "cups": ("tray", "Baked cups in a muffin tray{withs}"),
    "pancakes": ("plate", "A stack of pancakes{withs}"),
    "waffles": ("plate", "Golden waffles on a plate{withs}"),
    "cookies": ("plate", "Round cookies on a plate"),
    "rounds": ("plate", "Small round bites on a plate{withs}"),
    "wraps": ("plate", "Lettuce cups on a plate filled with {rest}"),
    "stuffed": ("plate", "Stuffed halves on a plate{withs}"),
    "skewers": ("plate", "Skewers on a plate{withs}"),
    "pizza": ("board", "A pizza on a board{withs}"),
    "bake": ("baking-dish", "A baking dish of {rest} under a golden top"),
    "main": ("plate", "Seared {first} on a plate{also}"),
    "salad": ("bowl", "A bowl of salad{withs}"),
    "tray": ("sheet", "A sheet pan of {rest}"),
    "noodles": ("plate", "Green zucchini noodles on a plate{withs}"),
    "sections": ("bowl", "A bowl laid out with {rest}"),
    "skillet": ("skillet", "A skillet of {rest}"),
    "patties": ("plate", "Browned {noun} on a plate{withs}"),
    "mash": ("bowl", "A bowl of creamy mash{withs}"),
    "shredded": ("plate", "Shredded {first} on a plate{also}"),
    "side": ("plate", "A plate of roasted {rest}"),
}
# Main ingredients a kind already names; its description leaves them out.
NAMED_BY_KIND = {"omelette": {"eggs"}, "scramble": set(), "shakshuka": {"eggs", "tomato", "bell pepper"},
                 "frittata": {"eggs"}, "deviled": {"eggs"}, "fried-eggs": {"eggs"}, "cups": set(),
                 "noodles": {"zucchini"}, "mash": set(), "wraps": {"lettuce"}}
NOT_SHOWN = {"olive oil"}

# The colour the dish itself shows under its pieces, by kind; None when the pieces cover it.
BASE_COLOURS = {
    "smoothie": "#9BCB6B", "pudding": "#F6EEDC", "yogurt": "#FAFAF5", "sauce": "#8CC152",
    "soup": "#E7B35A", "stew": "#A0522D", "curry": "#E08A2E", "omelette": "#F6CF55",
    "scramble": "#F7D365", "shakshuka": "#C8362A", "frittata": "#EFC24E", "deviled": "#FAF6EA",
    "fried-eggs": "#FBF8F0", "cups": "#F2C94C", "pancakes": "#D99A4E", "waffles": "#E0A857",
    "cookies": "#D7A35E", "wraps": "#8CC152", "stuffed": "#E8412C", "skewers": "#6F4A33",
    "pizza": "#E9B96E", "bake": "#E9B44C", "main": "#C0714B", "salad": "#8CC152", "tray": "#C0714B",
    "noodles": "#8FC15F", "sections": "#F2EBD9", "skillet": "#B8824E", "patties": "#8B4A32",
    "mash": "#F3EBD7", "shredded": "#8E4B34", "side": "#6AA84F", "rounds": "#9BCB6B",
}

# Words in the ingredient lines that colour a soup, stew, curry, sauce or drink.
LIQUID_HINTS = [
    (r"tomato|marinara|salsa|tikka|rogan|paprika|chipotle", "#C8472F"),
    (r"cheddar", "#EBAA3C"),
    (r"coconut milk|heavy cream|cream cheese|half-and-half", "#F3E6C8"),
    (r"broccoli", "#9DB55A"),
    (r"chocolate|cocoa", "#6B4330"),
    (r"strawberr|raspberr", "#E58A9E"),
    (r"avocado|spinach", "#9BCB6B"),
    (r"coffee|espresso", "#A7785A"),
]


def seed_of(recipe_id):
    """A stable number of the recipe, so that its picture is laid out the same on every run."""
    return zlib.crc32(recipe_id.encode("utf-8"))


def kind_of(recipe):
    if SAUCE_TAG in recipe["tags"]:
        return "sauce"
    name = recipe["name"].lower()
    for pattern, kind in KIND_RULES:
        if re.search(pattern, name):
            return kind
    return "skillet"


def line_text(recipe):
    return " ".join((line if isinstance(line, str) else line.get("t", "")).lower()
                    for line in recipe["ing"] if isinstance(line, str) or "t" in line)


# Ingredients that hold a stuffing, in the order they are looked for.
SHELLS = ("bell pepper", "zucchini", "mushrooms", "avocado", "eggplant")


def blend(first, second, share):
    """`share` of colour `first` mixed into `second`, both "#RRGGBB"."""
    a = [int(first[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(second[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x * share + y * (1 - share)):02X}" for x, y in zip(a, b))


def base_colour(recipe, kind):
    if kind in ("patties", "shredded") and main_keys(recipe):
        # Browned, but still the colour of what they are made of.
        return blend(INGREDIENTS[main_keys(recipe)[0]][0], BASE_COLOURS[kind], 0.5)
    if kind == "stuffed":
        shells = [key for key in SHELLS if key in recipe["keys"]]
        return INGREDIENTS[shells[0]][0] if shells else BASE_COLOURS[kind]
    if kind in ("soup", "stew", "curry", "sauce", "smoothie", "pudding"):
        # The lead ingredient of the name tints the liquid first, then what the lines hold.
        text = recipe["name"].lower() + " " + line_text(recipe)
        for pattern, colour in LIQUID_HINTS:
            if re.search(pattern, recipe["name"].lower()):
                return colour
        if kind in ("soup", "sauce"):
            for pattern, colour in LIQUID_HINTS:
                if re.search(pattern, text):
                    return colour
    return BASE_COLOURS[kind]


def main_keys(recipe):
    return [key for key in recipe["keys"] if key in INGREDIENTS]


def drawings_beside(recipe, keys):
    """Two to four whole ingredients laid beside the dish, without repeats: (drawing, noun)."""
    beside = []
    for key in keys:
        drawing = INGREDIENTS[key][2]
        if drawing and drawing not in [d for d, _ in beside]:
            beside.append((drawing, KEY_NOUNS.get(key, DRAWING_NOUNS[drawing])))
    text = line_text(recipe)
    for pattern, drawing, noun in GARNISHES:
        if len(beside) >= 3:
            break
        if drawing not in [d for d, _ in beside] and re.search(pattern, text):
            beside.append((drawing, noun))
    if len(beside) < 2:
        filler = "herb" if "herb" not in [d for d, _ in beside] else "salt"
        beside.append((filler, DRAWING_NOUNS[filler]))
    return beside[:4]


def join_words(words):
    if len(words) <= 1:
        return "".join(words)
    return ", ".join(words[:-1]) + " and " + words[-1]


def describe(recipe, kind, keys, beside):
    """The sentence a screen reader says for the picture."""
    named = NAMED_BY_KIND.get(kind, set())
    needless = {key for key, others in NAMED_BY_OTHERS.items() if any(other in keys for other in others)}
    shown = [key for key in keys if key not in NOT_SHOWN | needless and key not in named][:4] or ["vegetables"]
    first, rest = shown[0], shown[1:]
    if kind == "yogurt":
        first, rest = ("cottage cheese" if "cottage cheese" in keys else "yogurt"), \
            [key for key in shown if key not in ("greek yogurt", "cottage cheese")]
    noun = re.search(r"burgers?|patties|meatballs|tenders|wings|bites|cakes|fritters|hash browns",
                     recipe["name"].lower())
    sentence = KINDS[kind][1].format(
        name=re.sub(r" cups$", "", recipe["name"].lower()), first=first, rest=join_words(shown if "{first}" not in KINDS[kind][1]
                                                                   else rest or ["herbs"]),
        noun=noun.group(0) if noun else "pieces",
        withs=(" with " + join_words(shown)) if [k for k in keys if k not in named] else "",
        also=(" with " + join_words(rest)) if rest else "")
    return f"{sentence}; beside it {join_words([noun for _, noun in beside])}."


# How browned pieces lie on their plate, by the word the name calls them.
FORMS = [(r"tenders|wings", "long"), (r"bites|meatballs", "small")]


def form_of(recipe):
    name = recipe["name"].lower()
    return next((form for pattern, form in FORMS if re.search(pattern, name)), "round")


def picture_of(recipe):
    """The description of one recipe's picture, as the picture tool reads it."""
    kind = kind_of(recipe)
    keys = main_keys(recipe)
    beside = drawings_beside(recipe, keys)
    pieces = [{"colour": INGREDIENTS[key][0], "shape": INGREDIENTS[key][1]} for key in keys]
    return {
        "id": recipe["id"],
        "file": recipe["id"] + PICTURE_SUFFIX,
        "seed": seed_of(recipe["id"]),
        "kind": kind,
        "form": form_of(recipe),
        "vessel": KINDS[kind][0],
        "background": BACKGROUNDS.get(recipe["cat"], BACKGROUNDS["Dinner"]),
        "base": base_colour(recipe, kind),
        "pieces": pieces,
        "beside": [drawing for drawing, _ in beside],
        "alt": describe(recipe, kind, keys, beside),
    }


def plan(recipes):
    """The plan the picture tool draws from: one entry a recipe, in the asset's order."""
    return {"width": 1200, "height": 800, "pictures": [picture_of(recipe) for recipe in recipes]}


if __name__ == "__main__":
    import argparse
    import json
    from pathlib import Path

    parser = argparse.ArgumentParser(description="Write the picture plan of the built-in recipes.")
    parser.add_argument("--recipes", default=str(Path(__file__).resolve().parents[2] / "assets/data/recipes.json"))
    parser.add_argument("--out", required=True, help="plan file to write")
    args = parser.parse_args()
    rows = json.loads(Path(args.recipes).read_text(encoding="utf-8"))["recipes"]
    Path(args.out).write_text(json.dumps(plan(rows), ensure_ascii=False, indent=1), encoding="utf-8")
