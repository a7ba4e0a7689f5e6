#!/usr/bin/python3
"""Peak memory (VmHWM) of the game through a course-0 run under Xvfb, read just before it quits.

The run: title, course selection, the first course walked to the goal by the journey test's
bot, the clear, back on the title, quit.
/usr/bin/python3 bench/peak_memory.py [build/game] [--runs N] [--maps] [--massif OUT | --heaptrack OUT]
With --maps each run also lists where the resident memory lies just before the quit, by mapping.
With --massif or --heaptrack one run goes under that heap profiler, its key presses slowed down to
match, and writes its profile to OUT; VmHWM is then the profiler's and is not told.
Goal: at most 15 MB above a bare SDL2 program doing the same work.
"""
import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import COURSE_BOXES, TITLE_BOXES, Desktop, Game, highlighted, log  # noqa: E402
import test_journey  # noqa: E402
from test_journey import Pictures, shows_walker, walk_to_goal  # noqa: E402

TITLE_JOURNEY, TITLE_QUIT = 1, 3


def status(pid):
    """The memory lines of /proc/PID/status, in kB."""
    with open(f"/proc/{pid}/status") as f:
        return {k: int(v.split()[0]) for k, v in (line.split(":", 1) for line in f) if k.startswith("Vm")}


def resident_by_mapping(pid, top=12):
    """The largest resident amounts in /proc/PID/smaps, in kB, by the file mapped (or the
    kind of anonymous memory)."""
    totals = {}
    name = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if "-" in fields[0] and ":" not in fields[0]:
                name = os.path.basename(fields[5]) if len(fields) > 5 else "[anonymous]"
            elif fields[0] == "Rss:":
                totals[name] = totals.get(name, 0) + int(fields[1])
    return sorted(totals.items(), key=lambda item: -item[1])[:top]


def wait_for(game, what, condition, timeout, quiet=False):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if condition(game.screenshot()):
            return True
        time.sleep(0.05)
    if quiet:
        return False
    raise AssertionError(f"{what} did not appear within {timeout} s")


def step(game, key, what, condition, patience):
    """Presses key until condition holds: a busy or profiled game can miss a short tap."""
    for _ in range(3):
        game.press(key)
        if wait_for(game, what, condition, patience / 3, quiet=True):
            return
    raise AssertionError(f"{what} did not appear after three presses of {key}")


def slowed(game, factor):
    """Stretches every key press by factor, for a game running that much slower; the bot
    reads the maze only once the view has held still for as long as a few slow frames."""
    press = game.press

    def slow_press(key, hold=None, settle=0.25):
        press(key, hold=(hold or 0.06) * factor, settle=settle * factor)

    def still_screenshot(game):
        last = game.screenshot()
        while True:
            time.sleep(0.1 * factor)
            shot = game.screenshot()
            if shot.raw == last.raw:
                return shot
            last = shot
    game.press = slow_press
    test_journey.still_screenshot = still_screenshot


def course_run(game_dir, profiler=None, maps=False):
    """One run; VmHWM and VmRSS in kB just before the quit entry is taken."""
    desktop = Desktop(game_dir)
    work = tempfile.mkdtemp(prefix="orvandel-memory-")
    game = None
    try:
        pictures = Pictures(game_dir)
        for sub in ("graphics", "sounds"):
            os.symlink(os.path.join(game_dir, sub), os.path.join(work, sub))
        command = [os.path.join(game_dir, "orvandel")]
        game = Game(desktop, game_dir, work=work, command=(profiler or []) + command)
        patience = 60 if profiler else 10
        if profiler:
            slowed(game, 6 if "--tool=massif" in profiler else 2)
        game.wait_for_window(timeout=patience * 3)
        on_title = lambda entry: lambda s: highlighted(s, TITLE_BOXES) == entry  # noqa: E731
        wait_for(game, "title", on_title(0), patience)
        step(game, "Down", "journey entry", on_title(TITLE_JOURNEY), patience)
        step(game, "Return", "course selection", lambda s: highlighted(s, COURSE_BOXES) == 0, patience)
        step(game, "Return", "maze", lambda s: shows_walker(s, pictures), patience)
        steps = walk_to_goal(game, pictures)
        wait_for(game, "clear", lambda s: s.patch(320, 242, 40, 8) == pictures.window_body, patience)
        step(game, "Return", "title after the clear", on_title(TITLE_JOURNEY), patience)
        step(game, "Down", "records entry", on_title(TITLE_QUIT - 1), patience)
        step(game, "Down", "quit entry", on_title(TITLE_QUIT), patience)
        memory = status(game.process.pid)
        if maps:
            for name, kb in resident_by_mapping(game.process.pid):
                log(f"  {kb / 1024:6.2f} MB  {name}")
        game.press("Return", settle=0)
        code = game.wait_exit(patience * 3)
        if code != 0:
            raise AssertionError(f"the game exited {code}: {game.process.stderr.read().decode()[-2000:]}")
        if profiler:
            log(f"goal in {steps} steps")
        else:
            log(f"goal in {steps} steps; VmHWM {memory['VmHWM'] / 1024:.1f} MB, VmRSS {memory['VmRSS'] / 1024:.1f} MB")
        return memory
    finally:
        if game:
            game.kill()
        desktop.close()
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game_dir", nargs="?", default="build/game")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--maps", action="store_true")
    parser.add_argument("--massif", metavar="OUT")
    parser.add_argument("--heaptrack", metavar="OUT")
    args = parser.parse_args()
    game_dir = os.path.abspath(args.game_dir)
    if args.massif:
        course_run(game_dir, ["valgrind", "--tool=massif", f"--massif-out-file={os.path.abspath(args.massif)}"])
        log(f"massif profile: ms_print {args.massif}")
        return 0
    if args.heaptrack:
        course_run(game_dir, ["heaptrack", "-o", os.path.abspath(args.heaptrack)])
        log(f"heaptrack profile: heaptrack_print {args.heaptrack}.zst")
        return 0
    peaks = [course_run(game_dir, maps=args.maps)["VmHWM"] / 1024 for _ in range(args.runs)]
    print("VmHWM (MB): " + ", ".join(f"{p:.1f}" for p in peaks) + f"; median {sorted(peaks)[len(peaks) // 2]:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
