"""A new version reaches a returning player: served as a static host serves it (each file
cached by the browser for an hour), the page is kept offline at the first visit; a new
version is then put in its place, and within three reloads the player plays it, is told so
in a line, and the offline copy holds the new version alone. (The new copy was once filled
from the browser's HTTP cache, with the old files, and the old page ran for ever.)"""
import os
import re
import shutil
import sys
import tempfile

from browser import Page, Server, log, run
from test_page import wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import title_on  # noqa: E402

NEW_VERSION = "9.99"
CACHES = """
const done = arguments[arguments.length - 1];
caches.keys().then(done, () => done(null));
"""
WORKER_READY = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then(() => done(true), () => done(false));
"""
# No worker of the site is still installing or waiting, and the one in charge has finished
# taking over: a reload in the middle of that can stall in Chromium.
WORKERS_SETTLED = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.getRegistration().then(
  r => done(!!r && !r.installing && !r.waiting && !!r.active && r.active.state === 'activated'), () => done(false));
"""
NOTE = "const n = document.getElementById('note'); return n.hidden ? null : n.textContent;"


def deploy(folder, old, new):
    """The next version on the server: the page and its worker carry the new number."""
    for name in ("index.html", "sw.js"):
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        assert old in text, f"{name} names no version {old}"
        os.remove(path)  # a copy of our own, never the build's file behind a link
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new))


def test(_, browser, game_dir):
    web_dir = os.path.abspath(sys.argv[1])
    with open(os.path.join(web_dir, "index.html"), encoding="utf-8") as f:
        version = re.search(r"ORVANDEL VERSION ([0-9.]+)", f.read()).group(1)
    folder = tempfile.mkdtemp(prefix="orvandel-web-update-")
    for entry in os.listdir(web_dir):
        os.symlink(os.path.join(web_dir, entry), os.path.join(folder, entry))
    server = Server(folder, cache_seconds=3600)
    try:
        update(server, folder, browser, version)
    finally:
        server.close()
        shutil.rmtree(folder, ignore_errors=True)


def update(server, folder, browser, version):
    page = Page(browser.driver)
    page.open(server.url)
    wait_for(page, "title", title_on(0), timeout=20)
    assert browser.driver.execute_async_script(WORKER_READY), "the service worker is not ready"
    page.wait("the page to be served by the worker",
              lambda: page.script("return !!navigator.serviceWorker.controller;"), 10)
    assert page.script(NOTE) is None, f"a first visit is told of no new version: {page.script(NOTE)!r}"
    log(f"first visit: {version}, kept as {browser.driver.execute_async_script(CACHES)}")

    deploy(folder, version, NEW_VERSION)
    shown = version
    for reload in range(1, 4):
        browser.driver.refresh()
        wait_for(page, f"title after reload {reload}", title_on(0), timeout=20)
        shown = page.script("return pageVersion;")
        log(f"reload {reload}: the page is {shown}, the offline copy {browser.driver.execute_async_script(CACHES)}")
        if shown == NEW_VERSION:
            break
        # The reload asked the server for the worker; its install takes a moment. Its cache is
        # there as soon as the install begins, so the install is waited for to its end.
        page.wait("the new version's copy", lambda: f"orvandel-{NEW_VERSION}" in
                  browser.driver.execute_async_script(CACHES) and
                  browser.driver.execute_async_script(WORKERS_SETTLED), 15)
    assert shown == NEW_VERSION, f"after three reloads the page is still {shown}"
    note = page.script(NOTE)
    assert note and NEW_VERSION in note, f"the player is told of the new version: {note!r}"
    page.screenshot("/tmp/orvandel-web-updated.png")
    page.wait("the old copy to go", lambda: browser.driver.execute_async_script(CACHES) ==
              [f"orvandel-{NEW_VERSION}"], 10)
    page.press("Down")
    assert title_on(1)(page.screenshot()), "the new version answers its keys"
    log(f"the new version plays after reload {reload}, told in {note!r}; the old copy is gone")


if __name__ == "__main__":
    sys.exit(run(test))
