#!/usr/bin/env python3
"""Area Properties as headless Chromium reads them.

The editor's window test sets a title, a target, a data- attribute and new
coordinates on an area of a page through Area Properties and saves the page;
it leaves the saved page here. Chromium opens it over its picture: the area
must carry the values (title, target, dataset, coords) and answer a click at a
point inside its new box and outside its old one, while the page's other area
stays as it was. Everything runs on local files; Chromium is started here and
stopped by its own id.
"""

import os
import struct
import subprocess
import sys

sys.dont_write_bytecode = True
from peer_harness import ChromiumDriver, find_browser_tools, work_folder

SKIP = 77
WINDOW_TEST = "WindowPropertiesTest.TheValuesSetAreSavedIntoThePageChangingOnlyThatTag"


def bmp(width, height):
    """A 24-bit picture of one colour, as the page's <img src="picture.bmp"> names it."""
    row = b"\x40\x80\xc0" * width + b"\x00" * ((4 - width * 3 % 4) % 4)
    pixels = row * height
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def saved_page(window_test, folder):
    page = os.path.join(folder, "areas.html")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QUORVEL_PROPERTIES_PAGE_OUT=page)
    run = subprocess.run([window_test, f"--gtest_filter={WINDOW_TEST}"], cwd=folder, env=env,
                         capture_output=True, text=True, timeout=120)
    if run.returncode != 0 or not os.path.isfile(page):
        raise RuntimeError(f"the window test failed:\n{run.stdout}{run.stderr}")
    with open(os.path.join(folder, "picture.bmp"), "wb") as f:
        f.write(bmp(200, 150))
    return page


def main():
    import argparse
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--window-test", required=True, help="the window_properties_test program")
    p.add_argument("--keep", action="store_true", help="keep the work folder")
    args = p.parse_args()
    try:
        chromium, node = find_browser_tools()
    except RuntimeError as e:
        print(f"SKIPPED: {e}")
        return SKIP
    with work_folder("quorvel-area-properties-", args.keep) as work:
        try:
            page = saved_page(os.path.abspath(args.window_test), work)
            jobs = [{"page": page,
                     "hits": [{"x": 56, "y": 46, "href": "#"}, {"x": 11, "y": 11, "href": None},
                              {"x": 100, "y": 100, "href": "b.htm"}]}]
            driver = ChromiumDriver(node, "chromium_area_properties.mjs", chromium, jobs,
                                    os.path.join(work, "jobs.json"), os.path.join(work, "results.json"))
            result = driver.results()
        except RuntimeError as e:
            print(f"FAILED: {e}")
            return 1
    areas = result["areas"]
    problems = []
    expected = {"title": "Home", "target": "_blank", "dataX": "seven", "coords": "12,14,60,48", "shape": "rect"}
    if not areas:
        problems.append("Chromium found no area in the map")
    else:
        for key, value in expected.items():
            if areas[0].get(key) != value:
                problems.append(f"the first area's {key} is {areas[0].get(key)!r}, not {value!r}")
        if len(areas) != 2 or areas[1].get("title") != "Bee" or areas[1].get("coords") != "100,100,20":
            problems.append(f"the second area changed: {areas[1:]!r}")
    for hit in result["hits"]:
        if hit["href"] != hit["expected"]:
            problems.append(f"a click at {hit['x']},{hit['y']} reaches {hit['href']!r}, not {hit['expected']!r}")
    print(f"{len(areas)} areas read by Chromium, {len(result['hits'])} points clicked, {len(problems)} problems")
    for problem in problems:
        print("FAILED: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
