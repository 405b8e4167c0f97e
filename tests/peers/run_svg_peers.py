#!/usr/bin/env python3
"""The scalable SVG map against the HTML map, both shown in headless Chromium.

For several seeds the generator writes a random map as a page with the HTML
map and as a page with the SVG map inline. Chromium answers a grid of points
of the HTML map at the picture's own size, and the same points, scaled, of the
SVG map shown at 100%, 50% and 37% of the picture's width (points within 1.5
pixels of an outline are left out: there the two may round apart). Every
answer must agree, and every SVG link with an alt text must be a link named by
it. Everything runs on local files; Chromium is started here and stopped by
its own id.
"""

import os
import sys

# The helper module beside this script is imported from the source tree, which
# must not get a byte-code cache.
sys.dont_write_bytecode = True
from peer_harness import ChromiumDriver, argument_parser, find_browser_tools, run_generator, work_folder


def compare_maps(args, work):
    """The whole comparison in the work folder; the exit status."""
    chromium, node = find_browser_tools()
    generator = os.path.abspath(args.generator)
    jobs = [{"id": seed, "folder": run_generator(generator, seed, args.width, args.height, work)}
            for seed in args.seeds]
    driver = ChromiumDriver(node, "chromium_svg_map.mjs", chromium, jobs, os.path.join(work, "jobs.json"),
                            os.path.join(work, "results.json"))
    result = driver.results()
    print(f"{result['points']} points compared over {len(jobs)} maps at 3 widths, "
          f"{result['named']} links checked for their names, {result['problemCount']} disagreements")
    for problem in result["problems"]:
        print("FAILED: " + problem)
    # A run that compared nothing proves nothing.
    if result["points"] < 1000 or result["named"] < 10:
        print("FAILED: too few points or named links were compared")
        return 1
    return 1 if result["problemCount"] else 0


def main():
    args = argument_parser(__doc__, "the svg_peer_generator program").parse_args()
    with work_folder("quorvel-svg-peers-", args.keep) as work:
        try:
            return compare_maps(args, work)
        except RuntimeError as e:
            print(f"FAILED: {e}")
            return 1


if __name__ == "__main__":
    sys.exit(main())
