#!/usr/bin/env python3
"""The picture of a page's map, as headless Chromium shows it.

For each page of a table (an <img usemap="#nav"> whose src leads up, down,
through escapes, a query or a fragment, with and without a <base href> to a
folder of this machine), Quorvel's choice of the picture file is written by
the generator, a picture is put there, and Chromium opens the page: the URL
it resolves for the <img> must be that very file, and the picture must load.
Everything runs on local files; Chromium is started here and stopped by its
own id.
"""

import os
import struct
import subprocess
import sys
import zlib

sys.dont_write_bytecode = True
from peer_harness import ChromiumDriver, argument_parser, find_browser_tools, work_folder

# (where the page lies under the job's folder, what its head holds, the img's src)
PAGES = [
    ("page.html", "", "own.png"),
    ("page.html", "", "pics/own.png"),
    ("site/page.html", "", "../own.png"),
    ("site/page.html", "", "./pics/../pics/own%20pic.png"),
    ("site/page.html", "", "pics/own.png?v=2#top"),
    ("site/page.html", "", " pics/own.png "),
    ("site/page.html", "", "pics/caf%C3%A9.png"),
    ("site/page.html", "", "pics/a%23b.png"),
    ("site/page.html", '<base href="../assets/">', "own.png"),
    ("site/page.html", '<base href="../assets">', "own.png"),
    ("site/page.html", '<base href="assets/deep/">', "../own.png"),
    ("site/page.html", '<base href="  assets/ ">', "own.png"),
    ("site/page.html", '<base target="_top"><base href="assets/">', "own.png"),
    ("site/page.html", '<base href="assets/"><base href="other/">', "own.png"),
    ("site/page.html", '<base href="{root}/elsewhere/">', "own.png"),
    ("site/page.html", '<base href="file://{root}/fromurl/index.html">', "own.png"),
    ("site/page.html", '<base href="assets/">', "/{root}/absolute/own.png"),
]


def png(width=4, height=3):
    rows = b"".join(b"\x00" + b"\x10\x80\x20" * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def write_page(work, index, place, head, source):
    root = os.path.join(work, f"j{index}")
    page = os.path.join(root, place)
    os.makedirs(os.path.dirname(page), exist_ok=True)
    head = head.replace("{root}", root)
    source = source.replace("/{root}", root)
    with open(page, "w", encoding="utf-8") as f:
        f.write(f'<!DOCTYPE html><html><head>{head}</head><body>\n<img src="{source}" usemap="#nav">\n'
                '<map name="nav"><area shape="rect" coords="0,0,2,2" href="a.html"></map>\n</body></html>\n')
    return {"id": f"{place} {head} src={source!r}", "page": page}


def main():
    args = argument_parser(__doc__, "the page_picture_generator program").parse_args()
    with work_folder("quorvel-page-picture-", args.keep) as work:
        try:
            chromium, node = find_browser_tools()
            jobs = [write_page(work, i, *case) for i, case in enumerate(PAGES)]
            run = subprocess.run([os.path.abspath(args.generator)] + [job["page"] for job in jobs],
                                 capture_output=True, text=True, timeout=60)
            if run.returncode != 0:
                raise RuntimeError(f"the generator failed:\n{run.stderr}")
            chosen = run.stdout.split("\n")[: len(jobs)]
            for path in chosen:
                if path:
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, "wb") as f:
                        f.write(png())
            driver = ChromiumDriver(node, "chromium_page_picture.mjs", chromium, jobs,
                                    os.path.join(work, "jobs.json"), os.path.join(work, "results.json"))
            shown = driver.results()
        except RuntimeError as e:
            print(f"FAILED: {e}")
            return 1
    problems = []
    for job, ours, theirs in zip(jobs, chosen, shown):
        if not ours:
            problems.append(f"{job['id']}: Quorvel finds no picture file, Chromium shows {theirs['path']!r}")
        elif theirs["path"] != ours:
            problems.append(f"{job['id']}: Quorvel opens {ours!r}, Chromium shows {theirs['path']!r}")
        elif not theirs["loaded"]:
            problems.append(f"{job['id']}: Chromium does not load the picture at {ours!r}")
    print(f"{len(jobs) - len(problems)} of {len(jobs)} pages: Quorvel opens the picture Chromium shows")
    for problem in problems:
        print("FAILED: " + problem)
    return 1 if problems or len(shown) != len(jobs) else 0


if __name__ == "__main__":
    sys.exit(main())
