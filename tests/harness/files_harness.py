#!/usr/bin/env python3
"""Drives many rixam-cli processes over one directory and checks the files.

    files_harness.py concurrency RIXAM_CLI --rounds N
    files_harness.py kill RIXAM_CLI --rounds N [--op teach|rewrite|save|all]

concurrency: each round runs teachers, a deleter, a replacer, listers,
chatters, an importer of knowledge packs, a searcher and an exporter in
parallel over one directory (every other round a clearer too) and checks that no entry is lost, doubled or torn, and that every command
succeeded. kill: each round starts a teach, an editor delete or a person
save and kills it with SIGKILL at a random moment; the file must be the
complete old or the complete new content, no entry taught before may be
lost, and the next start must leave no temporary file behind.
"""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

FORCE_UTF8 = "\u0141"  # a character outside code page 1252: the whole file is rewritten as UTF-8


def run(cli, args, data, stdin=b""):
    return subprocess.run([cli, *_with_dir(args, data)], input=stdin,
                          capture_output=True, timeout=120)


def entries_of(data):
    path = data / "LEARN.DAT"
    if not path.exists():
        return []
    raw = path.read_bytes()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError:
        text = raw.decode("cp1252", errors="strict")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    lines = [l[:-1] if l.endswith("\r") else l for l in lines]
    if len(lines) % 3:
        raise AssertionError("%d lines: not whole entries" % len(lines))
    return [tuple(lines[i:i + 3]) for i in range(0, len(lines), 3)]


def seed(data, count, prefix="S"):
    text = "".join("False\r\n%s%d\r\nSEED REPLY %d\r\n" % (prefix, i, i) for i in range(count))
    (data / "LEARN.DAT").write_bytes(text.encode("cp1252"))
    return [("False", "%s%d" % (prefix, i), "SEED REPLY %d" % i) for i in range(count)]


def leftovers(data):
    return sorted(p.name for p in data.iterdir()
                  if p.name == "LEARNTMP.TMP" or re.fullmatch(r"\.(LEARN\.DAT|.+\.PSN)\.[A-Za-z0-9]{6}", p.name))


def concurrency_round(cli, number, rng, teachers, per_teacher):
    clearing = number % 2 == 1
    # One seeded entry more than the deletes remove, so that the replaces of
    # entry 1 always find a seeded one, never a taught one.
    deletes = max(8, per_teacher)
    seeds = deletes + 1
    with tempfile.TemporaryDirectory(prefix="rixam-harness-") as temp:
        data = Path(temp)
        seed(data, seeds)
        jobs = []  # (kind, argument lists to run one after another)
        taught = set()
        for t in range(teachers):
            steps = []
            for k in range(per_teacher):
                trigger = "T%d K%d%s" % (t, k, FORCE_UTF8 if (t == 0 and k % 4 == 0) else "")
                reply = "R%d K%d" % (t, k)
                taught.add(("True" if k % 2 else "False", trigger, reply))
                steps.append(["teach", *(["--phrase"] if k % 2 else []), trigger, reply])
            jobs.append(("teach", steps))
        # Packs of entries of their own, imported one after the other.
        packs = data / "packs"
        packs.mkdir()
        imports = []
        for p in range(max(2, per_teacher // 3)):
            pack = packs / ("PACK%d.RIX" % p)
            lines = ""
            for k in range(3):
                entry = ("True" if k % 2 else "False", "P%d K%d" % (p, k), "PACKED %d %d" % (p, k))
                taught.add(entry)
                lines += "".join(line + "\r\n" for line in entry)
            pack.write_bytes(lines.encode("cp1252"))
            imports.append(["knowledge", "import", str(pack), "--on-duplicate", rng.choice(["skip", "keep"])])
        jobs.append(("import", imports))
        jobs.append(("search", [["knowledge", "search", "K1", "--json"]] * (deletes // 2)))
        jobs.append(("export", [["knowledge", "export", str(packs / "OUT.RIX")]] * (deletes // 2)))
        jobs.append(("delete", [["knowledge", "delete", "1"]] * deletes))
        jobs.append(("replace", [["knowledge", "replace", "1", "--sentence", "REPLACED", "X"]] * (deletes // 2)))
        jobs.append(("list", [["knowledge", "--json", "list"]] * deletes))
        jobs.append(("chat", [["chat", "--seed", "1", "--on-exit", "none"]] * (deletes // 2)))
        if clearing:
            jobs.append(("clear", [["knowledge", "clear", "--yes"]] * 2))
        rng.shuffle(jobs)
        procs = []
        for kind, steps in jobs:
            script = "".join(
                "%s %s || { echo FAILED %s >&2; }\n" % (cli, " ".join(_quote(a) for a in _with_dir(s, data)),
                                                    kind) for s in steps)
            procs.append((kind, subprocess.Popen(["sh", "-c", script], stdin=subprocess.DEVNULL,
                                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)))
        errors = [(kind, proc.communicate(timeout=300)[1].decode(errors="replace")) for kind, proc in procs]
        for kind, err in errors:
            failed = [l for l in err.splitlines() if l.startswith("FAILED")]
            # A delete or replace may find no entry 1 once a clear has run, and an
            # export nothing to export; that is no loss.
            if failed and not (clearing and kind in ("delete", "replace", "export")):
                raise AssertionError("round %d: %s failed: %s" % (number, kind, err))
        entries = entries_of(data)
        allowed = taught | {("False", "S%d" % i, "SEED REPLY %d" % i) for i in range(seeds)} | {("False", "REPLACED", "X")}
        for entry in entries:
            if entry not in allowed:
                raise AssertionError("round %d: a torn or unknown entry %r" % (number, entry))
        if not clearing:
            missing = taught - set(entries)
            if missing:
                raise AssertionError("round %d: %d taught entries lost, e.g. %r" % (number, len(missing),
                                                                                   sorted(missing)[0]))
            for entry in taught:
                if entries.count(entry) != 1:
                    raise AssertionError("round %d: %r stored %d times" % (number, entry, entries.count(entry)))
            if len(entries) != len(taught) + seeds - deletes:
                raise AssertionError("round %d: %d entries, expected %d" % (number, len(entries),
                                                                          len(taught) + seeds - deletes))
        run(cli, ["knowledge", "list"], data)
        if leftovers(data):
            raise AssertionError("round %d: left behind %r" % (number, leftovers(data)))


def _with_dir(args, data):
    return [args[0], "--dir", str(data), *args[1:]]


def _quote(arg):
    return "'" + arg.replace("'", "'\\''") + "'"


PERSON_LINES = 15


def person_ok(path):
    lines = path.read_bytes().split(b"\r\n")
    return len(lines) == PERSON_LINES + 1 and lines[-1] == b"" and lines[0].startswith(b"RIXAM")


def kill_round(cli, op, number, rng, span):
    with tempfile.TemporaryDirectory(prefix="rixam-kill-") as temp:
        data = Path(temp)
        if op == "save":
            chat = ["chat", "--seed", "1", "--name", "BOB", "--sex", "M", "--on-exit", "save"]
            if run(cli, chat, data, b"hello\n").returncode != 0:
                raise AssertionError("the first save failed")
            old = (data / "BOB.PSN").read_bytes()
            args, stdin = chat, b"you are stupid\nhello\n" * 20
        else:
            seeds = seed(data, rng.choice([50, 2000]))
            if rng.random() < 0.3:
                # Code page 1252 file and a text outside it: the teach rewrites the file whole.
                (data / "LEARN.DAT").write_bytes((data / "LEARN.DAT").read_bytes() + b"False\r\nCAF\xc9\r\nOK\r\n")
                seeds.append(("False", "CAF\u00c9", "OK"))
            old = seeds
            if op == "teach":
                new = ("False", "NEW %d%s" % (number, FORCE_UTF8 if rng.random() < 0.5 else ""), "NEW REPLY")
                args, stdin = ["teach", new[1], new[2]], b""
                after = [old + [new]]
            else:
                victim = rng.randrange(len(old))
                args, stdin = ["knowledge", "delete", str(victim + 1)], b""
                after = [old[:victim] + old[victim + 1:]]
        # A build that counts coverage writes its counters as it exits; a kill
        # then would tear them, so the killed program keeps them apart.
        counters = Path(temp + "-counters")
        environment = dict(os.environ, GCOV_PREFIX=str(counters)) if span is not None else None
        proc = subprocess.Popen([cli, *_with_dir(args, data)], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, env=environment)
        try:
            proc.stdin.write(stdin)
            proc.stdin.close()
        except BrokenPipeError:
            pass
        began = time.monotonic()
        if span is None:
            proc.wait()  # left alone: how long the operation takes
            return time.monotonic() - began
        time.sleep(rng.uniform(0, span))
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        shutil.rmtree(counters, ignore_errors=True)
        if op == "save":
            if not person_ok(data / "BOB.PSN"):
                raise AssertionError("round %d: a torn person file" % number)
        else:
            entries = entries_of(data)
            if entries != old and entries not in after:
                raise AssertionError("round %d: %s left %d entries, neither old (%d) nor new" %
                                     (number, op, len(entries), len(old)))
        # The next start cleans up.
        run(cli, ["knowledge", "list"], data)
        if leftovers(data):
            raise AssertionError("round %d: left behind %r" % (number, leftovers(data)))
        return proc.returncode == -signal.SIGKILL


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["concurrency", "kill"])
    parser.add_argument("cli")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--op", choices=["teach", "rewrite", "save", "all"], default="all")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--teachers", type=int, default=5, help="concurrency: teaching processes")
    parser.add_argument("--teaches", type=int, default=12, help="concurrency: entries each teacher teaches")
    options = parser.parse_args()
    cli = str(Path(options.cli).resolve())
    seed_value = options.seed if options.seed is not None else random.randrange(2**32)
    rng = random.Random(seed_value)
    start = time.monotonic()
    try:
        if options.mode == "concurrency":
            for number in range(options.rounds):
                concurrency_round(cli, number, rng, options.teachers, options.teaches)
            print("concurrency: %d rounds passed in %.1f s (seed %d)" % (options.rounds, time.monotonic() - start,
                                                                        seed_value))
        else:
            ops = ["teach", "rewrite", "save"] if options.op == "all" else [options.op]
            for op in ops:
                # Kill within the time the operation takes when left alone (the median of five).
                span = sorted(kill_round(cli, op, -1, rng, None) for _ in range(5))[2] * 0.8
                killed = sum(kill_round(cli, op, number, rng, span) for number in range(options.rounds))
                print("kill %s: %d rounds passed, %d killed while running, %.1f s (seed %d)" %
                      (op, options.rounds, killed, time.monotonic() - start, seed_value))
    except AssertionError as error:
        print("FAILED (seed %d): %s" % (seed_value, error), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
