"""The page in English (?lang=en) played with a gamepad alone: the title as the desktop
draws it under --language en, the highlight moved by the pad's stick, the quit entry
confirmed by its first button, and the end screen in English. Then a French browser with no
?lang: the game follows the browser's first language, which is not Japanese, so English."""
import os
import sys
import time

from browser import Browser, Page, log, run
from test_page import compare, desktop_title, end_panel, wait_for, JPEG_TOLERANCE

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import title_on  # noqa: E402

# A standard-mapping pad, there before the game starts, as navigator.getGamepads() shows
# a connected one. The test moves its parts; each change bumps the timestamp, as a real
# pad's report does.
FAKE_PAD = """
(() => {
  const pad = { id: 'Test pad', index: 0, connected: true, mapping: 'standard', timestamp: 1,
                axes: [0, 0, 0, 0],
                buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  navigator.getGamepads = () => [pad];
  window.testPad = pad;
})();
"""
SET_BUTTON = """
const pad = window.testPad;
pad.buttons[arguments[0]] = { pressed: arguments[1], touched: arguments[1], value: arguments[1] ? 1 : 0 };
pad.timestamp += 1;
"""
SET_AXIS = "window.testPad.axes[arguments[0]] = arguments[1]; window.testPad.timestamp += 1;"
LINE_HEIGHT = 24


def pad_down(page):
    """The left stick pushed down across a few frames and let go."""
    page.script(SET_AXIS, 1, 1.0)
    time.sleep(0.1)
    page.script(SET_AXIS, 1, 0.0)
    time.sleep(0.25)


def test(server, browser, game_dir):
    reference = desktop_title(game_dir, args=["--language", "en"])
    browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FAKE_PAD})
    page = Page(browser.driver)
    page.open(server.url + "?lang=en")
    wait_for(page, "English title", title_on(0), timeout=20)
    shot = page.screenshot("/tmp/orvandel-web-en-title.png")
    outside, inside, largest = compare(shot, reference)
    assert outside == 0, f"{outside} pixels of the English title differ from the desktop's"
    assert largest <= JPEG_TOLERANCE, f"the photograph differs from the desktop's by {largest} levels"
    log(f"English title as the desktop's: {inside} photograph pixels within {largest} levels")

    for entry in (1, 2, 3):
        pad_down(page)
        wait_for(page, f"the pad's highlight on entry {entry}", title_on(entry), timeout=3)
    log("the pad's stick moved the highlight to the quit entry")
    page.script(SET_BUTTON, 0, True)
    page.wait("the end screen", lambda: page.ended() is not None, 10)
    page.script(SET_BUTTON, 0, False)
    assert page.ended() == "quit", f"the game ended with {page.ended()}"
    shot = page.screenshot("/tmp/orvandel-web-en-end.png")
    body, box = end_panel(game_dir)
    assert shot.patch(*box) == body, "the end screen shows the message window"
    # Three English lines, as the Japanese end screen has: the end, the tab, a touch to play again.
    lines = [shot.count((0, 0, 0), 50, 212 + LINE_HEIGHT * i, 420, 212 + LINE_HEIGHT * i + 19) for i in range(3)]
    assert min(lines) > 100, f"black text pixels per line: {lines}"
    log(f"the pad's first button quit; the end screen in English ({lines[0]} and {lines[1]} text pixels)")

    french = Browser(extra_flags=["--lang=fr-FR"])
    try:
        page = Page(french.driver)
        page.open(server.url)
        wait_for(page, "title in a French browser", title_on(0), timeout=20)
        outside, inside, largest = compare(page.screenshot("/tmp/orvandel-web-fr-title.png"), reference)
        assert outside == 0, f"in a French browser {outside} pixels differ from the English title"
        log("a French browser without ?lang: the English title")
    finally:
        french.close()


if __name__ == "__main__":
    sys.exit(run(test))
