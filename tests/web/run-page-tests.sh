#!/bin/sh
# Runs the page's browser tests, or says why it cannot and exits 77 (skipped).
# Usage: run-page-tests.sh PYTHON PAGE_DIRECTORY CONSOLE_PROGRAM
python=$1
page=$2
cli=$3
for needed in /usr/bin/chromium /usr/bin/chromedriver; do
    if [ ! -x "$needed" ]; then
        echo "skipped: $needed is not installed (apt-get install chromium chromium-driver)"
        exit 77
    fi
done
if [ ! -x "$cli" ]; then
    echo "skipped: no console program at $cli (build the release preset, or set RIXAM_PAGE_TEST_CLI)"
    exit 77
fi
if ! "$python" -c 'import selenium' 2>/dev/null; then
    echo "skipped: Selenium for $python is not installed (apt-get install python3-selenium)"
    exit 77
fi
exec "$python" "$(dirname "$0")/page_test.py" --page "$page" --cli "$cli"
