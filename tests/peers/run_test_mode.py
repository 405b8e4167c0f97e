#!/usr/bin/env python3
"""Test mode takes, at every pixel, the area that Chromium's elementFromPoint
gives, calls it a link exactly where Chromium does, and resolves each area's
href to the URL Chromium follows.

The generator writes pages of overlapping areas of every shape (the awkward
cases and random maps) with test mode's answer at every pixel; headless
Chromium answers every pixel of each page. Without Chromium, node or
playwright-core the test is skipped (exit status 77) with a message.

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

SKIPPED = 77
SHOWN_FAULTS = 20


def compare(expected, results):
    width = expected["width"]
    faults = []
    for page in expected["pages"]:
        answer = results[page["file"]]
        for i, (want, got) in enumerate(zip(page["answers"], answer["answers"])):
            want_link, got_link = page["links"][i], answer["links"][i]
            if want != got or want_link != got_link:
                faults.append(f"{page['file']} ({i % width}, {i // width}): test mode takes area {want} "
                              f"(link {want_link}), Chromium area {got} (link {got_link})")
        for i, (want, got) in enumerate(zip(page["hrefs"], answer["hrefs"])):
            if want != got:
                faults.append(f"{page['file']} area {i}: test mode goes to {want!r}, Chromium to {got!r}")
        if len(answer["hrefs"]) != len(page["hrefs"]):
            faults.append(f"{page['file']}: {len(answer['hrefs'])} areas in Chromium, {len(page['hrefs'])} expected")
        if len(answer["answers"]) != len(page["answers"]):
            faults.append(f"{page['file']}: {len(answer['answers'])} answers for {len(page['answers'])} pixels")
    return faults


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--generator", required=True, help="the test_mode_generator program")
    p.add_argument("--keep", action="store_true", help="keep the work folder")
    args = p.parse_args()
    try:
        chromium, node = find_browser_tools()
    except RuntimeError as missing:
        print(f"skipped: {missing}")
        return SKIPPED
    with work_folder("quorvel-test-mode-", args.keep) as work:
        try:
            expected = generate_pages(args.generator, work)
            jobs = [{"id": page["file"], "url": "file://" + os.path.join(work, page["file"])}
                    for page in expected["pages"]]
            settings = {key: expected[key] for key in ("mapName", "width", "height")}
            driver = ChromiumDriver(node, "chromium_test_mode.mjs", chromium, jobs,
                                    os.path.join(work, "chromium-jobs.json"), os.path.join(work, "chromium-results.json"),
                                    settings=settings)
            results = driver.results()
        except RuntimeError as error:
            print(error, file=sys.stderr)
            return 1
        faults = compare(expected, results)
        pixels = sum(len(page["answers"]) for page in expected["pages"])
        print(f"{len(expected['pages'])} pages, {pixels} points compared with Chromium: {len(faults)} differ")
        for fault in faults[:SHOWN_FAULTS]:
            print(fault)
        return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
