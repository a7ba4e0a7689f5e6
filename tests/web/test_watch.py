"""A cleared maze seen whole and its run watched again, in the page: after a clear of
?maze=439-RSB the Pause key (what the touch controls' Pause button sends) shows the whole
maze and any key goes back; the records' second page opens the watch list with Down, and
the run kept plays back, the maze moving under its walker, until Escape leaves."""
import os
import sys
import time

from browser import Page, log, run
from test_page import wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import (Pictures, shows_walker, still_screenshot, title_on, walk_to_goal,  # noqa: E402
                          shows_congratulation)
from test_maze_code import CODE  # noqa: E402


def congratulated(pictures):
    return lambda shot: shows_congratulation(shot, pictures)


def lit(shot):
    """Pixels that are not black, every fourth row and column."""
    return sum(1 for y in range(0, 480, 4) for x in range(0, 480, 4) if shot.pixel(x, y) != (0, 0, 0))


def test(server, browser, game_dir):
    page = Page(browser.driver)
    pictures = Pictures(game_dir)
    page.open(f"{server.url}?maze={CODE}")
    wait_for(page, "the code's maze", lambda shot: shows_walker(shot, pictures), timeout=20)
    walk_to_goal(page, pictures)
    wait_for(page, "the congratulation", congratulated(pictures))

    page.press("p")
    whole = still_screenshot(page)
    page.screenshot("/tmp/orvandel-web-whole-maze.png")
    assert not congratulated(pictures)(whole) and lit(whole) > 5000, "the whole maze fills the screen"
    page.press("Return")
    wait_for(page, "the congratulation again", congratulated(pictures))
    log("the clear's whole maze, opened by the pause key and left by any key")

    page.press("Return", settle=0)
    wait_for(page, "the title", title_on(1))
    page.press("Down")
    page.press("Return", settle=0)
    time.sleep(1)
    page.press("Right")
    page.press("Down")
    page.press("Return", settle=0)
    wait_for(page, "the run watched", lambda shot: shows_walker(shot, pictures), timeout=10)
    first = still_screenshot(page)
    time.sleep(0.6)
    later = still_screenshot(page)
    page.screenshot("/tmp/orvandel-web-watch.png")
    assert first.raw != later.raw, "the run plays on"
    assert shows_walker(later, pictures), "its walker at the centre"
    page.press("Escape")
    time.sleep(0.5)
    assert not shows_walker(still_screenshot(page), pictures), "Escape leaves the run for the list"
    log("the records' watch list plays the kept run and Escape leaves it")


if __name__ == "__main__":
    sys.exit(run(test))
