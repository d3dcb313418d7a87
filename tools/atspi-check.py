#!/usr/bin/python3
"""Drive the conversation window through AT-SPI, as a screen reader would.

    tools/atspi-check.py [--home DIR] [--sentence TEXT] PROGRAM [ARGS...]
    tools/atspi-check.py [--home DIR] --walk [RIXAM] [ARGS...]

PROGRAM shows the conversation window with the program's real message boxes
(build/debug/tests/gui/form1_show does). The script starts a virtual X
server, a D-Bus session and the accessibility bus of its own, starts PROGRAM
with Qt's accessibility bridge on, with a runtime directory of its own and
a fresh home (or DIR), and then only uses what AT-SPI offers: it confirms
the learning message, types TEXT into "Your sentence", presses "OK", reads
"Rix's answers", pokes "Rix's face", teaches a reply through "TEACH RIX",
and leaves through "Exit" without saving. Every step is printed; the exit status is 0 when all of them worked.

With --walk it drives the whole program instead (the installed `rixam`
unless another is named): every window from the main menu on, each control
found by its accessible name, the help window's texts and its detailed help
(opened with a stand-in for the desktop's viewer, which records the file it
is given), the about box, the
file dialog of a saved person (cancelled), a new person through the start
window's input box, a turn in the conversation window, a reply taught
through the teach dialog, the knowledge editor showing it, Exit without
saving, and the main menu's exit question.

Needs xvfb-run, dbus-run-session, at-spi2-core and python3-pyatspi.
tools/package-check.sh runs the walk over the installed package.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import own_session

INNER = "RIXAM_ATSPI_INNER"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def outer(argv):
    """Re-run this script in a session of its own: a virtual X server, a
    D-Bus session, a runtime directory and a home (or --home DIR)."""
    home = None
    if argv[:1] == ["--home"] and len(argv) > 1:
        home, argv = argv[1], argv[2:]
    # pyatspi comes with the system's interpreter.
    python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
    return own_session.run([python, os.path.abspath(__file__)] + argv, {INNER: "1"}, home=home, display=True)


def start_accessibility_bus():
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"])
    for _ in range(50):
        probe = subprocess.run(
            ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if probe.returncode == 0:
            return launcher
        time.sleep(0.1)
    sys.exit("atspi-check: the accessibility bus did not start")


class Driver:
    def __init__(self, pyatspi, program_name, viewer_log=None):
        self.pyatspi = pyatspi
        self.program_name = program_name
        self.viewer_log = viewer_log
        self.failures = 0

    def step(self, ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            self.failures += 1
        return ok

    def application(self, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            desktop = self.pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is not None and app.name == self.program_name:
                    return app
            time.sleep(0.2)
        return None

    def windows(self, app):
        return [window for window in app if window is not None]

    def find(self, root, predicate):
        return self.pyatspi.findDescendant(root, predicate, breadth_first=True)

    def pump(self):
        """Delivers the events that arrived, to the listeners."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait_for(self, lookup, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.pump()
            found = lookup()
            if found is not None:
                return found
            time.sleep(0.2)
        return None

    def press(self, accessible):
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for i, name in enumerate(names):
            if name.lower() in ("press", "click"):
                return action.doAction(i)
        raise RuntimeError(f"{accessible.name!r} has no press action, only {names}")

    def text_of(self, accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    def message_box(self, app):
        """The message box that is open: its text and its buttons by name."""
        for window in self.windows(app):
            if window.getRole() not in (self.pyatspi.ROLE_ALERT, self.pyatspi.ROLE_DIALOG):
                continue
            labels = []
            buttons = {}
            self.collect(window, labels, buttons)
            return " ".join(labels), buttons
        return None

    def collect(self, node, labels, buttons):
        for child in node:
            if child is None:
                continue
            role = child.getRole()
            if role == self.pyatspi.ROLE_PUSH_BUTTON:
                buttons[child.name.replace("&", "")] = child
            elif role in (self.pyatspi.ROLE_LABEL, self.pyatspi.ROLE_STATIC) and child.name:
                labels.append(child.name)
            self.collect(child, labels, buttons)

    def answer_box(self, app, expected_start, button):
        box = self.wait_for(lambda: self.message_box(app))
        if not self.step(box is not None, f"a message box opens (expecting {expected_start!r})"):
            return
        text, buttons = box
        self.step(text.startswith(expected_start), f"it says {text!r}")
        if self.step(button in buttons, f"it has a {button!r} button ({sorted(buttons)})"):
            self.press(buttons[button])
            def closed():
                # Gone, or followed by the next box at once, or the program ended.
                try:
                    now = self.message_box(app)
                except Exception:
                    return True
                return None if now and now[0] == text else True

            gone = self.wait_for(closed, timeout=5)
            self.step(gone is not None, "the box closes")

    def run(self, sentence):
        app = self.application()
        if not self.step(app is not None, f"{self.program_name} is on the accessibility bus"):
            return
        self.answer_box(app, "LEARNING AND TEACHING IS NOW ENABLED.", "OK")

        def conversation_window():
            for window in self.windows(app):
                if window.name == "RIXAM III (TYPE TO ME)":
                    return window
            return None

        window = self.wait_for(conversation_window)
        if not self.step(window is not None, "the conversation window is there"):
            return
        named = lambda name: self.find(window, lambda a: a is not None and a.name == name)
        sentence_box = named("Your sentence")
        answer = named("Rix's answers")
        ok_button = named("OK")
        face = named("Rix's face")
        for control, name in ((sentence_box, "Your sentence"), (answer, "Rix's answers"),
                              (ok_button, "OK"), (face, "Rix's face"), (named("Exit"), "Exit")):
            self.step(control is not None, f"found {name!r}")
        if None in (sentence_box, answer, ok_button, face):
            return
        greeting = self.text_of(answer)
        self.step("I AM NOT A COMPUTER." in greeting, f"the answer shows the greeting: {greeting!r}")

        inserted = []

        def on_text_changed(event):
            if event.source is not None and event.source.name == "Rix's answers" and "insert" in event.type:
                inserted.append(event.any_data)

        self.pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")
        sentence_box.queryEditableText().setTextContents(sentence)
        typed = self.wait_for(lambda: self.text_of(sentence_box) == sentence or None, timeout=5)
        self.step(typed is not None, f"typed {sentence!r} into 'Your sentence'")
        self.press(ok_button)
        reply = self.wait_for(
            lambda: (lambda t: t if t and t != greeting else None)(self.text_of(answer)))
        self.step(reply is not None, f"'Rix's answers' reads {reply!r}")
        told = self.wait_for(lambda: inserted or None, timeout=5)
        self.step(told is not None, f"a screen reader is told of the new text: {told!r}")
        self.pyatspi.Registry.deregisterEventListener(on_text_changed, "object:text-changed")

        self.press(face)
        self.answer_box(app, "OUCH!", "OK")

        self.teach(app, window, named, answer)

        self.press(named("Exit"))
        self.answer_box(app, "Would you like me to save you in my memory?", "No")
        self.answer_box(app, "SOB, Since you're erasing my memory", "OK")


    def window_named(self, app, title, timeout=10):
        return self.wait_for(lambda: next((w for w in self.windows(app) if w.name == title), None), timeout)

    def controls(self, window, names):
        """Finds each of `names` in `window`; returns them by name."""
        found = {}
        for name in names:
            control = self.find(window, lambda a, name=name: a is not None and a.name == name)
            self.step(control is not None, f"  {window.name!r} has {name!r}")
            found[name] = control
        return found

    def walk(self, sentence):
        app = self.application()
        if not self.step(app is not None, f"{self.program_name} is on the accessibility bus"):
            return
        menu = self.window_named(app, "RIXAM III (Revised edition)")
        if not self.step(menu is not None, "the main menu is there"):
            return
        buttons = self.controls(menu, ["START RIX", "HELP!", "About RIXAM", "EXIT RIX", "Rix's face",
                                       "Rix's animation", "Revised Edition", "Natural Language"])
        if None in (buttons["START RIX"], buttons["HELP!"], buttons["About RIXAM"], buttons["EXIT RIX"]):
            return

        self.press(buttons["HELP!"])
        help_window = self.window_named(app, "ALL ABOUT RIXAM III")
        if self.step(help_window is not None, "the help window opens"):
            found = self.controls(help_window, ["What is Rix?", "How do I use Rix?", "Features + Support",
                                                "Detailed Help (Readme.wri)", "Return to menu", "Help text"])
            if found["What is Rix?"] is not None and found["Help text"] is not None:
                self.press(found["What is Rix?"])
                shown = self.wait_for(lambda: (lambda t: t if "What is Rix?" in t else None)(
                    self.text_of(found["Help text"])))
                self.step(shown is not None, "the help text tells what Rix is")
            if found["Detailed Help (Readme.wri)"] is not None and self.viewer_log:
                self.press(found["Detailed Help (Readme.wri)"])
                opened = self.wait_for(lambda: (lambda t: t or None)(
                    open(self.viewer_log).read().strip() if os.path.exists(self.viewer_log) else ""))
                document = opened[len("file://"):] if opened and opened.startswith("file://") else opened
                self.step(document is not None and document.endswith("/rixam-help.html")
                          and os.path.isfile(document)
                          and all(heading in open(document, encoding="utf-8").read()
                                  for heading in ("Teaching Rix", "Where the files live", "The console")),
                          f"the detailed help opens in the desktop's viewer: {document}")
            if found["Return to menu"] is not None:
                self.press(found["Return to menu"])
                menu = self.window_named(app, "RIXAM III (Revised edition)")

        self.press(buttons["About RIXAM"])
        about = self.window_named(app, "About RIXAM")
        if self.step(about is not None, "the about box opens"):
            ok = self.controls(about, ["OK"])["OK"]
            if ok is not None:
                self.press(ok)
                self.step(self.wait_for(lambda: None if self.window_named(app, "About RIXAM", 0.2) else True)
                          is not None, "the about box closes")

        self.press(buttons["START RIX"])
        start = self.window_named(app, "Start RIXAM III")
        if not self.step(start is not None, "the start window opens"):
            return
        found = self.controls(start, ["New Male Person", "New Female Person", "Load Saved Person",
                                      "Go in Rix's Mind and read it", "Return to main menu", "Rix's face"])
        if found["New Female Person"] is None:
            return
        if found["Load Saved Person"] is not None:
            self.press(found["Load Saved Person"])
            chooser = self.wait_for(lambda: next((w for w in self.windows(app)
                                                  if w.getRole() in (self.pyatspi.ROLE_DIALOG,
                                                                     self.pyatspi.ROLE_FILE_CHOOSER)), None))
            if self.step(chooser is not None, f"a file dialog opens: {chooser.name if chooser else None!r}"):
                cancel = self.find(chooser, lambda a: a is not None and a.getRole() == self.pyatspi.ROLE_PUSH_BUTTON
                                   and a.name.replace("&", "") == "Cancel")
                if self.step(cancel is not None, "it has Cancel"):
                    self.press(cancel)
                    closed = self.wait_for(lambda: None if any(w.getRole() in (self.pyatspi.ROLE_DIALOG,
                                                                               self.pyatspi.ROLE_FILE_CHOOSER)
                                                               for w in self.windows(app)) else True)
                    self.step(closed is not None, "the file dialog closes")
            start = self.window_named(app, "Start RIXAM III")
            if not self.step(start is not None, "the start window is there again"):
                return
            found = self.controls(start, ["New Female Person"])
            if found["New Female Person"] is None:
                return
        self.press(found["New Female Person"])
        box = self.wait_for(lambda: next((w for w in self.windows(app)
                                          if w.getRole() == self.pyatspi.ROLE_DIALOG), None))
        if not self.step(box is not None, "the name is asked in an input box"):
            return
        field = self.find(box, lambda a: a is not None and a.getRole() == self.pyatspi.ROLE_TEXT)
        ok = self.find(box, lambda a: a is not None and a.getRole() == self.pyatspi.ROLE_PUSH_BUTTON
                       and a.name.replace("&", "") == "OK")
        if not self.step(field is not None and ok is not None, "it has a text field and OK"):
            return
        field.queryEditableText().setTextContents("anne")
        self.wait_for(lambda: self.text_of(field) == "anne" or None, timeout=5)
        self.press(ok)
        gone = self.wait_for(lambda: None if any(w.getRole() == self.pyatspi.ROLE_DIALOG
                                                 and w.name == box.name for w in self.windows(app)) else True)
        self.step(gone is not None, "the input box closes")

        self.answer_box(app, "LEARNING AND TEACHING IS NOW ENABLED.", "OK")
        window = self.window_named(app, "RIXAM III (TYPE TO ME)")
        if not self.step(window is not None, "the conversation window opens"):
            return
        found = self.controls(window, ["Your sentence", "Rix's answers", "OK", "Rix's face", "Learning Ability",
                                       "TEACH RIX", "HELP", "Exit", "RIXAM", "ANNE"])
        if None in (found["Your sentence"], found["Rix's answers"], found["OK"], found["Exit"]):
            return
        found["Your sentence"].queryEditableText().setTextContents(sentence)
        self.wait_for(lambda: self.text_of(found["Your sentence"]) == sentence or None, timeout=5)
        greeting = self.text_of(found["Rix's answers"])
        self.press(found["OK"])
        reply = self.wait_for(lambda: (lambda t: t if t and t != greeting else None)(
            self.text_of(found["Rix's answers"])))
        self.step(reply is not None, f"'Rix's answers' reads {reply!r}")

        named = lambda name: self.find(window, lambda a: a is not None and a.name == name)
        if found["TEACH RIX"] is not None:
            self.teach(app, window, named, found["Rix's answers"], greeting="")
            self.edit_knowledge(app, named)

        self.press(found["Exit"])
        self.answer_box(app, "Would you like me to save you in my memory?", "No")
        self.answer_box(app, "SOB, Since you're erasing my memory", "OK")
        menu = self.window_named(app, "RIXAM III (Revised edition)")
        self.step(menu is not None, "back at the main menu")
        leave = self.find(menu, lambda a: a is not None and a.name == "EXIT RIX") if menu else None
        if leave is not None:
            self.press(leave)
            box = self.wait_for(lambda: self.message_box(app))
            if self.step(box is not None and "Yes" in box[1], "the exit question asks Yes or No"):
                self.press(box[1]["Yes"])

    def teach(self, app, window, named, answer, greeting="I AM NOT A COMPUTER."):
        """TEACH RIX: the teach dialog takes a reply, and the window prints it on return."""
        def teach_dialog():
            for candidate in self.windows(app):
                if candidate.name == "Teach Rix":
                    return candidate
            return None

        self.press(named("TEACH RIX"))
        dialog = self.wait_for(teach_dialog)
        if not self.step(dialog is not None, "the teach dialog opens"):
            return
        in_dialog = lambda name: self.find(dialog, lambda a: a is not None and a.name == name)
        reply_box = in_dialog("Rix types")
        ok = in_dialog("OK")
        if not self.step(reply_box is not None and ok is not None, "it has 'Rix types' and 'OK'"):
            return
        cleared = self.text_of(answer)
        self.step(cleared == "", f"the window cleared its answer meanwhile: {cleared!r}")
        reply_box.queryEditableText().setTextContents("fine, thanks")
        self.wait_for(lambda: self.text_of(reply_box) == "fine, thanks" or None, timeout=5)
        self.press(ok)
        closed = self.wait_for(lambda: None if teach_dialog() else True)
        self.step(closed is not None, "the teach dialog closes")
        shown = self.wait_for(lambda: (lambda t: t if t.endswith("\n\nFINE, THANKS") else None)(self.text_of(answer)))
        self.step(shown is not None and shown.startswith(greeting),
                  f"the window greets again and prints the taught reply: {shown!r}")

    def edit_knowledge(self, app, named):
        """TEACH RIX, then the knowledge editor: it shows the reply taught, and Finish closes both."""
        self.press(named("TEACH RIX"))
        dialog = self.window_named(app, "Teach Rix")
        if not self.step(dialog is not None, "the teach dialog opens again"):
            return
        found = self.controls(dialog, ["Rix types", "OK", "Cancel", "Help", "EDIT RIX'S KNOWLEDGE FILE"])
        if found["EDIT RIX'S KNOWLEDGE FILE"] is None:
            return
        self.press(found["EDIT RIX'S KNOWLEDGE FILE"])
        editor = self.wait_for(lambda: next((w for w in self.windows(app)
                                             if w.name == "EDIT RIX'S KNOWLEDGE FILE"), None))
        if not self.step(editor is not None, "the knowledge editor opens"):
            return
        found = self.controls(editor, ["User Types", "Rix responds", "PHRASE", "SENTENCE", "ENTRY: 1",
                                       "Accept Entry", "Delete Entry", "Delete ALL", "<-Previous", "Next->",
                                       "Finish", "HELP!!!!!"])
        if None not in (found["Rix responds"], found["User Types"], found["Next->"]):
            # The reply taught last is the last entry: Next-> up to it.
            shown = lambda: (self.text_of(found["User Types"]), self.text_of(found["Rix responds"]))
            entry = shown()
            for _ in range(100):
                if entry[1] == "FINE, THANKS":
                    break
                self.press(found["Next->"])
                moved = self.wait_for(lambda: (lambda now: now if now != entry else None)(shown()), timeout=2)
                if moved is None:
                    break
                entry = moved
            reply = entry[1]
            self.step(reply == "FINE, THANKS", f"the last entry replies {reply!r}")
        if found["Finish"] is not None:
            self.press(found["Finish"])
            gone = self.wait_for(lambda: None if any(w.name in ("EDIT RIX'S KNOWLEDGE FILE", "Teach Rix")
                                                     for w in self.windows(app)) else True)
            self.step(gone is not None, "Finish closes the editor and the teach dialog")


def inner(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sentence", default="hello there")
    parser.add_argument("--walk", action="store_true", help="walk every window of the whole program")
    parser.add_argument("program", nargs=argparse.REMAINDER)
    args = parser.parse_args(argv)
    if args.walk and not args.program:
        args.program = ["rixam"]
    if not args.program:
        parser.error("name the program that shows the window")

    bus = start_accessibility_bus()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QT_QPA_PLATFORM="xcb")
    # The desktop's viewer is a stand-in that notes what it was asked to open.
    viewer = tempfile.mkdtemp(prefix="atspi-viewer-")
    viewer_log = os.path.join(viewer, "opened")
    with open(os.path.join(viewer, "xdg-open"), "w") as script:
        script.write('#!/bin/sh\nprintf "%s\\n" "$1" >"$0.tmp" && mv "$0.tmp" "${0%/*}/opened"\n')
    os.chmod(os.path.join(viewer, "xdg-open"), 0o755)
    env["PATH"] = viewer + os.pathsep + env.get("PATH", "/usr/bin:/bin")
    program = subprocess.Popen(args.program, env=env)
    try:
        import pyatspi  # only inside the session: it connects when imported
        driver = Driver(pyatspi, os.path.basename(args.program[0]), viewer_log)
        if args.walk:
            driver.walk(args.sentence)
        else:
            driver.run(args.sentence)
        try:
            program.wait(timeout=10)
            driver.step(program.returncode == 0, "the program ended by itself")
        except subprocess.TimeoutExpired:
            driver.step(False, "the program ended by itself")
        return 1 if driver.failures else 0
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait()
        bus.terminate()
        bus.wait()
        shutil.rmtree(viewer, ignore_errors=True)


if __name__ == "__main__":
    if os.environ.get(INNER):
        sys.exit(inner(sys.argv[1:]))
    sys.exit(outer(sys.argv[1:]))
