"""The records' storage in the page: a clear reloaded away 0.4 s after the goal is still
there; a database deleted, or the site's data cleared, during play takes no later
clear with it; a storage that refuses, is full or is missing altogether says so on the
congratulation, and a missing one when the page starts; records and settings kept under
the databases' earlier names are moved into the game's own, once."""
import os
import sys

from browser import Browser, Page, log, run
from test_page import desktop_title, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import scrambled  # noqa: E402
from test_journey import (KEYS, Pictures, courses_on, locate, path_to, read_cells, record_lines,  # noqa: E402
                          records_shown, shows_walker, still_screenshot, title_on, walk_to_goal, shows_congratulation)

RECORD = "/save_data/level_1_times.txt"
# What earlier pages named the databases: the folder alone, which any game might use.
OLD_NAMES = ("/save_data", "/config")
ENTRIES = (150, 340, 300, 100)  # the title's menu entries, where the language shows

# Reloads the page the given milliseconds after the goal frame: the last frame before the
# pause at the goal, the only time the game stops presenting frames in a maze; says how
# long after it the reload came.
RELOAD_AFTER_GOAL = """
const after = arguments[0];
let frames = Module.framesPresented;
let last = performance.now();
function look() {
  const now = performance.now();
  if (Module.framesPresented !== frames) {
    frames = Module.framesPresented;
    last = now;
  } else if (now - last > 250) {
    setTimeout(function () {
      sessionStorage.setItem('reloadedAfterGoal', performance.now() - last);
      location.reload();
    }, Math.max(0, last + after - now));
    return;
  }
  requestAnimationFrame(look);
}
look();
"""
RELOADED = "return sessionStorage.getItem('reloadedAfterGoal');"

# The stored bytes of a file, from every database of this origin that holds it.
READ_STORED = """
const path = arguments[0];
const done = arguments[arguments.length - 1];
indexedDB.databases().then(function (names) {
  const found = [];
  let left = names.length;
  if (!left) { done(found); return; }
  names.forEach(function (info) {
    const open = indexedDB.open(info.name);
    const next = function () { if (--left === 0) done(found); };
    open.onerror = next;
    open.onsuccess = function () {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); next(); return; }
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
      get.onsuccess = function () {
        if (get.result && get.result.contents)
          found.push([info.name, Array.from(get.result.contents)]);
        db.close();
        next();
      };
      get.onerror = function () { db.close(); next(); };
    };
  });
});
"""

DELETE_DATABASES = """
const done = arguments[arguments.length - 1];
indexedDB.databases().then(function (names) {
  let left = names.length;
  const outcome = [];
  if (!left) { done(outcome); return; }
  names.forEach(function (info) {
    const request = indexedDB.deleteDatabase(info.name);
    const settle = function (what) { outcome.push(info.name + ': ' + what); if (--left === 0) done(outcome); };
    request.onsuccess = function () { settle('deleted'); };
    request.onerror = function () { settle('failed'); };
    // Deletion waits for the game's connection; the test goes on either way.
    request.onblocked = function () { settle('blocked'); };
  });
});
"""

# A database as earlier pages kept a folder in: the files given, with their folder.
WRITE_OLD_DATABASE = """
const [name, files] = arguments;
const done = arguments[arguments.length - 1];
const open = indexedDB.open(name, 21);
open.onupgradeneeded = function () {
  open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
};
open.onerror = function () { done('could not open ' + name); };
open.onsuccess = function () {
  const db = open.result;
  const t = db.transaction('FILE_DATA', 'readwrite');
  const store = t.objectStore('FILE_DATA');
  const now = new Date();
  store.put({ timestamp: now, mode: 16895 }, name);
  files.forEach(function ([path, bytes]) {
    store.put({ timestamp: now, mode: 33206, contents: new Uint8Array(bytes) }, path);
  });
  t.oncomplete = function () { db.close(); done('stored'); };
  t.onerror = function () { done('could not store'); };
};
"""

# The congratulation's third line, where the game says a clear was not kept.
NOT_SAVED_LINE = (50, 260, 430, 280)


def stored(page, path):
    return page.driver.execute_async_script(READ_STORED, path)


def open_title(page, server):
    page.open(server.url)
    wait_for(page, "title", title_on(0), timeout=20)


def shown_records(page):
    """The records screen's lines, from the title on its first entry, and back."""
    page.press("Down")
    page.press("Down")
    page.press("Return", settle=0)
    wait_for(page, "records", records_shown)
    lines = record_lines(page.screenshot())
    page.press("Escape", settle=0)
    wait_for(page, "title after records", title_on(2))
    page.press("Up")
    page.press("Up")
    return lines


def walk_course_0(page, pictures):
    """From the title on its first entry to the walker standing on the goal."""
    page.press("Down")
    page.press("Return", settle=0)
    wait_for(page, "course selection", courses_on(0))
    page.press("Return", settle=0)
    wait_for(page, "maze", lambda shot: shows_walker(shot, pictures))
    walk_to_goal(page, pictures)


def congratulation(page, pictures, timeout=10.0):
    return wait_for(page, "congratulation", lambda shot: shows_congratulation(shot, pictures),
                    timeout=timeout)


def clear_not_saved(page, pictures, picture, timeout=10.0):
    """Course 0 walked to its goal from the title: the congratulation says the clear could
    not be saved, and Enter goes back to the title. Gives how long the congratulation took."""
    walk_course_0(page, pictures)
    took = congratulation(page, pictures, timeout)
    shot = page.screenshot(f"/tmp/orvandel-web-{picture}.png")
    assert shot.count((0, 0, 0), *NOT_SAVED_LINE) > 50, "the congratulation says the clear could not be saved"
    page.press("Return", settle=0)
    wait_for(page, "title after the clear", title_on(1))
    return took


def walk_to_goal_arming(page, pictures, arm):
    """The bot's walk to the goal (as in the desktop's journey test), calling arm() just
    before the step onto it."""
    known = {(1, 1): "0"}
    position = (1, 1)
    for _ in range(300):
        seen = read_cells(still_screenshot(page), pictures)
        position = locate(known, seen, position)
        for (dr, dc), cell in seen.items():
            known[(position[0] + dr, position[1] + dc)] = cell
        plan = path_to(known, position, lambda c: known.get(c) == "G")
        if plan and len(plan) == 1:
            arm()
            page.press(KEYS[plan[0]], hold=0.03, settle=0.09)
            return
        if plan:
            plan = plan[:-1]
        else:
            plan = path_to(known, position, lambda c: any((c[0] + dr, c[1] + dc) not in known for dr, dc in KEYS))
        assert plan, "nowhere left to explore and no goal seen"
        for move in plan[:6]:
            page.press(KEYS[move], hold=0.03, settle=0.09)
            position = (position[0] + move[0], position[1] + move[1])
    raise AssertionError("the bot did not reach the goal")


def reload_after_goal(server, browser, pictures, game_dir):
    page = Page(browser.driver)
    open_title(page, server)
    before = shown_records(page)
    page.press("Down")
    page.press("Return", settle=0)
    wait_for(page, "course selection", courses_on(0))
    page.press("Return", settle=0)
    wait_for(page, "maze", lambda shot: shows_walker(shot, pictures))
    walk_to_goal_arming(page, pictures, lambda: page.script(RELOAD_AFTER_GOAL, 400))
    page.wait("the reload", lambda: page.script(RELOADED) is not None, 10)
    wait_for(page, "title after the reload", title_on(0), timeout=20)
    log(f"  reloaded {float(page.script(RELOADED)) / 1000:.2f} s after the goal frame")
    found = stored(page, RECORD)
    assert [len(b) for _, b in found] == [2], f"IndexedDB holds the clear once, in 2 bytes: {found}"
    after = shown_records(page)
    assert after[0] != before[0] and after[1:3] == before[1:3], "the records screen counts the clear"


def gone_during_play(make_it_go):
    def case(server, browser, pictures, game_dir):
        page = Page(browser.driver)
        open_title(page, server)
        before = shown_records(page)
        log(f"  storage taken away: {make_it_go(page)}")
        walk_course_0(page, pictures)
        shot = congratulation(page, pictures)
        shot = page.screenshot("/tmp/orvandel-web-storage-clear.png")
        assert shot.count((0, 0, 0), *NOT_SAVED_LINE) == 0, "a clear that reached storage is congratulated plainly"
        page.press("Return", settle=0)
        wait_for(page, "title after the clear", title_on(1))
        browser.driver.refresh()
        wait_for(page, "title after the reload", title_on(0), timeout=20)
        after = shown_records(page)
        assert after[0] != before[0] and after[1:3] == before[1:3], "the clear is still counted after a reload"
    return case


def delete_databases(page):
    return page.driver.execute_async_script(DELETE_DATABASES)


def clear_site_data(page):
    origin = page.script("return location.origin;")
    page.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "indexeddb"})
    return "IndexedDB of " + origin + " cleared"


# Another page of the site opens the records' database at a newer version and keeps it
# open: the game's own version can no longer open it, and every save is refused.
TAKE_OVER_DATABASE = """
const done = arguments[arguments.length - 1];
indexedDB.databases().then(function (names) {
  const name = names.map(info => info.name).filter(n => n.indexOf('save_data') >= 0)[0];
  const open = indexedDB.open(name, 1000);
  open.onsuccess = function () { window.takenOver = open.result; done(name + ' at version 1000'); };
  open.onerror = function () { done('could not open ' + name); };
  open.onblocked = function () { done(name + ': blocked by the game'); };
});
"""


def storage_refusing(server, browser, pictures, game_dir):
    page = Page(browser.driver)
    open_title(page, server)
    before = shown_records(page)
    log(f"  storage taken over: {page.driver.execute_async_script(TAKE_OVER_DATABASE)}")
    clear_not_saved(page, pictures, "storage-refused")
    page.script("if (window.takenOver) window.takenOver.close();")
    browser.driver.refresh()
    wait_for(page, "title after the reload", title_on(0), timeout=20)
    assert shown_records(page) == before, "and after a reload no count claims it"


def fresh_records(server, query=""):
    browser = Browser()
    try:
        page = Page(browser.driver)
        page.open(server.url + query)
        wait_for(page, "title", title_on(0), timeout=20)
        return shown_records(page)
    finally:
        browser.close()


def moved_from_old_names(server, browser, pictures, game_dir):
    english = desktop_title(game_dir, args=["--language", "en"]).patch(*ENTRIES)
    fresh = fresh_records(server, "?lang=en")
    page = Page(browser.driver)
    # Any page of the site: the databases belong to the origin.
    page.open(server.url + "icon.png")
    record = "/save_data/level_2_times.txt"
    assert page.driver.execute_async_script(WRITE_OLD_DATABASE, "/save_data", [[record, list(scrambled("7"))]]) == "stored"
    settings = [ord(c) for c in "language=en\n"]
    assert page.driver.execute_async_script(WRITE_OLD_DATABASE, "/config",
                                            [["/config/settings.txt", settings]]) == "stored"
    for visit in ("first load", "reload"):
        open_title(page, server)
        assert page.screenshot().patch(*ENTRIES) == english, f"{visit}: the settings kept under the old name hold"
        lines = shown_records(page)
        assert lines[1] != fresh[1] and lines[3] != fresh[3] and lines[0] == fresh[0], \
            f"{visit}: the records screen counts the clears kept under the old name"
        holders = sorted(name for name, _ in stored(page, record))
        assert len(holders) == 2 and set(holders) - set(OLD_NAMES), \
            f"{visit}: the record is in the game's own database and still under the old name: {holders}"
        log(f"  {visit}: English title, course 1's count shown; the record in {holders}")


def storage_full(server, browser, pictures, game_dir):
    """The site's quota spent: every write to IndexedDB fails at once (QuotaExceededError).
    The clear is congratulated, saying it was not kept, and the game goes on."""
    page = Page(browser.driver)
    open_title(page, server)
    origin = page.script("return location.origin;")
    page.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": origin, "quotaSize": 1})
    try:
        took = clear_not_saved(page, pictures, "storage-full", timeout=30)
    finally:
        page.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": origin})
    log(f"  quota of 1 byte: congratulated {took:.1f} s after the goal, not saved, the title after it")


# Some private modes have no IndexedDB at all.
WITHOUT_INDEXED_DB = "Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });"
UNKEPT = {"ja": "記録を残せません", "en": "nothing will be kept"}


def without_indexed_db(server, browser, pictures, game_dir):
    """The page plays, tells the player that nothing will be kept, and each clear says so."""
    browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WITHOUT_INDEXED_DB})
    page = Page(browser.driver)
    for language in ("en", "ja"):
        page.open(f"{server.url}?lang={language}")
        wait_for(page, f"title without IndexedDB ({language})", title_on(0), timeout=20)
        note = page.script("const n = document.getElementById('note'); return n.hidden ? null : n.textContent;")
        assert note and UNKEPT[language] in note, f"the page tells the player nothing is kept: {note!r}"
        page.screenshot(f"/tmp/orvandel-web-no-indexeddb-{language}.png")
        log(f"  {language}: the title, and {note!r}")
    clear_not_saved(page, pictures, "no-indexeddb-clear")


CASES = [
    ("reloaded 0.4 s after the goal", reload_after_goal),
    ("the site's storage full", storage_full),
    ("no IndexedDB at all", without_indexed_db),
    ("the records' database deleted during play", gone_during_play(delete_databases)),
    ("the site's data cleared during play", gone_during_play(clear_site_data)),
    ("the records' database taken over by another page", storage_refusing),
    ("records and settings under the old names", moved_from_old_names),
]


def test(server, browser, game_dir):
    pictures = Pictures(game_dir)
    failed = []
    # A third argument picks the cases whose names hold it.
    only = sys.argv[3] if len(sys.argv) > 3 else ""
    chosen = [c for c in CASES if only in c[0]]
    assert chosen, f"no case is named with {only!r}"
    for i, (name, case) in enumerate(chosen):
        # Each case in a fresh profile of its own; the first uses the one run() made.
        own = browser if i == 0 else Browser()
        try:
            case(server, own, pictures, game_dir)
            log(f"{name}: as it should be")
        except AssertionError as e:
            log(f"{name}: FAILED: {e}")
            failed.append(name)
        finally:
            if own is not browser:
                own.close()
    assert not failed, f"failed: {', '.join(failed)}"


if __name__ == "__main__":
    sys.exit(run(test))
