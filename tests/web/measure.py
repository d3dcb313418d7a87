#!/usr/bin/python3
"""Measures the web page in headless chromium: what it transfers (gzip), the
time from load until the page can be used and until Rix's first answer, and
the time of a turn; and a LEARN.DAT as large as the page takes one (8 MiB)
against one of a single entry: the time to check and store it through "Your
files", and the first turns after it.

    tests/web/measure.py --page build/web/src/web/page
"""

import argparse
import gzip
import random
import statistics
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import page_test  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

FILES = ["index.html", "rixam.css", "page.js", "face.js", "history.js", "keys.js", "knowledge.js", "offline.js",
         "rixam.js", "rixam.wasm", "rixam-view.js", "rixam-view.wasm"]


def transfer_sizes(page):
    sizes = {}
    for name in FILES:
        data = (page / name).read_bytes()
        sizes[name] = (len(data), len(gzip.compress(data, compresslevel=9)))
    return sizes


def timings(address, runs):
    """Per run: ms from navigation to the usable page and to the first
    answer (the person's name and the first line typed at once), and the
    turns' times."""
    results = []
    turns = []
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as downloads:
            driver = page_test.start_browser(profile, downloads)
            try:
                page = page_test.Page(driver, address)
                page.open("?seed=1")
                page.element("new-male").send_keys(Keys.ENTER)
                page.wait_for(lambda d: page.element("input-box").get_attribute("open") is not None)
                ActionChains(driver).send_keys("ANNE" + Keys.ENTER).perform()
                page.message()
                ActionChains(driver).send_keys(Keys.ENTER).perform()
                page.wait_for(lambda d: d.execute_script("return document.activeElement.id") == "text1")
                ActionChains(driver).send_keys("HELLO RIX" + Keys.ENTER).perform()
                page.wait_for(lambda d: d.execute_script(
                    "return performance.getEntriesByName('rixam-first-answer').length"))
                for line in page_test.CONVERSATION:
                    page.say(line)
                marks = driver.execute_script(
                    "return [performance.getEntriesByName('rixam-ready')[0].startTime,"
                    " performance.getEntriesByName('rixam-first-answer')[0].startTime,"
                    " performance.getEntriesByName('rixam-turn').map(e => e.duration)]")
                results.append(marks[:2])
                turns.extend(marks[2])
            finally:
                driver.quit()
    return results, turns


def taught_file(size):
    """A LEARN.DAT of at most `size` bytes and at least one entry: sentences
    and a fifth phrases."""
    chance = random.Random(size)
    words = ["APPLE", "RIVER", "MOUNTAIN", "HAPPY", "COMPUTER", "DOG", "MUSIC", "YELLOW", "HOUSE", "FRIEND"]
    entries = []
    length = 0
    while True:
        flag = "True" if chance.random() < 0.2 else "False"
        trigger = " ".join(chance.choice(words) for _ in range(chance.randint(2, 6))) + f" {len(entries)}"
        reply = " ".join(chance.choice(words) for _ in range(chance.randint(4, 12)))
        entry = f"{flag}\r\n{trigger}\r\n{reply}\r\n"
        if entries and length + len(entry) > size:
            return "".join(entries).encode()
        entries.append(entry)
        length += len(entry)


def upload_timings(address, runs, size):
    """Per run and file (one entry, then `size` bytes): ms from choosing the
    file in "Your files" until it is stored, and the first turn after it."""
    results = {}
    for content in (taught_file(1), taught_file(size)):
        results[len(content)] = []
        for _ in range(runs):
            with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as folder:
                (Path(folder) / "LEARN.DAT").write_bytes(content)
                driver = page_test.start_browser(profile, folder)
                try:
                    page = page_test.Page(driver, address)
                    page.open("?seed=1")
                    start = time.monotonic()
                    page.element("upload").send_keys(str(Path(folder) / "LEARN.DAT"))
                    page.wait_for(lambda d: page.busy())
                    page.settle(60)
                    stored = (time.monotonic() - start) * 1000
                    page.new_person("ANNE")
                    page.say("HELLO RIX")
                    first = driver.execute_script("return performance.getEntriesByName('rixam-turn')[0].duration")
                    results[len(content)].append((stored, first))
                finally:
                    driver.quit()
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--runs", type=int, default=5)
    arguments = parser.parse_args()
    page = Path(arguments.page).resolve()
    sizes = transfer_sizes(page)
    for name, (raw, packed) in sizes.items():
        print(f"{name:12} {raw:9,} bytes, {packed:9,} gzip")
    print(f"{'all':12} {sum(r for r, _ in sizes.values()):9,} bytes, {sum(p for _, p in sizes.values()):9,} gzip")
    with page_test.serve(str(page)) as address:
        results, turns = timings(address, arguments.runs)
        uploads = upload_timings(address, arguments.runs, 8 * 1024 * 1024)
    ready = [r for r, _ in results]
    first = [a for _, a in results]
    print(f"load to usable page: median {statistics.median(ready):.0f} ms (of {', '.join(f'{r:.0f}' for r in ready)})")
    print(f"load to first answer: median {statistics.median(first):.0f} ms (of {', '.join(f'{a:.0f}' for a in first)})")
    print(f"turn: median {statistics.median(turns):.1f} ms, slowest {max(turns):.1f} ms over {len(turns)} turns")
    for size, runs in uploads.items():
        print(f"LEARN.DAT of {size:,} bytes: stored after median {statistics.median(s for s, _ in runs):.0f} ms, "
              f"the first turn after it median {statistics.median(f for _, f in runs):.0f} ms")


if __name__ == "__main__":
    main()
