"""The application icon: a footed bowl with a two-leaf sprout, white and pale green on brand green.

The square is filled edge to edge because the application rounds its corners itself, at radii that
differ from place to place. The desktop's menus show the icon as drawn, so the installed copy has its
corners rounded in the drawing. Shapes are few and bold so the mark still reads at 32 pixels.
"""

import math

SIZE = 512
# The background runs from a shade lighter to a shade darker than the brand green #14853F.
GREEN_LIGHT = "#1E9A50"
GREEN_DARK = "#0F6E33"
BOWL = "#FFFFFF"
LEAF = "#BDEBC9"
# The installed icon's corners, rounded as the About page rounds the icon (20 of 96).
DESKTOP_CORNER_RADIUS = round(SIZE * 20 / 96)


def _leaf(base, tip, width):
    """A pointed leaf from base to tip, as wide as `width` across its middle."""
    (bx, by), (tx, ty) = base, tip
    length = math.hypot(tx - bx, ty - by)
    nx, ny = -(ty - by) / length, (tx - bx) / length   # unit normal to the midrib
    mx, my = (bx + tx) / 2, (by + ty) / 2
    # A quadratic curve's peak sits halfway to its control point, hence width (not width / 2).
    c1 = (mx + nx * width, my + ny * width)
    c2 = (mx - nx * width, my - ny * width)
    return (f'<path fill="{LEAF}" d="M{bx:.1f},{by:.1f} Q{c1[0]:.1f},{c1[1]:.1f} {tx:.1f},{ty:.1f} '
            f'Q{c2[0]:.1f},{c2[1]:.1f} {bx:.1f},{by:.1f} Z"/>')


def _bowl(cx, rim_y, rim_half, depth):
    """A footed bowl seen from the side: a half-ellipse under a rounded rim, on a short foot."""
    body = (f'M{cx - rim_half},{rim_y} H{cx + rim_half} A{rim_half} {depth} 0 0 1 {cx},{rim_y + depth} '
            f'A{rim_half} {depth} 0 0 1 {cx - rim_half},{rim_y} Z')
    return (f'<path fill="{BOWL}" d="{body}"/>\n'
            f'  <rect x="{cx - rim_half - 14}" y="{rim_y - 22}" width="{2 * rim_half + 28}" height="30" rx="15" '
            f'fill="{BOWL}"/>\n'
            f'  <rect x="{cx - 62}" y="{rim_y + depth - 22}" width="124" height="34" rx="12" fill="{BOWL}"/>')


def icon_svg(corner_radius=0):
    cx, rim_y = SIZE / 2, 284
    corners = f' rx="{corner_radius}"' if corner_radius else ""
    stem = f'M{cx},{rim_y} C{cx},{rim_y - 40} {cx - 4},{rim_y - 70} {cx + 6},{rim_y - 104}'
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <defs>
    <linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{GREEN_LIGHT}"/>
      <stop offset="1" stop-color="{GREEN_DARK}"/>
    </linearGradient>
  </defs>
  <rect width="{SIZE}" height="{SIZE}"{corners} fill="url(#bg)"/>
  <path d="{stem}" fill="none" stroke="{LEAF}" stroke-width="16" stroke-linecap="round"/>
  {_leaf((cx - 2, rim_y - 66), (cx - 118, rim_y - 150), 44)}
  {_leaf((cx + 6, rim_y - 100), (cx + 120, rim_y - 206), 52)}
  {_bowl(cx, rim_y, 166, 124)}
</svg>
"""
