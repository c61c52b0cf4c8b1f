import pathlib
import re
import unittest

import subset_icons

HERE = pathlib.Path(__file__).parent


class IconListTest(unittest.TestCase):
    def test_reads_names_skipping_comments_and_blank_lines(self):
        text = "# heading\nhome\n\nhome.fill  # selected tab\nmonitor_weight\n"
        self.assertEqual(subset_icons.read_icon_list(text), ["home", "home.fill", "monitor_weight"])

    def test_refuses_repeats_and_malformed_names(self):
        for text in ("home\nhome\n", "Home\n", "home fill\n", "home.outlined\n"):
            with self.subTest(text=text), self.assertRaises(ValueError):
                subset_icons.read_icon_list(text)

    def test_the_committed_header_holds_every_listed_icon(self):
        icons = subset_icons.read_icon_list((HERE / "icons.txt").read_text())
        header = (subset_icons.HEADER_OUT).read_text()
        listed = re.findall(r'\{"([a-z0-9_.]+)", MaterialIcon::', header)
        self.assertEqual(listed, icons, "run subset_icons.py after changing icons.txt")


class EnumNameTest(unittest.TestCase):
    def test_names(self):
        cases = {
            "home": "home",
            "home.fill": "homeFilled",
            "monitor_weight": "monitorWeight",
            "inventory_2": "inventory2",
            "delete": "delete_",
            "360": "icon360",
        }
        for icon, name in cases.items():
            with self.subTest(icon=icon):
                self.assertEqual(subset_icons.enum_name(icon), name)


class CodepointTest(unittest.TestCase):
    cmap = {0x41: "A", 0xE000: "home", 0xE88A: "home", 0xE001: "scale", 0xE003: "scale"}
    glyphs = {"A", "home", "home.fill", "scale", "scale.fill"}

    def test_outlined_icons_keep_their_lowest_private_codepoint(self):
        got = subset_icons.assign_codepoints(["home", "scale"], self.cmap, self.glyphs)
        self.assertEqual(got, {"home": 0xE000, "scale": 0xE001})

    def test_filled_forms_take_codepoints_the_set_leaves_free(self):
        got = subset_icons.assign_codepoints(["home.fill", "scale.fill"], self.cmap, self.glyphs)
        self.assertEqual(got, {"home.fill": 0xE002, "scale.fill": 0xE004})

    def test_an_unknown_icon_stops_the_run(self):
        for icon in ("weight", "weight.fill"):
            with self.subTest(icon=icon), self.assertRaises(KeyError):
                subset_icons.assign_codepoints([icon], self.cmap, self.glyphs)


if __name__ == "__main__":
    unittest.main()
