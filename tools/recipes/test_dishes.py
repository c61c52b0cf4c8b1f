"""Tests of what each built-in recipe's picture shows and says."""

import json
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import dishes  # noqa: E402

ASSET = Path(__file__).resolve().parents[2] / "assets" / "data" / "recipes.json"


def recipe(name, keys, tags=("Dinner",), cat="Dinner"):
    return {"id": name.lower().replace(" ", "-"), "name": name, "cat": cat, "tags": list(tags), "keys": keys,
            "ing": ["1 cup " + key for key in keys]}


class KindTest(unittest.TestCase):
    def test_the_name_decides_the_dish_and_what_it_is_served_in(self):
        for name, kind, vessel in [
            ("Broccoli Cheddar Soup", "soup", "bowl"),
            ("Greek Village Salad with Feta", "salad", "bowl"),
            ("Egg Salad Lettuce Wraps", "wraps", "plate"),
            ("Salmon Salad Stuffed Mini Peppers", "stuffed", "plate"),
            ("Spinach Feta Omelette", "omelette", "plate"),
            ("Zucchini Parmesan Frittata", "frittata", "skillet"),
            ("Chili-Lime Shrimp and Avocado Salad", "salad", "bowl"),
            ("Air Fryer Rosemary Lamb Chops with Greek Salad", "main", "plate"),
            ("Broccoli Cheddar Chicken Casserole", "bake", "baking-dish"),
            ("Something New", "skillet", "skillet"),
        ]:
            with self.subTest(name):
                picture = dishes.picture_of(recipe(name, ["eggs"]))
                self.assertEqual((picture["kind"], picture["vessel"]), (kind, vessel))

    def test_a_sauce_by_its_tag_is_drawn_as_one_whatever_its_name(self):
        tagged = recipe("Green Goddess", ["avocado"], tags=("Dinner", dishes.SAUCE_TAG))
        self.assertEqual(dishes.picture_of(tagged)["kind"], "sauce")

    def test_the_description_names_the_dish_and_what_lies_beside_it(self):
        picture = dishes.picture_of(recipe("Spinach Feta Omelette", ["eggs", "spinach", "feta"]))
        self.assertEqual(picture["alt"], "A folded omelette on a plate with spinach and feta; beside it an egg, "
                                         "leafy greens and a wedge of cheese.")
        soup = dishes.picture_of(recipe("Tomato Soup", ["tomato"]))
        self.assertEqual(soup["base"], "#C8472F")  # the soup is the colour of what it is made of
        self.assertEqual(soup["file"], "tomato-soup.jpg")


class CollectionTest(unittest.TestCase):
    """The shipped recipes: every one is drawn from what it holds and says so."""

    @classmethod
    def setUpClass(cls):
        cls.recipes = json.loads(ASSET.read_text(encoding="utf-8"))["recipes"]

    def test_every_main_ingredient_has_a_colour_and_every_drawing_a_noun(self):
        for row in self.recipes:
            with self.subTest(row["id"]):
                self.assertTrue(set(row["keys"]) <= set(dishes.INGREDIENTS), row["keys"])
                picture = dishes.picture_of(row)
                self.assertTrue(2 <= len(picture["beside"]) <= 4)
                self.assertTrue(set(picture["beside"]) <= set(dishes.DRAWING_NOUNS))

    def test_the_asset_carries_each_pictures_file_and_description(self):
        for row in self.recipes:
            with self.subTest(row["id"]):
                picture = dishes.picture_of(row)
                self.assertEqual((row["img"], row["alt"]), (picture["file"], picture["alt"]))
                self.assertNotIn("{", row["alt"])
                self.assertTrue(row["alt"][0].isupper() and row["alt"].endswith("."))
        self.assertEqual(len({row["alt"] for row in self.recipes}), len(self.recipes))


if __name__ == "__main__":
    unittest.main()
