"""A maze's code in the page: ?maze=439-RSB opens on the same first maze frame as
`orvandel --maze 439-RSB` on Linux and under Wine, pixel for pixel; ?maze= with what looks
like an option opens the title as always."""
import os
import sys

from browser import Page, log, run
from test_page import wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import Pictures, shows_walker, still_screenshot, title_on, maze_digest  # noqa: E402
from test_maze_code import CODE, FIRST_FRAME_SHA256  # noqa: E402


def test(server, browser, game_dir):
    page = Page(browser.driver)
    page.open(f"{server.url}?maze={CODE}")
    pictures = Pictures(game_dir)
    wait_for(page, "the code's maze", lambda shot: shows_walker(shot, pictures), timeout=20)
    shot = still_screenshot(page)
    page.screenshot("/tmp/orvandel-web-maze-code.png")
    digest = maze_digest(shot)
    assert digest == FIRST_FRAME_SHA256, f"the page's first frame {digest} is not the desktop's"
    log(f"?maze={CODE}: the same first frame as on the desktop")

    # The address is no command line: what looks like an option is no code, and the game
    # starts as always.
    for asked in ("--help", "--version", "--daily", "--"):
        page.open(f"{server.url}?maze={asked}")
        wait_for(page, f"the title with ?maze={asked}", title_on(0), timeout=20)
        assert page.ended() is None, f"?maze={asked} ended the game: {page.ended()}"
    log("?maze=--help, --version, --daily, --: the title as always")


if __name__ == "__main__":
    sys.exit(run(test))
