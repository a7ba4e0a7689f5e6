"""Serves the packed page on the loopback and drives it in headless Chromium like a player:
keys pressed and released through the browser, the canvas read back as a picture. A page
offers the same press and screenshot as the desktop harness's Game, so the desktop's bot
walks the browser's maze too."""
import base64
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from harness import Picture, log  # noqa: E402
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

# Without the networking flags Chromium keeps dialling out of this closed machine.
CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--no-first-run", "--window-size=800,700",
                  # As a desktop browser behaves: no sound before the player's first gesture.
                  "--autoplay-policy=document-user-activation-required"]

# RETURN, not ENTER: Selenium's ENTER arrives as the keypad's Enter.
KEYS = {"Up": Keys.ARROW_UP, "Down": Keys.ARROW_DOWN, "Left": Keys.ARROW_LEFT, "Right": Keys.ARROW_RIGHT,
        "Return": Keys.RETURN, "Escape": Keys.ESCAPE, "F1": Keys.F1, "F2": Keys.F2, "p": "p", "s": "s", "c": "c", "Space": Keys.SPACE}

# What the page's runtime says when the game calls a function of the rest of its code before
# that has come (cmake/ports/web.cmake).
TOO_EARLY = "placeholder function called"

READ_CANVAS = """
const c = document.getElementById('canvas');
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
const rgb = new Uint8Array(c.width * c.height * 3);
for (let i = 0, j = 0; i < d.length; i += 4, j += 3) {
  rgb[j] = d[i]; rgb[j + 1] = d[i + 1]; rgb[j + 2] = d[i + 2];
}
let s = '';
for (let i = 0; i < rgb.length; i += 0x8000)
  s += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
return [c.width, c.height, btoa(s)];
"""


HELD_AT_MOST = 60


class Server:
    """The folder over HTTP on 127.0.0.1, on a free port, from a thread of this process."""

    def __init__(self, root, cache_seconds=None, held=()):
        # Files whose path starts with one of held are answered only once it is released, or
        # after a minute: a page that waits for one without letting go of its thread (the
        # code's synchronous fallback) would otherwise hang the test that drives it, where
        # now it goes on to say why.
        self.held = {start: threading.Event() for start in held}
        waits = self.held

        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def do_GET(self):
                for start, released in waits.items():
                    if self.path.startswith(start):
                        released.wait(HELD_AT_MOST)
                super().do_GET()

            # As a static host does: the browser may keep each file that long.
            def end_headers(self):
                if cache_seconds is not None:
                    self.send_header("Cache-Control", f"max-age={cache_seconds}")
                super().end_headers()

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=root))
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def hold(self, start):
        """Holds the files under start back again, until the next release."""
        self.held[start].clear()

    def release(self, start=None):
        """Lets the files held under start through, or all of them."""
        for held, released in self.held.items():
            if start is None or held == start:
                released.set()

    def close(self):
        self.release()
        self.httpd.shutdown()
        self.httpd.server_close()


def console_lines(driver):
    """Every line the page's console has had in this browser: Chromium hands each over once."""
    seen = driver.__dict__.setdefault("orvandel_console", [])
    seen.extend(entry["message"] for entry in driver.get_log("browser"))
    return seen


class Browser:
    """Headless Chromium with a fresh profile of its own, thrown away at close. Closing
    fails the test when the page's console had an uncaught error (a missing runtime
    function stops the game where it stands), unless the test breaks the page on
    purpose."""

    def __init__(self, extra_flags=(), errors_expected=False):
        self.errors_expected = errors_expected
        self.profile = tempfile.mkdtemp(prefix="orvandel-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in CHROMIUM_FLAGS + list(extra_flags):
            options.add_argument(flag)
        options.add_argument(f"--user-data-dir={self.profile}")
        # A Japanese browser unless a test asks for another: the game follows the browser's
        # first language, and the desktop game it is compared with names none (Japanese).
        if not any(flag.startswith("--lang=") for flag in extra_flags):
            options.add_argument("--lang=ja-JP")
            options.add_experimental_option("prefs", {"intl.accept_languages": "ja-JP,ja"})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.set_script_timeout(30)

    def uncaught(self):
        return [line for line in console_lines(self.driver) if "Uncaught" in line]

    def called_too_early(self):
        """The runtime's word for a function of the rest of the code called before it came
        (tools/web/title_functions.py): the page then fetched the rest at once."""
        return [line for line in console_lines(self.driver) if TOO_EARLY in line]

    def close(self):
        errors = []
        try:
            # Told, not failed: a page that ends before its title (a second tab) calls what
            # it prints with through the fallback, and plays on. web_test_later_files fails
            # on it for the title's own screens.
            for line in self.called_too_early():
                log(f"  the rest of the code fetched at once: {line}")
            if not self.errors_expected:
                errors = self.uncaught()
        finally:
            try:
                self.driver.quit()
            finally:
                shutil.rmtree(self.profile, ignore_errors=True)
        assert not errors, "uncaught errors in the page's console:\n  " + "\n  ".join(errors)


class Page:
    """The game in the browser's current tab."""

    def __init__(self, driver):
        self.driver = driver

    def open(self, url):
        self.driver.get(url)

    def press(self, key, hold=0.06, settle=0.25):
        """Down, held across at least two frames, up; then time for the frame to be drawn.
        A tap within one frame would be let go before the game's next look at the keys."""
        ActionChains(self.driver).key_down(KEYS[key]).pause(max(hold, 0.04)).key_up(KEYS[key]).perform()
        time.sleep(settle)

    def screenshot(self, path=None):
        w, h, data = self.driver.execute_script(READ_CANVAS)
        picture = Picture(base64.b64decode(data), w, h)
        if path:
            subprocess.run(["convert", "-size", f"{w}x{h}", "-depth", "8", "rgb:-", path], input=picture.raw, check=True)
        return picture

    def script(self, source, *args):
        return self.driver.execute_script(source, *args)

    def wait(self, what, condition, timeout=10.0):
        """Polls condition() until it holds; gives the seconds it took."""
        start = time.monotonic()
        while time.monotonic() - start < timeout:
            if condition():
                return time.monotonic() - start
            time.sleep(0.05)
        raise AssertionError(f"{what} did not happen within {timeout} s")

    def ended(self):
        """Why the game ended ('quit', 'running-elsewhere', 'failed'), or None while it runs."""
        return self.script("const c = document.getElementById('canvas');"
                           "return c.dataset.ended === 'yes' ? c.dataset.endReason : null;")

    def console(self):
        return list(console_lines(self.driver))


def run(test, **serving):
    """Runs test(server, browser, game_dir) over dist/web and a desktop game folder given on
    the command line, the folder served as Server's serving options say; turns its outcome
    into an exit code."""
    web_dir, game_dir = (os.path.abspath(a) for a in sys.argv[1:3])
    server = Server(web_dir, **serving)
    browser = Browser()
    failure = None
    try:
        test(server, browser, game_dir)
    except AssertionError as e:
        failure = e
        for line in Page(browser.driver).console()[-20:]:
            log(f"  console: {line}")
    finally:
        try:
            browser.close()
        except AssertionError as e:
            failure = failure or e
        server.close()
    if failure:
        log(f"FAILED: {failure}")
        return 1
    log("passed")
    return 0
