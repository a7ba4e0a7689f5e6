#!/usr/bin/python3
"""Writes tools/web/title_functions.txt: the functions of the game's code that the page runs
before it first waits for its later files, which the build keeps in orvandel.wasm; the rest
goes to orvandel.deferred.wasm, fetched once the title is up (cmake/ports/web.cmake).

Builds the page with ORVANDEL_WEB_PROFILE into build-web-profile (its code in one file,
counting each function's first call), plays it in headless Chromium through what a player
can do on the title before the rest has come (its menu, the options and their pages, the
day's page, the prologue, the language, a resized window, full screen, a pad, touch, the
mouse, the window's focus, the addresses that open a maze, a race or the day's page), each
up to the first wait for a later file (one picture is held back so that every way into a
course or the records waits), merges the counts and keeps the names wasm-split puts in the
first file. Run it after changing what the title runs; web_test_later_files fails when the
title's screens call a function the list lacks before the rest has come.

/usr/bin/python3 tools/web/title_functions.py
"""
import base64
import importlib.util
import os
import subprocess
import sys
import tempfile
import time

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tests", "web"))
from browser import Browser, Page, Server  # noqa: E402
from test_english_pad import FAKE_PAD, SET_AXIS, SET_BUTTON  # noqa: E402
from test_fullscreen import by_alt_enter, by_button  # noqa: E402
from viewport import TouchPage, emulate  # noqa: E402
from test_page import wait_for  # noqa: E402
sys.path.insert(0, os.path.join(REPO, "tests", "e2e"))
from test_journey import Pictures, courses_on, shows_congratulation, shows_walker, title_on, walk_to_goal  # noqa: E402

# The shared run the desktop's and the page's race tests race (tests/e2e/test_race.py, by
# its path: the page's tests have a test_race of their own).
_race = importlib.util.spec_from_file_location("e2e_race", os.path.join(REPO, "tests", "e2e", "test_race.py"))
RACE = importlib.util.module_from_spec(_race)
_race.loader.exec_module(RACE)
RACE = RACE.RACE

BUILD = os.path.join(REPO, "build-web-profile")
LIST = os.path.join(REPO, "tools", "web", "title_functions.txt")
# Held back for good: the maze's walker, which every way into a course and the records
# waits for, and nothing on the title shows.
HELD = "/graphics/icon/akich_b.png"

# The counts written into the game's memory at the page's first wait for a later file (its
# loading line), or when asked.
SNAPSHOT = """
window.orvandelProfile = null;
window.orvandelTakeProfile = function () {
  const asm = Module['asm'];
  const size = 1 << 20;
  const at = Module['_malloc'](size);
  const length = asm['__write_profile'](at, size);
  let s = '';
  const bytes = HEAPU8.subarray(at, at + length);
  for (let i = 0; i < bytes.length; i++)
    s += String.fromCharCode(bytes[i]);
  return btoa(s);
};
const said = Module['setStatus'];
Module['setStatus'] = function (text) {
  if (window.orvandelProfile === null && /^Loading \\(/.test(text))
    window.orvandelProfile = window.orvandelTakeProfile();
  return said.apply(this, arguments);
};
"""
TAKE = "return window.orvandelProfile || window.orvandelTakeProfile();"

# Every other event of the page the game listens to, as a player's browser sends them at any
# moment on the title: the mouse over the canvas, its wheel, the window's focus, the tab
# hidden and shown, a typed character, a pad plugged in and out. Each calls the game from the
# browser, and what it calls must be there before the rest has come.
EVENTS = """
const c = document.getElementById('canvas');
const r = c.getBoundingClientRect();
const at = { clientX: r.left + 20, clientY: r.top + 20, bubbles: true, cancelable: true, view: window };
['mouseenter', 'mouseover', 'mousemove', 'mousedown', 'mouseup', 'click', 'mouseleave', 'mouseout'].forEach(function (t) {
  c.dispatchEvent(new MouseEvent(t, at));
});
c.dispatchEvent(new WheelEvent('wheel', Object.assign({ deltaY: 40 }, at)));
window.dispatchEvent(new FocusEvent('blur'));
window.dispatchEvent(new FocusEvent('focus'));
document.dispatchEvent(new Event('visibilitychange'));
window.dispatchEvent(new KeyboardEvent('keypress', { key: 'a', code: 'KeyA', charCode: 97, keyCode: 97, bubbles: true }));
const pad = { id: 'Plugged pad', index: 1, connected: true, mapping: 'standard', timestamp: 1, axes: [0, 0, 0, 0],
              buttons: Array.from({ length: 17 }, function () { return { pressed: false, touched: false, value: 0 }; }) };
['gamepadconnected', 'gamepaddisconnected'].forEach(function (t) {
  const e = new Event(t);
  Object.defineProperty(e, 'gamepad', { value: pad });
  window.dispatchEvent(e);
});
"""

# Each: the address's query, the browser's language, and the keys pressed on the way
# (a number is seconds to wait; "size" resizes the window and back; "full" goes full
# screen by Alt+Enter and back by the page's button; "pad:" moves a standard pad's stick
# or presses its button, the pad there from the start; "events" sends EVENTS; "touch"
# touches the picture; "kept" plays a returning player's page).
PLAYS = [
    # A returning player's: settings changed and a maze cleared before (KEPT), then the page
    # opened again with all that stored.
    ("", "ja-JP", ["kept", 2, "F2", "Escape", "F1", "Escape", "Down", "Return", 2]),
    ("?lang=en", "ja-JP", [2, "F1", "Escape", "Down", "Return", 2]),
    ("?lang=xx", "ja-JP", [2, "Down", "Return", 2]),
    (f"?maze=439-RSB&run={RACE}", "ja-JP", [3]),
    ("", "ja-JP", [2, "events", 1, "events", "Down", "Return", 2]),
    ("", "ja-JP", ["phone", 2, "touch", 1, "Down", "Return", 2]),
    ("", "en-US", [2, "pad:down", "pad:up", "pad:9", 1, "pad:down", "pad:1", 1, "full", 1, "full", 1,
                   "pad:down", "pad:0", 2]),
    ("", "ja-JP", [3, "Down", "Up", "Down", "Down", "Up", "Up", "F1"] + ["Down"] * 12 + ["Up"] * 12 +
     ["Right", "Left", "Escape", "F2", "Down", "Up", "Escape", "size", "Down", "Return", 2]),
    ("", "ja-JP", [2, "Return", 1, "Return", "Return", "Return", "Return", "Escape", 1, "Down", "Down", "Return", 2]),
    ("", "en-US", [2, "F1", "Down", "Return", 1, "Escape", "Escape", "F2", "Escape", "Down", "Return", 2]),
    ("?maze=JK3-K7A", "ja-JP", [3]),
    ("?maze=JK3-K7A&run=hello", "en-US", [2, "Return", 1, "Down", "Return", 2]),
    ("?daily", "ja-JP", [2, "Escape", 1, "Down", "Return", 2]),
    ("?daily=2", "en-US", [3]),
]


def build():
    deps = subprocess.run([os.path.join(REPO, "tools", "deps", "web.sh")], check=True, stdout=subprocess.PIPE,
                          text=True).stdout.strip()
    # As ./package.sh web builds the page (Debian's emcc wants its acorn, and no fetch).
    env = dict(os.environ, ORVANDEL_WEB_DEPS=deps, NODE_PATH="/usr/share/nodejs",
               NODE_OPTIONS="--no-experimental-fetch")
    for command in (["cmake", "--preset", "web", "-B", BUILD, "-DORVANDEL_WEB_PROFILE=ON"], ["cmake", "--build", BUILD]):
        done = subprocess.run(command, cwd=REPO, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            sys.exit(done.stdout[-4000:] + f"\n{' '.join(command)} failed")
    return os.path.join(BUILD, "web")


def keep_a_clear(server, page):
    """A setting changed and the first course cleared, kept in the browser's storage, with
    nothing held back meanwhile."""
    server.release(HELD)
    page.open(server.url + "index.html")
    wait_for(page, "the title", title_on(0), timeout=20)
    for key in ("F1", "Down", "Down", "Down", "Down", "Left", "Escape", "Down", "Return"):
        page.press(key, settle=0.5)
    wait_for(page, "course selection", courses_on(0), timeout=20)
    page.press("Return", settle=0)
    pictures = Pictures(os.path.join(REPO, "build", "game"))
    wait_for(page, "the maze", lambda shot: shows_walker(shot, pictures), timeout=20)
    walk_to_goal(page, pictures)
    wait_for(page, "the congratulation", lambda shot: shows_congratulation(shot, pictures))
    time.sleep(2)
    server.hold(HELD)


def play(server, query, language, steps, into):
    browser = Browser(extra_flags=[f"--lang={language}"])
    try:
        page = Page(browser.driver)
        # "phone": a phone's screen and touch from the start, its keys pressed by touch.
        if "phone" in steps:
            emulate(browser.driver, 390, 844, True)
            page = TouchPage(browser.driver)
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                       {"source": "delete Navigator.prototype.serviceWorker;"})
        if any(str(step).startswith("pad:") for step in steps):
            browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FAKE_PAD})
        if "kept" in steps:
            keep_a_clear(server, page)
        page.open(server.url + "index.html" + query)
        counting = "return !!(window.Module && Module['asm'] && Module['asm']['__write_profile']);"
        page.wait("the game's code", lambda: page.script(counting), 30)
        page.script(SNAPSHOT)
        for step in steps:
            if isinstance(step, (int, float)):
                time.sleep(step)
            elif step == "pad:down" or step == "pad:up":
                page.script(SET_AXIS, 1, 1.0 if step == "pad:down" else -1.0)
                time.sleep(0.1)
                page.script(SET_AXIS, 1, 0.0)
                time.sleep(0.5)
            elif step.startswith("pad:"):
                page.script(SET_BUTTON, int(step[4:]), True)
                time.sleep(0.1)
                page.script(SET_BUTTON, int(step[4:]), False)
                time.sleep(0.5)
            elif step == "events":
                page.script(EVENTS)
                time.sleep(0.5)
            elif step in ("phone", "kept"):
                pass
            elif step == "touch":
                # A finger on the picture itself, and one moved across it.
                box = page.script("const r = document.getElementById('canvas').getBoundingClientRect();"
                                  "return [r.left, r.top, r.width];")
                x, y = box[0] + box[2] / 2, box[1] + box[2] / 4
                page.touch("touchStart", {0: (x, y)})
                page.touch("touchMove", {0: (x + 10, y + 10)})
                page.touch("touchEnd", {})
                time.sleep(0.5)
            elif step == "full":
                (by_button if page.script("return !!document.fullscreenElement;") else by_alt_enter)(page)
                time.sleep(0.5)
            elif step == "size":
                browser.driver.set_window_size(1280, 900)
                time.sleep(0.5)
                browser.driver.set_window_size(800, 700)
                time.sleep(0.5)
            else:
                page.press(step, settle=0.5)
        with open(into, "wb") as f:
            f.write(base64.b64decode(page.script(TAKE)))
    finally:
        browser.driver.quit()


def main():
    web = build()
    whole = os.path.join(web, "orvandel.wasm.orig")
    with tempfile.TemporaryDirectory() as work:
        server = Server(web, held=(HELD,))
        # The held file's answer meets a browser already gone: no matter here.
        server.httpd.handle_error = lambda request, address: None
        profiles = []
        try:
            for i, (query, language, steps) in enumerate(PLAYS):
                profiles.append(os.path.join(work, f"{i}.prof"))
                play(server, query, language, steps, profiles[-1])
                print(f"played {query or 'the title'} ({language})", file=sys.stderr)
        finally:
            server.close()
        merged = os.path.join(work, "merged.prof")
        subprocess.run(["wasm-split", "--merge-profiles", *profiles, "-o", merged], check=True)
        first, rest = os.path.join(work, "title.wasm"), os.path.join(work, "rest.wasm")
        subprocess.run(["wasm-split", whole, "--enable-mutable-globals", f"--profile={merged}", "-o1", first,
                        "-o2", rest, "--symbolmap"], check=True)
        # Each line is index:name; the placeholders for the rest's functions are the split's.
        with open(first + ".symbols") as f:
            names = sorted({line.rstrip("\n").split(":", 1)[1] for line in f} - {""})
        names = [n for n in names if not n.startswith("placeholder_")]
        with open(LIST, "w") as f:
            f.write("".join(n + "\n" for n in names))
        print(f"{LIST}: {len(names)} functions; the title's code {os.path.getsize(first)} B, "
              f"the rest {os.path.getsize(rest)} B", file=sys.stderr)


if __name__ == "__main__":
    main()
