"""Full screen and back, three times by the page's button and three times by the game's own
Alt+Enter, in a maze: each time the page's container (not the bare canvas) is full screen,
the canvas keeps its 480 x 480 pixels and is fitted again, the game's frames keep coming
and its keys still move the walker; leaving gives back the page as it was. The page's
names must not hide the browser's own window.screen, which the game reads the display's
size from."""
import os
import sys
import time

from browser import Page, log, run
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from test_page import wait_for
from viewport import geometry

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import Pictures, courses_on, shows_walker, title_on  # noqa: E402

STATE = """
const f = document.fullscreenElement;
return { full: f ? f.id : null, frames: Module.framesPresented || 0, ended: document.getElementById('canvas').dataset.ended || null };
"""


def by_button(page):
    page.driver.find_element("id", "fullscreen").click()


def by_alt_enter(page):
    ActionChains(page.driver).key_down(Keys.ALT).key_down(Keys.RETURN).pause(0.05) \
        .key_up(Keys.RETURN).key_up(Keys.ALT).perform()


def frames_come(page):
    """A still maze rests between frames until input, about ten a second; a stopped game
    presents none."""
    before = page.script(STATE)["frames"]
    time.sleep(0.5)
    after = page.script(STATE)["frames"]
    assert after >= before + 3, f"the maze's frames stopped: {before} then {after} presented"


def keys_work(page):
    """Some arrow changes the picture: at any cell at least one way is open."""
    before = page.screenshot()
    for key in ("Right", "Down", "Left", "Up"):
        page.press(key, hold=0.1, settle=0.2)
        if page.screenshot().raw != before.raw:
            return key
    raise AssertionError("no arrow key changed the maze")


def placed(g):
    return g["width"], g["left"], g["top"]


def test(server, browser, game_dir):
    pictures = Pictures(game_dir)
    page = Page(browser.driver)
    page.open(server.url)
    wait_for(page, "title", title_on(0), timeout=20)
    display = page.script("return [typeof screen.width, screen.width, window.screen === screen];")
    assert display[0] == "number" and display[1] > 0 and display[2], f"screen is not the browser's: {display}"

    page.press("Down")
    page.press("Return", settle=0)
    wait_for(page, "course selection", courses_on(0))
    page.press("Return", settle=0)
    wait_for(page, "maze", lambda shot: shows_walker(shot, pictures), timeout=5)
    windowed = geometry(page)
    log(f"in the maze, windowed: the canvas {windowed['width']} px")

    for name, toggle in (("the page's button", by_button), ("Alt+Enter", by_alt_enter)):
        for round_ in range(1, 4):
            toggle(page)
            page.wait(f"full screen by {name}", lambda: page.script(STATE)["full"] == "game", 3)
            g = geometry(page)
            assert g["pixels"] == [480, 480], f"full screen gave the canvas {g['pixels']} pixels"
            assert g["width"] >= 480 and g["width"] == g["height"], f"full screen shows the canvas at {g['width']}x{g['height']}"
            frames_come(page)
            moved = keys_work(page)
            if round_ == 1:
                browser.driver.save_screenshot(f"/tmp/orvandel-web-fullscreen-{toggle.__name__}.png")
            toggle(page)
            page.wait(f"leaving full screen by {name}", lambda: page.script(STATE)["full"] is None, 3)
            # The window's resize comes a frame or so after the full screen has gone.
            try:
                page.wait("the canvas fitted to the window again", lambda: placed(geometry(page)) == placed(windowed), 3)
            except AssertionError:
                raise AssertionError(f"after full screen the canvas is {geometry(page)}, not as before")
            frames_come(page)
            keys_work(page)
            log(f"{name}, round {round_}: full screen and back; frames came, {moved} moved the walker")
    assert page.script(STATE)["ended"] is None, "the game is still running"
    assert not any("width is zero" in line for line in page.console()), "no zero-sized canvas on the way"


if __name__ == "__main__":
    sys.exit(run(test))
