"""The canvas fitted to the browser's window, its pixels always the game's 480 x 480, never
cut off or scrolled. With fill on, the page's default, the picture takes the window's whole
height (less the touch controls' room) at any scale; between two whole steps the page shows
a copy drawn with nearest pixels at the whole step above, smoothed down by the browser: on
the page each game pixel shows at its place and an edge blends over one page pixel at most.
With fill off (the options, kept for the next visit) the largest whole step with crisp
pixels where 1x fits, the whole picture scaled down where it does not; at 2x the page as
the browser shows it is checked pixel by pixel against the canvas. Either way the canvas
follows a window resized while the game runs, and the setting changed while it runs."""
import math
import os
import subprocess
import sys

from browser import Page, Picture, log, run
from test_page import wait_for
from viewport import emulate, geometry, inside

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from test_journey import title_on  # noqa: E402

# The browser's window of a laptop's screen, as the page gets it: 1920 x 1080 and 1366 x 768
# less the browser's bars and the taskbar.
LAPTOP_1080 = (1920, 937)
LAPTOP_768 = (1366, 625)

# Fill on: viewport, touch, the canvas's side on the page, whether that is between two
# whole steps (the sharp copy shows).
FILLED = [
    (LAPTOP_1080, False, 937, True),     # 1.95x
    (LAPTOP_768, False, 625, True),      # 1.30x
    ((1920, 1080), False, 1080, True),   # a 1080p screen full: 2.25x
    ((960, 960), False, 960, False),     # a whole step: the game's canvas, crisp
    ((400, 800), False, 400, False),     # smaller than the picture: all of it, smoothed
    ((1024, 768), True, 644, True),      # a tablet on its side: the controls' columns beside
]

# Fill off: viewport, the canvas's side on the page, and how its pixels are drawn.
WHOLE = [
    ((1920, 1080), 960, "pixelated"),   # 2x, with black above and below
    (LAPTOP_1080, 480, "pixelated"),    # 1x: 1.95x would fit, but not crisply
    ((500, 500), 480, "pixelated"),     # 1x: 1.04x would fit, but not crisply
    ((400, 800), 400, "auto"),          # smaller than the picture: all of it, smoothed
    ((1000, 300), 300, "auto"),         # a short, wide window
]

SHARP = """
const s = document.getElementById('sharp');
const r = s.getBoundingClientRect();
return { shown: getComputedStyle(s).display !== 'none', pixels: [s.width, s.height],
         box: [r.left, r.top, r.width, r.height],
         under: getComputedStyle(document.getElementById('canvas')).opacity };
"""


def shown_picture(driver, box):
    """The page as the browser shows it, cut to the canvas's box, whose edges the browser
    puts on whole pixels, halves rounded up."""
    png = driver.get_screenshot_as_png()
    x, y, w, h = (math.floor(box[k] + 0.5) for k in ("left", "top", "width", "height"))
    raw = subprocess.run(["convert", "png:-", "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8", "rgb:-"],
                         input=png, capture_output=True, check=True).stdout
    return Picture(raw, w, h)


def check_box(g, viewport, side, centred=True):
    assert g["viewport"] == list(viewport), f"the viewport is {g['viewport']}"
    assert g["pixels"] == [480, 480], f"the canvas keeps the game's pixels, not {g['pixels']}"
    assert (g["width"], g["height"]) == (side, side), f"at {viewport} the canvas is {g['width']}x{g['height']}, not {side}"
    assert inside(g, viewport), f"at {viewport} the canvas leaves the window: {g}"
    if centred:
        centre = (g["left"] + side / 2, g["top"] + side / 2)
        assert abs(centre[0] - viewport[0] / 2) <= 1 and abs(centre[1] - viewport[1] / 2) <= 1, f"not centred: {g}"
    assert not g["scrolls"], f"at {viewport} the page scrolls"


def check_whole(page, viewport, side, rendering):
    g = geometry(page)
    check_box(g, viewport, side)
    assert g["rendering"] == rendering, f"at {viewport} drawn {g['rendering']}, not {rendering}"
    assert not page.script(SHARP)["shown"], f"at {viewport}, fill off, the sharp copy shows"
    return g


def check_filled(page, viewport, touch, side, between):
    g = geometry(page)
    check_box(g, viewport, side, centred=not touch)
    s = page.script(SHARP)
    if between:
        step = math.ceil(side / 480)
        assert s["shown"] and s["pixels"] == [480 * step] * 2, f"at {viewport} the copy is not at {step}x: {s}"
        assert s["box"] == [g["left"], g["top"], g["width"], g["height"]], f"the copy is not over the canvas: {s}"
        assert s["under"] == "0", f"the game's canvas shows under the copy: {s}"
    else:
        assert not s["shown"], f"at {viewport}, {side / 480:.2f}x, the sharp copy shows: {s}"
        rendering = "pixelated" if side >= 480 else "auto"
        assert g["rendering"] == rendering, f"at {viewport} drawn {g['rendering']}, not {rendering}"
    return g


def flat(canvas, x, y):
    c = canvas.pixel(x, y)
    return all(canvas.pixel(x + dx, y + dy) == c for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def check_sharp(canvas, shown):
    """Each game pixel amid its colour shows that colour at its centre on the page. An edge
    between two colours, each two game pixels wide, blends over at most one page pixel
    (the game's own pixels smoothed up blend over two at 1.95x) and lies where the scale
    puts it: read from the blend, under a seventh of a page pixel off on average, a tenth
    at 1.30x (nearest pixels alone put every edge on a whole page pixel, a quarter of one
    off on average, and make every twentieth column narrower at 1.95x). Gives the edges
    looked at and that average."""
    scale = shown.w / 480
    misplaced = sum(1 for y in range(1, 479, 4) for x in range(1, 479, 4)
                    if flat(canvas, x, y) and shown.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale)) != canvas.pixel(x, y))
    assert misplaced == 0, f"{misplaced} sampled game pixels do not show at their place"
    widest, off = 0, []
    for y in range(1, 479, 3):
        for x in range(2, 478):
            a, b = canvas.pixel(x - 1, y), canvas.pixel(x, y)
            if a == b or canvas.pixel(x - 2, y) != a or canvas.pixel(x + 1, y) != b:
                continue
            if any(canvas.pixel(x + dx, y + dy) != canvas.pixel(x + dx, y) for dx in (-2, -1, 0, 1) for dy in (-1, 1)):
                continue
            row = int((y + 0.5) * scale)
            widest = max(widest, sum(1 for px in range(int((x - 0.5) * scale), int((x + 0.5) * scale) + 1)
                                     if shown.pixel(px, row) not in (a, b)))
            # How much of a's colour each page pixel from a's first to b's last holds, summed:
            # where the edge lies.
            k = max(range(3), key=lambda i: abs(b[i] - a[i]))
            first, last = int((x - 1.5) * scale), int((x + 1.5) * scale)
            held = sum(1 - min(1, max(0, (shown.pixel(px, row)[k] - a[k]) / (b[k] - a[k]))) for px in range(first, last + 1))
            off.append(abs(first + held - x * scale))
    assert len(off) > 100, f"only {len(off)} clean edges to look at"
    assert widest <= 1, f"an edge blends over {widest} page pixels"
    mean_off = sum(off) / len(off)
    assert mean_off <= 0.15, f"the edges lie {mean_off:.2f} page pixels off their place on average"
    return len(off), mean_off


def toggle_fill(page, seen=None):
    """The options' fourth row, fill, turned over; back to the title. seen: where to keep
    the options as they opened on that row."""
    page.press("F1", settle=0.5)
    for _ in range(3):
        page.press("Down", settle=0.1)
    if seen:
        page.screenshot(seen)
    page.press("Right", settle=0.3)
    page.press("Escape", settle=0.3)
    wait_for(page, "title after the options", title_on(0))


def test(server, browser, game_dir):
    driver = browser.driver
    page = Page(driver)
    for viewport, touch, side, between in FILLED:
        emulate(driver, *viewport, touch=touch)
        page.open(server.url)
        wait_for(page, f"title at {viewport}", title_on(0), timeout=20)
        g = check_filled(page, viewport, touch, side, between)
        how = "the sharp copy" if between else g["rendering"]
        if between and not touch:
            shown = shown_picture(driver, g)
            path = f"/tmp/orvandel-web-fill-{viewport[0]}x{viewport[1]}.png"
            driver.save_screenshot(path)
            edges, mean_off = check_sharp(page.screenshot(), shown)
            how += (f", every sampled pixel at its place, {edges} edges each blended over one page pixel at most, "
                    f"{mean_off:.3f} px off on average ({path})")
        log(f"fill, {viewport[0]}x{viewport[1]}{' by touch' if touch else ''}: the canvas {side}x{side} "
            f"({side / 480:.2f}x), {how}")

    # Fill off in the options: whole steps, from the moment it is changed and at the next visit.
    emulate(driver, *LAPTOP_1080, touch=False)
    page.open(server.url)
    wait_for(page, "title", title_on(0), timeout=20)
    toggle_fill(page, "/tmp/orvandel-web-options-fill.png")
    page.wait("whole steps once fill is off", lambda: geometry(page)["width"] == 480, 3)
    driver.save_screenshot("/tmp/orvandel-web-whole-1920x937.png")
    log("fill turned off in the options: the canvas at once 480x480 in a 1920x937 window")
    for viewport, side, rendering in WHOLE:
        emulate(driver, *viewport, touch=False)
        page.open(server.url)
        wait_for(page, f"title at {viewport}", title_on(0), timeout=20)
        g = check_whole(page, viewport, side, rendering)
        log(f"fill off, {viewport[0]}x{viewport[1]}: the canvas {side}x{side} at ({g['left']}, {g['top']}), {rendering}")
        if side == 960:
            canvas = page.screenshot()
            shown = shown_picture(driver, g)
            driver.save_screenshot("/tmp/orvandel-web-fit-1920.png")
            differing = sum(1 for y in range(0, 960, 3) for x in range(0, 960, 3)
                            if shown.pixel(x, y) != canvas.pixel(x // 2, y // 2))
            assert differing == 0, f"{differing} sampled page pixels are not their game pixel doubled"
            log("at 2x every sampled pixel on the page is its game pixel, doubled")

    # Resized while the game runs: the canvas follows without a reload, and follows the
    # setting turned on again.
    emulate(driver, 1920, 1080, touch=False)
    page.open(server.url)
    wait_for(page, "title", title_on(0), timeout=20)
    for viewport, side, rendering in reversed(WHOLE):
        emulate(driver, *viewport, touch=False)
        page.wait(f"the canvas to follow to {viewport}", lambda: geometry(page)["width"] == side, 3)
        check_whole(page, viewport, side, rendering)
    toggle_fill(page)
    for viewport, touch, side, between in FILLED:
        if not touch:
            emulate(driver, *viewport, touch=False)
            page.wait(f"the canvas to follow to {viewport}", lambda: geometry(page)["width"] == side, 3)
            check_filled(page, viewport, touch, side, between)
    page.press("Down")
    assert title_on(1)(page.screenshot()), "the game still answers after the resizes"
    log("resized while running, fill off then on again: the canvas followed each, the game answers")


if __name__ == "__main__":
    sys.exit(run(test))
