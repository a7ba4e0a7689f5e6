#!/usr/bin/python3
"""Measures the packed page (./package.sh web) in headless Chromium on this machine:
bytes sent gzip-compressed, load to the first title frame, maze frames per second, the time
from a key to the picture, and the browser's processor use while the maze runs and while a
menu waits (from 15 s after the title, and from 5 s after the maze opens, when the start
is over; the seconds before are shown apart).

Then the first load again under a slow network and processor, in a fresh browser each (no
cache, no service worker): the time to the title's first frame and the bytes fetched
before it, for each profile named (slow and 4g unless --profiles names others, "" none).

With --race TEXT, the walking maze again with that run's ghost drawn beside the walker
(the page opened at ?run=TEXT, which goes straight into the run's maze).

/usr/bin/python3 bench/web_page.py [dist/web] [seconds] [--profiles slow,4g] [--viewport 1920x937] [--race TEXT]
Goals: at most 1.2 MB, 1 s, at least 58 fps walking; a standing maze at most 12 % of one core,
walking 18 %, a waiting menu 5 %.
"""
import argparse
import functools
import gzip
import http.server
import io
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser, Page, Server  # noqa: E402

# Counts the frames that reach the canvas: the page hands over only those that changed.
# Also notes when each reaches it and when each key went down, for the time from a key to
# the picture. Only the benchmark's browser has this; the page itself has nothing of it.
COUNT_CHANGED = """
window.orvandelChanged = 0;
window.orvandelPuts = [];
window.orvandelKeys = [];
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function () {
  window.orvandelChanged++;
  window.orvandelPuts.push(performance.now());
  return put.apply(this, arguments);
};
window.addEventListener('keydown', e => { if (!e.repeat) window.orvandelKeys.push(e.timeStamp); }, true);
"""
# Milliseconds from each key pressed since the given one to the first frame after it.
KEY_TO_PICTURE = """
const keys = window.orvandelKeys.slice(arguments[0]);
return keys.map(k => { const p = window.orvandelPuts.find(t => t >= k); return p === undefined ? null : p - k; });
"""
# The game's presented frames, counted by the web platform as each waits for its
# animation frame, and the changed ones.
FRAMES = "return [Module.framesPresented || 0, window.orvandelChanged];"

# Resolves with the page's clock when the title's highlight first shows on the canvas.
FIRST_TITLE_FRAME = """
const done = arguments[arguments.length - 1];
function look() {
  const c = document.getElementById('canvas');
  const g = c && c.width === 480 ? c.getContext('2d') : null;
  if (g) {
    const d = g.getImageData(195, 350, 90, 18).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4)
      if (d[i] === 200 && d[i + 1] === 100 && d[i + 2] === 100) n++;
    if (n > 20) { done(performance.now()); return; }
  }
  requestAnimationFrame(look);
}
look();
"""

TRANSFERRED = """
return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
  .map(e => [e.name, e.encodedBodySize, e.decodedBodySize, e.responseEnd]);
"""

# Network and processor as page-speed tools take a phone: down in bits per second, the round
# trip in ms, the processor slowed by a factor.
PROFILES = {
    "slow": {"down": 1.6e6, "round_trip": 150, "slowed": 4},
    "4g": {"down": 9e6, "round_trip": 60, "slowed": 4},
}
# Without the offline copy's worker, which would fetch every file again once the page has
# loaded, in the middle of the load measured.
NO_SERVICE_WORKER = "delete Navigator.prototype.serviceWorker;"


class GzipServer(Server):
    """Sends every file gzip-compressed (level 9), compressed once before it is first asked
    for, as a static server serving its files' compressed copies would: the load measured is
    the page's, not this server compressing 1.4 MB of wasm in Python at every request."""

    def __init__(self, root):
        compressed = {}
        for folder, _, names in os.walk(root):
            for name in names:
                path = os.path.join(folder, name)
                with open(path, "rb") as f:
                    compressed[path] = gzip.compress(f.read(), 9)

        class Gzip(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def send_head(self):
                path = self.translate_path(self.path)
                if os.path.isdir(path):
                    path = os.path.join(path, "index.html")
                if path not in compressed:
                    self.send_error(404)
                    return None
                body = compressed[path]
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                return io.BytesIO(body)

        super().__init__(root)
        self.httpd.RequestHandlerClass = functools.partial(Gzip, directory=root)


def browser_processes(root_pid):
    """The process and all its descendants."""
    children = {}
    for pid in os.listdir("/proc"):
        if pid.isdigit():
            try:
                with open(f"/proc/{pid}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(pid))
            except OSError:
                pass
    out, todo = [], [root_pid]
    while todo:
        pid = todo.pop()
        out.append(pid)
        todo.extend(children.get(pid, []))
    return out


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / os.sysconf("SC_CLK_TCK")


def measure(page, root_pid, seconds, walk=None):
    """Frames presented and frames changed per second, and the browser's share of one core,
    over seconds; walk(), when given, is called until the time is up."""
    # The browser's processes only: chromedriver, the root, is the harness.
    pids = [pid for pid in browser_processes(root_pid) if pid != root_pid]
    presented0, changed0 = page.script(FRAMES)
    cpu0, t0 = cpu_seconds(pids), time.monotonic()
    while time.monotonic() - t0 < seconds:
        if walk:
            walk()
        else:
            time.sleep(0.1)
    presented1, changed1 = page.script(FRAMES)
    cpu1, t1 = cpu_seconds(pids), time.monotonic()
    span = t1 - t0
    return (presented1 - presented0) / span, (changed1 - changed0) / span, 100 * (cpu1 - cpu0) / span


def largest_file(web_dir):
    sizes = [(os.path.getsize(os.path.join(folder, name)), os.path.relpath(os.path.join(folder, name), web_dir))
             for folder, _, names in os.walk(web_dir) for name in names]
    return max(sizes)


def throttled_load(server, name):
    """The first load in a fresh browser under the profile: seconds from navigation to the
    title's first frame, and the bytes fetched by then, as sent and unpacked."""
    profile = PROFILES[name]
    browser = Browser()
    try:
        driver = browser.driver
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": NO_SERVICE_WORKER})
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": profile["round_trip"],
            "downloadThroughput": profile["down"] / 8, "uploadThroughput": -1})
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": profile["slowed"]})
        driver.set_script_timeout(120)
        Page(driver).open(server.url)
        title_ms = driver.execute_async_script(FIRST_TITLE_FRAME)
        before = [e for e in driver.execute_script(TRANSFERRED) if e[3] <= title_ms]
        return title_ms / 1000, sum(e[1] for e in before), sum(e[2] for e in before), len(before)
    finally:
        browser.close()


def main():
    arguments = argparse.ArgumentParser(description="The packed page measured in headless Chromium.")
    arguments.add_argument("web_dir", nargs="?", default="dist/web")
    arguments.add_argument("seconds", nargs="?", type=float, default=10.0)
    arguments.add_argument("--profiles", default="slow,4g", help="slow, 4g, comma separated; '' for none")
    arguments.add_argument("--viewport", help="the page's size, WIDTHxHEIGHT (a laptop's browser: 1920x937); "
                                              "else the test browser's own window")
    arguments.add_argument("--race", help="a run text: the walking maze measured again with its ghost beside")
    options = arguments.parse_args()
    web_dir = os.path.abspath(options.web_dir)
    seconds = options.seconds
    profiles = [name for name in options.profiles.split(",") if name]
    for name in profiles:
        if name not in PROFILES:
            arguments.error(f"no profile {name}: {', '.join(PROFILES)}")
    server = GzipServer(web_dir)
    browser = Browser()
    try:
        driver = browser.driver
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": COUNT_CHANGED})
        if options.viewport:
            width, height = (int(n) for n in options.viewport.split("x"))
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        page = Page(driver)
        page.open(server.url)
        title_ms = driver.execute_async_script(FIRST_TITLE_FRAME)
        entries = page.script(TRANSFERRED)
        sent = sum(e[1] for e in entries)
        unpacked = sum(e[2] for e in entries)
        for name, encoded, decoded, _ in entries:
            print(f"  {name.rsplit('/', 1)[-1] or 'index.html':16} {encoded:>9} bytes sent ({decoded} unpacked)")
        print(f"transferred, gzip: {sent} bytes ({sent / 1e6:.2f} MB; {unpacked / 1e6:.2f} MB unpacked)  goal <= 1.2 MB")
        print(f"load to first title frame: {title_ms / 1000:.2f} s  goal <= 1 s")
        size = page.script("return [innerWidth, innerHeight, document.getElementById('canvas').clientWidth];")
        print(f"page {size[0]}x{size[1]}, the picture {size[2]} px wide")

        root = browser.driver.service.process.pid
        # The seconds after the title still carry the start: the title's own first frames,
        # and work the browser does once in the background some seconds after a page's
        # code has run (seen here: about a quarter of a second of a worker thread's time,
        # 10 to 12 s after the title). A menu that waits is measured once that is over.
        fps, changed, cpu = measure(page, root, seconds)
        print(f"title menu, the first {seconds:.0f} s after the title: browser {cpu:.1f} % of a core")
        time.sleep(max(0.0, 15 - seconds))
        fps, changed, cpu = measure(page, root, seconds)
        print(f"title menu waiting: {fps:.1f} frames/s, browser {cpu:.1f} % of a core  goal <= 5 %")

        # The walk below presses keys through WebDriver, which costs the browser by itself:
        # the same presses on the title, where Left and Right change nothing, show how much.
        sideways = iter(["Right", "Left"] * 1000)
        fps, changed, cpu = measure(page, root, seconds, lambda: page.press(next(sideways), hold=0.3, settle=0))
        print(f"title menu, keys pressed as the walk presses them: browser {cpu:.1f} % of a core "
              f"({changed:.1f} changed frames/s; the key injection's own cost)")

        page.press("Down")
        page.press("Return", settle=0.5)
        page.press("Return", settle=0)
        # The first maze's first seconds carry work the browser does once on the maze's
        # code (seen here: over half a second of a worker thread's time, 0 to 2 s after
        # it opened, longer on a busy machine); a standing maze is measured after them.
        fps, changed, cpu = measure(page, root, 5)
        print(f"maze, the first 5 s after it opens: browser {cpu:.1f} % of a core")
        fps, changed, cpu = measure(page, root, seconds)
        # A maze still for half a second rests until input between its frames.
        print(f"maze, standing: {fps:.1f} frames/s ({changed:.1f} changed); "
              f"browser {cpu:.1f} % of a core  goal <= 12 %")
        # From a key to the picture, in a maze that has stood still a while (the page then
        # rests until input) and with a key pressed while another was let go a moment ago.
        for name, still in (("still", 0.8), ("just moved", 0.1)):
            first = page.script("return window.orvandelKeys.length;")
            for key in ["Right", "Down", "Left", "Up"] * 3:
                time.sleep(still)
                page.press(key, hold=0.1, settle=0)
            time.sleep(0.3)
            waits = sorted(page.script(KEY_TO_PICTURE, first))
            shown = [w for w in waits if w is not None]
            print(f"maze, {name}: key to picture {shown[len(shown) // 2]:.1f} ms median, {shown[-1]:.1f} ms at most "
                  f"({len(shown)} of {len(waits)} keys showed)")
        # Walking into walls and along corridors: every step changes the frame.
        moves = iter(["Right", "Down", "Left", "Up"] * 1000)
        fps, changed, cpu = measure(page, root, seconds, lambda: page.press(next(moves), hold=0.3, settle=0))
        print(f"maze, walking: {fps:.1f} frames/s  goal >= 58 ({changed:.1f} changed); "
              f"browser {cpu:.1f} % of a core  goal <= 18 %")
        if options.race:
            page.open(f"{server.url}?run={options.race}")
            time.sleep(8)
            measure(page, root, 5)
            fps, changed, cpu = measure(page, root, seconds, lambda: page.press(next(moves), hold=0.3, settle=0))
            print(f"maze with a ghost, walking: {fps:.1f} frames/s  goal >= 58 ({changed:.1f} changed); "
                  f"browser {cpu:.1f} % of a core  goal <= 18 %")
    finally:
        browser.close()
    try:
        size, name = largest_file(web_dir)
        print(f"largest file served: {name}, {size} bytes ({size / 1e6:.2f} MB) as it is")
        for profile in profiles:
            p = PROFILES[profile]
            title_s, sent, unpacked, files = throttled_load(server, profile)
            print(f"{profile} ({p['down'] / 1e6:g} Mbit/s down, {p['round_trip']} ms round trip, processor "
                  f"{p['slowed']}x slower): first title frame {title_s:.2f} s; before it {files} files, "
                  f"{sent} bytes sent ({sent / 1e6:.2f} MB), {unpacked / 1e6:.2f} MB unpacked")
    finally:
        server.close()


if __name__ == "__main__":
    main()
