"""The page at other sizes and by touch: a viewport of a given size (a phone's, with touch,
or a desktop window's), where the canvas and the controls lie in it, and a page whose keys
are pressed by fingers on the on-screen controls."""
import time

from browser import Page

# The canvas's place on the page, its pixels, how the page draws them, and whether the
# page could scroll at all.
GEOMETRY = """
const c = document.getElementById('canvas');
const r = c.getBoundingClientRect();
const s = document.scrollingElement;
return { left: r.left, top: r.top, width: r.width, height: r.height,
         pixels: [c.width, c.height], rendering: getComputedStyle(c).imageRendering,
         viewport: [innerWidth, innerHeight],
         scrolls: s.scrollWidth > innerWidth || s.scrollHeight > innerHeight };
"""

CONTROLS = """
return Array.from(document.querySelectorAll('#pad [aria-label], #buttons [aria-label]')).map(e => {
  const r = e.getBoundingClientRect();
  const style = getComputedStyle(e.closest('#pad, #buttons'));
  return { label: e.getAttribute('aria-label'), left: r.left, top: r.top, width: r.width, height: r.height,
           touchAction: style.touchAction, userSelect: style.userSelect };
});
"""

# Which control a key is pressed by.
CONTROL_OF = {"Up": "Up", "Down": "Down", "Left": "Left", "Right": "Right",
              "Return": "Confirm", "Escape": "Cancel", "p": "Pause", "F1": "Options"}


def emulate(driver, width, height, touch):
    """The browser's viewport at this size; with touch, a phone's: touch input, a coarse
    pointer, the mobile viewport."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})


def geometry(page):
    return page.script(GEOMETRY)


def inside(box, viewport):
    return (box["left"] >= 0 and box["top"] >= 0 and box["left"] + box["width"] <= viewport[0] + 0.01
            and box["top"] + box["height"] <= viewport[1] + 0.01)


def controls(page):
    return {c["label"]: c for c in page.script(CONTROLS)}


class TouchPage(Page):
    """Presses the game's keys by touching the page's controls, as a phone's player does."""

    def centre(self, label):
        box = controls(self)[label]
        return box["left"] + box["width"] / 2, box["top"] + box["height"] / 2

    def touch(self, kind, fingers):
        """Touches as the screen reports them: for a start or a move every finger down, by
        id and place; for an end the fingers lifted (none: all)."""
        points = [{"x": x, "y": y, "id": finger, "radiusX": 4, "radiusY": 4} for finger, (x, y) in fingers.items()]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def press(self, key, hold=0.06, settle=0.25):
        self.touch("touchStart", {0: self.centre(CONTROL_OF[key])})
        time.sleep(max(hold, 0.04))
        self.touch("touchEnd", {})
        time.sleep(settle)
