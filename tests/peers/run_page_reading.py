#!/usr/bin/env python3
"""Quorvel reads pages as headless Chromium does, and its saves keep them so.

The generator writes pages of every style and what Quorvel reads from each
(the list of maps, each area's URL, alt text and other attributes, and which
area each point of a grid over the picture hits), saved back unchanged (checked
by the generator: byte for byte) and saved with edits. Chromium loads every
page; for each, the map names, each area's attributes (getAttributeNames and
getAttribute) and the hits must agree with Quorvel's, except at the known
exceptions of the hit test, and a saved page must keep the document mode
(document.compatMode), the encoding (document.characterSet), the title and the
text of the body (innerText) of the page it was saved into. Where the generator names the encoding Quorvel
reads a page in, Chromium's must be the same.

Everything runs on local files; every process is started here and stopped by
its own id.
"""

import argparse
import os
import sys

# The helper module beside this script is imported from the source tree, which
# must not get a byte-code cache.
sys.dont_write_bytecode = True
from peer_harness import ChromiumDriver, find_browser_tools, generate_pages, work_folder

HOTSPOT_ITSELF = ("shape", "coords", "href", "nohref", "alt")


class SetupError(Exception):
    pass


def run_chromium(chromium, node, work, expected):
    jobs = []
    files = {}
    for page in expected["pages"]:
        files[page["file"]] = page["mapName"]
        if page["original"]:
            files.setdefault(page["original"], None)
    for name, map_name in files.items():
        jobs.append({"id": name, "url": "file://" + os.path.join(work, name), "mapName": map_name})
    driver = ChromiumDriver(node, "chromium_pages.mjs", chromium, jobs, os.path.join(work, "chromium-jobs.json"),
                            os.path.join(work, "chromium-results.json"), settings={"step": expected["step"]})
    try:
        return driver.results()
    except RuntimeError as error:
        raise SetupError(str(error)) from error


def area_as_read(attributes):
    """Chromium's attributes of an area, as the HotSpot holds them."""
    values = dict(attributes)
    return {"url": values.get("href", ""), "alt": values.get("alt"),
            "attributes": [[n, v] for n, v in attributes if n not in HOTSPOT_ITSELF]}


def compare(expected, results):
    faults = []
    counts = {"pages": 0, "areas": 0, "points": 0, "left out": 0}
    width, step = expected["width"], expected["step"]
    columns = (width + step - 1) // step
    for page in expected["pages"]:
        name = page["file"]
        got = results[name]
        counts["pages"] += 1
        if got["maps"] != page["maps"]:
            faults.append(f"{name}: maps {got['maps']} in Chromium, {page['maps']} in Quorvel")
        chromium_areas = [area_as_read(a) for a in got["areas"]]
        counts["areas"] += len(page["areas"])
        if chromium_areas != page["areas"]:
            faults.append(f"{name}: areas\n  Chromium {chromium_areas}\n  Quorvel  {page['areas']}")
        for k, (want, seen) in enumerate(zip(page["hits"], got["hits"])):
            if want is None:
                counts["left out"] += 1
                continue
            counts["points"] += 1
            if want != seen:
                x, y = (k % columns) * step, (k // columns) * step
                faults.append(f"{name}: point ({x},{y}) hits {seen!r} in Chromium, {want!r} in Quorvel")
        if len(page["hits"]) != len(got["hits"]):
            faults.append(f"{name}: {len(got['hits'])} points in Chromium, {len(page['hits'])} in Quorvel")
        if "characterSet" in page and got["characterSet"] != page["characterSet"]:
            faults.append(f"{name}: encoding {got['characterSet']} in Chromium, {page['characterSet']} in Quorvel")
        if page["original"]:
            before = results[page["original"]]
            for what, key in (("document mode", "compatMode"), ("encoding", "characterSet"), ("title", "title"),
                              ("text", "text")):
                if got[key] != before[key]:
                    faults.append(f"{name}: {what} {got[key]!r}, the page had {before[key]!r}")
    return counts, faults


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--generator", required=True, help="the page_reading_generator program")
    p.add_argument("--keep", action="store_true", help="keep the work folder")
    args = p.parse_args()
    try:
        chromium, node = find_browser_tools()
    except RuntimeError as missing:
        print(missing, file=sys.stderr)
        return 1
    with work_folder("quorvel-pages-", args.keep) as work:
        try:
            expected = generate_pages(args.generator, work)
            results = run_chromium(chromium, node, work, expected)
        except (SetupError, RuntimeError) as error:
            print(error, file=sys.stderr)
            return 1
        counts, faults = compare(expected, results)
        print(", ".join(f"{v} {k}" for k, v in counts.items()) + " compared with Chromium")
        for fault in faults:
            print(fault)
        return 1 if faults or counts["points"] == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
