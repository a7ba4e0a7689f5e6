"""The canvas fitted to the browser's window: the largest whole step with crisp pixels where
1x fits, the whole picture scaled down where it does not, never cut off or scrolled, its
pixels always the game's 480 x 480; and it follows a window resized while the game runs.
At 2x the page as the browser shows it is checked pixel by pixel against the canvas."""
import os
import subprocess
import sys

from browser import Page, Picture, log, run
from test_page import wait_for
from viewport import emulate, geometry, inside

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import title_on  # noqa: E402

# Viewport, the canvas's side on the page, and how its pixels are drawn.
SIZES = [
    ((1920, 1080), 960, "pixelated"),   # 2x, with black above and below
    ((500, 500), 480, "pixelated"),     # 1x: 1.04x would fit, but not crisply
    ((400, 800), 400, "auto"),          # smaller than the picture: all of it, smoothed
    ((1000, 300), 300, "auto"),         # a short, wide window
]


def shown_picture(driver, box):
    """The page as the browser shows it, cut to the canvas's box."""
    png = driver.get_screenshot_as_png()
    x, y, w, h = (int(round(box[k])) for k in ("left", "top", "width", "height"))
    raw = subprocess.run(["convert", "png:-", "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8", "rgb:-"],
                         input=png, capture_output=True, check=True).stdout
    return Picture(raw, w, h)


def check(page, viewport, side, rendering):
    g = geometry(page)
    assert g["viewport"] == list(viewport), f"the viewport is {g['viewport']}"
    assert g["pixels"] == [480, 480], f"the canvas keeps the game's pixels, not {g['pixels']}"
    assert (g["width"], g["height"]) == (side, side), f"at {viewport} the canvas is {g['width']}x{g['height']}, not {side}"
    assert inside(g, viewport), f"at {viewport} the canvas leaves the window: {g}"
    centre = (g["left"] + side / 2, g["top"] + side / 2)
    assert abs(centre[0] - viewport[0] / 2) <= 1 and abs(centre[1] - viewport[1] / 2) <= 1, f"not centred: {g}"
    assert not g["scrolls"], f"at {viewport} the page scrolls"
    assert g["rendering"] == rendering, f"at {viewport} drawn {g['rendering']}, not {rendering}"
    return g


def test(server, browser, game_dir):
    page_driver = browser.driver
    page = Page(page_driver)
    for viewport, side, rendering in SIZES:
        emulate(page_driver, *viewport, touch=False)
        page.open(server.url)
        wait_for(page, f"title at {viewport}", title_on(0), timeout=20)
        g = check(page, viewport, side, rendering)
        log(f"{viewport[0]}x{viewport[1]}: the canvas {side}x{side} at ({g['left']}, {g['top']}), {rendering}")
        if side == 960:
            canvas = page.screenshot()
            shown = shown_picture(page_driver, g)
            page_driver.save_screenshot("/tmp/orvandel-web-fit-1920.png")
            differing = sum(1 for y in range(0, 960, 3) for x in range(0, 960, 3)
                            if shown.pixel(x, y) != canvas.pixel(x // 2, y // 2))
            assert differing == 0, f"{differing} sampled page pixels are not their game pixel doubled"
            log("at 2x every sampled pixel on the page is its game pixel, doubled")

    # Resized while the game runs: the canvas follows without a reload.
    emulate(page_driver, 1920, 1080, touch=False)
    page.open(server.url)
    wait_for(page, "title", title_on(0), timeout=20)
    for viewport, side, rendering in reversed(SIZES):
        emulate(page_driver, *viewport, touch=False)
        page.wait(f"the canvas to follow to {viewport}", lambda: geometry(page)["width"] == side, 3)
        check(page, viewport, side, rendering)
    page.press("Down")
    assert title_on(1)(page.screenshot()), "the game still answers after the resizes"
    log("resized four times while running: the canvas followed each, the game answers")


if __name__ == "__main__":
    sys.exit(run(test))
