#!/usr/bin/env python3
"""Records and replays a large set of seeded console conversations.

A refactoring of the engine must not change a single byte of what the
console prints. This tool drives rixam-cli through many seeded runs over
varied input (learning on and off, taught and add-on knowledge, persons
saved and loaded again, the teach and knowledge commands), at a fixed time
of day, and keeps every run's standard output, standard error, exit status
and the files it left behind.

    tools/conversation-corpus.py record RIXAM_CLI DIR [--runs N]
    tools/conversation-corpus.py compare RIXAM_CLI DIR

`record` writes the runs into DIR; `compare` runs the same scripts with
another build and reports every run whose record differs. The inputs come
from a fixed seed, so both commands run exactly the same scripts. Needs
faketime (Debian package faketime) to pin the clock.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FIXED_TIME = "2026-12-22 09:15:30"

# Sentences a person might type, besides the persona's own keywords.
EXTRA_LINES = [
    "hello", "hi there", "how are you?", "I am sad", "I'm not happy", "you are stupid",
    "you're so smart", "I love you", "I hate you", "shit", "fuck you", "what time is it",
    "what day is it today", "yes", "no", "maybe", "sure", "ok", "rix", "rix, why?",
    "tell me something", "tell me about yourself", "tell me about it", "do you have a dog",
    "what is 2 + 2", "3 plus 4", "bcd xyz", "qwrtp", "zzzz", "x", "", "I'm sorry",
    "I am not %NAME%", "get lost", "what do you want to talk about?", "nothing to talk about",
    "are you a computer?", "are you human", "you are a computer", "I want money",
    "I need a friend", "my dog made me sad", "all cats are gray", "what if it rains",
    "I feel great", "I don't feel good", "you are not nice", "I think you are wrong",
    "can you dance", "it is cold", "why don't you listen", "I could fly", "I am leaving",
    "do you want to go out", "are you sure?", "thanks", "your welcome", "why?",
    "what's your favorite color?", "what is your favorite food", "who is your best friend",
    "how old are you", "do you know me", "I like you", "I don't like you", "screw you",
    "you idiot", "you are rude", "HOMEPAGE", "take a nap", "guess what my name is",
    "do you have a girlfriend", "I'm going to the park", "Ünïcödé ÉCOLE straße", "Łódź",
    "hello. how are you? fine!", "A. B. C. D. E.", "HELLO.HI", "one, two, three four five",
    "I AM NOT SURE", "that's true", "let's be friends", "it's late", "I can kick your butt",
    "you are a good computer", "I'm tired", "very funny", "   spaced   out   ", "!!!???...",
]

NAMES = ["john", "ANNE MARIE", "christopher", "b", "", "rixy", "maria", "../../evil", "Zoë", "TOM"]


def vocabulary():
    words = set()
    pattern = re.compile(r'"([A-Z][A-Z0-9 ,.!?\'$&+*/-]{1,60})"')
    for source in (ROOT / "src" / "core" / "engine").glob("*.cpp"):
        words.update(pattern.findall(source.read_text(encoding="utf-8")))
    return sorted(words) + EXTRA_LINES


def random_case(rng, text):
    choice = rng.random()
    if choice < 0.4:
        return text.lower()
    if choice < 0.5:
        return "".join(c.lower() if rng.random() < 0.5 else c for c in text)
    return text


def make_line(rng, vocab, name):
    parts = [random_case(rng, rng.choice(vocab)) for _ in range(rng.choice([1, 1, 1, 2, 2, 3]))]
    joins = [". ", "? ", "! ", ", ", " ", "."]
    line = parts[0]
    for part in parts[1:]:
        line += rng.choice(joins) + part
    return line.replace("%NAME%", name or "anonymous")


def knowledge_text(rng, vocab, entries):
    lines = []
    for _ in range(entries):
        flag = rng.choice(["True", "False", "True", "False", "TRUE", " false ", "#TRUE#", "maybe"])
        trigger = rng.choice(vocab).upper().rstrip(".?!")
        if rng.random() < 0.1:
            trigger = trigger[: rng.randint(0, 3)]
        reply = "TAUGHT " + rng.choice(vocab).upper()
        lines += [flag, trigger, reply]
    if rng.random() < 0.2:
        lines += lines[:rng.randint(1, 2)]  # an entry cut short
    return "\r\n".join(lines) + ("\r\n" if rng.random() < 0.8 else "")


def chat_script(rng, vocab, index):
    name = rng.choice(NAMES)
    args = ["chat", "--seed", str(rng.randint(0, 2**32))]
    if rng.random() < 0.8:
        args += ["--name", name, "--sex", rng.choice(["M", "F", "f", "m"])]
    if rng.random() < 0.3:
        args += ["--learning", "off"]
    json_mode = rng.random() < 0.6
    if json_mode:
        args.append("--json")
    on_exit = rng.choice(["save", "summary", "none", "ask", None])
    if on_exit:
        args += ["--on-exit", on_exit]
    lines = [make_line(rng, vocab, name) for _ in range(rng.randint(5, 60))]
    if rng.random() < 0.2:
        lines += ["shit"] * rng.randint(4, 18)
    if rng.random() < 0.1:
        lines += ["bcd"] * rng.randint(10, 55)
    if rng.random() < 0.1:
        lines += ["are you ok"] * rng.randint(5, 18)
    if on_exit == "ask":
        lines += [rng.choice(["yes", "no", "cancel", "what", "c"])]
        lines += [make_line(rng, vocab, name) for _ in range(rng.randint(0, 4))]
        lines += [rng.choice(["y", "n", "maybe"])]
    files = {}
    if rng.random() < 0.7:
        files["LEARN.DAT"] = knowledge_text(rng, vocab, rng.randint(0, 30))
    if rng.random() < 0.3:
        files["MOREKNOW.RIX"] = knowledge_text(rng, vocab, rng.randint(0, 30))
    steps = [{"args": args, "input": "\n".join(lines) + "\n"}]
    if on_exit == "save" and rng.random() < 0.7:
        # Talk to the saved person again.
        more = [make_line(rng, vocab, name) for _ in range(rng.randint(3, 20))]
        load_args = ["chat", "--seed", str(rng.randint(0, 2**32)), "--json", "--on-exit", "summary",
                     "--load", "%PSN%"]
        steps.append({"args": load_args, "input": "\n".join(more) + "\n"})
    return {"files": files, "steps": steps}


def knowledge_script(rng, vocab, index):
    steps = []
    for _ in range(rng.randint(3, 15)):
        kind = rng.random()
        if kind < 0.45:
            args = ["teach"] + (["--phrase"] if rng.random() < 0.5 else [])
            args += [random_case(rng, rng.choice(vocab)) + rng.choice(["", "?", "!!", " ."]),
                     random_case(rng, rng.choice(vocab))]
        elif kind < 0.6:
            args = ["knowledge"] + (["--json"] if rng.random() < 0.5 else []) + ["list"]
        elif kind < 0.75:
            args = ["knowledge", "delete", str(rng.randint(0, 6))]
        elif kind < 0.9:
            args = ["knowledge", "replace", str(rng.randint(1, 6)), rng.choice(["--phrase", "--sentence"]),
                    rng.choice(vocab), rng.choice(vocab)]
        elif kind < 0.95:
            args = ["knowledge", "clear"] + (["--yes"] if rng.random() < 0.7 else [])
        else:
            args = ["chat", "--seed", "5", "--json"]
            steps.append({"args": args, "input": "\n".join(rng.choice(vocab) for _ in range(5)) + "\n"})
            continue
        steps.append({"args": args, "input": ""})
    files = {}
    if rng.random() < 0.5:
        files["LEARN.DAT"] = knowledge_text(rng, vocab, rng.randint(0, 8))
    return {"files": files, "steps": steps}


def scripts(runs, vocab):
    rng = random.Random(20261222)
    made = []
    for index in range(runs):
        maker = knowledge_script if index % 6 == 5 else chat_script
        made.append(maker(rng, vocab, index))
    return made


def run_script(cli, script):
    """Runs one script in a fresh directory; returns its record as text."""
    with tempfile.TemporaryDirectory(prefix="rixam-corpus-") as temp:
        temp = Path(temp)
        data = temp / "data"
        data.mkdir()
        for name, text in script["files"].items():
            (data / name).write_bytes(text.encode("cp1252", errors="replace"))
        env = dict(os.environ, HOME=str(temp), XDG_CONFIG_HOME=str(temp / "config"),
                   XDG_DATA_HOME=str(temp / "xdg"), TZ="UTC")
        record = []
        for step in script["steps"]:
            args = [a.replace("%PSN%", next((p.name for p in sorted(data.glob("*.PSN"))), "NONE.PSN"))
                    for a in step["args"]]
            done = subprocess.run(["faketime", "-f", FIXED_TIME, cli, *args, "--dir", str(data)]
                                  if args[0] != "knowledge" else
                                  ["faketime", "-f", FIXED_TIME, cli, args[0], "--dir", str(data), *args[1:]],
                                  input=step["input"].encode("utf-8"), capture_output=True, env=env, cwd=temp,
                                  timeout=60)
            record.append("$ " + " ".join(args))
            record.append("status %d" % done.returncode)
            record.append("--- out\n" + done.stdout.decode("utf-8", errors="replace"))
            record.append("--- err\n" + done.stderr.decode("utf-8", errors="replace").replace(str(data), "DATA"))
            for path in sorted(data.iterdir()):
                if path.is_file():
                    digest = hashlib.sha256(path.read_bytes()).hexdigest()[:16]
                    record.append("file %s %s" % (path.name, digest))
        return "\n".join(record) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["record", "compare"])
    parser.add_argument("cli")
    parser.add_argument("directory")
    parser.add_argument("--runs", type=int, default=1200)
    options = parser.parse_args()
    if shutil.which("faketime") is None:
        sys.exit("conversation-corpus: needs faketime (apt-get install faketime)")

    directory = Path(options.directory)
    cli = str(Path(options.cli).resolve())
    if options.mode == "record":
        directory.mkdir(parents=True, exist_ok=True)
        # The inputs are kept with the records, so a later source tree replays the same words.
        vocab = vocabulary()
        (directory / "inputs.json").write_text(json.dumps({"runs": options.runs, "vocabulary": vocab}))
    else:
        inputs = json.loads((directory / "inputs.json").read_text())
        options.runs, vocab = inputs["runs"], inputs["vocabulary"]
    made = scripts(options.runs, vocab)

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        records = list(pool.map(lambda s: run_script(cli, s), made))

    differing = 0
    for index, record in enumerate(records):
        file = directory / ("run%04d.txt" % index)
        if options.mode == "record":
            file.write_text(record, encoding="utf-8")
        elif file.read_text(encoding="utf-8") != record:
            differing += 1
            (directory / ("run%04d.new" % index)).write_text(record, encoding="utf-8")
            print("differs: %s" % file.name)
    steps = sum(len(s["steps"]) for s in made)
    if options.mode == "record":
        print("recorded %d runs (%d program runs) in %s" % (len(made), steps, directory))
    else:
        print("%d of %d runs (%d program runs) identical" % (len(made) - differing, len(made), steps))
        sys.exit(1 if differing else 0)


if __name__ == "__main__":
    main()
