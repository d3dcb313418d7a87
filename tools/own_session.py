"""Runs a command in a desktop session of its own: a fresh home and runtime
directory, a session bus of its own (dbus-run-session) and, when asked, a
virtual X server of its own (xvfb-run -a), with nothing of the caller's
display, bus or user directories. A command run so neither meets nor
disturbs a copy of the desktop program the user has open: its single-copy
lock lives in the runtime directory.

tools/atspi-check.py and tests/web/page_test.py run themselves this way.
"""

import os
import shutil
import subprocess
import tempfile

# What ties a program to the session it was started from.
SESSION_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR",
                     "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME")


def run(command, environment, home=None, display=False):
    """Runs `command` with the caller's environment less its session, plus
    `environment`; `home` is the home to use (default: a fresh one). Answers
    the exit status."""
    tools = ("dbus-run-session", "xvfb-run") if display else ("dbus-run-session",)
    for tool in tools:
        if shutil.which(tool) is None:
            raise SystemExit(f"{tool} is missing")
    scratch = tempfile.mkdtemp(prefix="rixam-session-")
    try:
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        if home is None:
            home = os.path.join(scratch, "home")
            os.mkdir(home, 0o700)
        env = {name: value for name, value in os.environ.items() if name not in SESSION_VARIABLES}
        env.update(environment, HOME=home, XDG_RUNTIME_DIR=runtime)
        wrapped = ["dbus-run-session", "--"] + list(command)
        if display:
            wrapped = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"] + wrapped
        return subprocess.call(wrapped, env=env)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
