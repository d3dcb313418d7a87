#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca does, with its debug log, beside any other Orca.

    tests/a11y/run_orca.py PREFS_DIR DEBUG_LOG

/usr/bin/orca will not start while another Orca of the same user runs
anywhere on the machine (a test beside another, or a person's own screen
reader), and its --replace kills every one of them. This starts Orca's main
loop the same way without either, under the interpreter's own process name.
The debug log is written line by line, so that a test reads what Orca says
as it says it.
"""

import sys

from orca import debug


def main():
    prefs, log = sys.argv[1:3]
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1)

    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
