#!/usr/bin/env python3
"""Agreement of Apache httpd's mod_imagemap with the editor on NCSA map lines.

The generator writes a table of NCSA map files (URLs with queries, "=",
brackets, quotes and javascript:, negative values where Apache reads them,
blanks between the fields, comments, unknown keywords, a backslash that joins
two lines, a NUL, lines at Apache's 8 KiB line buffer), the same maps as the
editor writes them back, and maps the editor writes from hostile URLs, with
the editor's answer for every pixel of each. mod_imagemap answers every pixel
of every file; each answer must be the editor's, except at the known
exceptions (points close to a circle's edge, points where a polygon's outline
passes twice), which are left out and counted. The test prints a table per
file and fails on any other disagreement.

All traffic goes to 127.0.0.1; httpd is started here and stopped by its own id.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import shutil

sys.dont_write_bytecode = True
from apache_imagemap import NO_CONTENT, ApacheImagemap, find_apache, find_module_dir

NONE = "none"
SKIP = 77
SHOWN_DISAGREEMENTS = 12


def parse_arguments():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--generator", required=True, help="the server_line_generator program")
    p.add_argument("--width", type=int, default=48)
    p.add_argument("--height", type=int, default=32)
    return p.parse_args()


def read_cases(folder):
    with open(os.path.join(folder, "cases.tsv"), encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t", 1) for line in f if line.strip()]


def read_expected(folder, name):
    rows = []
    with open(os.path.join(folder, name + ".tsv"), encoding="utf-8", errors="surrogateescape") as f:
        header = f.readline().rstrip("\n").split("\t")
        for line in f:
            rows.append(dict(zip(header, line.rstrip("\n").split("\t"))))
    return rows


def answer_of(reply, base):
    """The URL as the map holds it: the redirect's target relative to the
    map's folder (or as sent, for a URL with a scheme), NONE for no content."""
    if reply == NO_CONTENT:
        return NONE
    if isinstance(reply, str):
        return reply[len(base):] if reply.startswith(base) else reply
    return f"reply {reply!r}"


def main():
    args = parse_arguments()
    apache, modules = find_apache(), find_module_dir()
    if not apache or not modules:
        print("SKIPPED: Apache httpd with mod_imagemap is not installed (scripts/install-deps.sh installs it)")
        return SKIP
    work = tempfile.mkdtemp(prefix="quorvel-lines-")
    try:
        run = subprocess.run([os.path.abspath(args.generator), work, str(args.width), str(args.height)],
                             capture_output=True, text=True, timeout=120)
        if run.returncode != 0:
            print(f"FAILED: the generator failed:\n{run.stderr}")
            return 1
        os.chmod(work, 0o755)
        for name in os.listdir(work):
            os.chmod(os.path.join(work, name), 0o644)
        return compare(apache, modules, work, args)
    except RuntimeError as e:
        print(f"FAILED: {e}")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


def compare(apache, modules, work, args):
    cases = read_cases(work)
    disagreements = []
    lines = [f"Apache mod_imagemap and the editor on {len(cases)} NCSA map files, every pixel of "
             f"{args.width} x {args.height} but (0,0)",
             f"{'file':<6} {'compared':>8} {'agreed':>7} {'exceptions':>10}  what"]
    with ApacheImagemap(apache, modules, work) as server:
        base = f"http://127.0.0.1:{server.port}/"
        for name, what in cases:
            rows = [r for r in read_expected(work, name) if (r["x"], r["y"]) != ("0", "0")]
            replies = server.answers(f"/{name}.map", [(int(r["x"]), int(r["y"])) for r in rows])
            compared = agreed = exceptions = 0
            for row, reply in zip(rows, replies):
                got = answer_of(reply, base)
                if row["server_exception"] != "-":
                    exceptions += 1
                    continue
                compared += 1
                if got == row["answer"]:
                    agreed += 1
                else:
                    disagreements.append((name, what, row, got))
            lines.append(f"{name:<6} {compared:>8} {agreed:>7} {exceptions:>10}  {what}")
            if compared == 0:
                disagreements.append((name, what, {"x": "-", "y": "-", "answer": "a compared point"}, "none"))
    print("\n".join(lines))
    if disagreements:
        print(f"\nFAILED: {len(disagreements)} disagreement(s); the first ones:")
        for name, what, row, got in disagreements[:SHOWN_DISAGREEMENTS]:
            print(f"  {name} ({what}): point ({row['x']},{row['y']}) expected {row['answer']!r}, Apache {got!r}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
