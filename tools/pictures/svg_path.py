"""Smooth closed outlines as SVG path data.

An outline is a list of points; each point is either smooth (the curve passes through it with a tangent
taken from its neighbours) or a corner (the curve meets it with no tangent, so it
keeps a crisp turn, as at a fingertip or a heel).
"""

import math
from dataclasses import dataclass

# A third of the segment is what a circle's arc needs, near enough, for evenly spaced points.
ROUNDNESS = 0.36


@dataclass(frozen=True)
class Point:
    x: float
    y: float
    corner: bool = False


def smooth(x, y):
    return Point(x, y)


def corner(x, y):
    return Point(x, y, True)


def mirrored(points, centre_x):
    """The points reflected across the vertical line x = centre_x, in reverse order.

    Appending this to a right-hand half outline that runs top to bottom closes it into a left-right
    symmetric shape.
    """
    return [Point(2 * centre_x - p.x, p.y, p.corner) for p in reversed(points)]


def _fmt(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def _segments(points, roundness):
    """The cubic Bezier segments (start, control 1, control 2, end) of the closed curve.

    At a smooth point the curve runs parallel to the line joining its two neighbours; each control
    arm is `roundness` times the length of its own segment, so points spaced unevenly (a long
    straight forearm next to a tight fingertip) do not make the curve overshoot.
    """
    if len(points) < 3:
        raise ValueError("an outline needs at least three points")
    n = len(points)

    def direction(i):
        p = points[i]
        if p.corner:
            return 0.0, 0.0
        prev, nxt = points[i - 1], points[(i + 1) % n]
        dx, dy = nxt.x - prev.x, nxt.y - prev.y
        length = math.hypot(dx, dy)
        return (dx / length, dy / length) if length else (0.0, 0.0)

    for i in range(n):
        a, b = points[i], points[(i + 1) % n]
        (ax, ay), (bx, by) = direction(i), direction((i + 1) % n)
        arm = math.hypot(b.x - a.x, b.y - a.y) * roundness
        yield (a.x, a.y), (a.x + ax * arm, a.y + ay * arm), (b.x - bx * arm, b.y - by * arm), (b.x, b.y)


def control_hull(points, roundness=ROUNDNESS):
    """Every point that steers the curve; the curve never leaves their bounding box."""
    return [p for segment in _segments(points, roundness) for p in segment]


def closed_path(points, roundness=ROUNDNESS):
    """SVG path data of the closed curve through all points, in order."""
    parts = [f"M{_fmt(points[0].x)},{_fmt(points[0].y)}"]
    for _, c1, c2, end in _segments(points, roundness):
        parts.append("C" + " ".join(f"{_fmt(x)},{_fmt(y)}" for x, y in (c1, c2, end)))
    parts.append("Z")
    return " ".join(parts)
