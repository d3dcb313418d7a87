#!/usr/bin/python3
"""The web page in a real browser: Debian's chromium, headless, driven by
Selenium through chromium-driver. The page's answers are held against the
console's (`rixam-cli chat --json`) for the same seed and lines.

    tests/web/page_test.py --page build/web/src/web/page --cli build/debug/src/cli/rixam-cli
"""

import argparse
import contextlib
import functools
import http.server
import json
import os
import random
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from js_coverage import JsCoverage

PAGE = None
CLI = None
COVERAGE = None  # what ran of the page's scripts, when asked for
# Set once the tests run in a session of their own.
OWN_SESSION = "RIXAM_PAGE_TEST_SESSION"

# Lines that reach many of the persona's sources: greetings, questions,
# insults and compliments, feelings, gibberish, several sentences in one
# line, a one-letter line and the answers to his questions. None asks for
# the time or the date, which the console's run and the page's could see
# differently.
CONVERSATION = [
    "HELLO RIX",
    "My name is Anne and I like dogs.",
    "WHAT IS YOUR FAVORITE COLOR?",
    "You are stupid",
    "I am sorry. You are really smart.",
    "sdkfjhsdkjfh",
    "yes",
    "no",
    "I feel sad",
    "a",
    "Do you like music?",
    "I love you",
    "Why do you think that?",
    "My mother is a doctor",
    "Tell me about computers",
]

# What the conversation window prints when it becomes active.
WINDOW_GREETING = ["I AM NOT A COMPUTER.  I AM A HUMAN.", "I WILL BE INSULTED IF YOU CALL ME A COMPUTER"]


def person_file(name, sex, insults=0):
    """A person file as the desktop program saves it."""
    counts = [0, insults] + [0] * 8
    lines = ["RIXAM V.3.0 BY THE RIXAM TEAM", "--RIXAM SAVE PERSON FILE", name, sex] + [str(n) for n in counts] + [""]
    return "".join(line + "\r\n" for line in lines).encode()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def serve(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/index.html"
    finally:
        server.shutdown()
        server.server_close()


def start_browser(profile, downloads, size=(1000, 800)):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     f"--user-data-dir={profile}", f"--window-size={size[0]},{size[1]}"):
        options.add_argument(argument)
    # A container's small /dev/shm would crash the page.
    options.add_argument("--disable-dev-shm-usage")
    # The sandbox needs a user namespace, which root is not given.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
    if COVERAGE is not None:
        # A page's coverage goes with it: taken before each new load.
        COVERAGE.start(driver)
        load = driver.get

        def get(url):
            COVERAGE.take(driver)
            load(url)
            COVERAGE.start(driver)
        driver.get = get
    return driver


def console_turns(seed, name, lines, directory):
    """The console's turns for `lines`: one JSON object each."""
    environment = dict(os.environ, XDG_CONFIG_HOME=str(directory / "config"), XDG_DATA_HOME=str(directory))
    run = subprocess.run([CLI, "chat", "--json", "--seed", str(seed), "--name", name, "--sex", "M",
                          "--dir", str(directory)],
                         input="".join(line + "\n" for line in lines), capture_output=True, text=True,
                         env=environment, check=True, timeout=60)
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]


class Page:
    """The page in one browser, with what a person does on it."""

    def __init__(self, driver, address):
        self.driver = driver
        self.address = address
        self.messages = []
        self.prompts = []
        self.prompt_answers = []

    def open(self, query=""):
        self.driver.get(self.address + query)
        self.wait_for(lambda d: d.find_element(By.ID, "new-male").is_displayed(), 30)

    def wait_for(self, condition, seconds=10):
        return WebDriverWait(self.driver, seconds, poll_frequency=0.02).until(condition)

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def open_dialog(self):
        found = self.driver.find_elements(By.CSS_SELECTOR, "dialog[open]")
        return found[-1] if found else None

    def busy(self):
        return self.driver.execute_script("return document.documentElement.dataset.busy === 'true'")

    def message(self, seconds=10):
        """Waits for a message box; answers its title and text."""
        self.wait_for(lambda d: self.element("message-box").get_attribute("open") is not None, seconds)
        return self.element("message-title").text, self.element("message-text").text

    def answer(self, caption="OK"):
        box = self.element("message-box")
        shown = box.get_attribute("data-shown")
        for button in box.find_elements(By.CSS_SELECTOR, "#message-buttons button"):
            if button.text == caption:
                button.click()
                # Closed, or another box came in its place.
                self.wait_for(lambda d: box.get_attribute("open") is None or box.get_attribute("data-shown") != shown)
                return
        raise AssertionError(f"no {caption} button in the message box")

    def settle(self, seconds=20):
        """Waits until the page is idle, pressing OK on every message box on
        the way and keeping its text."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.element("message-box").get_attribute("open") is not None:
                self.messages.append(self.element("message-text").text)
                self.answer("OK")
                continue
            if self.element("input-box").get_attribute("open") is not None:
                answer = self.prompt_answers.pop(0)
                self.prompts.append({"title": self.element("input-title").text,
                                     "prompt": self.element("input-prompt").text, "answer": answer})
                self.element("input-text").send_keys(answer + Keys.ENTER)
                self.wait_for(lambda d: self.element("input-box").get_attribute("open") is None)
                continue
            if not self.busy():
                return
            time.sleep(0.01)
        raise TimeoutException("the page stayed busy")

    def new_person(self, name, button="new-male"):
        self.element(button).click()
        self.wait_for(lambda d: self.element("input-box").get_attribute("open") is not None)
        self.element("input-text").send_keys(name + Keys.ENTER)
        self.settle()
        self.wait_for(lambda d: self.element("text1").is_displayed())
        self.messages.clear()

    def display(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#picture1 .line')].map((line) => line.textContent)")

    def type_line(self, line):
        """Types `line` into the input box in place of what is there."""
        box = self.element("text1")
        box.click()
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(Keys.DELETE)
        box.send_keys(line)
        return box

    def say(self, line):
        box = self.type_line(line)
        self.messages.clear()
        self.prompts.clear()
        turns = self.turns()
        box.send_keys(Keys.ENTER)
        while self.turns() == turns:
            self.settle()
        self.settle()
        return self.display()

    def turns(self):
        return int(self.driver.execute_script("return document.documentElement.dataset.turns || '0'"))


class PageTest(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp(prefix="rixam-web-test-"))
        self.downloads = self.scratch / "downloads"
        self.downloads.mkdir()
        self.server = serve(PAGE)
        address = self.server.__enter__()
        self.driver = start_browser(self.scratch / "profile", self.downloads)
        self.page = Page(self.driver, address)

    def tearDown(self):
        if COVERAGE is not None:
            COVERAGE.take(self.driver)
        self.driver.quit()
        self.stop_server()
        subprocess.run(["rm", "-rf", str(self.scratch)], check=False)

    def test_answers_equal_the_consoles_for_the_same_seed_and_lines(self):
        # The voice is heard by the test: each reply it is given is kept.
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.spoken = [];
            window.SpeechSynthesisUtterance = window.SpeechSynthesisUtterance || class { constructor(t) { this.text = t; } };
            Object.defineProperty(window, 'speechSynthesis',
                                  {value: {cancel() {}, speak(utterance) { window.spoken.push(utterance.text); }}});"""})
        for seed in (1, 4242, 987654321):
            with self.subTest(seed=seed):
                directory = self.scratch / f"console-{seed}"
                directory.mkdir()
                expected = console_turns(seed, "ANNE", CONVERSATION, directory)
                self.page.open(f"?seed={seed}")
                self.page.new_person("ANNE")
                self.page.element("speech").click()
                self.assertEqual(len(expected), len(CONVERSATION))
                for line, turn in zip(CONVERSATION, expected):
                    self.assertEqual(self.page.say(line), turn["display"], line)
                    self.assertEqual(self.page.messages, turn["messages"], line)
                    if turn["ended"]:
                        break
                # Spoken in small letters, as the desktop program's voice speaks them.
                self.assertEqual(self.driver.execute_script("return window.spoken"),
                                 [turn["spoken"].lower() for turn in expected if turn["spoken"]])
                # The page keeps what it stored between seeds: start afresh.
                self.driver.execute_script("indexedDB.deleteDatabase('/rixam')")

    def test_a_turns_input_box_messages_and_the_persona_ending_the_program_equal_the_consoles(self):
        lines = ["I'm not Anne", "ZOE"] + ["shit"] * 17
        directory = self.scratch / "console"
        directory.mkdir()
        expected = console_turns(11, "ANNE", lines, directory)
        self.assertTrue(expected[-1]["ended"])
        self.page.open("?seed=11")
        self.page.new_person("ANNE")
        self.page.prompt_answers = ["ZOE"]
        self.assertEqual(self.page.say(lines[0]), expected[0]["display"])
        self.assertEqual(self.page.prompts, expected[0]["prompts"])
        self.assertEqual(self.page.element("user-name").text, "ZOE")
        for turn in expected[1:]:
            self.assertEqual(self.page.say("shit"), turn["display"])
            self.assertEqual(self.page.messages, turn["messages"])
        # The persona has closed the program: the page offers to start again.
        self.assertTrue(self.page.element("ended").is_displayed())
        self.assertFalse(self.page.element("conversation").is_displayed())

    def test_the_demo_talks_as_the_consoles_demo_and_exit_ends_it_without_a_question(self):
        environment = dict(os.environ, XDG_CONFIG_HOME=str(self.scratch / "config"))
        run = subprocess.run([CLI, "demo", "--json", "--seed", "15", "--turns", "1", "--dir", str(self.scratch)],
                             capture_output=True, text=True, env=environment, check=True, timeout=30)
        opening, exchange = [json.loads(line) for line in run.stdout.splitlines()]
        self.page.open("?seed=15")
        self.page.element("demo").click()
        self.assertTrue(self.page.message()[1].startswith("You will now enter Rix's thoughts."))
        self.page.answer("OK")
        self.page.settle()
        # No other box; the persona opens before the window greets.
        self.assertFalse(self.page.messages)
        self.assertEqual(self.page.display(), opening["display"] + WINDOW_GREETING)
        self.assertEqual(self.driver.execute_script("return document.getElementById('check1').indeterminate"), True)
        self.assertFalse(self.page.element("text1").is_displayed())
        self.assertTrue(self.page.element("teach-button").get_property("disabled"))
        turns = self.page.turns()
        self.page.wait_for(lambda d: self.page.turns() != turns, 10)
        self.page.settle()
        self.assertEqual(self.page.display()[-len(exchange["display"]):], exchange["display"])
        self.page.messages.clear()
        self.page.element("exit-button").click()
        self.page.settle()
        self.assertFalse(self.page.messages)
        self.assertTrue(self.page.element("start").is_displayed())

    def test_a_poke_and_the_boxes_of_the_window(self):
        self.page.open("?seed=3")
        self.page.new_person("BOB")
        face = self.page.element("face")
        face.click()
        self.assertEqual(self.page.message(), ("RIXAM III", "OUCH!"))
        self.page.answer("OK")
        # The keyboard pokes too.
        face.send_keys(Keys.SPACE)
        self.assertEqual(self.page.message(), ("RIXAM III", "THAT HURTS!"))
        self.page.answer("OK")
        # ENTER on the face sends the typed line, as the window's default button does.
        turns = self.page.turns()
        face.send_keys(Keys.ENTER)
        self.page.wait_for(lambda d: self.page.turns() != turns)
        self.page.settle()
        self.assertFalse(self.page.messages)

        # The strips at the left edges answer a double click.
        ActionChains(self.driver).double_click(self.page.element("text2-0")).perform()
        self.assertEqual(self.page.message()[1], "Why are you double clicking on this text box?")
        self.page.answer("OK")

        # A press on the display's scrollbar is no click on the display; one inside is.
        display = self.page.element("picture1")
        scrollbar = self.driver.execute_script("""
            const display = arguments[0];
            for (let i = 0; i < 40; i++) {
                const row = document.createElement('div');
                row.className = 'line';
                row.textContent = 'line ' + i;
                display.append(row);
            }
            return display.offsetWidth - display.clientWidth - 2 * display.clientLeft;""", display)
        self.assertGreater(scrollbar, 0)
        ActionChains(self.driver).move_to_element_with_offset(
            display, display.rect["width"] // 2 - display.get_property("clientLeft") - scrollbar // 2, 0
        ).click().perform()
        self.page.settle()
        self.assertFalse(self.page.messages)
        ActionChains(self.driver).move_to_element_with_offset(display, 0, 0).click().perform()
        self.assertEqual(self.page.message()[1], "Why did you just click on my Window?")
        self.page.answer("OK")

        self.page.element("help-button").click()
        title, text = self.page.message()
        self.assertEqual(title, "Help for RIXAM (That's me!)")
        self.assertTrue(text.startswith("Type in a sentence to me in the blue box under your name."))
        self.page.answer("OK")

        # Alt with the letter works wherever the focus is; a quick second click on TEACH opens no second flow.
        self.driver.execute_script("document.activeElement.blur()")
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("h").key_up(Keys.ALT).perform()
        self.assertEqual(self.page.message()[0], "Help for RIXAM (That's me!)")
        self.page.answer("OK")
        self.driver.execute_script("const teach = document.getElementById('teach-button'); teach.click(); teach.click();")
        teach_box = self.page.element("teach-box")
        self.page.wait_for(lambda d: teach_box.get_attribute("open") is not None)
        self.page.element("teach-cancel").click()
        self.page.settle()
        self.assertIsNone(teach_box.get_attribute("open"))
        self.assertEqual(self.page.display(), WINDOW_GREETING + ["", ""])

        # Exit asks; Cancel stays in the conversation. While the question
        # waits inside the session, the face goes on blinking.
        self.page.element("exit-button").click()
        self.assertEqual(self.page.message(),
                         ("YOU CLICKED EXIT", "Would you like me to save you in my memory?"))
        ticks = face.get_attribute("data-ticks")
        self.page.wait_for(lambda d: face.get_attribute("data-ticks") != ticks, 5)
        self.page.answer("Cancel")
        self.assertEqual(self.page.message(), ("RIXAM III", "I'm so glad you aren't leaving yet!"))
        self.page.answer("OK")
        self.page.settle()
        self.assertTrue(self.page.element("conversation").is_displayed())

    def test_screen_readers_hear_every_reply_from_the_live_region_and_see_where_the_focus_is(self):
        self.page.open("?seed=5")
        self.page.new_person("ANNE")

        def live_region():
            """The display in chromium's accessibility tree: its properties and the texts it holds."""
            nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
            by_id = {node["nodeId"]: node for node in nodes}
            value = lambda node, key: node.get(key, {}).get("value")
            region = next(node for node in nodes
                          if value(node, "role") == "log" and value(node, "name") == "Rix's answers")
            texts = []

            def walk(node):
                for child in filter(None, map(by_id.get, node.get("childIds", []))):
                    if value(child, "role") == "StaticText":
                        texts.append(value(child, "name"))
                    else:
                        walk(child)
            walk(region)
            return {p["name"]: p["value"].get("value") for p in region.get("properties", [])}, texts

        properties, texts = live_region()
        self.assertEqual(properties.get("live"), "polite")
        self.assertEqual(texts, [line for line in self.page.display() if line])
        # What the live region receives, as the reader takes it: the rows added to it.
        self.driver.execute_script("""
            window.received = [];
            new MutationObserver((changes) => {
                for (const change of changes) {
                    for (const row of change.addedNodes) window.received.push(row.textContent);
                }
            }).observe(document.getElementById('picture1'), {childList: true});""")
        # The same line twice gets the same reply twice: it is received twice.
        for line in ("HELLO RIX", "x", "x", "You are stupid"):
            self.driver.execute_script("window.received = []")
            shown = [row for row in self.page.say(line) if row]
            self.assertTrue(shown, line)
            received = [row for row in self.driver.execute_script("return window.received") if row]
            self.assertEqual(received, shown, line)
            self.assertEqual(live_region()[1], shown, line)

        # The Tab key walks the window's controls in the desktop program's
        # order, and every stop shows that it has the focus.
        self.page.element("text1").click()
        stops = []
        for _ in range(9):
            active = self.driver.switch_to.active_element
            stops.append(active.get_attribute("id"))
            self.assertNotEqual(active.value_of_css_property("outline-style"), "none", stops[-1])
            self.assertNotEqual(active.value_of_css_property("outline-width"), "0px", stops[-1])
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(stops[:7], ["text1", "check1", "help-button", "teach-button", "face", "picture1",
                                     "exit-button"])
        self.assertIn("speech", stops)
        # ENTER presses the focused button; ESCAPE closes the box it opened.
        help_button = self.page.element("help-button")
        self.driver.execute_script("arguments[0].focus()", help_button)
        help_button.send_keys(Keys.ENTER)
        self.assertEqual(self.page.message()[0], "Help for RIXAM (That's me!)")
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.page.wait_for(lambda d: self.page.element("message-box").get_attribute("open") is None)

    def test_the_history_panel_holds_the_conversation_finds_and_downloads_it(self):
        lines = ["HELLO RIX", "<b>fish & chips</b>", "I like dogs"]
        directory = self.scratch / "console"
        directory.mkdir()
        expected = console_turns(5, "ANNE", lines, directory)
        self.page.open("?seed=5")
        self.page.new_person("ANNE")
        for line in lines:
            self.page.say(line)
        window = self.driver.execute_script("return document.querySelector('.form1').getBoundingClientRect().toJSON()")

        # Ctrl+H from the input box opens the panel beside the window, which stays as it was.
        self.page.element("text1").send_keys(Keys.CONTROL, "h")
        self.page.wait_for(lambda d: self.page.element("history").is_displayed())
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('.form1').getBoundingClientRect().toJSON()"), window)
        text = self.page.element("history-text")
        self.assertEqual(text.get_attribute("role"), "textbox")
        self.assertEqual(text.get_attribute("aria-multiline"), "true")
        self.assertEqual(text.get_attribute("aria-label"), "Conversation history")
        self.assertEqual(text.get_attribute("aria-readonly"), "true")

        def shown():
            return self.driver.execute_script(
                "return [...document.querySelectorAll('#history-text .history-line')].map((l) => l.textContent)")

        # The turns as the console's objects carry them: the line, the boxes, the lines shown.
        said = []
        for line, turn in zip(lines, expected):
            said.append("ANNE: " + line)
            said += ["[RIXAM III] " + message for message in turn["messages"]]
            said += ["RIXAM: " + shown_line for shown_line in turn["display"] if shown_line]
        history = shown()
        self.assertTrue(history[0].startswith("Conversation with RIXAM of "))
        without_times = [line[10:] for line in history[1:]]
        self.assertEqual(without_times[:3], ["RIXAM: HI!  TYPE TO ME.",
                                             "[RIXAM III] LEARNING AND TEACHING IS NOW ENABLED.  YOU CAN CLICK "
                                             "TEACH RIX TO TEACH RIX NEW THINGS.", "RIXAM: " + WINDOW_GREETING[0]])
        self.assertEqual(without_times[4:], said)

        # It follows the conversation while it is open: a poke's box comes in.
        self.page.element("face").click()
        self.page.message()
        self.page.answer("OK")
        self.page.settle()
        self.page.wait_for(lambda d: shown()[-1].endswith("[RIXAM III] OUCH!"))

        # Find: the next and the previous match, marked.
        find = self.page.element("history-find")
        find.send_keys("anne: ", Keys.ENTER)

        def marked():
            return self.driver.execute_script("""
                const mark = document.querySelector('#history-text mark');
                return mark ? [mark.textContent, mark.parentElement.textContent] : null;""")
        self.page.wait_for(lambda d: marked() is not None)
        self.assertEqual(marked()[0], "ANNE: ")
        self.assertTrue(marked()[1].endswith("ANNE: HELLO RIX"))
        self.page.element("history-next").click()
        self.page.wait_for(lambda d: marked()[1].endswith("ANNE: <b>fish & chips</b>"))
        find.send_keys(Keys.SHIFT, Keys.ENTER)
        self.page.wait_for(lambda d: marked()[1].endswith("ANNE: HELLO RIX"))
        find.clear()
        find.send_keys("zebra", Keys.ENTER)
        self.page.wait_for(lambda d: self.page.element("history-status").text == "Not found")

        # The downloads are the session's texts: plain UTF-8 text and escaped HTML.
        self.page.element("history-save-text").click()
        self.page.element("history-save-html").click()
        saved_text = self.downloads / "conversation.txt"
        saved_html = self.downloads / "conversation.html"
        self.page.wait_for(lambda d: saved_text.exists() and saved_html.exists())
        self.page.wait_for(lambda d: saved_text.read_text(encoding="utf-8") == "\n".join(shown()) + "\n")
        html = saved_html.read_text(encoding="utf-8")
        self.assertIn("&lt;b&gt;fish &amp; chips&lt;/b&gt;", html)
        self.assertNotIn("<b>fish", html)

        self.page.element("history-close").click()
        self.assertFalse(self.page.element("history").is_displayed())

    def test_every_control_is_there_and_readable_on_a_phone_upright_and_on_its_side(self):
        self.page.open("?seed=17")
        self.page.new_person("HAL")
        controls = ["text1", "check1", "help-button", "teach-button", "face", "picture1", "exit-button", "speech",
                    "user-name", "persona-name", "quick-help"]
        for width, height in ((390, 844), (844, 390)):
            with self.subTest(size=(width, height)):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                            {"width": width, "height": height, "deviceScaleFactor": 1,
                                             "mobile": True})
                self.page.wait_for(lambda d: d.execute_script("return innerWidth") == width)
                for control in controls:
                    element = self.page.element(control)
                    box = element.rect
                    self.assertTrue(element.is_displayed(), control)
                    self.assertTrue(box["width"] > 0 and box["height"] > 0, control)
                    self.assertTrue(box["x"] >= 0 and box["x"] + box["width"] <= width, control)
                    size = float(element.value_of_css_property("font-size").removesuffix("px"))
                    self.assertGreaterEqual(size, 12, control)
                self.assertGreaterEqual(self.page.element("exit-button").rect["height"], 40)

    def test_a_taught_reply_is_there_after_a_reload_in_the_desktop_programs_format(self):
        self.page.open("?seed=5")
        self.page.new_person("CAROL")
        self.page.say("Who is Floob?")
        self.page.element("teach-button").click()
        self.page.wait_for(lambda d: self.page.element("teach-box").get_attribute("open") is not None)
        self.assertEqual(self.page.element("teach-trigger").get_attribute("value"), "Who is Floob?")
        self.page.element("teach-reply").send_keys("Floob is my hamster!")
        self.page.driver.find_element(By.CSS_SELECTOR, "input[name='teach-kind'][value='sentence']").click()
        self.page.element("teach-ok").click()
        self.page.settle()
        self.assertEqual(self.page.display()[-2:], ["", "FLOOB IS MY HAMSTER"])
        self.assertEqual(self.page.element("text1").get_attribute("value"), "Who is Floob?")

        self.page.open("?seed=6")
        self.page.new_person("CAROL")
        self.assertEqual(self.page.say("WHO IS FLOOB"), ["", "FLOOB IS MY HAMSTER"])

        # The stored file holds the very bytes the console writes.
        self.assertEqual(self.leave_and_download_learn_file(),
                         self.console_knowledge(["teach", "Who is Floob?", "Floob is my hamster!"]))

    def test_the_knowledge_editor_changes_the_file_as_the_console_does(self):
        self.page.open("?seed=12")
        self.page.new_person("EVE")
        for trigger, reply in (("AA", "X"), ("BB", "Y")):
            self.page.type_line(trigger)
            self.teach(reply)
        self.page.element("teach-button").click()
        self.page.wait_for(lambda d: self.page.element("teach-box").get_attribute("open") is not None)
        self.page.element("teach-edit").click()
        editor = self.page.element("editor-box")
        self.page.wait_for(lambda d: editor.get_attribute("open") is not None)
        self.page.settle()
        self.assertEqual(self.page.element("editor-number").get_attribute("value"), "1")
        # A screen reader gets the number with its caption.
        self.assertEqual(self.page.element("editor-number").accessible_name, "ENTRY: 1")
        self.page.element("editor-next").click()
        self.page.settle()
        self.assertEqual(self.page.element("editor-trigger").get_attribute("value"), "BB")
        reply = self.page.element("editor-reply")
        reply.clear()
        reply.send_keys("Z z")
        self.page.element("editor-accept").click()
        self.page.settle()
        # Accepting shows entry 1 again; delete it.
        self.assertEqual(self.page.element("editor-trigger").get_attribute("value"), "AA")
        self.page.element("editor-delete").click()
        self.page.settle()
        self.page.element("editor-finish").click()
        self.page.settle()
        self.assertIsNone(editor.get_attribute("open"))
        self.assertIsNone(self.page.element("teach-box").get_attribute("open"))
        self.assertEqual(self.page.say("bb"), ["", "Z z"])

        self.assertEqual(self.leave_and_download_learn_file(),
                         self.console_knowledge(["teach", "AA", "X"], ["teach", "BB", "Y"],
                                                ["knowledge", "replace", "2", "--sentence", "BB", "Z z"],
                                                ["knowledge", "delete", "1"]))

    def test_the_knowledge_browser_searches_opens_the_editor_and_moves_packs(self):
        self.page.open("?seed=5")
        self.page.new_person("EVE")
        for trigger, reply in (("AA", "X"), ("BB", "Y"), ("AB", "Z")):
            self.page.type_line(trigger)
            self.teach(reply)
        self.page.element("teach-button").click()
        self.page.wait_for(lambda d: self.page.element("teach-box").get_attribute("open") is not None)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("f").key_up(Keys.CONTROL).perform()
        box = self.page.element("browser-box")
        self.page.wait_for(lambda d: box.get_attribute("open") is not None)
        self.page.settle()
        status = self.page.element("browser-status")
        self.page.wait_for(lambda d: status.text == "3 entries")
        self.assertEqual(self.driver.switch_to.active_element, self.page.element("browser-search"))
        grid = self.page.element("browser-grid")
        self.assertEqual(grid.get_attribute("aria-rowcount"), "4")

        def rows():
            return self.driver.execute_script(
                "return [...document.querySelectorAll('#browser-scroller [role=row]')]"
                ".map((row) => [...row.children].map((cell) => cell.textContent))")

        self.page.element("browser-search").send_keys("b")
        self.page.wait_for(lambda d: status.text == "2 of 3 entries")
        self.page.settle()
        self.assertEqual(rows(), [["2", "SENTENCE", "BB", "Y"], ["3", "SENTENCE", "AB", "Z"]])
        # Down to the table, one row on, and ENTER opens the editor on that entry.
        self.page.element("browser-search").send_keys(Keys.ARROW_DOWN)
        self.assertEqual(self.driver.switch_to.active_element, grid)
        grid.send_keys(Keys.ARROW_DOWN)
        self.page.wait_for(lambda d: grid.get_attribute("aria-activedescendant") == "browser-row-1")
        grid.send_keys(Keys.ENTER)
        editor = self.page.element("editor-box")
        self.page.wait_for(lambda d: editor.get_attribute("open") is not None)
        self.page.settle()
        self.assertEqual(self.page.element("editor-number").get_attribute("value"), "3")
        self.assertEqual(self.page.element("editor-trigger").get_attribute("value"), "AB")
        self.page.element("editor-delete").click()
        self.page.settle()
        self.page.element("editor-finish").click()
        self.page.settle()
        self.page.wait_for(lambda d: status.text == "1 of 2 entries")

        # The rows shown download as a pack, in the console's format.
        self.page.element("browser-export").click()
        self.page.settle()
        pack = self.wait_for_download("KNOWLEDGE.RIX").read_bytes()
        self.assertEqual(pack, b"False\r\nBB\r\nY\r\n")

        # A pack from the computer, its duplicate replacing the taught entry.
        upload = self.scratch / "upload.rix"
        upload.write_bytes(b"False\r\nBB\r\nNEW\r\nTrue\r\nCC\r\nW\r\n")
        choices = self.page.element("browser-duplicates")
        choices.send_keys("Replace it")
        self.page.element("browser-file").send_keys(str(upload))
        self.page.settle()
        self.assertIn("Added 1, replaced 1, skipped 0.", self.page.messages)
        self.page.wait_for(lambda d: status.text == "1 of 3 entries")
        # A file that is not a pack changes nothing.
        upload.write_bytes(b"\x00\x01binary")
        self.page.messages.clear()
        self.page.element("browser-file").send_keys(str(upload))
        self.page.settle()
        self.assertTrue(any("not a text file" in message for message in self.page.messages), self.page.messages)

        self.page.element("browser-close").click()
        self.page.wait_for(lambda d: box.get_attribute("open") is None)
        self.assertIsNotNone(self.page.element("teach-box").get_attribute("open"))
        self.page.element("teach-cancel").click()
        self.page.settle()
        self.assertEqual(self.leave_and_download_learn_file(),
                         self.console_knowledge(["teach", "AA", "X"], ["teach", "BB", "NEW"], ["teach", "--phrase", "CC", "W"]))

    def test_the_teach_dialog_shows_its_sentence_again_after_the_browser_and_the_editor(self):
        self.page.open("?seed=5")
        self.page.new_person("EVE")
        self.page.type_line("AA")
        self.teach("X")
        self.page.type_line("How are you?")
        self.page.element("teach-button").click()
        teach_box = self.page.element("teach-box")
        self.page.wait_for(lambda d: teach_box.get_attribute("open") is not None)
        trigger = self.page.element("teach-trigger")
        reply = self.page.element("teach-reply")

        # The help box over the dialog, which stays.
        self.page.element("teach-help").click()
        title, text = self.page.message()
        self.assertEqual(title, "Help for Rix's learning Routine")
        self.assertTrue(text.startswith("Rix didn't understand what you said at all."), text)
        self.page.answer()
        self.assertIsNotNone(teach_box.get_attribute("open"))

        def selection(box):
            return self.driver.execute_script(
                "const box = arguments[0]; return [box.selectionStart, box.selectionEnd, box.selectionDirection];", box)

        # The browser over the dialog, opened from the reply box: its text is
        # selected meanwhile; back, the sentence is shown again.
        trigger.send_keys(" changed")
        reply.click()
        reply.send_keys("Fine")
        self.page.settle()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("f").key_up(Keys.CONTROL).perform()
        browser = self.page.element("browser-box")
        self.page.wait_for(lambda d: browser.get_attribute("open") is not None)
        self.page.settle()
        self.assertEqual(selection(reply), [0, 4, "backward"])
        self.page.element("browser-close").click()
        self.page.wait_for(lambda d: browser.get_attribute("open") is None)
        self.page.settle()
        self.assertEqual(trigger.get_attribute("value"), "How are you?")
        self.assertEqual(reply.get_attribute("value"), "Fine")
        self.assertEqual(self.driver.switch_to.active_element, reply)

        # The editor, opened with the sentence box focused: its text selected
        # meanwhile; then the dialog shows the sentence again and closes with
        # nothing taught.
        trigger.click()
        trigger.send_keys(" again")
        self.page.settle()
        # A click that leaves the focus in the box.
        self.driver.execute_script("arguments[0].click()", self.page.element("teach-edit"))
        editor = self.page.element("editor-box")
        self.page.wait_for(lambda d: editor.get_attribute("open") is not None)
        self.page.settle()
        self.assertEqual(selection(trigger), [0, len("How are you? again"), "backward"])
        self.page.element("editor-finish").click()
        self.page.wait_for(lambda d: teach_box.get_attribute("open") is None)
        self.page.settle()
        self.assertEqual(trigger.get_attribute("value"), "How are you?")
        self.assertEqual(self.page.display()[-1:], [""])
        self.assertEqual(self.leave_and_download_learn_file(), self.console_knowledge(["teach", "AA", "X"]))

    def leave_and_download_learn_file(self):
        """Leaves the conversation without saving and downloads LEARN.DAT; answers its bytes."""
        self.page.element("exit-button").click()
        self.page.message()
        self.page.answer("No")
        self.page.settle()
        self.page.driver.find_element(By.CSS_SELECTOR, "button[aria-label='Download LEARN.DAT']").click()
        return self.wait_for_download("LEARN.DAT").read_bytes()

    def console_knowledge(self, *commands):
        """Runs the console's `commands` over a directory of their own; answers its LEARN.DAT."""
        console = self.scratch / "console"
        environment = dict(os.environ, XDG_CONFIG_HOME=str(self.scratch / "config"))
        for command, *arguments in commands:
            subprocess.run([CLI, command, "--dir", str(console)] + arguments, check=True, capture_output=True,
                           timeout=30, env=environment)
        return (console / "LEARN.DAT").read_bytes()

    def teach(self, reply):
        self.page.element("teach-button").click()
        self.page.wait_for(lambda d: self.page.element("teach-box").get_attribute("open") is not None)
        self.page.element("teach-reply").send_keys(reply + Keys.ENTER)
        self.page.settle()
        self.page.wait_for(lambda d: self.page.element("teach-box").get_attribute("open") is None)

    def test_a_saved_person_downloads_loads_in_the_console_and_uploads_again(self):
        self.page.open("?seed=8")
        self.page.new_person("DORA", button="new-female")
        self.page.say("You are stupid")
        self.page.element("exit-button").click()
        self.page.message()
        self.page.answer("Yes")
        self.assertEqual(self.page.message(), ("RIXAM III", "Thank you for saying yes.  Your file was saved as DORA.PSN"))
        self.page.answer("OK")
        self.page.settle()
        self.page.driver.find_element(By.CSS_SELECTOR, "button[aria-label='Download DORA.PSN']").click()
        person = self.wait_for_download("DORA.PSN")

        # The console takes the file the browser gave.
        directory = self.scratch / "console"
        directory.mkdir()
        run = subprocess.run([CLI, "chat", "--json", "--seed", "1", "--load", str(person), "--dir", str(directory)],
                             input="HELLO\n", capture_output=True, text=True, timeout=30, check=True,
                             env=dict(os.environ, XDG_CONFIG_HOME=str(self.scratch / "config")))
        turn = json.loads(run.stdout.splitlines()[0])
        self.assertEqual((turn["state"]["name"], turn["state"]["sex"]), ("DORA", "F"))
        self.assertEqual(turn["state"]["insultCount"], 1)

        # A fresh browser takes it back from the computer.
        self.page.driver.execute_script("indexedDB.deleteDatabase('/rixam')")
        self.page.open("?seed=9")
        self.page.element("load-person").click()
        self.page.wait_for(lambda d: self.page.element("file-box").get_attribute("open") is not None)
        self.assertEqual(self.page.element("file-title").text, "Load Rixam saved person")
        self.assertEqual(self.page.element("file-from-computer").get_attribute("accept"), ".PSN,.psn")
        # A file of another kind is refused, and not stored; the dialog asks again.
        other = self.scratch / "notes.txt"
        other.write_text("not a person\n")
        self.page.element("file-from-computer").send_keys(str(other))
        self.page.element("file-ok").click()
        self.assertEqual(self.page.message()[1], "This is not a Rixam file!")
        self.page.answer("OK")
        self.page.wait_for(lambda d: self.page.element("file-box").get_attribute("open") is not None)
        self.page.element("file-from-computer").send_keys(str(person))
        self.page.element("file-ok").click()
        self.page.settle()
        self.assertTrue(self.page.element("conversation").is_displayed())
        self.assertEqual(self.page.element("user-name").text, "DORA")
        stored = self.stored_files()
        self.assertIn("/rixam/DORA.PSN", stored)
        self.assertNotIn("/rixam/notes.txt", stored)

    def stored_files(self):
        """The files the page keeps in IndexedDB: their bytes by path."""
        stored = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const opening = indexedDB.open('/rixam');
            opening.onsuccess = () => {
                const db = opening.result;
                if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); done({}); return; }
                const files = {};
                const walk = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
                walk.onsuccess = () => {
                    const cursor = walk.result;
                    if (!cursor) { db.close(); done(files); return; }
                    if (cursor.value.contents) { files[cursor.key] = Array.from(cursor.value.contents); }
                    cursor.continue();
                };
            };
            opening.onerror = () => done(null);""")
        return {path: bytes(content) for path, content in stored.items()}

    def upload(self, name, content):
        """Brings the file `name` holding `content` from the computer through "Your files"."""
        folder = Path(tempfile.mkdtemp(dir=self.scratch))
        (folder / name).write_bytes(content)
        self.page.element("upload").send_keys(str(folder / name))

    def refusal(self):
        """The message box the page shows, answered; answers its text."""
        text = self.page.message()[1]
        self.page.answer("OK")
        self.page.settle()
        return text

    def test_your_files_take_in_only_files_rix_can_use_and_keep_the_stored_ones(self):
        self.page.open("?seed=18")
        taught = b"False\r\nWHO IS FLOOB\r\nMY HAMSTER\r\n"
        self.upload("LEARN.DAT", taught)
        self.page.settle()
        self.upload("DORA.PSN", person_file("DORA", "F"))
        self.page.settle()
        kept = self.stored_files()
        self.assertEqual(kept["/rixam/LEARN.DAT"], taught)
        self.assertEqual(set(kept), {"/rixam/LEARN.DAT", "/rixam/DORA.PSN"})
        # What each kind of file must be is the core's to check; the page
        # brings the bytes in: any bytes, none, and too many to take in.
        noise = random.Random(18).randbytes(4096)
        cases = [
            ("LEARN.DAT", noise, '"LEARN.DAT" is not kept: it is not text.'),
            ("LEARN.DAT", b"", '"LEARN.DAT" is not kept: it is empty.'),
            ("LEARN.DAT", taught * (8 * 1024 * 1024 // len(taught) + 1),
             '"LEARN.DAT" is not kept: it is 9 MiB, more than the 8 MiB Rix can answer from quickly.'),
        ]
        for name, content, message in cases:
            with self.subTest(name=name, message=message):
                self.upload(name, content)
                self.assertEqual(self.refusal(), message)
        self.assertEqual(self.stored_files(), kept)
        # What was taught still answers.
        self.page.new_person("EVE", button="new-female")
        self.assertEqual(self.page.say("Who is Floob?"), ["", "MY HAMSTER"])

    def test_replacing_or_removing_a_stored_file_asks_first(self):
        self.page.open("?seed=19")
        first, second = b"True\r\nFLOOB\r\nA HAMSTER\r\n", b"True\r\nFLOOB\r\nA GERBIL\r\n"
        self.upload("LEARN.DAT", first)
        self.page.settle()
        question = ("Replace a file",
                    '"LEARN.DAT" is kept here already. Replace it with the one from your computer?')
        for answer, stored in (("No", first), ("Yes", second)):
            self.upload("LEARN.DAT", second)
            self.assertEqual(self.page.message(), question)
            self.page.answer(answer)
            self.page.settle()
            self.assertEqual(self.stored_files()["/rixam/LEARN.DAT"], stored)
        # The same file again changes nothing and asks nothing.
        self.upload("LEARN.DAT", second)
        self.page.settle()
        self.assertFalse(self.page.messages)

        # A file an older page kept without a word shows, and goes, like any other.
        self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const opening = indexedDB.open('/rixam');
            opening.onsuccess = () => {
                const db = opening.result;
                const store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
                store.get('/rixam/LEARN.DAT').onsuccess = (event) => {
                    const entry = event.target.result;
                    store.put({...entry, contents: new TextEncoder().encode('a note')}, '/rixam/notes.txt');
                    store.transaction.oncomplete = () => { db.close(); done(); };
                };
            };""")
        self.page.open("?seed=19")
        for name in ("notes.txt", "LEARN.DAT"):
            for answer in ("No", "Yes"):
                self.driver.find_element(By.CSS_SELECTOR, f"button[aria-label='Remove {name}']").click()
                self.assertEqual(self.page.message()[1],
                                 f'Remove "{name}" from Rix\'s memory? Download it first to keep a copy.')
                self.page.answer(answer)
                self.page.settle()
                self.assertEqual(f"/rixam/{name}" in self.stored_files(), answer == "No")
        self.assertEqual(self.page.element("file-list").text, "Nothing yet.")

    def test_a_person_from_the_computer_is_stored_only_once_it_loaded(self):
        self.page.open("?seed=20")
        self.upload("DORA.PSN", person_file("DORA", "F"))
        self.page.settle()

        def load_from_computer(content):
            self.page.element("load-person").click()
            self.page.wait_for(lambda d: self.page.element("file-box").get_attribute("open") is not None)
            folder = Path(tempfile.mkdtemp(dir=self.scratch))
            (folder / "DORA.PSN").write_bytes(content)
            self.page.element("file-from-computer").send_keys(str(folder / "DORA.PSN"))
            self.page.element("file-ok").click()

        # One that is not Rix's keeps the start window, and is not stored.
        load_from_computer(person_file("DORA", "F", insults=5).replace(b"RIXAM V.3.0", b"OTHER"))
        self.assertTrue(self.page.message()[1].startswith("This is not a RIXAM file!"))
        self.page.answer("OK")
        self.page.settle()
        self.assertTrue(self.page.element("start").is_displayed())
        self.assertEqual(self.stored_files(), {"/rixam/DORA.PSN": person_file("DORA", "F")})

        # A file cut short ends the program, as loading it does, and leaves the stored one.
        load_from_computer(b"")
        self.assertTrue(self.page.message()[1].startswith("An error (type 62) has occured on me (SOB)."))
        self.page.answer("OK")
        self.page.settle()
        self.assertTrue(self.page.element("ended").is_displayed())
        self.assertEqual(self.stored_files(), {"/rixam/DORA.PSN": person_file("DORA", "F")})

        # One that loads is stored, replacing the stored one when the user says so.
        self.page.open("?seed=20")
        load_from_computer(person_file("DORA", "F", insults=3))
        self.assertEqual(self.page.message()[1],
                         '"DORA.PSN" is kept here already. Replace it with the one from your computer?')
        self.page.answer("Yes")
        self.page.settle()
        self.assertTrue(self.page.element("conversation").is_displayed())
        self.assertEqual(self.stored_files()["/rixam/DORA.PSN"], person_file("DORA", "F", insults=3))

    def test_the_page_opens_again_without_the_server(self):
        self.page.open("?seed=13")
        kept = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready
                .then(() => caches.open('rixam-page'))
                .then((cache) => cache.keys())
                .then((keys) => done(keys.length), () => done(0));""")
        self.assertGreaterEqual(kept, 7)
        self.stop_server()
        expected = console_turns(13, "FRED", ["HELLO RIX"], self.scratch)
        self.page.open("?seed=13")
        self.page.new_person("FRED")
        self.assertEqual(self.page.say("HELLO RIX"), expected[0]["display"])

    def test_a_second_tab_does_not_start_while_the_first_is_open(self):
        self.page.open("?seed=16")
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.driver.get(self.page.address + "?seed=16")
        loading = self.page.element("loading")
        self.page.wait_for(lambda d: "already open in another tab" in loading.text, 30)
        self.assertEqual(loading.get_attribute("role"), "alert")
        self.assertFalse(self.page.element("start").is_displayed())
        # Once the first tab is closed, the second one starts by itself, as a
        # reload does once the tab's previous page has let go.
        second = self.driver.current_window_handle
        self.driver.switch_to.window(first)
        self.driver.close()
        self.driver.switch_to.window(second)
        self.page.wait_for(lambda d: self.page.element("new-male").is_displayed(), 30)
        self.assertFalse(loading.is_displayed())
        self.assertEqual(loading.get_attribute("role"), "status")
        self.page.new_person("HAL")
        self.assertTrue(self.page.say("HELLO RIX"))

    def test_without_indexeddb_the_page_says_its_files_are_not_kept_and_goes_on(self):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            Object.defineProperty(window, 'indexedDB', {get() { throw new DOMException('refused', 'SecurityError'); }});"""})
        self.driver.get(self.page.address + "?seed=14")
        title, text = self.page.message(30)
        self.assertTrue(text.startswith("This browser does not let Rix keep your files"), text)
        self.page.answer("OK")
        self.page.new_person("GUS")
        self.assertTrue(self.page.say("HELLO RIX"))
        self.page.element("exit-button").click()
        self.page.message()
        self.page.answer("Yes")
        self.page.settle()
        # Saved in memory, so it can still be taken home.
        self.driver.find_element(By.CSS_SELECTOR, "button[aria-label='Download GUS.PSN']").click()
        self.assertTrue(self.wait_for_download("GUS.PSN").read_bytes())

    def stop_server(self):
        if self.server is not None:
            self.server.__exit__(None, None, None)
            self.server = None

    def wait_for_download(self, name):
        path = self.downloads / name
        self.page.wait_for(lambda d: path.exists() and not list(self.downloads.glob("*.crdownload")))
        return path


def main():
    global PAGE, CLI, COVERAGE
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True, help="the built page's directory")
    parser.add_argument("--cli", required=True, help="the console program")
    parser.add_argument("--js-coverage", metavar="FILE",
                        help="print which lines of the page's scripts ran, and write the figures to FILE")
    arguments, rest = parser.parse_known_args()
    # The browser runs in a session of its own: home, runtime directory and
    # session bus, no display; it meets nothing the user has open.
    if not os.environ.get(OWN_SESSION):
        sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
        import own_session
        sys.exit(own_session.run([sys.executable, os.path.abspath(__file__)] + sys.argv[1:], {OWN_SESSION: "1"}))
    PAGE = str(Path(arguments.page).resolve())
    CLI = str(Path(arguments.cli).resolve())
    if arguments.js_coverage:
        COVERAGE = JsCoverage(PAGE)
    result = unittest.main(argv=[sys.argv[0]] + rest, verbosity=2, exit=False).result
    if COVERAGE is not None:
        COVERAGE.report(arguments.js_coverage)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
