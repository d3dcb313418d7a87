"""Which lines of the page's scripts ran: V8's precise block coverage,
taken from chromium through the DevTools protocol (Profiler domain) and
joined over every page load of every test.

The service worker (offline.js) runs in a worker of its own and is not
measured. A line counts when it holds code (not blank, not only a comment or closing
brackets); it ran when its first character of code lies in a block that ran.
"""

import json
import re
from pathlib import Path
from urllib.parse import urlparse

_NOT_CODE = re.compile(r"^\s*(//.*|/\*.*|\*.*|[\]\)\};,]*)\s*$")


class JsCoverage:
    def __init__(self, page_directory):
        self.page_directory = Path(page_directory)
        self.ran = {}  # script file name -> set of character offsets that ran

    def start(self, driver):
        driver.execute_cdp_cmd("Profiler.enable", {})
        driver.execute_cdp_cmd("Profiler.startPreciseCoverage", {"callCount": True, "detailed": True})

    def take(self, driver):
        """Adds what ran since the last take, in the current page."""
        try:
            result = driver.execute_cdp_cmd("Profiler.takePreciseCoverage", {})
        except Exception:  # a closed window or a browser gone: nothing to add
            return
        for script in result.get("result", []):
            name = Path(urlparse(script["url"]).path).name
            # The page's own scripts; one beside a .wasm of its name is the compiler's glue.
            if (not name.endswith(".js") or not (self.page_directory / name).is_file()
                    or (self.page_directory / name).with_suffix(".wasm").exists()):
                continue
            ranges = sorted((r for function in script["functions"] for r in function["ranges"]),
                            key=lambda r: (r["startOffset"], -r["endOffset"]))
            counts = {}
            for r in ranges:  # inner blocks come later and win
                for offset in range(r["startOffset"], r["endOffset"]):
                    counts[offset] = r["count"]
            self.ran.setdefault(name, set()).update(offset for offset, count in counts.items() if count > 0)

    def lines(self):
        """For each script that was loaded: (lines of code that ran, lines of code)."""
        figures = {}
        for name in sorted(self.ran):
            text = (self.page_directory / name).read_text(encoding="utf-8")
            ran, total, offset = 0, 0, 0
            for line in text.splitlines(keepends=True):
                if line.strip() and not _NOT_CODE.match(line):
                    total += 1
                    ran += (offset + len(line) - len(line.lstrip())) in self.ran[name]
                offset += len(line)
            figures[name] = (ran, total)
        return figures

    def report(self, json_file=None):
        figures = self.lines()
        print("The page's scripts, lines of code run by the page tests:")
        for name, (ran, total) in figures.items():
            print(f"  {name:16} {ran:5}/{total:<5} {100.0 * ran / total:5.1f}%")
        ran = sum(r for r, _ in figures.values())
        total = sum(t for _, t in figures.values())
        if total:
            print(f"  {'all':16} {ran:5}/{total:<5} {100.0 * ran / total:5.1f}%")
        if json_file:
            Path(json_file).write_text(json.dumps({name: {"ran": r, "lines": t} for name, (r, t) in figures.items()},
                                                  indent=1) + "\n")
