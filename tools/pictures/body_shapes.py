"""Measurements of the ten standing figures.

Every figure stands in one pose on one frame: the vertical landmarks (chin, shoulders, waist, knees...)
are shared by all ten, so the pictures line up side by side, and only the widths change. Each sex has
a leanest and a fullest set of half-widths; the five body styles sit at fixed fractions between them.
Units are pixels of the drawing frame, measured from the figure's centre line.
"""

from dataclasses import dataclass, fields

# Order of the picker, leanest first, with how far each sits from leanest (0) to fullest (1).
STYLES = (
    ("very_lean", 0.0),
    ("lean", 0.23),
    ("average", 0.47),
    ("overweight", 0.73),
    ("higher", 1.0),
)
SEXES = ("m", "f")


@dataclass(frozen=True)
class Landmarks:
    """Heights (y, downwards) shared by every figure."""
    head_top: float = 20
    chin: float = 104
    neck_base: float = 128
    shoulder: float = 146
    armpit: float = 190
    chest: float = 212
    waist: float = 282
    belly: float = 318
    hip: float = 350
    crotch: float = 388
    thigh: float = 420
    knee: float = 512
    calf: float = 560
    ankle: float = 622
    sole: float = 648
    elbow: float = 292
    wrist: float = 386
    fingertip: float = 442


@dataclass(frozen=True)
class Widths:
    """Half-widths from the centre line; leg and arm values describe one limb."""
    head_rx: float
    head_ry: float
    neck: float
    shoulder: float      # outer edge of the shoulder, where the arm hangs from
    chest: float
    waist: float
    belly: float
    hip: float
    leg_centre: float    # distance of each leg's centre line from the figure's centre at the thigh
    thigh: float         # half-width of one thigh
    knee: float
    calf: float
    ankle: float
    foot: float
    upper_arm: float
    forearm: float
    wrist: float
    hand: float
    arm_gap: float       # air between the hanging arm and the body; below 0 the arm rests on it


LEANEST = {
    # Broader shoulders and a straighter waist-to-hip line.
    "m": Widths(head_rx=30, head_ry=42, neck=15, shoulder=59, chest=39, waist=33, belly=34, hip=39,
                leg_centre=20, thigh=16, knee=11, calf=12, ankle=7, foot=12,
                upper_arm=10.5, forearm=9, wrist=6.5, hand=9, arm_gap=7),
    # Narrower shoulders, a defined waist and wider hips.
    "f": Widths(head_rx=28.5, head_ry=40, neck=13, shoulder=49, chest=36, waist=28, belly=37, hip=45,
                leg_centre=22, thigh=19, knee=10.5, calf=11.5, ankle=6, foot=11,
                upper_arm=9.5, forearm=8.5, wrist=5.5, hand=8, arm_gap=7),
}

FULLEST = {
    "m": Widths(head_rx=34, head_ry=44, neck=22, shoulder=78, chest=66, waist=70, belly=74, hip=70,
                leg_centre=34, thigh=33, knee=19, calf=20, ankle=10, foot=14,
                upper_arm=19, forearm=16, wrist=9.5, hand=11.5, arm_gap=-12),
    "f": Widths(head_rx=32, head_ry=42, neck=18, shoulder=68, chest=64, waist=64, belly=70, hip=80,
                leg_centre=36, thigh=35, knee=18, calf=19, ankle=9, foot=13,
                upper_arm=17, forearm=14.5, wrist=8.5, hand=10.5, arm_gap=-12),
}


def widths_for(sex, fullness):
    """The half-widths of one figure, fullness 0 (leanest) to 1 (fullest)."""
    if sex not in LEANEST:
        raise ValueError(f"unknown sex {sex!r}")
    if not 0.0 <= fullness <= 1.0:
        raise ValueError(f"fullness {fullness} is outside 0..1")
    lo, hi = LEANEST[sex], FULLEST[sex]
    return Widths(**{f.name: getattr(lo, f.name) + (getattr(hi, f.name) - getattr(lo, f.name)) * fullness
                     for f in fields(Widths)})
