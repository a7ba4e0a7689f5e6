"""The page on a slow network: the title comes with only what it shows and the code it runs,
while the rest of the code, the course's and the maze's pictures and the music are still
held back by the server. The title's screens (its menu, the options, the day's page) play
meanwhile without any of the rest; setting off waits on the title, saying it is loading,
until the pictures and the code have come; then the course is chosen and its maze walked
in silence, the music starting when it is let through too, and the maze is cleared.
Nothing of it is an error in the page."""
import os
import sys
import time

from browser import TOO_EARLY, Page, log, run
from test_page import MUSIC_PLAYING, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import Pictures, courses_on, shows_walker, title_on, walk_to_goal, shows_congratulation  # noqa: E402

# What the page fetches after the title: the pictures of course selection, the records and
# the maze, and the music.
PICTURES = "/graphics/"
MUSIC = "/sounds/"
# The code the title does not run (cmake/ports/web.cmake).
CODE = "/orvandel.deferred.wasm"
# When the page first put the title on the canvas (its highlight, as bench/web_page.py finds
# it), and when it asked for each file by fetch: noted from the page's start, before any
# script of its own runs.
NOTE_FETCHES = """
window.orvandelTitleShown = null;
window.orvandelFetches = [];
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function (image) {
  const done = put.apply(this, arguments);
  if (window.orvandelTitleShown === null && image.width === 480 && image.height === 480) {
    let n = 0;
    for (let y = 350; y < 368; y++)
      for (let x = 195; x < 285; x++) {
        const i = (y * 480 + x) * 4;
        if (image.data[i] === 200 && image.data[i + 1] === 100 && image.data[i + 2] === 100)
          n++;
      }
    if (n > 20)
      window.orvandelTitleShown = performance.now();
  }
  return done;
};
const fetched = window.fetch;
window.fetch = function (what) {
  window.orvandelFetches.push([new URL(what.url || what, location.href).href, performance.now()]);
  return fetched.apply(this, arguments);
};
"""
# The loading line over the running game: the page's note above the picture, shown.
LOADING_LINE = "const n = document.getElementById('note'); return n.hidden ? '' : n.textContent;"


def test(server, browser, game_dir):
    pictures = Pictures(game_dir)
    page = Page(browser.driver)
    browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": NOTE_FETCHES})
    page.open(server.url)
    wait_for(page, "the title with the later files held back", title_on(0), timeout=20)
    # The later files are asked for only once the title's first frame is up: asking costs
    # the page a moment the title would wait for.
    def asked():
        shown, fetches = browser.driver.execute_script("return [window.orvandelTitleShown, window.orvandelFetches];")
        return shown, [(url, t) for url, t in fetches if PICTURES in url or MUSIC in url or CODE in url]
    page.wait("the page to ask for the later files and code", lambda: len(asked()[1]) == 6)
    shown, later = asked()
    assert shown is not None, "the title's first frame was put on the canvas"
    early = [url for url, t in later if t < shown]
    assert not early, f"asked for before the title's first frame: {early}"

    # The title's own screens, and back, with none of the rest of the code.
    for key, back in (("F1", "Escape"), ("F2", "Escape")):
        page.press(key, settle=0.6)
        assert not title_on(0)(page.screenshot()), f"{key} opened its page"
        for move in ("Down", "Down", "Up"):
            page.press(move)
        page.press(back, settle=0.6)
        wait_for(page, f"the title after {key}'s page", title_on(0))
    page.press("Down")
    page.press("Return", settle=0)
    # The journey waits on the title, and says why.
    time.sleep(1.5)
    shot = page.screenshot("/tmp/orvandel-web-later-waiting.png")
    browser.driver.save_screenshot("/tmp/orvandel-web-later-waiting-page.png")
    assert title_on(1)(shot), "the title stays up while the course's picture is on its way"
    said = browser.driver.execute_script(LOADING_LINE)
    assert said.startswith("読み込んでいます"), f"the loading line while waiting: {said!r}"
    called = [line for line in page.console() if TOO_EARLY in line]
    assert not called, f"the title called code it does not have: {called}"

    # The pictures alone are not enough: the course's screen is in the rest of the code.
    server.release(PICTURES)
    time.sleep(1.5)
    assert title_on(1)(page.screenshot()), "the title stays up while the rest of the code is on its way"
    assert browser.driver.execute_script(LOADING_LINE).startswith("読み込んでいます"), "still loading"
    server.release(CODE)
    wait_for(page, "course selection once the pictures and the code came", courses_on(0), timeout=20)
    assert browser.driver.execute_script(LOADING_LINE) == "", "the loading line is gone"
    page.press("Return", settle=0)
    wait_for(page, "the maze with its pictures", lambda shot: shows_walker(shot, pictures), timeout=20)
    time.sleep(1)
    level = browser.driver.execute_async_script(MUSIC_PLAYING)[0]
    assert level <= 0.01, f"music before its file came: {level}"

    server.release(MUSIC)
    page.wait("the music once it came", lambda: browser.driver.execute_async_script(MUSIC_PLAYING)[0] > 0.01, 10)
    steps = walk_to_goal(page, pictures)
    wait_for(page, "the congratulation", lambda shot: shows_congratulation(shot, pictures))
    called = [line for line in page.console() if TOO_EARLY in line]
    assert not called, f"code was called before it came: {called}"
    log(f"cleared in {steps} steps after the later files came")


if __name__ == "__main__":
    sys.exit(run(test, held=(PICTURES, MUSIC, CODE)))
