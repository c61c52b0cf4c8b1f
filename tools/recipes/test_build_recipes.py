"""Tests of the recipe builder and of the shipped recipe collection it produces."""

import copy
import json
import sys
import tempfile
import unittest
from decimal import Decimal
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import build_recipes  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
ASSET = ROOT / "assets" / "data" / "recipes.json"
SOURCES = ROOT / "tools" / "recipes" / "source"
CNF_DIR = build_recipes.DEFAULT_CNF
EXPECTED_RECIPES = 150

ROW_KEYS = ["id", "name", "cat", "servings", "kcal", "p", "f", "c", "fib", "prep", "cook", "total", "cuisine",
            "ing", "steps", "tags", "allergens", "contains", "equip", "temps", "keys", "difficulty", "servingNote", "img", "alt"]
OPTIONAL_ROW_KEYS = {"temps", "servingNote"}


def write_cnf(folder):
    """A three-food CNF: an egg, a cheese without a fibre row, and bacon (a pork product)."""
    (folder / "FOOD NAME.csv").write_text(
        "FoodID,FoodCode,FoodGroupID,FoodSourceID,FoodDescription,FoodDescriptionF\n"
        "10,10,1,0,\"Egg, whole, raw\",Oeuf\n"
        "20,20,1,0,\"Cheese, cheddar\",Fromage\n"
        "30,30,10,0,\"Pork, bacon, cooked\",Bacon\n", encoding="utf-8")
    amounts = ["FoodID,NutrientID,NutrientValue,StandardError,NumberofObservations,NutrientSourceID,NutrientDateOfEntry"]
    for food, values in {"10": (143, 12.6, 9.5, 0.7, 0), "20": (403, 24.9, 33.1, 1.3, None),
                         "30": (541, 37, 42, 1.4, 0)}.items():
        for nutrient, value in zip(("208", "203", "204", "205", "291"), values):
            if value is not None:
                amounts.append(f"{food},{nutrient},{value},0,0,0,2010-01-01")
    (folder / "NUTRIENT AMOUNT.csv").write_text("\n".join(amounts) + "\n", encoding="utf-8")


def good_recipe():
    return {
        "id": "fixture-cheddar-scramble", "name": "Cheddar Scramble", "cat": "Breakfast", "servings": 2,
        "prep": 5, "cook": 5, "total": 10, "cuisine": "American",
        "ing": [{"h": "For the eggs"}, {"t": "4 large eggs", "cnf": 10, "g": 200},
                {"t": "1/2 cup shredded cheddar", "cnf": 20, "g": 56}, {"t": "salt and pepper to taste"}],
        "steps": ["Whisk the eggs.", "Cook 3-4 minutes, stirring, then fold in the cheddar."],
        "tags": ["Breakfast", "Eggs", "Vegetarian", "Under 20 Minutes"], "allergens": ["eggs", "dairy"],
        "contains": [], "equip": ["Skillet"], "keys": ["eggs", "cheddar"], "difficulty": "Easy",
    }


def with_changes(**changes):
    recipe = good_recipe()
    for key, value in changes.items():
        if value is None:
            del recipe[key]
        else:
            recipe[key] = value
    return recipe


class CheckerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        write_cnf(Path(cls.folder.name))
        cls.cnf = build_recipes.Cnf(cls.folder.name)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def problems(self, recipe):
        return build_recipes.check_recipes([("test.json", [recipe])], self.cnf)

    def test_a_sound_recipe_passes(self):
        self.assertEqual(self.problems(good_recipe()), [])

    def test_each_broken_rule_is_reported_with_the_recipe_id(self):
        bacon = {"t": "2 slices bacon", "cnf": 30, "g": 20}
        cases = [
            ("unknown key", with_changes(colour="red"), "unknown keys"),
            ("missing field", with_changes(steps=None), "missing keys"),
            ("bad category", with_changes(cat="Brunch"), '"cat"'),
            ("tag outside the list", with_changes(tags=["Breakfast", "Eggs", "Vegetarian", "Under 20 Minutes", "Keto"]), '"Keto"'),
            ("allergen outside the keys", with_changes(allergens=["eggs", "dairy", "milk"]), '"milk"'),
            ("meat outside the list", with_changes(contains=["duck"]), '"duck"'),
            ("unknown cnf id", with_changes(ing=[{"t": "4 eggs", "cnf": 11, "g": 200}]), "not a CNF FoodID"),
            ("zero grams", with_changes(ing=[{"t": "4 eggs", "cnf": 10, "g": 0}]), "grams"),
            ("absurd grams", with_changes(ing=[{"t": "4 eggs", "cnf": 10, "g": 20000}]), "grams"),
            ("total below prep + cook", with_changes(total=9), "less than prep + cook"),
            ("quick tag on a slow dish", with_changes(cook=30, total=35), "Under 20 Minutes"),
            ("quick dish without the tag", with_changes(tags=["Breakfast", "Eggs", "Vegetarian"]), "Under 20 Minutes"),
            ("vegetarian with meat", with_changes(ing=good_recipe()["ing"] + [bacon], contains=["pork"]), '"Vegetarian"'),
            ("meat food without contains", with_changes(ing=good_recipe()["ing"] + [bacon]), "contains"),
            ("meatless without the tag", with_changes(tags=["Breakfast", "Eggs", "Under 20 Minutes"]), '"Vegetarian"'),
            ("allergen left out", with_changes(allergens=["eggs"]), '"dairy"'),
            ("too many net carbs", with_changes(servings=1, ing=[{"t": "5 cups cheddar", "cnf": 20, "g": 2000}]), "net carbs"),
            ("temperature not a pair", with_changes(temps=[[400]]), '"temps"'),
            ("temperature not integers", with_changes(temps=[[400.0, 200.0]]), '"temps"'),
            ("oven temperature missing from temps", with_changes(steps=["Bake at 350°F (175°C) 20 minutes."]), "temps"),
            ("upper-case key", with_changes(keys=["Eggs"]), "lower case"),
            ("category missing from tags", with_changes(tags=["Eggs", "Vegetarian", "Under 20 Minutes"]), "category"),
            ("servings zero", with_changes(servings=0), '"servings"'),
            ("unreadable step time", with_changes(steps=["Simmer 2 ½ hours."]), "fraction"),
        ]
        for label, recipe, expected in cases:
            with self.subTest(label):
                problems = self.problems(recipe)
                self.assertTrue(any(expected in problem and "fixture-cheddar-scramble" in problem for problem in problems),
                                problems)

    def test_allergen_and_meat_words_skip_look_alikes(self):
        # Each line names something that only resembles an allergen or meat; none may be demanded.
        look_alikes = ["1 cup canned coconut milk", "2 tbsp peanut butter", "1 small eggplant, diced",
                       "1 tbsp coconut cream", "1 cup butternut squash", "1/4 tsp cream of tartar",
                       "2 tbsp gluten-free tamari", "1 cup oyster mushrooms", "1 tsp nutmeg"]
        for text in look_alikes:
            with self.subTest(text):
                recipe = with_changes(ing=good_recipe()["ing"] + [{"t": text}])
                extra = [p for p in self.problems(recipe) if '"allergens"' in p or '"contains"' in p]
                expected = {"2 tbsp peanut butter": "peanuts", "2 tbsp gluten-free tamari": "soy"}.get(text)
                if expected:
                    self.assertEqual(len(extra), 1, extra)
                    self.assertIn(expected, extra[0])
                else:
                    self.assertEqual(extra, [])

    def test_parenthesised_amounts_must_be_ones_the_app_scales(self):
        def line_problems(text):
            recipe = with_changes(ing=good_recipe()["ing"] + [{"t": text}])
            return [p for p in self.problems(recipe) if "would not change with the servings" in p]

        unscaled = ["2 small chicken breasts (about 1 1/2 lb)", "2 pork tenderloins (1 1/2 lb total)",
                    "1 1/2 lb chicken breasts (about 2 small)", "6 cups chopped cabbage (1/2 medium head)",
                    "1 lemon, juiced (about 3 tbsp juice)", "8 slices turkey (6 ounces)", "1 can tomatoes (14oz can)",
                    "2 zucchini (½ lb) (about 4 cups)"]
        for text in unscaled:
            with self.subTest(text):
                problems = line_problems(text)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn("ingredient 5", problems[0])
                self.assertIn("fixture-cheddar-scramble", problems[0])
        scaled_or_no_amount = ["2 small chicken breasts (1 1/2 lb)", "1 (14 oz) can diced tomatoes",
                               "1 (14oz) can tomatoes", "1 head cauliflower (7 cups)", "2 zucchini (½ lb)",
                               "1 bag slaw (1.5 L)", "3/4 cup Greek yogurt (2%)", "1 lb ground beef (80/20)",
                               "4 pork chops, about 1 inch thick (1 1/2 lb)", "1 steak (1-inch thick)",
                               "1 steak (1 1/4 inches thick)", "salt and pepper (optional)"]
        for text in scaled_or_no_amount:
            with self.subTest(text):
                self.assertEqual(line_problems(text), [])

    def test_doneness_temperatures_need_no_appliance_setting(self):
        recipe = with_changes(steps=["Cook the patties until 160°F (71°C) in the centre, 4 minutes per side."])
        self.assertEqual(self.problems(recipe), [])
        wrong = with_changes(steps=["Cook the patties until 160°F (90°C) in the centre."])
        self.assertTrue(any("does not match" in problem for problem in self.problems(wrong)))

    def test_duplicate_ids_across_files_are_reported(self):
        problems = build_recipes.check_recipes([("a.json", [good_recipe()]), ("b.json", [good_recipe()])], self.cnf)
        self.assertTrue(any("duplicate id" in problem and "a.json" in problem for problem in problems), problems)

    def test_check_command_exits_non_zero_only_on_problems(self):
        import contextlib
        import io
        for recipe, expected in [(good_recipe(), 0), (with_changes(cat="Brunch"), 1)]:
            with self.subTest(expected=expected), tempfile.TemporaryDirectory() as folder:
                source = Path(folder) / "batch.json"
                source.write_text(json.dumps({"recipes": [recipe]}), encoding="utf-8")
                with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()) as errors:
                    code = build_recipes.main(["--cnf", self.folder.name, "--check", str(source)])
                self.assertEqual(code, expected, errors.getvalue())

    def test_snack_tag_caps_the_energy(self):
        rich = with_changes(servings=1, tags=["Breakfast", "Eggs", "Vegetarian", "Snacks", "Under 20 Minutes"])
        self.assertTrue(any('"Snacks"' in problem for problem in self.problems(rich)))

    def test_per_serving_sums_grams_over_servings_and_counts_missing_fibre_as_zero(self):
        figures = build_recipes.per_serving(good_recipe(), self.cnf)
        # 200 g egg + 56 g cheddar (no fibre row), over 2 servings.
        self.assertEqual(figures["kcal"], (Decimal(2) * 143 + Decimal("0.56") * 403) / 2)
        self.assertEqual(figures["p"], (Decimal(2) * Decimal("12.6") + Decimal("0.56") * Decimal("24.9")) / 2)
        self.assertEqual(figures["fib"], 0)

    def test_rounding_takes_halves_away_from_zero(self):
        for value, places, expected in [("2.25", 1, "2.3"), ("2.35", 1, "2.4"), ("252.5", 0, "253"),
                                        ("0.05", 1, "0.1"), ("2.249", 1, "2.2")]:
            with self.subTest(value):
                self.assertEqual(build_recipes.round_half_away(Decimal(value), places), Decimal(expected))

    def test_asset_row_keeps_the_format_order_and_drops_empty_options(self):
        row = build_recipes.asset_row(good_recipe(), self.cnf)
        self.assertEqual(list(row), [key for key in ROW_KEYS if key not in OPTIONAL_ROW_KEYS])
        self.assertEqual(row["ing"], [{"h": "For the eggs"}, "4 large eggs", "1/2 cup shredded cheddar",
                                      "salt and pepper to taste"])
        noted = build_recipes.asset_row(with_changes(temps=[[350, 175]], servingNote="about 1 cup"), self.cnf)
        self.assertEqual(noted["temps"], [[350, 175]])
        self.assertEqual(list(noted)[-3:], ["servingNote", "img", "alt"])
        self.assertEqual(row["img"], "fixture-cheddar-scramble.jpg")

    def test_rendered_asset_is_json_with_one_recipe_per_line(self):
        rows = [build_recipes.asset_row(good_recipe(), self.cnf)] * 2
        text = build_recipes.render_asset(rows, ["eggs"], "2024-05-01")
        document = json.loads(text)
        self.assertEqual(document["recipes"], rows)
        self.assertEqual(document["accessed"], "2024-05-01")
        self.assertEqual(sum(1 for line in text.splitlines() if line.startswith('{"id"')), 2)
        self.assertTrue(text.endswith("}\n"))


class CollectionTest(unittest.TestCase):
    """The committed asset: what the app ships."""

    @classmethod
    def setUpClass(cls):
        cls.text = ASSET.read_text(encoding="utf-8")
        cls.document = json.loads(cls.text)
        cls.recipes = cls.document["recipes"]

    def test_asset_equals_a_fresh_build_of_the_sources(self):
        if not (CNF_DIR / "FOOD NAME.csv").exists():
            self.skipTest(f"CNF tables not found at {CNF_DIR}")
        cnf = build_recipes.Cnf(CNF_DIR)
        fresh, problems = build_recipes.build(cnf, self.document["accessed"])
        self.assertEqual(problems, [])
        self.assertEqual(fresh, self.text, "assets/data/recipes.json is stale: run tools/recipes/build_recipes.py")

    def test_asset_holds_every_source_recipe(self):
        self.assertEqual(len(self.recipes), EXPECTED_RECIPES)
        count = sum(len(build_recipes.load_source(path)) for path in build_recipes.source_files(SOURCES))
        self.assertEqual(len(self.recipes), count)
        self.assertEqual(len({recipe["id"] for recipe in self.recipes}), len(self.recipes))

    def test_rows_have_the_asset_shape(self):
        self.assertIsInstance(self.document["source"], str)
        self.assertRegex(self.document["accessed"], r"^\d{4}-\d{2}-\d{2}$")
        self.assertTrue(self.document["pantry"])
        for recipe in self.recipes:
            with self.subTest(recipe["id"]):
                self.assertEqual(list(recipe), [key for key in ROW_KEYS if key in recipe or key not in OPTIONAL_ROW_KEYS])
                for key in ("kcal", "p", "f", "c", "fib"):
                    self.assertIsInstance(recipe[key], (int, float))
                for pair in recipe.get("temps", []):
                    self.assertTrue(len(pair) == 2 and all(type(x) is int for x in pair), pair)

    def test_energy_agrees_with_the_macros(self):
        for recipe in self.recipes:
            with self.subTest(recipe["id"]):
                from_macros = 4 * recipe["p"] + 4 * recipe["c"] + 9 * recipe["f"]
                margin = max(0.15 * recipe["kcal"], 25)
                self.assertLessEqual(abs(recipe["kcal"] - from_macros), margin, (recipe["kcal"], from_macros))

    def test_keys_use_the_pantry_words_they_match(self):
        pantry = set(self.document["pantry"])
        used = {key for recipe in self.recipes for key in recipe["keys"]}
        self.assertGreaterEqual(len(pantry & used), len(pantry) * 3 // 4, sorted(pantry - used))

    def test_every_filter_and_diet_has_choices(self):
        def seafood(recipe):
            return bool({"fish", "shellfish"} & set(recipe["allergens"]))

        def vegetarian(recipe):
            return "Vegetarian" in recipe["tags"]

        overall = {
            "Snacks": lambda r: "Snacks" in r["tags"],
            "Vegetarian": vegetarian,
            "Air Fryer": lambda r: "Air Fryer" in r["tags"],
            "Slow Cooker": lambda r: "Slow Cooker" in r["tags"],
            "total ≤ 15": lambda r: r["total"] <= 15,
            "total ≤ 20": lambda r: r["total"] <= 20,
            "total ≤ 30": lambda r: r["total"] <= 30,
        }
        per_meal = {
            "vegetarian": vegetarian,
            "pescatarian": lambda r: vegetarian(r) or (seafood(r) and not r["contains"]),
            "dairy-free": lambda r: "dairy" not in r["allergens"],
            "egg-free": lambda r: "eggs" not in r["allergens"],
            "nut-free": lambda r: not {"treenuts", "peanuts"} & set(r["allergens"]),
        }
        for label, test in overall.items():
            with self.subTest(label):
                self.assertGreaterEqual(sum(1 for r in self.recipes if test(r)), 3)
        for category in build_recipes.CATEGORIES:
            meal = [r for r in self.recipes if r["cat"] == category]
            for label, test in per_meal.items():
                with self.subTest(f"{category} {label}"):
                    self.assertGreaterEqual(sum(1 for r in meal if test(r)), 3)


if __name__ == "__main__":
    unittest.main()
