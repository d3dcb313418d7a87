#!/usr/bin/env python3
"""What the tests ran of src/: gcovr over a build made with RIXAM_COVERAGE.

    tools/coverage.py BUILD_DIR

Writes the HTML report to BUILD_DIR/coverage/index.html and prints the lines
and branches run, a row per folder of src/. Branches that only throw and
branches the compiler cannot reach are left out, so that the figures count
the decisions of the code as written. The figures are for reading: nothing
fails on them.
"""

import collections
import json
import os
import subprocess
import sys


def folder_rows(summary):
    folders = collections.defaultdict(lambda: [0, 0, 0, 0])
    for entry in summary["files"]:
        row = folders[os.path.dirname(entry["filename"])]
        row[0] += entry["line_covered"]
        row[1] += entry["line_total"]
        row[2] += entry["branch_covered"]
        row[3] += entry["branch_total"]
    return sorted(folders.items())


def percent(covered, total):
    return f"{100.0 * covered / total:5.1f}%" if total else "   - "


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    report = os.path.join(build, "coverage")
    os.makedirs(report, exist_ok=True)
    summary_file = os.path.join(report, "summary.json")
    subprocess.run(
        ["gcovr", "--root", root, "--object-directory", build, "--filter", os.path.join(root, "src") + "/",
         "--exclude-throw-branches", "--exclude-unreachable-branches", "-j", str(len(os.sched_getaffinity(0))),
         "--html-details", os.path.join(report, "index.html"), "--json-summary", summary_file,
         # The counters are in the build alone: no need to search the other builds for them.
         build],
        check=True, stdout=subprocess.DEVNULL)
    with open(summary_file) as file:
        summary = json.load(file)
    print(f"{'folder':32} {'lines':>19} {'branches':>19}")
    for folder, (lines, line_total, branches, branch_total) in folder_rows(summary):
        print(f"{folder:32} {lines:6}/{line_total:<6} {percent(lines, line_total)}"
              f" {branches:6}/{branch_total:<6} {percent(branches, branch_total)}")
    print(f"{'src (all)':32} {summary['line_covered']:6}/{summary['line_total']:<6}"
          f" {percent(summary['line_covered'], summary['line_total'])}"
          f" {summary['branch_covered']:6}/{summary['branch_total']:<6}"
          f" {percent(summary['branch_covered'], summary['branch_total'])}")
    print(f"HTML report: {os.path.join(report, 'index.html')}")


if __name__ == "__main__":
    main()
