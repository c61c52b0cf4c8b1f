"""Tests of the picture drawings and of the shipped PNGs they produce."""

import math
import struct
import sys
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import body_shapes  # noqa: E402
import draw_pictures  # noqa: E402
import figure as figure_module  # noqa: E402
import icon  # noqa: E402
from svg_path import closed_path, control_hull, corner, mirrored, smooth  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
MARKS = body_shapes.Landmarks()


def png_header(path):
    """(width, height, colour type) from a PNG's IHDR chunk."""
    data = path.read_bytes()[:33]
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG")
    width, height, _, colour_type = struct.unpack(">IIBB", data[16:26])
    return width, height, colour_type


def bezier_points(path_data, steps=16):
    """Points along every cubic segment of path data as closed_path writes it."""
    tokens = path_data.replace("M", " ").replace("C", " ").replace("Z", " ").split()
    pts = [tuple(map(float, t.split(","))) for t in tokens]
    start, out = pts[0], []
    for i in range(1, len(pts), 3):
        c1, c2, end = pts[i:i + 3]
        for k in range(steps + 1):
            t = k / steps
            out.append(tuple((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t ** 2 * c + t ** 3 * d
                             for a, b, c, d in zip(start, c1, c2, end)))
        start = end
    return out


class OutlineTest(unittest.TestCase):
    def test_evenly_spaced_smooth_points_give_a_round_curve(self):
        circle = [smooth(100 * math.cos(a), 100 * math.sin(a)) for a in (i * math.pi / 6 for i in range(12))]
        radii = [math.hypot(x, y) for x, y in bezier_points(closed_path(circle))]
        self.assertLess(max(radii), 101.5)
        self.assertGreater(min(radii), 98.5)

    def test_corners_keep_straight_edges_and_the_hull_bounds_the_curve(self):
        square = [corner(0, 0), corner(10, 0), corner(10, 10), corner(0, 10)]
        self.assertEqual(sorted(set(control_hull(square))), [(0, 0), (0, 10), (10, 0), (10, 10)])
        # Unevenly spaced points: a long side next to a tight turn must not overshoot its hull.
        uneven = [smooth(0, 0), smooth(1, -1), smooth(2, 0), smooth(2, 100), smooth(0, 100)]
        hull = control_hull(uneven)
        for x, y in bezier_points(closed_path(uneven)):
            self.assertTrue(min(p[0] for p in hull) - 1e-6 <= x <= max(p[0] for p in hull) + 1e-6)
            self.assertGreater(y, -3)

    def test_mirroring_reflects_and_reverses(self):
        half = [smooth(5, 0), corner(7, 10)]
        self.assertEqual(mirrored(half, 1.0), [corner(-5, 10), smooth(-3, 0)])


class FigureTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.figures = dict(draw_pictures.all_figures())
        cls.transform = draw_pictures.frame_transform(list(cls.figures.items()))

    def test_all_ten_pictures_exist_in_picker_order(self):
        keys = [key for key, _ in body_shapes.STYLES]
        self.assertEqual(keys, ["very_lean", "lean", "average", "overweight", "higher"])
        self.assertEqual(list(self.figures), [f"{sex}_{key}" for sex in ("m", "f") for key in keys])

    def test_each_sex_grows_fuller_at_every_step(self):
        for sex in body_shapes.SEXES:
            outlines = [self.figures[f"{sex}_{key}"] for key, _ in body_shapes.STYLES]
            trunks = [figure_module._lower_side(body_shapes.widths_for(sex, f), MARKS)
                      for _, f in body_shapes.STYLES]
            for y in (MARKS.waist, MARKS.belly, MARKS.hip, MARKS.thigh):
                at_y = [figure_module._profile(t, y) for t in trunks]
                self.assertEqual(at_y, sorted(set(at_y)), f"{sex} trunk at y={y} {at_y}")
            overall = [draw_pictures.extent(shapes)[2] for shapes in outlines]
            self.assertEqual(overall, sorted(set(overall)), f"{sex} overall widths {overall}")

    def test_male_and_female_figures_differ_in_shoulder_to_hip_shape(self):
        for key, fullness in body_shapes.STYLES:
            m, f = body_shapes.widths_for("m", fullness), body_shapes.widths_for("f", fullness)
            self.assertGreater(m.shoulder / m.hip, f.shoulder / f.hip + 0.1, key)
            hair = {sex: [s for s in self.figures[f"{sex}_{key}"] if s.tone == "hair"] for sex in ("m", "f")}
            lowest = {sex: draw_pictures.extent(hair[sex])[3] for sex in hair}
            self.assertGreater(lowest["f"], MARKS.chin, f"{key}: longer hair reaches below the chin")
            self.assertLess(lowest["m"], MARKS.chin, f"{key}: short hair stays above the chin")

    def test_every_figure_fits_the_canvas_in_the_same_frame(self):
        scale, dx, dy = self.transform
        tops, soles = set(), set()
        for name, shapes in self.figures.items():
            x0, y0, x1, y1 = draw_pictures.extent(shapes)
            self.assertGreaterEqual(x0 * scale + dx, 0, name)
            self.assertLessEqual(x1 * scale + dx, draw_pictures.CANVAS_W, name)
            self.assertGreaterEqual(y0 * scale + dy, 0, name)
            self.assertLessEqual(y1 * scale + dy, draw_pictures.CANVAS_H, name)
            tops.add(round(y0))
            soles.add(round(y1))
        # Same pose and framing: every head top and every sole at one height, give or take the hair.
        self.assertLessEqual(max(tops) - min(tops), 1)
        self.assertLessEqual(max(soles) - min(soles), 1)

    def test_arms_keep_their_gap_to_the_body_from_the_elbow_down(self):
        for sex in body_shapes.SEXES:
            for key, fullness in body_shapes.STYLES:
                w = body_shapes.widths_for(sex, fullness)
                arm = figure_module._ArmLine(w, MARKS)
                body = figure_module._lower_side(w, MARKS)
                for y in range(int(MARKS.elbow), int(MARKS.fingertip) - 8, 6):
                    inner = arm.edge(y, -1)
                    needed = figure_module._profile(body, inner.y) + w.arm_gap
                    self.assertGreaterEqual(inner.x, needed - 0.5, f"{sex}_{key} at y={y}")
                # Arms hang down, never reaching across the body's centre line.
                self.assertGreater(arm.edge(MARKS.shoulder + w.upper_arm, -1).x, 0)

    def test_figure_svg_is_well_formed_and_every_reference_resolves(self):
        for name, shapes in self.figures.items():
            root = ET.fromstring(draw_pictures.figure_svg(shapes, self.transform))
            self.assertEqual((root.get("width"), root.get("height")), ("240", "676"), name)
            ids = {e.get("id") for e in root.iter() if e.get("id")}
            refs = {v[5:-1] for e in root.iter() for v in e.attrib.values() if v.startswith("url(#")}
            self.assertTrue(refs <= ids, f"{name}: {refs - ids}")
            paths = [e for e in root.iter("{http://www.w3.org/2000/svg}path")]
            self.assertEqual(len(paths), len(shapes) + sum(s.cuts for s in shapes), name)


class ShippedPicturesTest(unittest.TestCase):
    def test_body_pictures_are_transparent_png_of_the_picker_shape(self):
        for sex in body_shapes.SEXES:
            for key, _ in body_shapes.STYLES:
                path = ROOT / "assets" / "body" / f"{sex}_{key}.png"
                self.assertTrue(path.is_file(), path)
                width, height, colour_type = png_header(path)
                self.assertEqual((width, height), (240, 676), path)
                self.assertAlmostEqual(width / height, 60 / 169, places=3)
                self.assertEqual(colour_type, 6, f"{path} has no alpha channel")

    def test_icon_is_a_512_square(self):
        path = ROOT / "assets" / "branding" / "icon.png"
        self.assertEqual(png_header(path)[:2], (512, 512))
        root = ET.fromstring(icon.icon_svg())
        self.assertEqual((root.get("width"), root.get("height")), ("512", "512"))

    def test_installed_icon_is_the_same_drawing_with_rounded_corners(self):
        shipped = (ROOT / "desktop" / "icon.svg").read_text()
        self.assertEqual(shipped, icon.icon_svg(icon.DESKTOP_CORNER_RADIUS), "run draw_pictures.py again")
        square, rounded = ET.fromstring(icon.icon_svg()), ET.fromstring(shipped)
        background = "{http://www.w3.org/2000/svg}rect"
        self.assertIsNone(square.find(background).get("rx"))
        self.assertEqual(rounded.find(background).get("rx"), str(icon.DESKTOP_CORNER_RADIUS))
        # Everything but the background's corners is the application's own icon.
        rounded.find(background).attrib.pop("rx")
        self.assertEqual(ET.tostring(rounded), ET.tostring(square))


if __name__ == "__main__":
    unittest.main()
