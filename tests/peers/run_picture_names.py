#!/usr/bin/env python3
"""Picture names as headless Chromium asks for them.

For each name of a table (blanks, "#", "?", "%", quotes, UTF-8 and bytes that
are not UTF-8), a folder holds a picture under that name alone and the map
quorvel-map writes over it, as an HTML map and as an SVG map; for each place of
another table, the maps are saved in one folder and the picture lies in another
(or the same, or above), and the maps must refer to it from their own folder. Chromium opens
both: each must load the picture (the only file it could find), and nothing
it asks for may fail. An SVG map whose alt text holds carriage returns must
give them back as its <title> text. Everything runs on local files; Chromium
is started here and stopped by its own id.
"""

import json
import os
import struct
import subprocess
import sys
import zlib

sys.dont_write_bytecode = True
from peer_harness import ChromiumDriver, argument_parser, find_browser_tools, work_folder

NAMES = [
    b"LOGO.png",
    b"a b#c?d.png",
    b"100%.png",
    b"a%20b.png",
    b"#start.png",
    b"q?.png",
    b" lead and trail .png",
    b"tab\there.png",
    b"semi;colon&amp.png",
    b"quote\"'.png",
    b"lt<gt>.png",
    b"x{y}`^|.png",
    "caf\u00e9 \u20ac.png".encode("utf-8"),
    b"caf\xe9.png",
]
WIDTH, HEIGHT = 20, 10
TITLE = "one\r\ntwo\rthree\nfour"


def png(width, height):
    rows = b"".join(b"\x00" + b"\xff\x00\x00" * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def run_program(program, args, folder, stdin=None):
    run = subprocess.run([program] + args, cwd=folder, input=stdin, capture_output=True, timeout=60)
    if run.returncode != 0:
        raise RuntimeError(f"quorvel-map {args!r} failed:\n{run.stderr.decode('utf-8', 'replace')}")


def name_job(program, work, index, name):
    """A folder with the picture under `name` and both maps over it."""
    folder = os.path.join(work, f"n{index}")
    os.mkdir(folder)
    with open(os.path.join(os.fsencode(folder), name), "wb") as f:
        f.write(png(WIDTH, HEIGHT))
    with open(os.path.join(folder, "nav.map"), "wb") as f:
        f.write(b"rect a.htm 1,1 5,5\r\n")
    run_program(program, [b"convert", b"nav.map", b"--to", b"html", b"-o", b"map.htm", b"--picture", name], folder)
    run_program(program, [b"convert", b"nav.map", b"--to", b"svg", b"-o", b"map.svg", b"--picture", name], folder)
    return {"id": repr(name), "folder": folder, "width": WIDTH, "height": HEIGHT}


# Where the maps are saved and where their picture lies, both under the job's
# folder: each map must refer to the picture by its path from the map's own folder.
PLACES = [
    ("pages", "pics"),
    ("pages/deep", ""),
    ("", "pics dir#1/%20?"),
    ("a:b", "c:d"),
]


def place_job(program, work, index, map_folder, picture_folder):
    """The picture and the maps in folders of their own, written from the job's folder."""
    folder = os.path.join(work, f"p{index}")
    os.mkdir(folder)
    for sub in (map_folder, picture_folder):
        os.makedirs(os.path.join(folder, sub), exist_ok=True)
    picture = os.path.join(picture_folder, "p i#c.png")
    with open(os.path.join(folder, picture), "wb") as f:
        f.write(png(WIDTH, HEIGHT))
    with open(os.path.join(folder, "nav.map"), "wb") as f:
        f.write(b"rect a.htm 1,1 5,5\r\n")
    for kind, name in (("html", "map.htm"), ("svg", "map.svg")):
        run_program(program, ["convert", "nav.map", "--to", kind, "-o", os.path.join(map_folder, name),
                              "--picture", picture], folder)
    return {"id": f"maps in {map_folder!r}, picture in {picture_folder!r}",
            "folder": os.path.join(folder, map_folder), "width": WIDTH, "height": HEIGHT}


def title_job(program, work):
    folder = os.path.join(work, "title")
    os.mkdir(folder)
    with open(os.path.join(folder, "p.png"), "wb") as f:
        f.write(png(WIDTH, HEIGHT))
    document = {"hotspots": [{"kind": "rect", "coords": [1, 1, 5, 5], "url": "a.htm", "alt": TITLE}]}
    run_program(program, ["write", "--type", "svg", "-o", "map.svg", "--picture", "p.png"], folder,
                json.dumps(document).encode("utf-8"))
    return {"folder": folder, "title": TITLE}


def main():
    args = argument_parser(__doc__, "the quorvel-map program").parse_args()
    with work_folder("quorvel-picture-names-", args.keep) as work:
        try:
            chromium, node = find_browser_tools()
            program = os.path.abspath(args.generator)
            jobs = [name_job(program, work, i, name) for i, name in enumerate(NAMES)]
            jobs += [place_job(program, work, i, *place) for i, place in enumerate(PLACES)]
            driver = ChromiumDriver(node, "chromium_picture_names.mjs", chromium, jobs,
                                    os.path.join(work, "jobs.json"), os.path.join(work, "results.json"),
                                    settings={"titleJob": title_job(program, work)})
            result = driver.results()
        except RuntimeError as e:
            print(f"FAILED: {e}")
            return 1
    print(f"{result['loaded']} pictures loaded from {len(NAMES)} names and {len(PLACES)} places "
          f"in HTML and SVG maps, {len(result['problems'])} problems")
    for problem in result["problems"]:
        print("FAILED: " + problem)
    if result["loaded"] != 2 * (len(NAMES) + len(PLACES)):
        print("FAILED: not every picture was loaded")
        return 1
    return 1 if result["problems"] else 0


if __name__ == "__main__":
    sys.exit(main())
