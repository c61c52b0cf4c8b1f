"""Outlines of one standing figure, front view, centred on x = 0.

A figure is a few shapes in two tones: the body (trunk with both legs, two arms, neck, head) and the
hair. Body shapes share one colour, so where they overlap they read as one silhouette. Lean arms hang
with air beside the trunk; fuller arms rest on it and the drawing cuts a thin line between them, so
every figure keeps the same pose and its arms stay legible.
"""

import math
from dataclasses import dataclass

from body_shapes import Landmarks, Widths
from svg_path import corner, mirrored, smooth


@dataclass(frozen=True)
class Shape:
    tone: str      # "body" or "hair"
    points: list   # svg_path.Point outline, closed
    cuts: bool = False  # parts a thin line from the body shapes beneath it, below the armpits


def _lerp(a, b, t):
    return a + (b - a) * t


def _profile(points, y):
    """x of a top-to-bottom outline at height y, by straight interpolation between its points."""
    for a, b in zip(points, points[1:]):
        if a.y <= y <= b.y:
            return _lerp(a.x, b.x, (y - a.y) / (b.y - a.y) if b.y != a.y else 0.0)
    raise ValueError(f"height {y} is outside the outline")


def _leg_centres(w):
    """Each leg's centre line at thigh, knee and ankle: the figure stands at ease, feet a little apart."""
    return w.leg_centre, w.leg_centre * 0.88 + 4, w.leg_centre * 0.8 + 8


def _lower_side(w, m):
    """Right-hand outer side of the trunk and leg, from the armpit down to the sole."""
    thigh_c, knee_c, ankle_c = _leg_centres(w)
    return [
        smooth(w.chest - 4, m.armpit),
        smooth(w.chest, m.chest),
        smooth(w.waist, m.waist),
        smooth(w.belly, m.belly),
        smooth(w.hip, m.hip),
        smooth(thigh_c + w.thigh, m.thigh),
        smooth(knee_c + w.knee, m.knee),
        smooth(knee_c + w.calf, m.calf),
        smooth(ankle_c + w.ankle, m.ankle),
        smooth(ankle_c + w.foot, m.sole - 6),
        smooth(ankle_c + w.foot - 4, m.sole),
    ]


def _upper_side(w, m, arm):
    """Right-hand side of neck and shoulder, from inside the head to just above the armpit.

    The shoulder's round runs into the arm's outer edge along the arm's own direction, so the two
    meet without a step; the last point lies inside the arm and only steers the curve.
    """
    top_y = arm.shoulder[1]
    outer = arm.edge(top_y, 1)
    lower = arm.edge(top_y + 24, 1)
    return [
        smooth(w.neck, m.chin - 14),
        smooth(w.neck, m.neck_base - 12),
        smooth(_lerp(w.neck, w.shoulder, 0.5), m.neck_base),
        smooth(w.shoulder - w.upper_arm * 0.45, m.shoulder + 1),
        outer,
        smooth(lower.x - 2, lower.y),
    ]


def _trunk(w, m, arm):
    """Trunk and both legs as one outline, the legs parted from the crotch down."""
    thigh_c, knee_c, ankle_c = _leg_centres(w)
    inner = lambda centre, half: max(centre - half, 1.0)
    right = _upper_side(w, m, arm) + _lower_side(w, m) + [
        corner(ankle_c - w.foot * 0.6, m.sole),
        smooth(ankle_c - w.ankle - 1, m.sole - 9),
        smooth(inner(ankle_c, w.ankle), m.ankle - 6),
        smooth(inner(knee_c, w.calf * 0.8), m.calf),
        smooth(inner(knee_c, w.knee), m.knee - 6),
        smooth(inner(thigh_c, w.thigh), m.thigh + 14),
        smooth(1.6, m.crotch + 5),
        corner(0.8, m.crotch),
    ]
    return right + mirrored(right, 0.0)


class _ArmLine:
    """The right arm as a straight, slightly splayed limb hanging from the shoulder.

    It is turned outwards just enough that from the elbow down its inner edge keeps `arm_gap` to the
    trunk; a negative gap lets a fuller arm rest against the body, where the drawing cuts a thin line
    between them (see `Shape.cuts`), so the pose stays the same for all figures.
    """

    def __init__(self, w, m):
        r = w.upper_arm
        self.shoulder = (w.shoulder - r, m.shoulder + r)
        palm_y = _lerp(m.wrist, m.fingertip, 0.4)
        # Half-width along the arm; the hand ends in a rounded tip.
        self.profile = [(self.shoulder[1], r), (m.elbow, (w.upper_arm + w.forearm) / 2),
                        ((m.elbow + m.wrist) / 2, w.forearm), (m.wrist, w.wrist), (palm_y, w.hand),
                        (_lerp(m.wrist, m.fingertip, 0.75), w.hand * 0.85),
                        (_lerp(m.wrist, m.fingertip, 0.92), w.hand * 0.55), (m.fingertip, 0.0)]
        body = _lower_side(w, m)
        first = m.elbow - 20
        samples = [first + (m.fingertip - first) * i / 24 for i in range(25)]
        sx, sy = self.shoulder
        self.slope = max([0.03] + [(_profile(body, y) + w.arm_gap + self.half_width(y) - sx) / (y - sy)
                                   for y in samples])
        length = math.hypot(self.slope, 1.0)
        self.normal = (1.0 / length, -self.slope / length)   # outwards, square to the arm

    def half_width(self, y):
        for (ya, ra), (yb, rb) in zip(self.profile, self.profile[1:]):
            if ya <= y <= yb:
                return _lerp(ra, rb, (y - ya) / (yb - ya))
        raise ValueError(f"height {y} is outside the arm")

    def edge(self, y, sign):
        """The point on the outer (sign 1) or inner (sign -1) edge across from the centre at height y."""
        cx = self.shoulder[0] + self.slope * (y - self.shoulder[1])
        r = self.half_width(y) * sign
        return smooth(cx + self.normal[0] * r, y + self.normal[1] * r)

    def outline(self):
        sx, sy = self.shoulder
        r = self.profile[0][1] * 0.8
        # A round on top, hidden inside the trunk's shoulder.
        cap = [smooth(*_ellipse_point(sx, sy, r, r, d)) for d in (150, 90, 30)]
        heights = [y for y, _ in self.profile[:-1]]
        tip_y = self.profile[-1][0]
        return (cap + [self.edge(y, 1) for y in heights] + [self.edge(tip_y, 1)] +
                [self.edge(y, -1) for y in reversed(heights)])


def _ellipse_point(cx, cy, rx, ry, degrees):
    a = math.radians(degrees)
    return cx + rx * math.cos(a), cy - ry * math.sin(a)


def _head(w, m):
    cy = m.head_top + w.head_ry
    return [smooth(*_ellipse_point(0, cy, w.head_rx, w.head_ry, d)) for d in range(0, 360, 30)]


def _short_hair(w, m):
    """A short cut: over the crown, down to the tops of the ears, with a gently side-swept hairline."""
    cy = m.head_top + w.head_ry
    rx, ry = w.head_rx + 2.5, w.head_ry + 3.5
    crown = [smooth(*_ellipse_point(0, cy, rx, ry, d)) for d in range(15, 170, 25)]
    hairline = [
        smooth(-w.head_rx * 0.8, cy - w.head_ry * 0.36),
        smooth(-w.head_rx * 0.35, cy - w.head_ry * 0.5),
        smooth(w.head_rx * 0.25, cy - w.head_ry * 0.6),
        smooth(w.head_rx * 0.8, cy - w.head_ry * 0.46),
    ]
    # From the right sideburn up over the crown, down to the left sideburn, back along the hairline.
    return ([corner(w.head_rx - 1.5, cy - w.head_ry * 0.02), smooth(rx - 0.5, cy - ry * 0.1)] + crown +
            [smooth(-rx + 0.5, cy - ry * 0.1), corner(-w.head_rx + 1.5, cy - w.head_ry * 0.02)] + hairline)


def _long_hair_back(w, m):
    """Shoulder-length hair falling behind the head and neck; the body is drawn over it."""
    cy = m.head_top + w.head_ry
    rx, ry = w.head_rx + 5, w.head_ry + 4
    top = [smooth(*_ellipse_point(0, cy, rx, ry, d)) for d in range(0, 181, 30)]
    ends_y = m.neck_base + 14
    left = [smooth(-rx - 3, cy + ry * 0.6), smooth(-rx - 1, ends_y - 6), corner(-rx + 5, ends_y)]
    right = [corner(rx - 5, ends_y), smooth(rx + 1, ends_y - 6), smooth(rx + 3, cy + ry * 0.6)]
    # Counter-clockwise from the right side over the crown, down the left and back across the nape.
    return top + left + [smooth(0, ends_y - 10)] + right


def _fringe(w, m):
    """Front of the longer hair: it frames the head and sweeps across the forehead."""
    cy = m.head_top + w.head_ry
    rx, ry = w.head_rx + 3, w.head_ry + 3
    crown = [smooth(*_ellipse_point(0, cy, rx, ry, d)) for d in range(-20, 201, 20)]
    hairline = [
        smooth(-w.head_rx * 0.9, cy + w.head_ry * 0.2),
        smooth(-w.head_rx * 0.75, cy - w.head_ry * 0.3),
        smooth(-w.head_rx * 0.2, cy - w.head_ry * 0.45),
        smooth(w.head_rx * 0.55, cy - w.head_ry * 0.28),
        smooth(w.head_rx * 0.9, cy + w.head_ry * 0.25),
    ]
    return crown + hairline


def figure(sex, w: Widths, m: Landmarks = Landmarks()):
    """The shapes of one figure, back to front."""
    arm = _ArmLine(w, m)
    right_arm = arm.outline()
    shapes = []
    if sex == "f":
        shapes.append(Shape("hair", _long_hair_back(w, m)))
    shapes += [
        Shape("body", _trunk(w, m, arm)),
        Shape("body", right_arm, cuts=True),
        Shape("body", mirrored(right_arm, 0.0), cuts=True),
        Shape("body", _head(w, m)),
        Shape("hair", _fringe(w, m) if sex == "f" else _short_hair(w, m)),
    ]
    return shapes
