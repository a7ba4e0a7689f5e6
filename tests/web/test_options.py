"""The options in the page: F1 opens them (the browser's own help stays shut), the language
row turns the title English at once, and the choice is still there after a reload, kept in
the page's stored settings. On a phone, the touch controls press the keys the player bound
in the options, every key a player can bind; a finger held while the binding changes lets
go of the key it pressed. Then the pause in the maze, with the music held and going on, in
a browser that cannot decode Ogg Vorbis itself, as some Safaris cannot: the page's own
decoder plays it."""
import time

from browser import Page, log, run
from test_page import MUSIC_PLAYING, desktop_title, wait_for
from viewport import TouchPage, emulate

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import Pictures, courses_on, shows_walker, title_on  # noqa: E402

ENTRIES = (150, 340, 300, 100)  # the title's menu entries, where the language shows
PHONE = (390, 844)
CONTROLS_ROW = 6   # on the options page
RESTORE_ROW = 10   # on the controls page, below the seven keys and three buttons
PROMPT = (0, 0, 200)  # the controls page's "press a key", in blue

RECORD_KEYS = """
window.keysSeen = [];
['keydown', 'keyup'].forEach(t => window.addEventListener(t, e => keysSeen.push(t.slice(3) + ' ' + e.code + ' ' + e.location)));
"""

# A key pressed and let go as the browser sends it; SDL reads the scan code from code.
TAP = """
['keydown', 'keyup'].forEach(t => window.dispatchEvent(new KeyboardEvent(t,
  { code: arguments[0], location: arguments[1], bubbles: true, cancelable: true })));
"""


def location_of(code):
    """Where the browser says a key lies: 1 left, 2 right, 3 the number pad."""
    if code.startswith("Numpad"):
        return 3
    for side, where in (("Left", 1), ("Right", 2)):
        if code.endswith(side) and code[:-len(side)] in ("Shift", "Control", "Alt", "Meta"):
            return where
    return 0


# Every key a player can bind, by the browser's code; Enter and Escape are pressed by the
# buttons above, F1 and F11 are never bound, Caps Lock and the kana keys never count.
BINDABLE = ([f"Key{c}" for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"] + [f"Digit{d}" for d in range(10)]
            + [f"F{n}" for n in range(2, 25) if n != 11]
            + ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Home", "End", "PageUp", "PageDown",
               "Insert", "Delete", "Space", "Tab", "Backspace"]
            + [side + place for side in ("Shift", "Control", "Alt", "Meta") for place in ("Left", "Right")]
            + [f"Numpad{d}" for d in range(10)]
            + ["NumpadDecimal", "NumpadAdd", "NumpadSubtract", "NumpadMultiply", "NumpadDivide",
               "NumpadEnter", "NumpadEqual", "NumLock"]
            + ["Minus", "Equal", "BracketLeft", "BracketRight", "Backslash", "Semicolon", "Quote",
               "Backquote", "Comma", "Period", "Slash", "IntlBackslash", "IntlRo", "IntlYen",
               "Convert", "NonConvert", "ContextMenu", "PrintScreen", "ScrollLock", "Pause"])


# The prompt's blue pixels, counted in the page: a whole screenshot for each look would take
# most of the time of a hundred keys.
PROMPT_PIXELS = """
const d = document.getElementById('canvas').getContext('2d').getImageData(60, 405, 180, 25).data;
let n = 0;
for (let i = 0; i < d.length; i += 4)
  n += d[i] === arguments[0][0] && d[i + 1] === arguments[0][1] && d[i + 2] === arguments[0][2] ? 1 : 0;
return n;
"""


def prompting(page):
    return page.script(PROMPT_PIXELS, list(PROMPT)) > 20


# A browser without Ogg Vorbis, as far as the page can ask.
NO_VORBIS = """
const ask = HTMLMediaElement.prototype.canPlayType;
HTMLMediaElement.prototype.canPlayType = function (type) {
  return /ogg|vorbis/.test(type) ? '' : ask.call(this, type);
};
"""
# How the song playing was decoded: by the browser from the file, or by the page itself.
DECODED_BY = "const s = Module.sound.song; return s && s.buffer ? ('rate' in s ? 'page' : 'browser') : 'none';"


def test(server, browser, game_dir):
    english = desktop_title(game_dir, args=["--language", "en"]).patch(*ENTRIES)
    browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": NO_VORBIS})
    page = Page(browser.driver)
    page.open(server.url)
    wait_for(page, "title", title_on(0), timeout=20)
    assert page.screenshot().patch(*ENTRIES) != english, "the page starts in Japanese"

    page.press("F1", settle=0.5)
    assert title_on(0)(page.screenshot()) is False, "F1 opened the options"
    page.press("Left", settle=0.3)   # from the system's language round to English
    page.press("Escape", settle=0.3)
    wait_for(page, "title after the options", title_on(0))
    assert page.screenshot().patch(*ENTRIES) == english, "the title is English at once"
    log("F1, Left, Escape: the title is in English")
    assert len(browser.driver.window_handles) == 1, "F1 opened no help page"

    time.sleep(1)  # the stored settings are written behind the game
    browser.driver.refresh()
    wait_for(page, "title after the reload", title_on(0), timeout=20)
    assert page.screenshot("/tmp/orvandel-web-options-reload.png").patch(*ENTRIES) == english, \
        "still English after a reload"
    log("reloaded: the title is still in English")

    # The pause in the page's maze: P stops the run and shows its window; Escape goes on.
    page.press("Down", settle=0.3)
    page.press("Return", settle=0.5)
    page.press("Return", settle=0.3)
    pictures = Pictures(game_dir)
    wait_for(page, "the maze", lambda shot: shows_walker(shot, pictures), timeout=10)
    music = lambda: browser.driver.execute_async_script(MUSIC_PLAYING)[0]  # noqa: E731
    page.wait("the music", lambda: music() > 0.01, 5)
    assert page.script(DECODED_BY) == "page", f"the song was decoded by the {page.script(DECODED_BY)}"
    assert page.script("return Module.sound.song.buffer.duration") > 35, "the whole song"
    before = page.screenshot()
    page.press("p", settle=0.6)
    assert page.ended() is None, f"the game ended on P: {page.console()[-3:]}"
    paused = page.screenshot("/tmp/orvandel-web-pause.png")
    assert paused.raw != before.raw, "the pause window shows"
    time.sleep(1)
    assert page.screenshot().raw == paused.raw, "the paused frame stands still"
    assert music() == 0, "the music is held while paused"
    page.press("Escape", settle=0.6)
    assert page.ended() is None
    assert shows_walker(page.screenshot(), pictures), "Escape goes on with the run"
    page.wait("the music again", lambda: music() > 0.01, 2)
    log("P paused the page's maze and its music; Escape went on with both")

    touch_presses_bound_keys(server, browser)


def touch_presses_bound_keys(server, browser):
    emulate(browser.driver, *PHONE, touch=True)
    page = Page(browser.driver)
    fingers = TouchPage(browser.driver)
    page.open(server.url)
    wait_for(page, "title on a phone", title_on(0), timeout=20)

    # Down to S and confirm to Space, on the controls page, with the keyboard.
    page.press("F1", settle=0.5)
    for _ in range(CONTROLS_ROW):
        page.press("Down", settle=0.15)
    page.press("Return", settle=0.3)
    page.press("Down", settle=0.15)
    page.press("Return", settle=0.3)
    page.press("s", settle=0.3)
    for _ in range(3):
        page.press("Down", settle=0.15)
    page.press("Return", settle=0.3)
    page.press("Space", settle=0.3)
    page.screenshot("/tmp/orvandel-web-touch-keys-bound.png")
    page.press("Escape", settle=0.3)
    page.press("Escape", settle=0.3)
    wait_for(page, "title after binding", title_on(0))
    page.press("Down", settle=0.5)
    assert title_on(0)(page.screenshot()), "the arrow no longer moves the title: Down is S now"

    # Only the touch controls from here.
    fingers.press("Down", settle=0)
    wait_for(page, "the pad's Down, bound to S", title_on(1), timeout=5)
    fingers.press("Return", settle=0)
    wait_for(page, "the course selection by Confirm, bound to Space", courses_on(0), timeout=5)
    fingers.press("Escape", settle=0)
    wait_for(page, "the title by Cancel", title_on(1), timeout=5)
    log("Down bound to S and confirm to Space: the pad's Down and the Confirm button answer by touch")

    # A finger on Confirm restores the defaults and lifts after the page was told Enter:
    # the Space it pressed goes up, else the game would wait for it for ever.
    fingers.press("F1", settle=0.5)
    for _ in range(CONTROLS_ROW):
        page.press("Down", settle=0.15)
    page.press("Return", settle=0.3)
    for _ in range(RESTORE_ROW):
        page.press("Down", settle=0.15)
    page.script(RECORD_KEYS)
    fingers.touch("touchStart", {0: fingers.centre("Confirm")})
    time.sleep(0.5)
    fingers.touch("touchEnd", {})
    keys = page.script("return window.keysSeen;")
    assert keys == ["down Space 0", "up Space 0"], f"the held Confirm's keys: {keys}"
    page.press("Escape", settle=0.3)
    page.press("Escape", settle=0.3)
    wait_for(page, "the title after restoring", title_on(1), timeout=5)
    fingers.press("Down", settle=0)
    wait_for(page, "the pad's Down, the arrow again", title_on(2), timeout=5)
    fingers.press("Up", settle=0.3)
    fingers.press("Return", settle=0)
    wait_for(page, "the course selection by Confirm, Enter again", courses_on(0), timeout=5)
    fingers.press("Escape", settle=0.3)
    log("a finger held on Confirm through restoring the defaults let go of Space; Enter and the arrows are back")

    # Every key a player can bind, to Up by a key press, comes back out of the pad's Up:
    # the page presses what the game read, as the browser sends it.
    fingers.press("F1", settle=0.5)
    for _ in range(CONTROLS_ROW):
        page.press("Down", settle=0.15)
    page.press("Return", settle=0.3)
    wrong = []
    for code in BINDABLE:
        page.press("Return", settle=0)
        page.wait(f"the prompt for {code}", lambda: prompting(page), timeout=5)
        page.script(TAP, code, location_of(code))
        page.wait(f"{code} bound", lambda: not prompting(page), timeout=5)
        # The page was told before the frame without the prompt. Whatever key Up has moves
        # up on the controls page, where the highlight already is; but an arrow keeps its
        # own meaning there, so the Down arrow moves down, and the Up arrow brings it back.
        page.script("window.keysSeen = [];")
        fingers.touch("touchStart", {0: fingers.centre("Up")})
        fingers.touch("touchEnd", {})
        keys = page.script("return window.keysSeen;")
        time.sleep(0.1)  # the game takes the tap before the next Return
        if code == "ArrowDown":
            page.press("Up", settle=0.15)
        expected = [f"down {code} {location_of(code)}", f"up {code} {location_of(code)}"]
        if keys != expected:
            wrong.append(f"{code}: {keys}")
    assert not wrong, f"the pad's Up pressed other keys than the ones bound: {wrong}"
    log(f"the pad's Up pressed each of {len(BINDABLE)} keys bound to it, as the browser sends them")


if __name__ == "__main__":
    sys.exit(run(test))
