#!/usr/bin/env python3
"""Prints one line per figure from Google Benchmark JSON reports:
"ratio NAME VALUE aim AIM", where VALUE is the median time of "<figure>/op"
over that of "<figure>/limit", both from the same run, and
"memory NAME VALUE aim AIM" for a benchmark "<figure>/memory", where VALUE is
the median of its counter "copies" (peak memory in copies of the picture)."""
import json
import re
import sys

# What Google Benchmark appends to a name for the options of a run
# ("/iterations:10", "/manual_time", ...); the figure's name is what is left.
RUN_OPTIONS = re.compile(r"(/(iterations|repeats|threads|min_time|min_warmup_time):[^/]+|/(manual_time|real_time|process_time))+$")


def figure_part(run_name):
    return RUN_OPTIONS.sub("", run_name)


def shown(value):
    # Two decimals, or two significant digits for the small ratios that would
    # otherwise all read 0.00.
    return f"{value:.2f}" if value >= 0.1 else f"{value:.2g}"


def medians(report):
    out = {}
    for b in report.get("benchmarks", []):
        if b.get("aggregate_name") != "median":
            continue
        out[figure_part(b["run_name"])] = b
    return out


def main(paths):
    lines = []
    for path in paths:
        with open(path) as f:
            m = medians(json.load(f))
        for name, op in m.items():
            if name.endswith("/memory"):
                lines.append(f"memory {name[: -len('/memory')]} {shown(op['copies'])} aim {op.get('aim', 0):g}")
                continue
            if not name.endswith("/op"):
                continue
            figure = name[: -len("/op")]
            limit = m.get(figure + "/limit")
            if limit is None:
                continue
            value = op["real_time"] / limit["real_time"]
            aim = op.get("aim", 0)
            lines.append(f"ratio {figure} {shown(value)} aim {aim:g}")
    print("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1:])
