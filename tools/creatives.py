#!/usr/bin/env python3
"""Rewrites assets/creatives/, the pictures and the video of the local back-end's campaigns, from the game's own art.

Needs ffmpeg, and the font Comfortaa.
"""

import math
import subprocess
import tempfile
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[1] / "assets"
OUT = ASSETS / "creatives"
FPS = 20
STEP_SECONDS = 1.2

# The colours of the backdrop, the slogan, and a chain of items.
BAKERY = (("#FFD97E", "#E8566C"), "Merge and bake!", [f"6_1_{level}" for level in (2, 3, 4, 7, 8)])
CAFE = (("#8FE6DA", "#1F7F80"), "Coffee is ready!", [f"8_1_{level}" for level in (3, 4, 6)])


def item(item_id, x, y, side):
    source = (ASSETS / "art" / "items" / f"icon_{item_id}.svg").read_text()
    return f'<g transform="translate({x - side / 2} {y - side / 2}) scale({side / 128})">{inline(source, item_id)}</g>'


def inline(source, prefix):
    source = source.replace('id="', f'id="p{prefix}').replace("url(#", f"url(#p{prefix}")
    return source.replace("<svg", "<g", 1).replace("</svg>", "</g>")


def text(words, x, y, size):
    style = f'x="{x}" y="{y}" font-family="Comfortaa" font-weight="bold" font-size="{size}" text-anchor="middle"'
    return (f'<text {style} stroke="#5A3320" stroke-width="{size * .22}" stroke-linejoin="round">{words}</text>'
            f'<text {style} fill="#FFF">{words}</text>')


def canvas(width, height, colours, body, turn=0):
    reach = width + height
    rays = "".join(f'<path d="M0 0L{reach} 0L{reach} {reach * .27}z" transform="rotate({turn + angle})"/>'
                   for angle in range(0, 360, 30))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<radialGradient id="back" r="75%"><stop stop-color="{colours[0]}"/>'
            f'<stop offset="1" stop-color="{colours[1]}"/></radialGradient>'
            f'<rect width="{width}" height="{height}" fill="url(#back)"/>'
            f'<g transform="translate({width / 2} {height / 2})" fill="#FFF" opacity=".18">{rays}</g>{body}</svg>')


def headings(width, height, slogan):
    unit = min(width, height)
    return (text("Tavora", width / 2, height / 2 - unit * (.5 if height > width else .3), unit * .16)
            + text(slogan, width / 2, height / 2 + unit * (.5 if height > width else .4), unit * .085))


def poster(campaign, width, height):
    colours, slogan, chain = campaign
    unit, x, y = min(width, height), width / 2, height / 2
    items = (item(chain[0], x - unit * .34, y + unit * .1, unit * .26)
             + item(chain[1], x + unit * .34, y + unit * .1, unit * .26) + item(chain[-1], x, y, unit * .5))
    return canvas(width, height, colours, items + headings(width, height, slogan))


def icon(campaign, side):
    return canvas(side, side, campaign[0], item(campaign[2][-1], side / 2, side / 2, side * .85))


def banner(campaign, width, height):
    body = item(campaign[2][-1], height * .7, height / 2, height * .9)
    return canvas(width, height, campaign[0], body + text(campaign[1], width * .57, height * .67, height * .45))


def video_frames(campaign, width, height):
    """Two of an item slide together and become the next, up the whole chain."""
    colours, slogan, chain = campaign
    unit, x, y = min(width, height), width / 2, height / 2
    per_step = round(FPS * STEP_SECONDS)
    count = per_step * (len(chain) - 1)
    for frame in range(count):
        step, phase = frame // per_step, frame % per_step / per_step * 2
        if phase < 1:
            gap = unit * .28 * (1 - phase ** 3)
            items = item(chain[step], x - gap, y, unit * .34) + item(chain[step], x + gap, y, unit * .34)
        else:
            bounce = math.exp(-4 * (phase - 1)) * math.cos(11 * (phase - 1))
            items = item(chain[step + 1], x, y, unit * (.5 - .2 * bounce))
        yield canvas(width, height, colours, items + headings(width, height, slogan), 60 * frame / count)


def encode(name, frames, *options):
    with tempfile.TemporaryDirectory() as folder:
        for number, frame in enumerate(frames):
            Path(folder, f"{number:04}.svg").write_text(frame)
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-framerate", str(FPS), "-i", f"{folder}/%04d.svg", *options,
                        "-bitexact", OUT / name], check=True)


def main():
    OUT.mkdir(exist_ok=True)
    pictures = {"bakery_icon": icon(BAKERY, 192), "bakery_banner": banner(BAKERY, 640, 100),
                "bakery_square": poster(BAKERY, 400, 400), "bakery_portrait": poster(BAKERY, 540, 960),
                "bakery_landscape": poster(BAKERY, 960, 540), "cafe_icon": icon(CAFE, 192),
                "cafe_portrait": poster(CAFE, 540, 960)}
    for name, drawing in pictures.items():
        encode(f"{name}.jpg", [drawing], "-q:v", "5", "-update", "1")
    for name, size in {"bakery_portrait": (360, 640), "bakery_landscape": (640, 360)}.items():
        encode(f"{name}.mp4", video_frames(BAKERY, *size), "-c:v", "libx264", "-crf", "30", "-pix_fmt", "yuv420p")


if __name__ == "__main__":
    main()
