"""The game in headless Chromium as a player meets it: the title as the desktop draws it,
sound held until the first key, keys that move and confirm, a course-0 maze walked to its
goal by the desktop's bot, the clear on the records screen and in IndexedDB, still there
after a reload, a second tab turned away, and the quit entry's end screen."""
import array
import math
import os
import sys
import time
import wave

from browser import Page, log, run

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import Desktop, Game, reference  # noqa: E402
from test_journey import (Pictures, courses_on, record_lines, records_shown, shows_walker,  # noqa: E402
                          title_on, walk_to_goal, shows_congratulation)

# The photograph behind the title is a JPEG, drawn into this box: the browser's decoder
# may differ from the desktop's by a few levels there. Everything else (logo, texts,
# highlight) must be exact.
PHOTO_BOX = (80, 90, 400, 330)
JPEG_TOLERANCE = 4

AUDIO_STATE = "return Module.audioContext ? Module.audioContext.state : 'none';"
# Each effect as the page holds it to play: frames, rate, channels, peak and loudness.
EFFECTS = """
return Module.sound.buffers.map(b => {
  const d = b.getChannelData(0);
  let peak = 0, sum = 0;
  for (const v of d) { peak = Math.max(peak, Math.abs(v)); sum += v * v; }
  return [b.length, b.sampleRate, b.numberOfChannels, peak, Math.sqrt(sum / d.length)];
});
"""
# The menu's effects in the order the keys above first play them (Down, Return, Escape);
# the page ships them compressed and decodes each when it is first played.
EFFECT_FILES = ("cursor.wav", "select.wav", "cancel.wav")
# The music's loudness as the page plays it (root mean square over a tenth of a second,
# after its volume), and its loop's length in seconds; -1 before the page has sound.
MUSIC_PLAYING = """
const done = arguments[arguments.length - 1];
const sound = Module.sound;
if (!sound)
  return done([-1, -1]);
if (!sound.probe) {
  sound.probe = sound.context.createAnalyser();
  sound.probe.fftSize = 4096;
  sound.music.connect(sound.probe);
}
setTimeout(function () {
  const samples = new Float32Array(sound.probe.fftSize);
  sound.probe.getFloatTimeDomainData(samples);
  let sum = 0;
  samples.forEach(function (v) { sum += v * v; });
  const song = sound.song;
  done([Math.sqrt(sum / samples.length), song && song.buffer ? song.buffer.duration : -1]);
}, 200);
"""

READ_RECORD = """
const done = arguments[arguments.length - 1];
const open = indexedDB.open('orvandel/save_data');
open.onerror = () => done(null);
open.onsuccess = () => {
  const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(arguments[0]);
  get.onsuccess = () => done(get.result && get.result.contents ? Array.from(get.result.contents) : null);
  get.onerror = () => done(null);
};
"""


def end_panel(game_dir):
    """A stretch of the message window's body above the end screen's lines, and where the
    page draws it: the window at (20, 182), as the game draws its congratulation."""
    return reference(game_dir, "graphics/system/window_ch.png", 380, 14, 40, 6), (400, 196, 40, 6)


def wait_for(page, what, condition, timeout=10.0):
    try:
        return page.wait(what, lambda: condition(page.screenshot()), timeout)
    except AssertionError:
        page.screenshot(f"/tmp/orvandel-web-failed-{what.replace(' ', '-')}.png")
        raise


def desktop_title(game_dir, args=()):
    """The desktop game's first title frame, read from its window under Xvfb."""
    desktop = Desktop()
    try:
        game = Game(desktop, game_dir, args=args)
        game.wait_for_window()
        shot = None
        for _ in range(100):
            shot = game.screenshot()
            if title_on(0)(shot):
                break
            time.sleep(0.05)
        game.kill()
        return shot
    finally:
        desktop.close()


def compare(web, desktop):
    """Pixels that differ outside the photograph, pixels that differ inside it, and the
    largest difference of one colour channel inside it."""
    assert (web.w, web.h) == (desktop.w, desktop.h), f"canvas {web.w}x{web.h}, window {desktop.w}x{desktop.h}"
    x0, y0, x1, y1 = PHOTO_BOX
    outside = inside = largest = 0
    for y in range(web.h):
        for x in range(web.w):
            i = (y * web.w + x) * 3
            d = max(abs(web.raw[i + k] - desktop.raw[i + k]) for k in range(3))
            if not d:
                continue
            if x0 <= x < x1 and y0 <= y < y1:
                inside += 1
                largest = max(largest, d)
            else:
                outside += 1
    return outside, inside, largest


def recorded_effect(path):
    """A desktop effect (16-bit WAV): frames, rate, channels, and its first channel's peak
    and loudness, -1 to 1."""
    with wave.open(path) as recorded:
        frames, rate, channels = recorded.getnframes(), recorded.getframerate(), recorded.getnchannels()
        assert recorded.getsampwidth() == 2, f"{path} is 16-bit"
        samples = array.array("h", recorded.readframes(frames))[::channels]
    peak = max(abs(v) for v in samples) / 32768
    loudness = math.sqrt(sum(v * v for v in samples) / len(samples)) / 32768
    return frames, rate, channels, peak, loudness


def test(server, browser, game_dir):
    pictures = Pictures(game_dir)
    reference = desktop_title(game_dir)
    page = Page(browser.driver)
    t0 = time.monotonic()

    def step(message):
        log(f"{time.monotonic() - t0:6.2f} s  {message}")

    page.open(server.url)
    wait_for(page, "title", title_on(0), timeout=20)
    step("title drawn, on the prologue entry")
    shot = page.screenshot("/tmp/orvandel-web-title.png")
    outside, inside, largest = compare(shot, reference)
    step(f"title against the desktop's: {outside} pixels differ outside the photograph; "
         f"{inside} inside it, by at most {largest}")
    assert outside == 0, f"{outside} pixels of logo, menu and texts differ from the desktop's"
    assert largest <= JPEG_TOLERANCE, f"the photograph differs from the desktop's by {largest} levels"
    status = page.script("return document.getElementById('status').textContent;")
    assert status == "", f"the loading line is gone once the game runs, not {status!r}"

    assert page.script(AUDIO_STATE) != "running", "sound waits for the player's first key"
    page.press("Down")
    assert title_on(1)(page.screenshot()), "Down moves the highlight to the journey entry"
    page.wait("sound to start", lambda: page.script(AUDIO_STATE) == "running", 5)
    step("Down moved the highlight; the first key started the sound")
    page.press("Up")
    assert title_on(0)(page.screenshot()), "Up moves it back"

    page.press("Down")
    page.press("Down")
    page.press("Return", settle=0)
    wait_for(page, "records", records_shown)
    before = record_lines(page.screenshot("/tmp/orvandel-web-records-before.png"))
    assert before[0] == before[1] == before[2], "a fresh profile shows the same count for every course"
    page.press("Escape", settle=0)
    wait_for(page, "title after records", title_on(2))
    step("Return opened the records, Escape went back")
    effects = page.script(EFFECTS)
    assert len(effects) == len(EFFECT_FILES), f"{len(effects)} effects played, not {len(EFFECT_FILES)}"
    for name, (frames, rate, channels, peak, loudness) in zip(EFFECT_FILES, effects):
        want = recorded_effect(os.path.join(game_dir, "sounds", "sound_effect", name))
        assert (frames, rate, channels) == want[:3], f"{name} plays {frames} frames at {rate} Hz in {channels}, not {want[:3]}"
        assert abs(peak - want[3]) <= 0.1 * want[3] and abs(loudness - want[4]) <= 0.1 * want[4], \
            f"{name} peaks at {peak:.3f}, {loudness:.3f} loud, where the desktop's does at {want[3]:.3f}, {want[4]:.3f}"
    step("the effects played are as long and as loud as the desktop's")

    page.press("Up")
    page.press("Return", settle=0)
    wait_for(page, "course selection", courses_on(0))
    page.press("Return", settle=0)
    took = wait_for(page, "maze", lambda shot: shows_walker(shot, pictures))
    assert 0.9 < took < 3.0, f"the maze appeared {took:.2f} s after the confirm"
    page.screenshot("/tmp/orvandel-web-maze.png")
    step(f"course 0 confirmed: the maze {took:.2f} s later")
    page.wait("the music", lambda: browser.driver.execute_async_script(MUSIC_PLAYING)[0] > 0.01, 5)
    level, length = browser.driver.execute_async_script(MUSIC_PLAYING)
    with wave.open(os.path.join(game_dir, "sounds", "music", "loop_16.wav")) as recorded:
        seconds = recorded.getnframes() / recorded.getframerate()
    assert abs(length - seconds) < 0.1, f"the music loops over {length} s, not the recording's {seconds:.2f} s"
    step(f"the music plays: {level:.3f} loud, looping over {length:.2f} s")
    steps = walk_to_goal(page, pictures)
    step(f"the bot reached the goal in {steps} steps")
    wait_for(page, "congratulation", lambda shot: shows_congratulation(shot, pictures))
    page.screenshot("/tmp/orvandel-web-clear.png")
    stored = browser.driver.execute_async_script(READ_RECORD, "/save_data/level_1_times.txt")
    assert stored is not None and len(stored) == 2, f"IndexedDB holds the first clear in 2 bytes, not {stored}"
    page.press("Return", settle=0)
    wait_for(page, "title after the clear", title_on(1))
    step("the congratulation came; the record is in IndexedDB")

    page.press("Down")
    page.press("Return", settle=0)
    wait_for(page, "records after the clear", records_shown)
    after = record_lines(page.screenshot("/tmp/orvandel-web-records-after.png"))
    assert after[0] != before[0], "course 0's count changed"
    assert after[1:3] == before[1:3], "the other courses' counts did not"
    assert after[3] != before[3], "the gem total changed"
    step("records: course 0's count and the total changed")

    browser.driver.refresh()
    wait_for(page, "title after the reload", title_on(0), timeout=20)
    page.press("Down")
    page.press("Down")
    page.press("Return", settle=0)
    wait_for(page, "records after the reload", records_shown)
    assert record_lines(page.screenshot()) == after, "the reloaded page shows the same counts"
    page.press("Escape", settle=0)
    wait_for(page, "title after the records", title_on(2))
    step("reloaded: the records show the clear still")

    first = browser.driver.current_window_handle
    browser.driver.switch_to.new_window("tab")
    second = Page(browser.driver)
    second.open(server.url)
    second.wait("the second tab to give way", lambda: second.ended() is not None, 20)
    assert second.ended() == "running-elsewhere", f"the second tab ended with {second.ended()}"
    shot = second.screenshot("/tmp/orvandel-web-second-tab.png")
    body, box = end_panel(game_dir)
    assert shot.patch(*box) == body, "the second tab says so in the message window"
    assert shot.count((0, 0, 0), 50, 212, 400, 282) > 200, "in lines of text"
    browser.driver.close()
    browser.driver.switch_to.window(first)
    step("a second tab says the game runs elsewhere")

    page.press("Down")
    assert title_on(3)(page.screenshot()), "the highlight reaches the quit entry"
    page.press("Return", settle=0)
    page.wait("the end screen", lambda: page.ended() is not None, 10)
    assert page.ended() == "quit", f"the game ended with {page.ended()}"
    shot = page.screenshot("/tmp/orvandel-web-end.png")
    assert (shot.w, shot.h) == (480, 480), f"the end screen is {shot.w}x{shot.h}"
    assert shot.patch(*box) == body, "the end screen shows the message window"
    assert shot.count((0, 0, 0), 50, 212, 400, 282) > 200, "and lines of text in it"
    step("quit entry: the end screen")

    # A touch or a click on the end screen starts the game again: a phone has no key for it.
    browser.driver.execute_script(
        "canvas.dispatchEvent(new PointerEvent('pointerup', { bubbles: true, pointerType: 'touch' }));")
    wait_for(page, "title after touching the end screen", title_on(0), timeout=20)
    step("touching the end screen starts the game again")

    browser.driver.refresh()
    wait_for(page, "title after the end", title_on(0), timeout=20)
    step("reloading after the end starts the game again")


if __name__ == "__main__":
    sys.exit(run(test))
