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

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TIMEOUT = 400


def parse_arguments():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--generator", required=True, help="the svg_peer_generator program")
    p.add_argument("--seeds", type=int, nargs="+", default=list(range(1, 9)))
    p.add_argument("--width", type=int, default=160)
    p.add_argument("--height", type=int, default=120)
    p.add_argument("--keep", action="store_true", help="keep the work folder")
    return p.parse_args()


def find_tools():
    chromium = os.environ.get("QUORVEL_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    node = shutil.which("node")
    missing = [name for name, where in (("chromium", chromium), ("node", node)) if not where]
    if not os.path.isfile(os.path.join(HERE, "node_modules", "playwright-core", "package.json")):
        missing.append("playwright-core in tests/peers/node_modules")
    if missing:
        raise RuntimeError("missing: " + ", ".join(missing) + " (scripts/install-deps.sh installs them)")
    return chromium, node


def run_chromium(node, jobs_file, results_file):
    env = dict(os.environ, PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD="1")
    process = subprocess.Popen([node, os.path.join(HERE, "chromium_svg_map.mjs"), jobs_file, results_file],
                               cwd=HERE, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True, start_new_session=True)
    try:
        output, _ = process.communicate(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        # Playwright closes its browser on SIGTERM; SIGKILL only if it hangs.
        os.kill(process.pid, signal.SIGTERM)
        try:
            output, _ = process.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            os.kill(process.pid, signal.SIGKILL)
            output, _ = process.communicate()
        raise RuntimeError("chromium did not finish in time:\n" + output)
    if process.returncode != 0:
        raise RuntimeError("the chromium driver failed:\n" + output)
    with open(results_file, encoding="utf-8") as f:
        return json.load(f)


def main():
    args = parse_arguments()
    work = tempfile.mkdtemp(prefix="quorvel-svg-peers-")
    try:
        chromium, node = find_tools()
        jobs = []
        for seed in args.seeds:
            folder = os.path.join(work, f"s{seed}")
            os.mkdir(folder)
            run = subprocess.run([os.path.abspath(args.generator), str(seed), folder, str(args.width),
                                  str(args.height)], capture_output=True, text=True, timeout=120)
            if run.returncode != 0:
                raise RuntimeError(f"the generator failed for seed {seed}:\n{run.stderr}")
            jobs.append({"id": seed, "folder": folder})
        jobs_file = os.path.join(work, "jobs.json")
        results_file = os.path.join(work, "results.json")
        with open(jobs_file, "w", encoding="utf-8") as f:
            json.dump({"chromium": chromium, "jobs": jobs}, f)
        result = run_chromium(node, jobs_file, results_file)
        print(f"{result['points']} points compared over {len(jobs)} maps at 3 widths, "
              f"{result['named']} links checked for their names, {result['problemCount']} disagreements")
        for problem in result["problems"]:
            print("FAILED: " + problem)
        # A run that compared nothing proves nothing.
        if result["points"] < 1000 or result["named"] < 10:
            print("FAILED: too few points or named links were compared")
            return 1
        return 1 if result["problemCount"] else 0
    except RuntimeError as e:
        print(f"FAILED: {e}")
        return 1
    finally:
        if args.keep:
            print(f"work folder kept: {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
