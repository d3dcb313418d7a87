#!/usr/bin/python3
"""The desktop program as a blind user meets it: Orca reads it, the keyboard drives it.

    tests/a11y/orca_test.py RIXAM

Starts a virtual X server with openbox, a D-Bus session with the
accessibility bus, and Orca with its speech going to its debug log (through
a speech server that makes no sound; run_orca.py starts it beside any other
Orca on the machine, which it neither meets nor stops). Then it starts RIXAM and, with xdotool
keys alone, goes from the main menu to the start window with ENTER, gives a
name, talks two turns, tabs through the conversation window, pokes the face,
teaches a reply, opens the teach dialog again for the knowledge browser and
the knowledge editor, leaves without saving, watches the demo, reads the help
window and the about box, and ends the program from the menu. After each key it waits for what Orca must say (the focused control,
the box that opened, Rix's answers) and fails with the last things Orca
said when it does not come.

Everything lives in a scratch directory: HOME, XDG_RUNTIME_DIR, the display,
the buses. Needs Xvfb, openbox, xdotool, dbus-daemon, at-spi2-core and orca.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
NEEDED = ("Xvfb", "openbox", "xdotool", "dbus-daemon", "orca")
# Long enough for the sanitizer build on a busy machine; each wait ends as
# soon as its condition holds.
PATIENCE = 60

# What Rix may answer HOW ARE YOU.
FINE = (r"(GOOD\.  HOW ABOUT YOU\?|I AM FINE\. HOW ABOUT YOU\?|I AM OKAY\.  YOU\?"
        r"|PERFECTLY FINE\.  WHAT ABOUT YOU\?)")
RUDE = "DON'T CALL ME RUDE NAMES.  I DON'T CALL YOU RUDE NAMES."
GREETING = "I AM NOT A COMPUTER.  I AM A HUMAN. I WILL BE INSULTED IF YOU CALL ME A COMPUTER"


class Failure(Exception):
    pass


class Speech:
    """What Orca said, read from its debug log as it grows."""

    # The utterance, then the voice it was said in.
    LINE = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*\{.*\})?\s*$")
    # An utterance of several lines (a label's lines) goes on, indented,
    # up to the line that ends it.
    FIRST_LINE = re.compile(r"SPEECH OUTPUT: '(.*)$")
    LAST_LINE = re.compile(r"^(.*)'\s*(?:\{.*\}|\[\{.*\}\])?\s*$")
    # A list of utterances said again, one line, left out as before.
    REPEATED = re.compile(r"'\s*\[\{.*\}\]\s*$")

    def __init__(self, log):
        self.log = log
        self.said = []
        self.read_up_to = 0
        self.heard = 0  # what the checks have already matched
        self.lines = None  # the lines so far of an utterance not ended yet

    def poll(self):
        if not self.log.exists():
            return
        with self.log.open("rb") as f:
            f.seek(self.read_up_to)
            chunk = f.read()
        end = chunk.rfind(b"\n")
        if end < 0:
            return
        self.read_up_to += end + 1
        for line in chunk[: end + 1].decode("utf-8", "replace").splitlines():
            if self.lines is not None:
                last = self.LAST_LINE.match(line)
                self.lines.append((last.group(1) if last else line).strip())
                if last:
                    self.said.append(" ".join(self.lines))
                    self.lines = None
                continue
            found = self.LINE.search(line)
            if found:
                self.said.append(found.group(1))
            elif (first := self.FIRST_LINE.search(line)) and not self.REPEATED.search(line):
                self.lines = [first.group(1)]

    def expect(self, pattern, what, timeout=PATIENCE):
        """Waits until Orca says something matching `pattern` after what was heard so far."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while True:
            self.poll()
            for i in range(self.heard, len(self.said)):
                if wanted.search(self.said[i]):
                    self.heard = i + 1
                    print(f"ok   {what}: Orca said {self.said[i]!r}", flush=True)
                    return self.said[i]
            if time.monotonic() > deadline:
                recent = "\n".join(f"     {s!r}" for s in self.said[-15:])
                raise Failure(f"{what}: Orca did not say /{pattern}/; the last it said:\n{recent}")
            time.sleep(0.1)


class Session:
    """The desktop around the program: X server, window manager, buses, screen reader."""

    def __init__(self, root):
        self.root = root
        self.processes = []
        home = root / "home"
        runtime = root / "runtime"
        home.mkdir()
        runtime.mkdir(mode=0o700)
        self.env = {
            "PATH": "/usr/bin:/bin:/usr/sbin:/sbin",
            "HOME": str(home),
            "XDG_RUNTIME_DIR": str(runtime),
            "XDG_CONFIG_HOME": str(home / ".config"),
            "XDG_DATA_HOME": str(home / ".local/share"),
            "XDG_CACHE_HOME": str(home / ".cache"),
            "LANG": "C.UTF-8",
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "0",
        }

    def start(self, command, **kwargs):
        process = subprocess.Popen(command, env=self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def run(self, command, **kwargs):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, **kwargs)

    def wait_until(self, condition, what, timeout=PATIENCE):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise Failure(f"{what} did not happen")
            time.sleep(0.1)

    def start_display(self):
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                   pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number

    def start_buses(self):
        read, write = os.pipe()
        self.start(["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write}"],
                   pass_fds=(write,), stderr=open(self.root / "dbus.err", "w"))
        os.close(write)
        with os.fdopen(read) as addresses:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = addresses.readline().strip()
        self.start([BUS_LAUNCHER, "--launch-immediately"], stderr=open(self.root / "dbus.err", "a"))
        self.wait_until(lambda: self.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                                          "/org/a11y/bus", "org.a11y.Bus.GetAddress"]).returncode == 0,
                        "the accessibility bus")

    def start_window_manager(self):
        self.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=open(self.root / "openbox.err", "w"))
        # The desktops are counted on the root window once openbox manages the screen.
        self.wait_until(lambda: self.run(["xdotool", "get_num_desktops"]).returncode == 0,
                        "openbox managing the screen")

    def start_screen_reader(self):
        prefs = self.root / "orca"
        prefs.mkdir()
        (prefs / "user-settings.conf").write_text(
            '{"general": {"speechServerFactory": "orca_speech_stub", "speechServerInfo": null},'
            ' "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},'
            ' "keybindings": {}}}, "pronunciations": {}, "keybindings": {}}\n')
        log = self.root / "orca-debug.out"
        # The stub is imported from here; no byte code is left in the sources.
        env = dict(self.env, PYTHONPATH=str(HERE), PYTHONDONTWRITEBYTECODE="1")
        process = subprocess.Popen(["/usr/bin/python3", str(HERE / "run_orca.py"), str(prefs), str(log)], env=env,
                                   start_new_session=True, stdout=subprocess.DEVNULL,
                                   stderr=open(self.root / "orca.err", "w"))
        self.processes.append(process)
        return Speech(log)

    def key(self, *keys):
        result = self.run(["xdotool", "key", "--clearmodifiers", "--delay", "60", *keys])
        if result.returncode != 0:
            raise Failure(f"xdotool key {' '.join(keys)}: {result.stderr.strip()}")

    def type(self, text):
        result = self.run(["xdotool", "type", "--clearmodifiers", "--delay", "60", text])
        if result.returncode != 0:
            raise Failure(f"xdotool type {text!r}: {result.stderr.strip()}")

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def drive(session, speech, rixam, work):
    """The blind user's way through the program; each step waits for Orca."""
    expect = speech.expect
    key = session.key

    expect(r"Screen reader on", "Orca starts")
    # An entry taught before, that nothing said here matches: the editor
    # then has a second entry to step to.
    (work / "LEARN.DAT").write_bytes(b"False\r\nZEBRA CROSSING\r\nI SEE STRIPES\r\n")
    env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               ASAN_OPTIONS="detect_leaks=0")
    program = subprocess.Popen([rixam, "--dir", str(work), "--speech", "off"], env=env, start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=open(session.root / "rixam.err", "w"))
    session.processes.append(program)

    # The main menu, then the start window with ENTER.
    expect(r"^START RIX push button", "the main menu's first button")
    key("Return")
    expect(r"^New Male Person push button", "the start window")
    key("Return")
    expect(r"WHAT IS YOUR NAME\?", "ENTER on New Male Person asks the name")
    session.type("anne")
    key("Return")

    # The conversation window: the learning message, then the greeting.
    expect(r"LEARNING AND TEACHING IS NOW ENABLED\.  YOU CAN CLICK TEACH RIX TO TEACH RIX NEW THINGS\.",
           "the learning message box")
    key("Return")
    expect(r"^Your sentence text", "the input box has the focus")
    expect(re.escape("HI!  TYPE TO ME. " + GREETING), "the greeting is said")

    # Two turns; the answers are said while the focus stays in the input box.
    session.type("how are you")
    key("Return")
    expect(FINE, "Rix's answer to HOW ARE YOU")
    session.type("you are stupid")
    key("Return")
    expect(re.escape(RUDE), "Rix's answer to YOU ARE STUPID")

    # Tab through the window, the display read through its text.
    key("Tab")
    expect(r"^Learning Ability check box", "Tab: the learning switch")
    key("Tab")
    expect(r"^HELP push button", "Tab: HELP")
    key("Tab")
    expect(r"^TEACH RIX push button", "Tab: TEACH RIX")
    key("Tab")
    expect(r"^Rix's face push button", "Tab: the face")
    expect(r"Press Space to poke him", "the face says how to poke it")
    key("space")
    expect(r"OUCH!", "a poke from the keyboard")
    key("Return")
    expect(r"^Rix's face push button", "back on the face after the box")
    key("Tab")
    expect(r"^Rix's answers read only text", "Tab: the display, a read-only text")
    expect(re.escape(RUDE), "the display reads the line of its cursor")
    key("Up")
    expect(r"^blank$", "Up: the empty line above")
    key("Down")
    expect(re.escape(RUDE), "Down: the answer again")
    key("Tab")
    expect(r"^Exit push button", "Tab: Exit")
    key("Tab")
    expect(r"^Your sentence text", "Tab: back in the input box")

    # Teach a reply: the dialog by its accelerator, the reply, OK with ENTER.
    key("alt+t")
    expect(r"Teach Rix", "the teach dialog opens")
    expect(r"^Rix types: text", "the reply box has the focus")
    session.type("that is very kind")
    key("Return")
    expect(re.escape(GREETING + " THAT IS VERY KIND"), "back in the conversation: the taught reply is said")

    # The teach dialog again: the browser and the editor over it, and back.
    taught = (work / "LEARN.DAT").read_bytes()
    key("alt+t")
    expect(r"Teach Rix", "the teach dialog opens again")
    expect(r"^Rix types: text", "the reply box has the focus again")
    key("ctrl+f")
    expect(r"RIX'S KNOWLEDGE", "Ctrl+F opens the knowledge browser")
    key("Escape")
    expect(r"^Rix types: text", "Escape: back in the reply box")
    key("shift+Tab")
    expect(r"^User types: text", "Shift+Tab: the sentence box")
    key("shift+Tab")
    expect(r"^EDIT RIX'S KNOWLEDGE FILE push button", "Shift+Tab: the editor's button")
    key("Return")
    # Orca reads a dialog's labels of three words or more as it opens, so
    # not "ENTRY: 1"; the focused trigger box is read with the entry's text.
    expect(r"^EDIT RIX'S KNOWLEDGE FILE dialog", "the editor opens")
    expect(r"^User Types: text", "the editor's trigger box has the focus")
    expect(r"^ZEBRA CROSSIN", "the first entry's trigger")
    for _ in range(3):
        key("shift+Tab")
    expect(r"^Next-> push button", "Shift+Tab: Next->")
    key("Return")
    expect(r"^ENTRY: 2$", "Next->: the entry's number")
    key("Tab")
    expect(r"^Finish push button", "Tab: Finish")
    key("Return")
    # The sentence is back in the input box, selected, before its window is
    # active again: Orca then reads the box's text, or at times the box.
    expect(r"^Your sentence text|^you are stupid$", "Finish closes the editor and the teach dialog")
    key("Tab")
    expect(r"^Learning Ability check box", "Tab: the learning switch")
    key("shift+Tab")
    expect(r"^Your sentence text", "Shift+Tab: the input box")
    if (work / "LEARN.DAT").read_bytes() != taught:
        raise Failure("the editor and the teach dialog taught something")
    print("ok   nothing more was taught", flush=True)

    # Exit without saving: the question box, No by Tab and ENTER, the summary.
    key("alt+x")
    expect(r"Would you like me to save you in my memory\?", "Exit asks whether to save")
    key("Tab")
    expect(r"^No push button", "Tab in the box: No")
    key("Return")
    # The summary's box opens the moment the question's box closes; Orca 43
    # then at times presents only its button (it takes the new box for the
    # window it already knows), so its text is not required here.
    expect(r"^OK push button", "the memory summary's box")
    key("Return")
    expect(r"^START RIX push button", "back in the main menu")

    # The demo: Rix's lines are said as they come, the focus on no input box.
    key("Return")
    expect(r"^New Male Person push button", "the start window again")
    for _ in range(3):
        key("Tab")
    expect(r"^Go in Rix's Mind and read it push button", "Tab: the demo's button")
    key("Return")
    expect(r"You will now enter Rix's thoughts\.", "the demo's introduction")
    key("Return")
    expect(re.escape(GREETING), "the demo opens and greets")
    expect(r"^[A-Z][A-Z0-9 ,.'?!;:-]{3,}$", "a line of the personas' talk is said", timeout=PATIENCE)
    key("alt+x")
    expect(r"^START RIX push button", "Exit ends the demo without a question")

    # The help window from HELP!, a text in its text area, back to the menu.
    key("Tab")
    expect(r"^HELP! push button", "Tab: HELP!")
    key("Return")
    expect(r"^What is Rix\? push button", "the help window opens")
    for _ in range(2):
        key("shift+Tab")
    expect(r"^Help text read only text", "Shift+Tab: the help text")
    for _ in range(4):
        key("Down")
    expect(r"WELCOME TO RIXAM", "the welcome text")
    for _ in range(3):
        key("shift+Tab")
    expect(r"^How do I use Rix\? push button", "Shift+Tab: How do I use Rix?")
    key("Return")
    for _ in range(3):
        key("Tab")
    expect(r"^Help text read only text", "Tab: the help text")
    key("Down")
    expect(r"^\s*How do I use Rix\?$", "the text's first line")
    key("Tab")
    expect(r"^Return to menu push button", "Tab: Return to menu")
    key("Return")
    expect(r"^HELP! push button", "back in the main menu")

    # The about box by its accelerator; ENTER closes it.
    # Alt+A presses the button without moving the focus to it.
    key("alt+a")
    expect(r"^About RIXAM dialog RIXAM III .*Rix is a chat companion", "the about box and its text")
    expect(r"^OK push button", "the about box's button")
    key("Return")
    expect(r"^HELP! push button", "back in the main menu")

    # The menu's exit question, answered Yes with ENTER, ends the program.
    key("alt+x")
    expect(r"leav|stay", "the exit question")
    key("Return")
    session.wait_until(lambda: program.poll() is not None, "the program ending")
    if program.returncode != 0:
        raise Failure(f"the program ended with status {program.returncode}")
    print("ok   the program ended", flush=True)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    rixam = os.path.abspath(sys.argv[1])
    missing = [tool for tool in NEEDED if shutil.which(tool) is None]
    if missing or not os.path.exists(BUS_LAUNCHER):
        sys.exit(f"orca_test: missing {' '.join(missing) or BUS_LAUNCHER}")
    root = Path(tempfile.mkdtemp(prefix="rixam-orca-"))
    session = Session(root)
    failed = None
    try:
        session.start_display()
        session.start_buses()
        session.start_window_manager()
        speech = session.start_screen_reader()
        work = root / "work"
        work.mkdir()
        drive(session, speech, rixam, work)
    except Failure as failure:
        failed = failure
    finally:
        session.stop()
    if failed is not None:
        print(f"FAIL {failed}", flush=True)
        print(f"     (Orca's debug log and the program's errors stay in {root})", flush=True)
        return 1
    shutil.rmtree(root, ignore_errors=True)
    print("ok   all of it", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
