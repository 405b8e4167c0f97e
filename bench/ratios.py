#!/usr/bin/env python3
"""Prints one line per figure, "ratio NAME VALUE aim AIM", from Google Benchmark
JSON reports: VALUE is the median time of "<figure>/op" over that of
"<figure>/limit", both from the same run."""
import json
import sys


def medians(report):
    out = {}
    for b in report.get("benchmarks", []):
        if b.get("aggregate_name") != "median":
            continue
        out[b["run_name"]] = b
    return out


def main(paths):
    lines = []
    for path in paths:
        with open(path) as f:
            m = medians(json.load(f))
        for name, op in m.items():
            if not name.endswith("/op"):
                continue
            figure = name[: -len("/op")]
            limit = m.get(figure + "/limit")
            if limit is None:
                continue
            value = op["real_time"] / limit["real_time"]
            aim = op.get("aim", 0)
            lines.append(f"ratio {figure} {value:.2f} aim {aim:g}")
    print("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1:])
