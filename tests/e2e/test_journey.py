"""A player's first session: the records, a journey cancelled twice, a cleared course
walked by a bot that reads the maze off the screen, and the records again."""
import collections
import hashlib
import os
import sys
import time

from harness import COURSE_BOXES, TITLE_BOXES, Game, highlighted, log, main, matches_keyed, reference

WALKER_KEY = (0, 117, 117)
WHITE = (255, 255, 255)
BODY = (200, 200, 200)
KEYS = {(-1, 0): "Up", (0, 1): "Right", (1, 0): "Down", (0, -1): "Left"}


class Pictures:
    """The game's own tiles, to recognise what the screen shows."""

    def __init__(self, game_dir):
        self.wall = reference(game_dir, "graphics/icon/castle01_c.png", 12, 216, 24, 24)
        self.goal = reference(game_dir, "graphics/icon/my0031.png", 312, 360, 24, 24)
        self.walker = [reference(game_dir, "graphics/icon/akich_b.png", x, y, 24, 24)
                       for y in (134, 166, 198, 230) for x in (72, 120)]
        # A stretch of the message window's body that no text covers.
        self.window_body = reference(game_dir, "graphics/system/window_ch.png", 300, 60, 40, 8)


def shows_walker(shot, pictures):
    patch = shot.patch(228, 228, 24, 24)
    return any(matches_keyed(patch, frame, WALKER_KEY) for frame in pictures.walker)


def shows_congratulation(shot, pictures):
    """The clear's message window: a stretch of its body that no text covers."""
    return shot.patch(320, 242, 40, 8) == pictures.window_body


def wait_for(game, what, condition, timeout=5.0):
    """Screenshots until condition holds; gives the seconds it took."""
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        if condition(game.screenshot()):
            return time.monotonic() - start
        time.sleep(0.03)
    game.screenshot(f"/tmp/orvandel-e2e-failed-{what}.png")
    raise AssertionError(f"{what} did not appear within {timeout} s")


def title_on(entry):
    return lambda shot: highlighted(shot, TITLE_BOXES) == entry


def courses_on(course):
    return lambda shot: highlighted(shot, COURSE_BOXES) == course and shot.count(BODY, 10, 39, 300, 140) == 0


def records_shown(shot):
    return shot.count(BODY, 10, 39, 300, 57) > 50 and shot.count(HIGHLIGHT_HEADING, 10, 10, 82, 28) > 20


HIGHLIGHT_HEADING = (200, 100, 100)
RECORD_LINES = [39, 68, 97, 126]


def record_lines(shot):
    """Each records line from just after its course name to the line's end."""
    return [shot.patch(55, y, 300, 18) for y in RECORD_LINES]


# The timer of a code's or the day's maze, in the top-left corner over the cells there.
TIMER_CORNER = (104, 40)


def maze_digest(shot):
    """A maze frame's SHA-256 with the timer's corner blacked out: the maze, which is the same
    on every port, and not the time it was caught at."""
    raw = bytearray(shot.raw)
    for y in range(min(TIMER_CORNER[1], shot.h)):
        raw[y * shot.w * 3:(y * shot.w + TIMER_CORNER[0]) * 3] = bytes(TIMER_CORNER[0] * 3)
    return hashlib.sha256(bytes(raw)).hexdigest()


def read_cells(shot, pictures):
    """What the cells around the walker show, by offset from the walker: '1' wall, 'G' goal,
    '0' anything else. The outermost ring is half outside the window and is left out, and
    so are the cells under the timer's corner."""
    cells = {}
    for i in range(1, 20):
        for j in range(1, 20):
            if i == 10 and j == 10:
                continue
            if -12 + 24 * i < TIMER_CORNER[0] and -12 + 24 * j < TIMER_CORNER[1]:
                continue
            patch = shot.patch(-12 + 24 * i, -12 + 24 * j, 24, 24)
            if patch == pictures.wall:
                cells[(j - 10, i - 10)] = "1"
            elif matches_keyed(patch, pictures.goal, WHITE):
                cells[(j - 10, i - 10)] = "G"
            else:
                cells[(j - 10, i - 10)] = "0"
    return cells


def path_to(known, start, goal_test):
    """Shortest walk over known open cells to the first cell that passes goal_test."""
    queue = collections.deque([start])
    came = {start: None}
    while queue:
        here = queue.popleft()
        if goal_test(here):
            steps = []
            while came[here] is not None:
                steps.append((here[0] - came[here][0], here[1] - came[here][1]))
                here = came[here]
            return steps[::-1]
        for dr, dc in KEYS:
            nxt = (here[0] + dr, here[1] + dc)
            if nxt not in came and known.get(nxt, "1") != "1":
                came[nxt] = here
                queue.append(nxt)
    return None


def still_screenshot(game):
    """A screenshot of a frame that is no longer changing, never one caught mid-update."""
    last = game.screenshot()
    while True:
        time.sleep(0.02)
        shot = game.screenshot()
        if shot.raw == last.raw:
            return shot
        last = shot


def locate(known, seen, guess):
    """Where the walker must stand for the view to agree with the map: the dead-reckoned
    cell unless a tap was missed or doubled, then the nearest cell that agrees."""
    def disagreements(at):
        return sum(1 for (dr, dc), cell in seen.items()
                   if known.get((at[0] + dr, at[1] + dc), cell) != cell)

    candidates = [(abs(dr) + abs(dc), (guess[0] + dr, guess[1] + dc))
                  for dr in range(-8, 9) for dc in range(-8, 9)]
    for _, at in sorted(candidates):
        if known.get(at, "0") != "1" and disagreements(at) == 0:
            return at
    raise AssertionError(f"the view agrees with the map nowhere near {guess}: "
                         + ",".join(f"{(guess[0] + dr, guess[1] + dc)}={cell}/{known.get((guess[0] + dr, guess[1] + dc))}"
                                    for (dr, dc), cell in seen.items()
                                    if known.get((guess[0] + dr, guess[1] + dc), cell) != cell))


def open_first_course(game, pictures):
    """From the title on its first entry to the first course's maze, its walker shown."""
    wait_for(game, "title", title_on(0))
    game.press("Down")
    game.press("Return", settle=0)
    wait_for(game, "course selection", courses_on(0))
    game.press("Return", settle=0)
    wait_for(game, "maze", lambda shot: shows_walker(shot, pictures))


def walk_to_goal(game, pictures):
    """Explores with what the screen shows and walks to the goal. The walker stays at the
    centre, so the view tells where it stands."""
    known = {(1, 1): "0"}
    position = (1, 1)
    steps = 0
    for _ in range(300):
        seen = read_cells(still_screenshot(game), pictures)
        position = locate(known, seen, position)
        for (dr, dc), cell in seen.items():
            known[(position[0] + dr, position[1] + dc)] = cell
        plan = path_to(known, position, lambda c: known.get(c) == "G")
        if plan == []:
            return steps
        if plan is None:
            # The nearest open cell next to one not yet seen.
            plan = path_to(known, position, lambda c: any((c[0] + dr, c[1] + dc) not in known for dr, dc in KEYS))
        assert plan, "nowhere left to explore and no goal seen"
        # A tap is seen once: held for about two frames, released long before the walker
        # may take its next step, and the next one after the cool-down has passed.
        for move in plan[:6]:
            game.press(KEYS[move], hold=0.03, settle=0.09)
            position = (position[0] + move[0], position[1] + move[1])
            steps += 1
    raise AssertionError("the bot did not reach the goal")


def test(desktop, game_dir):
    pictures = Pictures(game_dir)
    game = Game(desktop, game_dir)
    record = os.path.join(desktop.records(game), "level_1_times.txt")
    t0 = time.monotonic()

    def step(message):
        log(f"{time.monotonic() - t0:6.2f} s  {message}")

    game.wait_for_window()
    wait_for(game, "title", title_on(0))
    step("title, on the prologue entry")

    game.press("Down")
    game.press("Down")
    game.press("Return", settle=0)
    wait_for(game, "records", records_shown)
    first = game.screenshot("/tmp/orvandel-e2e-records-before.png")
    lines = record_lines(first)
    assert lines[0] == lines[1] == lines[2], "the three courses show the same count before any clear"
    step("records: the three courses show the same count (no clears yet)")
    game.press("Escape", settle=0)
    wait_for(game, "title after records", title_on(2))
    step("Escape: back on the title, on the records entry")

    game.press("Up")
    game.press("Return", settle=0)
    wait_for(game, "course selection", courses_on(0))
    game.screenshot("/tmp/orvandel-e2e-courses.png")
    step("journey: course selection on 初級")
    game.press("Escape", settle=0)
    took = wait_for(game, "title after cancel", title_on(1))
    assert took < 0.5, f"cancelling course selection paused {took:.2f} s"
    step(f"Escape: back on the title after {took * 1000:.0f} ms, no pause")

    game.press("Return", settle=0)
    wait_for(game, "course selection again", courses_on(0))
    time.sleep(0.2)
    game.press("Return", settle=0)
    took = wait_for(game, "maze", lambda shot: shows_walker(shot, pictures))
    assert 0.9 < took < 2.0, f"the maze appeared {took:.2f} s after the confirm"
    game.screenshot("/tmp/orvandel-e2e-maze-start.png")
    step(f"Enter: the maze appeared {took:.2f} s later")

    game.press("Escape", settle=0)
    took = wait_for(game, "course selection after cancel", courses_on(0))
    assert 0.9 < took < 2.0, f"course selection came back {took:.2f} s after the cancel"
    step(f"Escape in the maze: course selection {took:.2f} s later, 初級 still highlighted")

    # A screen counts only the presses that come after its wait for input has begun, a
    # moment after its frame is up; a player's finger is never that quick, the bot can be.
    time.sleep(0.2)
    game.press("Return", settle=0)
    wait_for(game, "maze again", lambda shot: shows_walker(shot, pictures))
    step("Enter: a new maze")
    steps = walk_to_goal(game, pictures)
    game.screenshot("/tmp/orvandel-e2e-maze-goal.png")
    step(f"the bot reached the goal in {steps} steps")

    took = wait_for(game, "congratulation",
                    lambda shot: shows_congratulation(shot, pictures), timeout=5)
    game.screenshot("/tmp/orvandel-e2e-clear.png")
    step(f"the congratulation appeared {took:.2f} s later")
    assert os.path.getsize(record) == 2, "the first clear is stored in 2 bytes"
    game.press("Return", settle=0)
    wait_for(game, "title after the clear", title_on(1))
    step("Enter: back on the title, on the journey entry")

    game.press("Down")
    wait_for(game, "title on the records entry after the clear", title_on(2))
    game.press("Return", settle=0)
    wait_for(game, "records after the clear", records_shown)
    after = record_lines(game.screenshot("/tmp/orvandel-e2e-records-after.png"))
    assert after[0] != lines[0], "course 0's count changed"
    assert after[1:3] == lines[1:3], "the other courses' counts did not"
    assert after[3] != lines[3], "the gem total changed"
    step("records: course 0's count and the total changed, the others did not")

    game.press("Escape", settle=0)
    wait_for(game, "title before quitting", title_on(2))
    game.press("Down")
    game.press("Return", settle=0)
    code = game.wait_exit(5)
    assert code == 0, f"the quit entry exits 0, not {code}"
    step("quit entry: exit code 0")

    if desktop.wine:
        player_folder_a_file(desktop, game_dir, pictures)


def player_folder_a_file(desktop, game_dir, pictures):
    """Windows: %APPDATA%\\orvandel is a file. A message box says so; the game plays, and a
    clear is kept nowhere else (not in the working folder, not beside the game)."""
    import shutil
    from test_hostile import wait_for_message_box
    shutil.rmtree(desktop.player_folder, ignore_errors=True)
    with open(desktop.player_folder, "w") as f:
        f.write("not a folder\n")
    beside = os.path.exists(os.path.join(game_dir, "save_data"))
    try:
        game = Game(desktop, game_dir)
        wait_for_message_box(desktop, game, "says the records cannot be kept", timeout=30)
        assert game.geometry() != (480, 480), "the game window opened instead of a message box"
        desktop.xdotool("windowactivate", "--sync", str(game.window))
        time.sleep(0.3)
        game.screenshot("/tmp/orvandel-e2e-windows-folder-a-file.png")
        game.press("Return")
        log("%APPDATA%\\orvandel is a file: a message box says so")
        game.wait_for_window()
        wait_for(game, "title", title_on(0))
        game.press("Down")
        game.press("Return", settle=0)
        wait_for(game, "course selection", courses_on(0))
        game.press("Return", settle=0)
        wait_for(game, "maze", lambda shot: shows_walker(shot, pictures))
        walk_to_goal(game, pictures)
        wait_for(game, "congratulation", lambda shot: shows_congratulation(shot, pictures), timeout=5)
        game.press("Return", settle=0)
        wait_for(game, "title after the clear", title_on(1))
        game.close_window()
        assert game.wait_exit(10) == 0
        err = game.process.stderr.read().decode(errors="replace")
        assert "is not a folder" in err and "the clear was not recorded" in err, f"stderr: {err!r}"
        assert not os.path.exists(os.path.join(game.work, "save_data")), "the clear went to the working folder"
        assert os.path.exists(os.path.join(game_dir, "save_data")) == beside, "the clear went beside the game"
        with open(desktop.player_folder) as f:
            assert f.read() == "not a folder\n", "the file in the folder's place was touched"
        log("a clear: not recorded, told, and kept nowhere else")
    finally:
        os.remove(desktop.player_folder)


if __name__ == "__main__":
    sys.exit(main(test))
