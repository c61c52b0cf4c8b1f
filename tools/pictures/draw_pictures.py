#!/usr/bin/env python3
"""Draws the body-style pictures and the application icon as SVG and renders them to PNG.

    draw_pictures.py [--out REPO] [--keep-svg DIR] [--sheet FILE]

Writes assets/body/<m|f>_<style>.png (ten figures), assets/branding/icon.png and the installed
icon's source, desktop/icon.svg (rounded corners), under REPO (default: this checkout). --keep-svg also leaves the SVG sources in DIR; --sheet writes one PNG with all ten
figures side by side, on white, to judge them together. Needs rsvg-convert (Debian: librsvg2-bin).
"""

import argparse
import base64
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import body_shapes
import icon
from figure import figure
from svg_path import closed_path, control_hull

REPO = Path(__file__).resolve().parents[2]

# The picker shows each picture in a box of width : height = 60 : 169, decoded 240 pixels wide.
CANVAS_W, CANVAS_H = 240, 676
MARGIN = 8
CUT_WIDTH = 2.5   # frame units of air between an arm and the body it rests on
CUT_FADE = 20     # how far from the armpit down that air takes to open up
TONES = {"body": "#5F9E78", "hair": "#2F5E42"}


def all_figures():
    """(file stem, shapes) for every sex and style, in picker order, males first."""
    return [(f"{sex}_{key}", figure(sex, body_shapes.widths_for(sex, fullness)))
            for sex in body_shapes.SEXES for key, fullness in body_shapes.STYLES]


def extent(shapes):
    """(min x, min y, max x, max y) that every shape stays within."""
    pts = [p for s in shapes for p in control_hull(s.points)]
    return (min(x for x, _ in pts), min(y for _, y in pts), max(x for x, _ in pts), max(y for _, y in pts))


def frame_transform(figures):
    """One scale and offset for all figures, so that they share size and framing and all fit."""
    boxes = [extent(shapes) for _, shapes in figures]
    half_w = max(max(-b[0], b[2]) for b in boxes)
    top, bottom = min(b[1] for b in boxes), max(b[3] for b in boxes)
    scale = min((CANVAS_W / 2 - MARGIN) / half_w, (CANVAS_H - 2 * MARGIN) / (bottom - top))
    dy = (CANVAS_H - (bottom - top) * scale) / 2 - top * scale
    return scale, CANVAS_W / 2, dy


def figure_svg(shapes, transform):
    """One figure as SVG text, in the common frame.

    Everything drawn before the first cutting shape loses a thin band around the cutting shapes,
    fading in below the armpits, so an arm resting on the body stays visible as an arm.
    """
    scale, dx, dy = transform
    cut_below = body_shapes.Landmarks().armpit - 6
    cutters = [s for s in shapes if s.cuts]
    cut_paths = "".join(f'<path d="{closed_path(s.points)}"/>' for s in cutters)
    defs = (f'  <defs>\n'
            f'    <linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="0" y1="{cut_below}" '
            f'x2="0" y2="{cut_below + CUT_FADE}"><stop offset="0" stop-color="white"/>'
            f'<stop offset="1" stop-color="black"/></linearGradient>\n'
            f'    <mask id="cut" maskUnits="userSpaceOnUse" x="-1000" y="-1000" width="2000" height="3000">'
            f'<rect x="-1000" y="-1000" width="2000" height="3000" fill="white"/>'
            f'<g fill="url(#fade)" stroke="url(#fade)" stroke-width="{2 * CUT_WIDTH}" '
            f'stroke-linejoin="round">{cut_paths}</g></mask>\n'
            f'  </defs>\n') if cutters else ""
    first_cutter = shapes.index(cutters[0]) if cutters else len(shapes)

    def path(s, i):
        mask = ' mask="url(#cut)"' if i < first_cutter else ""
        return f'    <path fill="{TONES[s.tone]}"{mask} d="{closed_path(s.points)}"/>'

    paths = "\n".join(path(s, i) for i, s in enumerate(shapes))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{CANVAS_W}" height="{CANVAS_H}" '
            f'viewBox="0 0 {CANVAS_W} {CANVAS_H}">\n'
            f'  <g transform="translate({dx:.3f} {dy:.3f}) scale({scale:.5f})">\n'
            f'{defs}{paths}\n  </g>\n</svg>\n')


def contact_sheet_svg(pngs):
    """All pictures in one row per sex, on white with a card-like border, as the picker shows them."""
    gap, pad = 16, 24
    cols = len(body_shapes.STYLES)
    cell_w, cell_h = CANVAS_W + 16, CANVAS_H + 16
    width = pad * 2 + cols * cell_w + (cols - 1) * gap
    height = pad * 2 + 2 * cell_h + gap
    items = []
    for i, png in enumerate(pngs):
        row, col = divmod(i, cols)
        x, y = pad + col * (cell_w + gap), pad + row * (cell_h + gap)
        data = base64.b64encode(png.read_bytes()).decode("ascii")
        items.append(f'<rect x="{x}" y="{y}" width="{cell_w}" height="{cell_h}" rx="14" fill="white" '
                     f'stroke="#D5DED8"/>')
        items.append(f'<image x="{x + 8}" y="{y + 8}" width="{CANVAS_W}" height="{CANVAS_H}" '
                     f'href="data:image/png;base64,{data}"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<rect width="100%" height="100%" fill="#F4F7F5"/>{"".join(items)}</svg>')


def render(svg_text, png_path, work_dir):
    """Writes the SVG into work_dir and renders it, at its own size, to png_path; returns the SVG."""
    svg_path = Path(work_dir) / (png_path.stem + ".svg")
    svg_path.write_text(svg_text)
    subprocess.run(["rsvg-convert", "--format=png", "-o", str(png_path), str(svg_path)], check=True)
    return svg_path


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=REPO)
    parser.add_argument("--keep-svg", type=Path)
    parser.add_argument("--sheet", type=Path)
    args = parser.parse_args(argv)
    if shutil.which("rsvg-convert") is None:
        sys.exit("rsvg-convert is missing; install librsvg2-bin")

    body_dir, brand_dir = args.out / "assets" / "body", args.out / "assets" / "branding"
    desktop_dir = args.out / "desktop"
    for folder in (body_dir, brand_dir, desktop_dir):
        folder.mkdir(parents=True, exist_ok=True)
    # The build renders the installed PNG from this with Qt's own SVG renderer.
    (desktop_dir / "icon.svg").write_text(icon.icon_svg(icon.DESKTOP_CORNER_RADIUS))
    figures = all_figures()
    transform = frame_transform(figures)
    with tempfile.TemporaryDirectory() as tmp:
        svgs, pngs = [], []
        for stem, shapes in figures:
            pngs.append(body_dir / f"{stem}.png")
            svgs.append(render(figure_svg(shapes, transform), pngs[-1], tmp))
        svgs.append(render(icon.icon_svg(), brand_dir / "icon.png", tmp))
        if args.sheet:
            render(contact_sheet_svg(pngs), args.sheet, tmp)
        if args.keep_svg:
            args.keep_svg.mkdir(parents=True, exist_ok=True)
            for svg in svgs:
                shutil.copy(svg, args.keep_svg / svg.name)
    print(f"wrote {len(pngs)} body pictures to {body_dir} and the icon to {brand_dir}")


if __name__ == "__main__":
    main()
