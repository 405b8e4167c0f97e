#!/usr/bin/env python3
"""Agreement of the real consumers of the written maps with the editor.

For several seeds the generator writes a random map as an NCSA map file, a new
HTML file, a map inserted into an existing page and a map replacing a stale one
in an existing page, together with the editor's own answer for every pixel of
the picture. Apache httpd's mod_imagemap answers every pixel of the NCSA file,
headless Chromium every pixel of the three pages; each answer must equal the
editor's, except at the known exceptions, which are left out and counted. The
test prints a table of the counts and fails on any other disagreement.

All traffic goes to 127.0.0.1; every process is started here and stopped by
its own id.
"""

import collections
import os
import shutil
import sys

# The helper modules beside this script are imported from the source tree,
# which must not get a byte-code cache.
sys.dont_write_bytecode = True
from apache_imagemap import NO_CONTENT, ApacheImagemap, find_apache, find_module_dir
from peer_harness import (INSTALL_HINT, PLAYWRIGHT_MISSING, ChromiumDriver, argument_parser, find_chromium,
                          playwright_installed, run_generator, work_folder)

NONE = "none"  # the generator's word for "no HotSpot hit and no Default URL"
KINDS = ("rectangle", "circle", "polygon", "default", "none")
SHOWN_DISAGREEMENTS = 12

# (consumer name, file read, which exception column applies)
SERVER = ("apache mod_imagemap", "x.map", "server_exception")
CLIENTS = [("chromium", "new.htm", "client_exception"),
           ("chromium", "inserted.htm", "client_exception"),
           ("chromium", "replaced.htm", "client_exception")]


class SetupError(Exception):
    pass


def parse_arguments():
    p = argument_parser(__doc__, "the peer_map_generator program")
    p.add_argument("--table-file", help="also write the table of agreement counts to this file")
    return p.parse_args()


def check_tools():
    missing = []
    tools = {"apache": find_apache(), "modules": find_module_dir(), "chromium": find_chromium(),
             "node": shutil.which("node")}
    for what, where in tools.items():
        usable = os.path.isdir(where) if what == "modules" else os.access(where or "", os.X_OK)
        if not where or not usable:
            missing.append(f"{what} ({where})" if where else what)
    if not playwright_installed():
        missing.append(PLAYWRIGHT_MISSING)
    if missing:
        raise SetupError("missing: " + ", ".join(missing) + INSTALL_HINT)
    return tools


class Seed:
    """One generated map and the editor's expectations for it."""

    def __init__(self, seed, folder):
        self.seed = seed
        self.folder = folder
        self.points = []
        self.rows = []
        with open(os.path.join(folder, "expected.tsv"), encoding="utf-8") as f:
            header = f.readline().rstrip("\n").split("\t")
            for line in f:
                row = dict(zip(header, line.rstrip("\n").split("\t")))
                self.points.append((int(row["x"]), int(row["y"])))
                self.rows.append(row)

    @property
    def map_name(self):
        return f"Peers{self.seed}"

    def text(self, name):
        with open(os.path.join(self.folder, name), encoding="utf-8", errors="replace") as f:
            return f.read()


def generate(generator, seeds, width, height, work):
    result = []
    for seed in seeds:
        result.append(Seed(seed, run_generator(generator, seed, width, height, work)))
    # httpd reads the files as an unprivileged user when started as root.
    for folder, _dirs, files in os.walk(work):
        os.chmod(folder, 0o755)
        for name in files:
            os.chmod(os.path.join(folder, name), 0o644)
    return result


def start_chromium(tools, seeds, width, height, work):
    jobs = []
    for s in seeds:
        for _consumer, page, _column in CLIENTS:
            jobs.append({"id": f"{s.seed}/{page}", "url": "file://" + os.path.join(s.folder, page),
                         "mapName": s.map_name, "width": width, "height": height})
    return ChromiumDriver(tools["node"], "chromium_areas.mjs", tools["chromium"], jobs,
                          os.path.join(work, "chromium-jobs.json"), os.path.join(work, "chromium-results.json"))


def ask_apache(server, seeds):
    """The answers of mod_imagemap, as the HotSpot URL (the redirect's target
    relative to the map's folder, or as sent for a javascript: URL), NONE for
    "no content", or the raw reply.
    The point (0,0) is not asked: mod_imagemap reads it as "no coordinates"
    (a convention of old text browsers) and answers with the map's default."""
    answers = {}
    for s in seeds:
        base = f"http://127.0.0.1:{server.port}/s{s.seed}/"
        asked = [p for p in s.points if p != (0, 0)]
        replies = iter(server.answers(f"/s{s.seed}/x.map", asked))
        answers[s.seed] = []
        for point in s.points:
            if point == (0, 0):
                answers[s.seed].append(None)
                continue
            reply = next(replies)
            if reply == NO_CONTENT:
                answers[s.seed].append(NONE)
            elif isinstance(reply, str) and reply.startswith(base):
                answers[s.seed].append(reply[len(base):])
            elif isinstance(reply, str) and reply.startswith("javascript:"):
                # A URL with a scheme is sent as it stands.
                answers[s.seed].append(reply)
            else:
                answers[s.seed].append(f"reply {reply!r}")
    return answers


class Tally:
    def __init__(self):
        self.counts = collections.defaultdict(collections.Counter)
        self.disagreements = []
        self.not_asked = collections.Counter()

    def compare(self, consumer, seed, answers, column):
        for (x, y), row, got in zip(seed.points, seed.rows, answers):
            if got is None:
                self.not_asked[consumer] += 1
                continue
            exception = row[column]
            expected = row["answer"]
            if exception != "-":
                counts = self.counts[(consumer, exception)]
                counts["exceptions"] += 1
                counts["exceptions agreed"] += got == expected
                continue
            counts = self.counts[(consumer, row["kind"])]
            counts["compared"] += 1
            counts["agreed"] += got == expected
            if row["on_outline"] == "1":
                counts["on outline"] += 1
                counts["on outline agreed"] += got == expected
            if int(row["covering"]) >= 2:
                counts["overlap"] += 1
                counts["overlap agreed"] += got == expected
            if got != expected:
                self.disagreements.append((consumer, seed, x, y, expected, row["kind"], got))


def consumer_names():
    return [f"{SERVER[0]} {SERVER[1]}"] + [f"{name} {page}" for name, page, _ in CLIENTS]


def agreement_table(tally, seeds, width, height):
    lines = []
    line = lines.append
    line(f"Agreement with the consumers of the written maps: {len(seeds)} random maps "
         f"(seeds {' '.join(str(s.seed) for s in seeds)}), every pixel of a {width} x {height} picture")
    header = (f"{'consumer':<32} {'answer':<10} {'compared':>9} {'agreed':>9} {'outline':>8} "
              f"{'outl.agr':>8} {'overlap':>8} {'ovl.agr':>8} {'exceptions':>10} {'exc.agr':>8}")
    line(header)
    line("-" * len(header))
    for consumer in consumer_names():
        total = collections.Counter()
        for kind in KINDS:
            c = tally.counts[(consumer, kind)]
            total.update(c)
            line(f"{consumer:<32} {kind:<10} {c['compared']:>9} {c['agreed']:>9} {c['on outline']:>8} "
                 f"{c['on outline agreed']:>8} {c['overlap']:>8} {c['overlap agreed']:>8} "
                 f"{c['exceptions']:>10} {c['exceptions agreed']:>8}")
        line(f"{consumer:<32} {'all':<10} {total['compared']:>9} {total['agreed']:>9} "
             f"{total['on outline']:>8} {total['on outline agreed']:>8} {total['overlap']:>8} "
             f"{total['overlap agreed']:>8} {total['exceptions']:>10} {total['exceptions agreed']:>8}")
        if tally.not_asked[consumer]:
            line(f"{'':<32} (not asked: {tally.not_asked[consumer]} point(s) (0,0), which mod_imagemap reads "
                 f"as no coordinates)")
    line("answer: what the editor's front-first hit test gives there (the kind of the HotSpot hit, the "
         "Default URL, or none).")
    line("outline: compared points on the outline of the rectangle or polygon hit; outl.agr: agreed among them.")
    line("overlap: compared points inside two HotSpots or more, where the front one must win; ovl.agr: agreed.")
    line("exceptions: points left out, by the kind of HotSpot that makes them known exceptions: a point through")
    line("  which a polygon's outline passes twice; a point within 1.5 pixels of a circle's edge; for Chromium,")
    line("  a point inside the line of a rectangle of zero width or height (all of a one-point rectangle).")
    line("exc.agr: how many of those the consumer answered as the editor anyway.")
    return "\n".join(lines) + "\n"


def print_disagreements(tally):
    print(f"\nFAILED: {len(tally.disagreements)} disagreement(s) outside the known exceptions; the first ones:")
    shown_maps = set()
    for consumer, seed, x, y, expected, kind, got in tally.disagreements[:SHOWN_DISAGREEMENTS]:
        print(f"  seed {seed.seed}, {consumer}: point ({x},{y}) expected {expected} ({kind}), got {got}")
        shown_maps.add(seed)
    for seed in sorted(shown_maps, key=lambda s: s.seed):
        print(f"\nMap of seed {seed.seed} (HotSpots front first):\n{seed.text('hotspots.tsv')}")
        print(f"x.map:\n{seed.text('x.map')}")
        print(f"new.htm:\n{seed.text('new.htm')}")


def check_coverage(tally):
    """The comparison must have tested something of every kind: a harness that
    silently answered one thing everywhere, or maps without a kind, would
    otherwise pass."""
    problems = []
    for consumer in consumer_names():
        for kind in KINDS:
            if tally.counts[(consumer, kind)]["compared"] == 0:
                problems.append(f"{consumer}: no point compared whose answer is {kind}")
        for kind in ("rectangle", "circle", "polygon"):
            if kind != "circle" and tally.counts[(consumer, kind)]["on outline"] == 0:
                problems.append(f"{consumer}: no point compared on the outline of a {kind}")
            if tally.counts[(consumer, kind)]["overlap"] == 0:
                problems.append(f"{consumer}: no point compared where a {kind} overlaps another HotSpot")
    return problems


def main():
    args = parse_arguments()
    with work_folder("quorvel-peers-", args.keep) as work:
        # httpd that would not start, a failed generator or Chromium driver raise RuntimeError.
        try:
            return compare_everything(args, work)
        except (SetupError, RuntimeError) as e:
            print(f"FAILED: {e}")
            return 1


def compare_everything(args, work):
    """The whole comparison in the work folder; the exit status."""
    tools = check_tools()
    seeds = generate(os.path.abspath(args.generator), args.seeds, args.width, args.height, work)
    chromium = start_chromium(tools, seeds, args.width, args.height, work)
    try:
        with ApacheImagemap(tools["apache"], tools["modules"], work) as server:
            server_answers = ask_apache(server, seeds)
    finally:
        client_answers = chromium.results()
    tally = Tally()
    for s in seeds:
        tally.compare(f"{SERVER[0]} {SERVER[1]}", s, server_answers[s.seed], SERVER[2])
        for name, page, column in CLIENTS:
            answers = [NONE if a is None else a for a in client_answers[f"{s.seed}/{page}"]]
            if len(answers) != len(s.points):
                raise SetupError(f"chromium answered {len(answers)} of {len(s.points)} points of {page}")
            tally.compare(f"{name} {page}", s, answers, column)
    table = agreement_table(tally, seeds, args.width, args.height)
    print("\n" + table, end="")
    if args.table_file:
        with open(args.table_file, "w", encoding="utf-8") as f:
            f.write(table)
    problems = check_coverage(tally)
    for p in problems:
        print("FAILED: " + p)
    if tally.disagreements:
        print_disagreements(tally)
    return 1 if problems or tally.disagreements else 0


if __name__ == "__main__":
    sys.exit(main())
