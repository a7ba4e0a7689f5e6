#!/usr/bin/python3
"""Writes tools/web/title_functions.txt: the functions of the game's code that the page runs
before it first waits for its later files, which the build keeps in orvandel.wasm; the rest
goes to orvandel.deferred.wasm, fetched once the title is up (cmake/ports/web.cmake).

Builds the page with ORVANDEL_WEB_PROFILE into build-web-profile (its code in one file,
counting each function's first call), plays it in headless Chromium through what a player
can do on the title before the rest has come (its menu, the options and their pages, the
day's page, the prologue, the language, a resized window, the addresses that open a maze,
a race or the day's page), each up to the first wait for a later file (one picture is held
back so that every way into a course or the records waits), merges the counts and keeps
the names wasm-split puts in the first file. Run it after changing what the title runs;
web_test_later_files plays the title with the rest held back and fails on a function the
list lacks.

/usr/bin/python3 tools/web/title_functions.py
"""
import base64
import os
import subprocess
import sys
import tempfile
import time

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tests", "web"))
from browser import Browser, Page, Server  # noqa: E402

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

# Each: the address's query, the browser's language, and the keys pressed on the way
# (a number is seconds to wait; "size" resizes the window and back).
PLAYS = [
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


def play(server, query, language, steps, into):
    browser = Browser(extra_flags=[f"--lang={language}"])
    try:
        page = Page(browser.driver)
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                       {"source": "delete Navigator.prototype.serviceWorker;"})
        page.open(server.url + "index.html" + query)
        counting = "return !!(window.Module && Module['asm'] && Module['asm']['__write_profile']);"
        page.wait("the game's code", lambda: page.script(counting), 30)
        page.script(SNAPSHOT)
        for step in steps:
            if isinstance(step, (int, float)):
                time.sleep(step)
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
