"""The page on a phone, as a player who has no keyboard meets it, in both languages: a code typed with the phone's own
keyboard in the field over the code page, which plays that code's maze (the same first
frame as on the desktop); and Quit ending on a screen that names no key and starts again
at a touch. The code page and the end screen are kept as /tmp/habit-phone-*.png."""
import os
import sys
import time

from browser import log, run
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from test_page import wait_for
from viewport import TouchPage, emulate

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import Pictures, courses_on, shows_walker, still_screenshot, title_on, maze_digest  # noqa: E402
from test_maze_code import CODE, FIRST_FRAME_SHA256  # noqa: E402
from test_options import options_shown  # noqa: E402

PHONE = (390, 844)
FIELD = "const f = document.getElementById('type-field'); return f && !f.hidden && document.activeElement === f;"


def test(server, browser, game_dir):
    pictures = Pictures(game_dir)
    emulate(browser.driver, *PHONE, touch=True)
    page = TouchPage(browser.driver)
    for language in ("ja", "en"):
        page.open(f"{server.url}?lang={language}")
        wait_for(page, "title on a phone", title_on(0), timeout=20)
        browser.driver.save_screenshot(f"/tmp/habit-phone-title-{language}.png")

        # The options' code page, by touch: the field over it takes the phone's keyboard.
        page.press("F1")
        wait_for(page, "the options", options_shown)
        for _ in range(8):
            page.press("Down", settle=0.05)
        page.press("Return")
        page.wait("the text field, focused", lambda: page.script(FIELD), 5)
        field = browser.driver.find_element(By.ID, "type-field")
        field.send_keys(CODE.replace("-", "").lower())
        time.sleep(0.5)
        page.screenshot(f"/tmp/habit-phone-code-{language}-canvas.png")
        browser.driver.save_screenshot(f"/tmp/habit-phone-code-{language}.png")
        assert field.get_attribute("value") == "", "the field keeps nothing: the game has the letters"
        field.send_keys(Keys.ENTER)
        wait_for(page, "the typed code's maze", lambda shot: shows_walker(shot, pictures), timeout=10)
        digest = maze_digest(still_screenshot(page))
        assert not page.script(FIELD), "the field goes with the code page"
        log(f"{language}: {CODE} typed in the field: first frame {digest}")
        if FIRST_FRAME_SHA256 and language == "ja":
            assert digest == FIRST_FRAME_SHA256, "the same maze as typed on the desktop"
        page.press("Escape", hold=0.3, settle=0)
        wait_for(page, "course selection after the maze", courses_on(0), timeout=10)
        page.press("Escape")
        wait_for(page, "title after the maze", title_on(1), timeout=10)

        # Quit: the end screen says the tab can be closed, names no key, and a touch starts again.
        page.press("Down")
        page.press("Down")
        wait_for(page, "the quit entry", title_on(3))
        page.press("Return", settle=0)
        page.wait("the end screen", lambda: page.ended() is not None, 10)
        said = page.script("return texts[lang].quit.join(' ');")
        assert "F5" not in said and ("tab" in said or "タブ" in said), f"the end names a key or no tab: {said}"
        browser.driver.save_screenshot(f"/tmp/habit-phone-quit-{language}.png")
        page.script("canvas.dispatchEvent(new PointerEvent('pointerup', { bubbles: true, pointerType: 'touch' }));")
        wait_for(page, "title after a touch on the end screen", title_on(0), timeout=20)
        log(f"{language}: Quit said the tab can be closed; a touch started the game again")


if __name__ == "__main__":
    sys.exit(run(test))
