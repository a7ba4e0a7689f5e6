"""The page on a phone (390 x 844, touch): the canvas, the pad and the buttons all in view
without scrolling, each control large enough for a thumb and named for its action, no
scrolling, selection or long-press menu on them; sound starting at the first touch; one
finger sliding over the pad without lifting, a direction held while another finger presses
and lets go of Cancel in a maze; and course 0 played through to its clear by touch alone, the desktop's bot
pressing the pad."""
import os
import sys
import time

from browser import log, run
from test_page import AUDIO_STATE, wait_for
from viewport import TouchPage, controls, emulate, geometry, inside

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import Pictures, courses_on, shows_walker, title_on, walk_to_goal, shows_congratulation  # noqa: E402

PHONE = (390, 844)
LABELS = ["Up", "Down", "Left", "Right", "Confirm", "Cancel", "Pause", "Options", "Today"]
THUMB = 48  # CSS pixels

RECORD_KEYS = """
window.keysSeen = [];
['keydown', 'keyup'].forEach(t => window.addEventListener(t, e => keysSeen.push(t.slice(3) + ' ' + e.code)));
"""

CONTEXT_MENU = """
const e = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
document.querySelector('[aria-label="' + arguments[0] + '"]').dispatchEvent(e);
return e.defaultPrevented;
"""


def test(server, browser, game_dir):
    pictures = Pictures(game_dir)
    emulate(browser.driver, *PHONE, touch=True)
    page = TouchPage(browser.driver)
    page.open(server.url)
    wait_for(page, "title on a phone", title_on(0), timeout=20)
    page.screenshot("/tmp/orvandel-web-phone-title.png")
    browser.driver.save_screenshot("/tmp/orvandel-web-phone.png")

    g = geometry(page)
    assert g["pixels"] == [480, 480], f"the canvas keeps the game's pixels, not {g['pixels']}"
    assert inside(g, PHONE) and g["width"] == PHONE[0], f"the canvas fills the phone's width: {g}"
    assert not g["scrolls"], "the page does not scroll"
    shown = controls(page)
    assert sorted(shown) == sorted(LABELS), f"the controls are {sorted(shown)}"
    for label, box in shown.items():
        assert inside(box, PHONE), f"{label} is out of view: {box}"
        assert box["width"] >= THUMB and box["height"] >= THUMB, f"{label} is {box['width']}x{box['height']}"
        assert box["top"] >= g["top"] + g["height"], f"{label} lies over the canvas"
        assert box["touchAction"] == "none" and box["userSelect"] == "none", f"{label} scrolls or selects: {box}"
        assert page.script(CONTEXT_MENU, label), f"a long press on {label} opens no menu"
    log(f"phone: the canvas {g['width']}x{g['height']} and {len(shown)} controls, all in view, each at least {THUMB} px")

    assert page.script(AUDIO_STATE) != "running", "sound waits for the first touch"
    page.press("Down")
    assert title_on(1)(page.screenshot()), "the pad's Down moved the highlight"
    page.wait("sound to start", lambda: page.script(AUDIO_STATE) == "running", 5)
    log("the pad's Down moved the highlight; the first touch started the sound")

    # One finger: down on Up, slid to Down, slid back to Up, lifted. Each new direction is
    # a new press, as the menus need.
    page.touch("touchStart", {0: page.centre("Up")})
    wait_for(page, "Up by the slid finger", title_on(0), timeout=2)
    page.touch("touchMove", {0: page.centre("Down")})
    wait_for(page, "Down by sliding", title_on(1), timeout=2)
    page.touch("touchMove", {0: page.centre("Up")})
    wait_for(page, "Up by sliding back", title_on(0), timeout=2)
    page.touch("touchMove", {0: page.centre("Down")})
    wait_for(page, "Down once more", title_on(1), timeout=2)
    page.touch("touchEnd", {})
    log("one finger slid Up, Down, Up, Down without lifting, each a new press")

    page.press("Return", settle=0)
    wait_for(page, "course selection by touch", courses_on(0), timeout=5)
    page.press("Return", settle=0)
    wait_for(page, "maze by touch", lambda shot: shows_walker(shot, pictures), timeout=5)
    # One finger holds a direction while a second taps Cancel: each finger's key goes up
    # with that finger only (the maze, walking, leaves the Cancel alone, as with keys).
    page.script(RECORD_KEYS)
    page.touch("touchStart", {0: page.centre("Right")})
    time.sleep(0.3)
    page.touch("touchMove", {0: page.centre("Down")})
    time.sleep(0.2)
    page.touch("touchStart", {0: page.centre("Down"), 1: page.centre("Cancel")})
    time.sleep(0.15)
    page.touch("touchEnd", {1: page.centre("Cancel")})  # the second finger lifts
    time.sleep(0.2)
    page.touch("touchEnd", {})
    keys = page.script("return window.keysSeen;")
    assert keys == ["down ArrowRight", "up ArrowRight", "down ArrowDown", "down Escape", "up Escape", "up ArrowDown"], \
        f"the keys the two fingers pressed: {keys}"
    page.press("Escape", hold=0.3, settle=0)  # across the walker's last step's cool-down
    wait_for(page, "course selection by Cancel", courses_on(0), timeout=5)
    log("in the maze, a direction held by one finger through another's Cancel; Cancel alone left the maze")

    page.press("Return", settle=0)
    wait_for(page, "maze again", lambda shot: shows_walker(shot, pictures), timeout=5)
    steps = walk_to_goal(page, pictures)
    log(f"the bot walked to the goal in {steps} steps by the pad")
    wait_for(page, "congratulation", lambda shot: shows_congratulation(shot, pictures), timeout=10)
    page.screenshot("/tmp/orvandel-web-phone-clear.png")
    browser.driver.save_screenshot("/tmp/orvandel-web-phone-clear-page.png")
    page.press("Return", settle=0)
    wait_for(page, "title after the clear", title_on(1), timeout=10)
    log("the congratulation came and Confirm went back to the title")


if __name__ == "__main__":
    sys.exit(run(test))
