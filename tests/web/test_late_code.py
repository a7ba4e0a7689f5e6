"""The rest of the game's code asked for before it has come (a function the title's code left
out, called on the title): the page fetches it there and then, standing still meanwhile, and
every place of the title's table that waited for it holds the game's own code after; the
player then sets off at once, without the loading line."""
import os
import sys
import threading
import time

from browser import Page, log, run
from test_later_files import CODE, LOADING_LINE
from test_page import wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import courses_on, title_on  # noqa: E402

# Places of the game's table that held a placeholder for a function of the rest when the
# title came (the browser names each function in the table by its index, and the
# placeholders are among the title's code's imports), noted then; and how many of them hold
# the same function still.
NOTE_WAITING_PLACES = """
const done = arguments[arguments.length - 1];
WebAssembly.compileStreaming(fetch('orvandel.wasm')).then(function (code) {
  const imported = WebAssembly.Module.imports(code).filter(function (i) { return i.kind === 'function'; });
  const placeholders = new Set();
  imported.forEach(function (i, n) { if (i.module === 'placeholder') placeholders.add(String(n)); });
  window.orvandelWaiting = [];
  for (let i = 0; i < wasmTable.length; i++) {
    const f = wasmTable.get(i);
    if (f && placeholders.has(f.name))
      window.orvandelWaiting.push([i, f]);
  }
  done(window.orvandelWaiting.length);
});
"""
STILL_WAITING = "return window.orvandelWaiting.filter(function (p) { return wasmTable.get(p[0]) === p[1]; }).length;"


def test(server, browser, game_dir):
    page = Page(browser.driver)
    page.open(server.url)
    wait_for(page, "the title with the rest of the code held back", title_on(0), timeout=20)
    waiting = browser.driver.execute_async_script(NOTE_WAITING_PLACES)
    assert waiting > 100, f"places of the table waiting for the rest of the code: {waiting}"
    assert page.script(STILL_WAITING) == waiting, "the table gives the same function for a place each time"

    # Let through a second after the page has asked for it, as a slow network would.
    releaser = threading.Timer(1.0, server.release, args=(CODE,))
    releaser.start()
    started = time.monotonic()
    page.script("Module.loadSplitModule();")
    stood = time.monotonic() - started
    releaser.join()
    assert stood >= 0.9, f"the page went on after {stood:.2f} s, before the code came"
    assert page.script(STILL_WAITING) == 0, "every place holds the game's code once it came"

    page.press("Down")
    page.press("Return", settle=0)
    wait_for(page, "course selection", courses_on(0), timeout=10)
    assert browser.driver.execute_script(LOADING_LINE) == "", "no loading line: nothing was waited for"
    assert not browser.called_too_early(), "no function of the rest was called before it came"
    log(f"the rest of the code made at once in {stood:.2f} s, with {waiting} places waiting for it")


if __name__ == "__main__":
    sys.exit(run(test, held=(CODE,)))
