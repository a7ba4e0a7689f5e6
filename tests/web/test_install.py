"""The page as an installable app: its manifest as the browser reads it (no errors, a
standalone app named ORVANDEL with a theme colour, icons that exist at the sizes they
claim), and the offline copy: after a first visit, with the server stopped, a reload still
plays; the copy is kept under this version's name."""
import json
import os
import re
import struct
import sys
import urllib.request

from browser import Page, log, run
from test_page import wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import title_on  # noqa: E402

WORKER_READY = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then(() => done(true), () => done(false));
"""
CACHES = """
const done = arguments[arguments.length - 1];
caches.keys().then(done, () => done(null));
"""


def png_size(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "a PNG"
    return struct.unpack(">II", data[16:24])


def test(server, browser, game_dir):
    web_dir = os.path.abspath(sys.argv[1])
    with open(os.path.join(web_dir, "index.html"), encoding="utf-8") as f:
        version = re.search(r"ORVANDEL VERSION ([0-9.]+)", f.read()).group(1)

    page = Page(browser.driver)
    page.open(server.url)
    wait_for(page, "title", title_on(0), timeout=20)

    parsed = browser.driver.execute_cdp_cmd("Page.getAppManifest", {})
    assert parsed.get("url", "").endswith("/manifest.webmanifest"), f"the page names no manifest: {parsed.get('url')}"
    assert not parsed.get("errors"), f"the browser found errors in the manifest: {parsed['errors']}"
    manifest = json.loads(parsed["data"])
    assert manifest["name"] == "ORVANDEL" and manifest["display"] == "standalone", manifest
    assert re.fullmatch(r"#[0-9a-f]{6}", manifest["theme_color"]), manifest["theme_color"]
    sizes = {}
    for icon in manifest["icons"]:
        with urllib.request.urlopen(server.url + icon["src"]) as response:
            data = response.read()
        width, height = png_size(data)
        assert icon["sizes"] == f"{width}x{height}", f"{icon['src']} claims {icon['sizes']} but is {width}x{height}"
        sizes[width] = icon["src"]
    assert {192, 512} <= set(sizes), f"icons at 192 and 512 pixels, not {sorted(sizes)}"
    log(f"manifest: standalone, theme {manifest['theme_color']}, icons {sorted(sizes)} as claimed")

    assert browser.driver.execute_async_script(WORKER_READY), "the service worker is not ready"
    page.wait("the page to be served by the worker",
              lambda: page.script("return !!navigator.serviceWorker.controller;"), 10)
    names = browser.driver.execute_async_script(CACHES)
    assert f"orvandel-{version}" in names, f"the offline copy is kept as {names}"

    server.close()
    browser.driver.refresh()
    wait_for(page, "title with the server stopped", title_on(0), timeout=20)
    page.press("Down")
    assert title_on(1)(page.screenshot("/tmp/orvandel-web-offline.png")), "the offline page answers its keys"
    log(f"server stopped: the reload played from the copy kept as orvandel-{version}")


if __name__ == "__main__":
    sys.exit(run(test))
