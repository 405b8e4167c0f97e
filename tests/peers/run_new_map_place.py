#!/usr/bin/env python3
"""A map new to a page goes where the browser's parser starts the body.

The generator writes pages whose body starts where the parser decides (tags
left out, head content after </head>, stray text in the head, something before
the doctype, no content at all) and saves a new map into a copy of each.
Headless Chromium loads both: the saved page's head must hold the same
elements as the page's (a Content-Security-Policy <meta> keeps applying), its
document mode (document.compatMode) must be the page's, and the map and its
picture must be in the body, once.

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


def compare(expected, results):
    faults = []
    for page in expected["pages"]:
        before, after = results[page["file"]], results[page["saved"]]
        name = page["saved"]
        if after["head"] != before["head"]:
            faults.append(f"{name}: head\n  saved {after['head']}\n  page  {before['head']}")
        if after["scriptsRan"] != before["scriptsRan"]:
            faults.append(f"{name}: scripts ran: {after['scriptsRan']}, in the page: {before['scriptsRan']}")
        if after["compatMode"] != before["compatMode"]:
            faults.append(f"{name}: document mode {after['compatMode']}, the page had {before['compatMode']}")
        if after["body"] != "BODY" or after["maps"] != 1 or not after["mapInBody"] or not after["pictureInBody"]:
            faults.append(f"{name}: the map is not once in the body: {after}")
    return faults


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--generator", required=True, help="the new_map_place_generator program")
    p.add_argument("--keep", action="store_true", help="keep the work folder")
    args = p.parse_args()
    try:
        chromium, node = find_browser_tools()
    except RuntimeError as missing:
        print(missing, file=sys.stderr)
        return 1
    with work_folder("quorvel-new-map-", args.keep) as work:
        try:
            expected = generate_pages(args.generator, work)
            jobs = [{"id": name, "url": "file://" + os.path.join(work, name)}
                    for page in expected["pages"] for name in (page["file"], page["saved"])]
            driver = ChromiumDriver(node, "chromium_new_map.mjs", chromium, jobs,
                                    os.path.join(work, "chromium-jobs.json"), os.path.join(work, "chromium-results.json"),
                                    settings={"mapName": expected["mapName"]})
            results = driver.results()
        except RuntimeError as error:
            print(error, file=sys.stderr)
            return 1
        faults = compare(expected, results)
        print(f"{len(expected['pages'])} pages with a new map compared with Chromium")
        for fault in faults:
            print(fault)
        return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
