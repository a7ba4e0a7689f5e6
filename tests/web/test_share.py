"""A code's maze and the day's maze cleared in the page, as a player who follows a shared
link does: the congratulation comes, the clear is kept, and C copies the share line with
the page's link to the same maze and the run just played, to race. The clear must not stop the page (a runtime function
the link's code needed was once missing from the build, and the walker stood on the gem
for good)."""
import datetime
import os
import re
import sys

from browser import Page, log, run
from test_page import READ_RECORD, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import Pictures, shows_walker, title_on, walk_to_goal, shows_congratulation  # noqa: E402
from test_maze_code import CODE  # noqa: E402
from test_daily import daily_on  # noqa: E402

READ_CLIPBOARD = """
const done = arguments[arguments.length - 1];
navigator.clipboard.readText().then(done, error => done('refused: ' + error));
"""
CODE_PATTERN = r"[0-9A-Z]{3}-[0-9A-Z]{3}"
RUN = r"r1[A-Za-z0-9_-]+"
# Counts the copies of the game's folders into IndexedDB from now on.
COUNT_COPIES = """
window.copiesToIndexedDB = 0;
const syncfs = FS.syncfs;
FS.syncfs = function (populate) {
  if (populate !== true)
    window.copiesToIndexedDB++;
  return syncfs.apply(this, arguments);
};
"""


def clear(page, browser, pictures, what, files=3):
    """Walks the maze on screen to its goal; gives the share line C copied."""
    wait_for(page, what, lambda shot: shows_walker(shot, pictures), timeout=20)
    browser.driver.execute_script(COUNT_COPIES)
    steps = walk_to_goal(page, pictures)
    wait_for(page, f"the congratulation of {what}", lambda shot: shows_congratulation(shot, pictures))
    # The clear's count, the best time and the best run (and the day's result for the day's
    # maze): each kept by one copy, made once its replace is done (a sync of each file and
    # folder on the way made more).
    copies = browser.driver.execute_script("return window.copiesToIndexedDB")
    assert copies == files, f"{what}: {copies} copies into IndexedDB for the {files} files the clear keeps"
    page.screenshot(f"/tmp/orvandel-web-clear-{what.replace(' ', '-')}.png")
    stored = browser.driver.execute_async_script(READ_RECORD, "/save_data/level_1_times.txt")
    assert stored, f"{what}: the clear is kept in IndexedDB"
    page.press("c")
    copied = browser.driver.execute_async_script(READ_CLIPBOARD)
    page.press("Return", settle=0)
    wait_for(page, f"the title after {what}", title_on(1))
    log(f"{what}: cleared in {steps} steps, copied {copied!r}")
    return copied


def test(server, browser, game_dir):
    pictures = Pictures(game_dir)
    browser.driver.execute_cdp_cmd("Browser.grantPermissions", {
        "origin": server.url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    page = Page(browser.driver)
    link = f"{server.url}?maze="

    page.open(f"{server.url}?maze={CODE}")
    line = clear(page, browser, pictures, "the code's maze")
    found = re.fullmatch(rf"ORVANDEL \d{{4}}-\d\d-\d\d 初級 \d+:\d\d\.\d {CODE} {re.escape(link)}{CODE}&run=({RUN})",
                         line)
    assert found and found.group(1).startswith("r1" + CODE.replace("-", "")), f"the code's share line: {line!r}"

    # The day's maze of the course chosen on its page, which ?daily opens before the title.
    page.open(f"{server.url}?daily")
    wait_for(page, "the day's page", daily_on(0), timeout=20)
    page.press("Return", settle=0)
    line = clear(page, browser, pictures, "the day's maze", files=4)
    today = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d")
    found = re.fullmatch(rf"ORVANDEL {today} 今日の迷路 初級 \d+:\d\d\.\d ({CODE_PATTERN}) {re.escape(link)}(\S+)&run=({RUN})",
                         line)
    assert found and found.group(1) == found.group(2) and found.group(3).startswith("r1" + found.group(1).replace("-", "")), \
        f"the day's share line: {line!r}"


if __name__ == "__main__":
    sys.exit(run(test))
