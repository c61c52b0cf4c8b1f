"""Tests of the foods asset tool and of the committed assets/data/foods.json."""

import contextlib
import csv
import io
import json
import re
import sys
import tempfile
import unittest
from decimal import Decimal
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import build_foods  # noqa: E402
import everyday_words  # noqa: E402
from builder_foods import ROLES  # noqa: E402

REPO_ROOT = Path(__file__).resolve().parents[2]
ASSET = REPO_ROOT / "assets" / "data" / "foods.json"
CNF = build_foods.DEFAULT_CNF
CNF_MISSING = f"the CNF 2015 tables are not at {CNF}"

# Asset row positions 3..13 and the CNF nutrient each holds.
NUTRIENT_POSITIONS = dict(zip(range(3, 14), ("208", "203", "204", "205", "291", "269", "307", "306", "606", "645", "646")))


def load_asset():
    with open(ASSET, encoding="utf-8") as f:
        return json.load(f, parse_float=Decimal)


def utf16_length(text):
    return len(text.encode("utf-16-le")) // 2


def search_foods(foods, query, limit=60):
    """The app's catalog food search: no own or favourite foods, catalog order for ties."""
    tokens = [token for token in re.split(r"\s+", query.strip().lower()) if token]
    if not tokens:
        return [food for food in foods if food[15] == 1][:limit]
    scored = []
    for food in foods:
        text = food[1].lower() + " "  # name, a blank and the (absent) brand
        if not all(token in text for token in tokens):
            continue
        score = (-20 if food[15] == 1 else 0) + (-10 if text.startswith(tokens[0]) else 0) + utf16_length(text) // 12
        scored.append((score, food))
    scored.sort(key=lambda pair: pair[0])  # stable: equal scores keep catalog order
    return [food for _, food in scored[:limit]]


def cnf_rows(name):
    with open(CNF / f"{name}.csv", newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


@unittest.skipUnless(CNF.is_dir(), CNF_MISSING)
class CommittedAssetIsCurrentTest(unittest.TestCase):
    def test_regenerating_gives_the_committed_bytes(self):
        with tempfile.TemporaryDirectory() as temp:
            out = Path(temp) / "foods.json"
            with contextlib.redirect_stdout(io.StringIO()):
                status = build_foods.main(["--cnf", str(CNF), "--out", str(out)])
            self.assertEqual(status, 0)
            self.assertTrue(out.read_bytes() == ASSET.read_bytes(),
                            "assets/data/foods.json is stale: run tools/cnf/build_foods.py")

    def test_values_are_the_cnf_values_and_missing_ones_are_null(self):
        expected = {}
        for row in cnf_rows("NUTRIENT AMOUNT"):
            expected[(int(row["FoodID"]), row["NutrientID"])] = Decimal(row["NutrientValue"])
        for food in load_asset()["foods"]:
            for position, nutrient in NUTRIENT_POSITIONS.items():
                self.assertEqual(food[position], expected.get((food[0], nutrient)),
                                 f"food {food[0]} nutrient {nutrient}")

    def test_names_are_the_cnf_names_with_the_everyday_words_added(self):
        cnf_names = {int(row["FoodID"]): row["FoodDescription"] for row in cnf_rows("FOOD NAME")}
        added = {int(food_id): (lead, words) for _, food_id, lead, words in everyday_words.read_table()}
        self.assertGreaterEqual(len(added), 300)
        for food in load_asset()["foods"]:
            cnf_name = cnf_names[food[0]]
            if food[0] not in added:
                self.assertEqual(food[1], cnf_name)
                continue
            lead, words = added[food[0]]
            with self.subTest(food=food[0]):
                self.assertEqual(food[1], f"{lead} ({words}){cnf_name[len(lead):]}")
                # Every added phrase must give the search a word the CNF name lacks.
                for phrase in words.split(","):
                    self.assertFalse(all(word in cnf_name.lower() for word in phrase.split()), phrase)

    def test_every_cnf_food_is_in_the_asset(self):
        cnf_ids = sorted(int(row["FoodID"]) for row in cnf_rows("FOOD NAME"))
        self.assertEqual(sorted(food[0] for food in load_asset()["foods"]), cnf_ids)


class AssetShapeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.asset = load_asset()
        cls.foods = cls.asset["foods"]
        cls.by_id = {food[0]: food for food in cls.foods}

    def test_top_level_texts(self):
        self.assertEqual(list(self.asset), ["groups", "source", "basis", "licence", "foods", "builder"])
        self.assertEqual(self.asset["source"], "Canadian Nutrient File, Health Canada, 2015")
        self.assertIn("100 g", self.asset["basis"])
        self.assertIn("nutrient values are not modified", self.asset["licence"])
        self.assertIn("names carry added everyday words", self.asset["licence"])

    def test_all_foods_once_with_catalog_rows(self):
        self.assertEqual(len(self.foods), 5690)
        self.assertEqual(len(self.by_id), 5690, "duplicate food ids")
        for food in self.foods:
            with self.subTest(food=food[0]):
                self.assertEqual(len(food), 16)
                self.assertIsInstance(food[0], int)
                self.assertIsInstance(food[1], str)
                self.assertIn(food[2], self.asset["groups"])
                for position in range(3, 7):
                    self.assertIsInstance(food[position], (int, Decimal))
                for position in range(7, 14):
                    self.assertIsInstance(food[position], (int, Decimal, type(None)))
                for label, grams in food[14]:
                    self.assertIsInstance(label, str)
                    self.assertGreater(grams, 0)
                self.assertIn(food[15], (0, 1))

    def test_several_hundred_common_foods(self):
        common = sum(food[15] for food in self.foods)
        self.assertGreaterEqual(common, 300)
        self.assertLessEqual(common, 700)

    def test_builder_foods_are_usable(self):
        builder = self.asset["builder"]
        for row in builder:
            with self.subTest(builder=row["label"]):
                self.assertEqual(list(row), ["id", "label", "role", "min", "max", "step", "def", "flags"])
                self.assertIn(row["id"], self.by_id)
                self.assertIn(row["role"], ROLES)
                self.assertGreater(row["step"], 0)
                self.assertTrue(row["min"] <= row["def"] <= row["max"])
                # The builder snaps portions to whole steps and clamps to the range,
                # so the bounds and the usual portion must sit on the step grid.
                for grams in (row["min"], row["max"], row["def"]):
                    self.assertEqual(grams % row["step"], 0)
        for role in ROLES:
            self.assertGreaterEqual(sum(row["role"] == role for row in builder), 3, role)

    def test_builder_flags_cover_what_the_food_is(self):
        # CNF name prefix -> flags of which the food must carry at least one, so
        # diet and allergy filters cannot let the food through by mistake.
        required = (("Chicken", {"chicken"}), ("Turkey", {"turkey"}), ("Beef", {"beef"}), ("Pork", {"pork"}),
                    ("Fish", {"fish"}), ("Crustaceans", {"shellfish"}), ("Mollusks", {"shellfish"}),
                    ("Egg", {"eggs"}), ("Cheese", {"dairy"}), ("Butter", {"dairy"}), ("Milk", {"dairy"}),
                    ("Yogourt", {"dairy"}), ("Nuts", {"treenuts"}), ("Peanut", {"peanuts"}),
                    ("Tofu", {"soy"}), ("Soy", {"soy"}))
        for row in self.asset["builder"]:
            food = self.by_id[row["id"]]
            with self.subTest(builder=row["label"]):
                # Lamb, veal and game carry no meat word the vegetarian filter knows.
                self.assertNotEqual(food[2], "17")
                for prefix, flags in required:
                    if food[1].startswith(prefix):
                        self.assertTrue(flags & set(row["flags"]), f"{food[1]} needs one of {flags}")


class EverydaySearchTest(unittest.TestCase):
    """An everyday query must show the plain food first."""

    # query -> the acceptable first results
    CASES = {
        "banana": {"Banana (bananas), raw"},
        "egg": {"Egg (eggs), chicken, whole, fresh or frozen, raw",
                "Egg (hard-boiled eggs), chicken, whole, cooked, boiled in shell, hard-cooked"},
        "milk": {"Milk, fluid, skim", "Milk, fluid, partly skimmed, 1% M.F.", "Milk, fluid, partly skimmed, 2% M.F.",
                 "Milk, fluid, whole, pasteurized, homogenized, 3.25% M.F."},
        "rice": {"Grains, rice, white, long-grain (basmati, jasmine), regular, cooked",
                 "Grains, rice, white, medium-grain, cooked",
                 "Grains, rice, white, short-grain, cooked", "Grains, rice, brown, long-grain, cooked"},
        "apple": {"Apple (apples), raw, with skin", "Apple (apples), raw, without skin"},
        "oats": {"Grains, oats (rolled oats)", "Cereal, hot, oats (oatmeal, rolled oats), large flakes, dry, Quaker"},
        "broccoli": {"Broccoli, raw", "Broccoli, boiled, drained"},
        "salmon": {"Fish, salmon, atlantic, farmed, raw", "Fish, salmon, atlantic, farmed, baked or broiled",
                   "Fish, salmon, sockeye (red), raw", "Fish, salmon, sockeye (red), baked or broiled"},
        "cheddar": {"Cheese, cheddar"},
        "chicken breast": {"Chicken, broiler, breast (chicken breasts), meat, roasted",
                           "Chicken, broiler, breast (chicken breasts), skinless, boneless, meat, raw"},
        "chicken": {"Chicken, broiler, meat only, roasted", "Chicken, broiler, breast (chicken breasts), meat, roasted"},
        "turkey": {"Turkey, all classes, ground, raw", "Turkey, all classes, meat only, roasted",
                   "Turkey, all classes, breast, meat only, roasted"},
        "beef": {"Beef, ground, lean, raw", "Beef, ground, extra lean, raw", "Beef, ground, medium, raw"},
        "tuna": {"Fish, tuna, light, canned in water, drained, salted", "Fish, tuna, yellowfin, fresh, raw"},
        "shrimp": {"Crustaceans, shrimp (prawns), mixed species, raw",
                   "Crustaceans, shrimp (prawns), mixed species, boiled or steamed"},
        "potato": {"Potato (potatoes), flesh, baked", "Potato (potatoes), flesh and skin, baked",
                   "Potato (potatoes), boiled, flesh and skin"},
        "tomato": {"Tomato (tomatoes), red, ripe, raw, year round average"},
        "carrot": {"Carrot (carrots), raw", "Carrot (carrots), boiled, drained"},
        "spinach": {"Spinach (baby spinach), raw", "Spinach, boiled, drained"},
        "green beans": {"Beans, snap (Italian, green or yellow) (string beans, wax beans), raw",
                        "Beans, snap (Italian, green or yellow) (string beans, wax beans), boiled, drained"},
        "orange": {"Orange, all commercial varieties, raw"},
        "grape": {"Grape, North American type (slip skin), raw",
                  "Grape (grapes), red or green (European type, such as Thompson seedless), adherent skin, raw"},
        "lemon": {"Lemon (lemons), raw, without peel"},
        "strawberry": {"Strawberry (strawberries), raw"},
        "avocado": {"Avocado (avocados), raw, all commercial varieties"},
        "bread": {"Bread, white, commercial", "Bread, whole wheat, commercial", "Bread, multigrain, commercial",
                  "Bread, whole grain (whole-wheat), commercial"},
        "pasta": {"Pasta, spaghetti, enriched, cooked", "Pasta, spaghetti, enriched, dry"},
        "yogourt": {"Yogourt (yogurt), plain (2-3.9% M.F.)", "Yogourt (yogurt), plain, low fat (0.5-1.9% M.F.)",
                    "Yogourt (yogurt), plain, fat free (0-0.5% MF)"},
        "butter": {"Butter, regular (salted butter)", "Butter, unsalted"},
        "olive oil": {"Vegetable oil, olive (extra virgin olive oil)"},
        "almonds": {"Nuts, almonds, dried, unblanched, unroasted", "Nuts, almonds, dry roasted, unblanched"},
        "peanut butter": {"Peanut butter, natural", "Peanut butter, smooth type, fat, sugar and salt added"},
        "lentils": {"Lentils, boiled", "Lentils, raw"},
        "tofu": {"Tofu, regular, firm or extra firm, raw (prepared with calcium sulphate and magnesium chloride)"},
        "honey": {"Sweets, honey, strained or extracted"},
        "sugar": {"Sweets, sugars, granulated (white sugar)"},
        "coffee": {"Coffee, brewed, prepared with tap water"},
        "tea": {"Tea, brewed"},
        "water": {"Water, municipal"},
        "cola": {"Carbonated drinks, cola (soda pop)"},
        "beer": {"Alcohol, beer, regular, (5% alcohol by volume)", "Alcohol, beer, light (4% alcohol by volume)"},
        "hamburger": {"Fast foods, sandwiches and burgers, hamburger, regular, single patty, plain"},
    }

    @classmethod
    def setUpClass(cls):
        cls.foods = load_asset()["foods"]

    def test_plain_food_comes_first(self):
        for query, accepted in self.CASES.items():
            with self.subTest(query=query):
                results = search_foods(self.foods, query)
                self.assertTrue(results, "no match")
                self.assertIn(results[0][1], accepted, [food[1] for food in results[:3]])

    def test_search_matches_every_word_anywhere(self):
        results = search_foods(self.foods, "  BREAST   chicken ")
        self.assertTrue(results)
        for food in results:
            self.assertIn("chicken", food[1].lower())
            self.assertIn("breast", food[1].lower())

    def test_blank_query_lists_common_foods_in_catalog_order(self):
        results = search_foods(self.foods, "   ")
        self.assertEqual(len(results), 60)
        self.assertTrue(all(food[15] == 1 for food in results))
        self.assertEqual([food[0] for food in results], sorted(food[0] for food in results))


class BuildFromFixtureTest(unittest.TestCase):
    """The tool on a tiny CNF folder, where each rule can be seen on its own."""

    TABLES = {
        "FOOD GROUP": "FoodGroupID,FoodGroupCode,FoodGroupName,FoodGroupNameF\n7,7,\"Sausages, Luncheon\",Saucisses\n",
        "FOOD NAME": ("FoodID,FoodCode,FoodGroupID,FoodSourceID,FoodDescription,FoodDescriptionF\n"
                      "10,10,7,0,\"Food, ten\",Dix\n20,20,7,0,Food twenty,Vingt\n"),
        "NUTRIENT AMOUNT": ("FoodID,NutrientID,NutrientValue\n"
                            "10,208,250\n10,203,1.10\n10,204,0.30\n10,205,12.0\n10,291,0\n10,328,5\n"
                            "20,208,80\n20,203,2\n20,204,3\n20,205,4\n"),
        "CONVERSION FACTOR": "FoodID,MeasureID,ConversionFactorValue\n10,2,0.00300\n10,99,1.5\n10,1,1.00000\n",
        "MEASURE NAME": "MeasureID,MeasureDescription,MeasureDescriptionF\n1,250ml,250ml\n2,1 pinch,1 pincée\n",
    }
    README = "# CNF\n\n## Terms of use (short)\nUse it\nkindly.\n\n## How to use it\nNot this.\n"

    def make_cnf(self, temp, **changes):
        folder = Path(temp)
        for name, text in {**self.TABLES, **changes}.items():
            (folder / f"{name}.csv").write_text(text, encoding="utf-8")
        (folder / "README.md").write_text(self.README, encoding="utf-8")
        return folder

    def build(self, folder, common=((20, "Food twenty"),), builder=(), words=()):
        return build_foods.build_asset(folder, common=common, builder=builder, words=words)

    def test_rows_keep_cnf_numbers_and_measure_order(self):
        with tempfile.TemporaryDirectory() as temp:
            text = build_foods.render_asset(self.build(self.make_cnf(temp)))
        lines = text.splitlines()
        # Exact decimal text: 0.003 x 100 is 0.3 (not 0.30000000000000004), trailing zeros go,
        # an unnamed measure (99) is skipped, a missing nutrient is null rather than 0.
        self.assertIn('[10, "Food, ten", "7", 250, 1.1, 0.3, 12, 0, null, null, null, null, null, null, '
                      '[["1 pinch", 0.3], ["250ml", 100]], 0]', [line.strip(" ,") for line in lines])
        self.assertIn('[20, "Food twenty", "7", 80, 2, 3, 4, null, null, null, null, null, null, null, [], 1]',
                      [line.strip(" ,") for line in lines])
        self.assertIn('"licence": "Use it kindly. Some food names carry added everyday words', text)
        self.assertIn('"7": "Sausages, Luncheon"', text)
        self.assertTrue(text.endswith("}\n"))

    def test_missing_energy_stops_the_build(self):
        with tempfile.TemporaryDirectory() as temp:
            folder = self.make_cnf(temp, **{"NUTRIENT AMOUNT": "FoodID,NutrientID,NutrientValue\n"
                                                               "10,208,1\n10,203,1\n10,204,1\n10,205,1\n"
                                                               "20,203,1\n20,204,1\n20,205,1\n"})
            with self.assertRaisesRegex(build_foods.CnfError, r"food 20 .*no energy"):
                self.build(folder)

    def test_curated_entries_must_name_the_cnf_food_exactly(self):
        with tempfile.TemporaryDirectory() as temp:
            folder = self.make_cnf(temp)
            for common in (((20, "Food 20"),), ((30, "Food thirty"),), ((20, "Food twenty"), (20, "Food twenty"))):
                with self.subTest(common=common), self.assertRaises(build_foods.CnfError):
                    self.build(folder, common=common)
            bad_portion = ((10, "Food, ten", "Ten", "protein", 100, 50, 25, 75, ()),)
            with self.assertRaises(build_foods.CnfError):
                self.build(folder, builder=bad_portion)

    def test_everyday_words_go_in_parentheses_after_the_leading_text(self):
        words = [(1, "10", "Food", "foods"), (2, "20", "Food twenty", "food 20")]
        with tempfile.TemporaryDirectory() as temp:
            asset = self.build(self.make_cnf(temp), words=words)
        self.assertEqual([food[1] for food in asset["foods"]], ["Food (foods), ten", "Food twenty (food 20)"])

    def test_everyday_words_that_do_not_fit_the_name_stop_the_build(self):
        with tempfile.TemporaryDirectory() as temp:
            folder = self.make_cnf(temp)
            for words in ([(1, "30", "Food", "foods")],  # not a CNF food
                          [(1, "10", "Food, six", "foods")],  # not how the name starts
                          [(1, "10", "Fo", "foods")],  # ends inside a word
                          [(1, "10", "Food", "foods"), (2, "10", "Food, ten", "tens")]):  # listed twice
                with self.subTest(words=words), self.assertRaises(build_foods.CnfError):
                    self.build(folder, words=words)

    def test_everyday_words_table_lines(self):
        with tempfile.TemporaryDirectory() as temp:
            table = Path(temp) / "words.txt"
            table.write_text("# comment\n\n10 | Food | foods, food items\n", encoding="utf-8")
            self.assertEqual(everyday_words.read_table(table), [(3, "10", "Food", "foods, food items")])
            for line in ("10 | Food", "ten | Food | foods", "10 | Food | (foods)", "10 | | foods"):
                with self.subTest(line=line), self.assertRaises(everyday_words.WordsError):
                    table.write_text(line + "\n", encoding="utf-8")
                    everyday_words.read_table(table)

    def test_builder_rows_in_asset_form(self):
        builder = ((10, "Food, ten", "Ten", "fish", 50, 150, 25, 100, ("fish",)),)
        with tempfile.TemporaryDirectory() as temp:
            asset = self.build(self.make_cnf(temp), builder=builder)
        self.assertEqual(asset["builder"], [{"id": 10, "label": "Ten", "role": "fish", "min": 50, "max": 150,
                                             "step": 25, "def": 100, "flags": ["fish"]}])


if __name__ == "__main__":
    unittest.main()
