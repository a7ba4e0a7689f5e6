"""A shared run raced in the page: ?maze=439-RSB&run=RACE opens on the same ghost frame as
`orvandel --race RACE` on Linux and under Wine, pixel for pixel, and is cleared to the
congratulation, which says the ghost was beaten; a run of another maze than the link's is
refused on a page before the title."""
import os
import sys
import time

from browser import Page, log, run
from test_page import wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import (Pictures, maze_digest, shows_congratulation, shows_walker, still_screenshot,  # noqa: E402
                          title_on, walk_to_goal)
from test_race import GHOST_FRAME_SHA256, RACE, ghost_line_pixels  # noqa: E402


def test(server, browser, game_dir):
    page = Page(browser.driver)
    page.open(f"{server.url}?maze=439-RSB&run={RACE}")
    pictures = Pictures(game_dir)
    wait_for(page, "the raced maze", lambda shot: shows_walker(shot, pictures), timeout=20)
    time.sleep(1.0)
    shot = still_screenshot(page)
    page.screenshot("/tmp/orvandel-web-race.png")
    digest = maze_digest(shot)
    assert digest == GHOST_FRAME_SHA256, f"the page's ghost frame {digest} is not the desktop's"
    log("?maze=439-RSB&run=...: the same ghost frame as on the desktop")
    # Raced to the end: the ghost stood ten minutes, so the clear says it was beaten.
    steps = walk_to_goal(page, pictures)
    wait_for(page, "the raced maze's congratulation", lambda shot: shows_congratulation(shot, pictures), timeout=10)
    shot = still_screenshot(page)
    page.screenshot("/tmp/orvandel-web-race-won.png")
    assert ghost_line_pixels(shot) > 40, "the clear says how the race against the ghost went"
    log(f"the raced maze cleared in {steps} steps, the ghost beaten")

    # Another code than the run's: refused before the title, which follows its Enter.
    page.open(f"{server.url}?maze=JK3-K7A&run={RACE}")
    time.sleep(3)
    page.screenshot("/tmp/orvandel-web-race-refused.png")
    assert not title_on(0)(still_screenshot(page)), "the refusal comes before the title"
    page.press("Return")
    wait_for(page, "the title after the refusal", title_on(0), timeout=20)
    log("a run of another maze than the link's: refused before the title")


if __name__ == "__main__":
    sys.exit(run(test))
