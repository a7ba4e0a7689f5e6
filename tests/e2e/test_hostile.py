"""A hostile machine, met by the built game: no display, no Japanese font, a named pipe for
a record and a folder for the music, a limit on the size of files. The game ends at once
saying why, or plays on."""
import errno
import os
import subprocess
import sys
import tempfile
import time

from harness import TITLE, Game, log, main
from test_journey import (Pictures, courses_on, open_first_course, records_shown, shows_walker, title_on, wait_for,
                          walk_to_goal, shows_congratulation)


def one_line(errors, what):
    lines = errors.decode(errors="replace").splitlines()
    assert len(lines) == 1 and lines[0].startswith("orvandel: ") and what in lines[0], f"stderr: {lines}"
    return lines[0]


def no_display(desktop, game_dir):
    """Without a usable display the game must not run unseen, holding the lock."""
    for display in (None, ":4242", "not a display"):
        env = dict(desktop.env)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
            env.pop(name, None)
        if display:
            env["DISPLAY"] = display
        started = time.monotonic()
        try:
            run = subprocess.run([os.path.join(game_dir, "orvandel")], cwd=tempfile.mkdtemp(prefix="orvandel-e2e-"),
                                 env=env, capture_output=True, timeout=10)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"with DISPLAY={display} the game ran unseen for 10 s")
        assert run.returncode == 255, f"with DISPLAY={display} the exit code is {run.returncode}"
        line = one_line(run.stderr, "display")
        log(f"DISPLAY={display}: exit 255 after {time.monotonic() - started:.2f} s: {line}")


def windows_named(desktop, title):
    """Mapped windows whose _NET_WM_NAME is title (SDL's message box gives no name that
    xdotool can read)."""
    d = desktop.x()
    name_atom, utf8 = d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING")
    found, todo = [], [d.screen().root]
    while todo:
        window = todo.pop()
        for child in window.query_tree().children:
            todo.append(child)
            name = child.get_full_property(name_atom, utf8)
            if name and name.value.decode(errors="replace") == title and \
                    child.get_attributes().map_state == 2:
                found.append(child.id)
    return found


def wait_for_message_box(desktop, game, what, title=TITLE, timeout=10):
    """Waits for the game's message box while the game still runs, and makes it the window
    the game's calls act on; what names the box in the failure."""
    end = time.monotonic() + timeout
    boxes = []
    while not boxes and time.monotonic() < end:
        assert game.process.poll() is None, f"the game ended with {game.process.returncode} and no message box"
        boxes = windows_named(desktop, title)
        time.sleep(0.05)
    assert boxes, f"no message box {what}"
    game.window = boxes[0]
    return game.window


def no_font(desktop, game_dir):
    """Without its Japanese font the game shows a message box, says why on stderr and
    ends with 255 once the box is dismissed."""
    folder = tempfile.mkdtemp(prefix="orvandel-fonts-")
    with open(os.path.join(folder, "fonts.conf"), "w") as conf:
        conf.write('<?xml version="1.0"?><fontconfig></fontconfig>')
    game = Game(desktop, game_dir, env={"FONTCONFIG_FILE": os.path.join(folder, "fonts.conf")})
    wait_for_message_box(desktop, game, "appeared")
    size = game.geometry()
    assert size != (480, 480), "the game window opened instead of a message box"
    shot = game.screenshot("/tmp/orvandel-e2e-no-font.png")
    light = sum(1 for i in range(0, len(shot.raw), 3) if min(shot.raw[i:i + 3]) > 150)
    assert light > 500, f"the box shows no text ({light} light pixels)"
    log(f"a message box of {size[0]} x {size[1]} appeared")
    desktop.xdotool("windowactivate", "--sync", str(game.window))
    time.sleep(0.2)
    game.press("Return")
    code = game.wait_exit(5)
    assert code == 255, f"without a font the exit code is {code}, not 255"
    one_line(game.process.stderr.read(), "font")
    log("dismissed: exit 255 and one line on stderr")


def pipe_and_folder(desktop, game_dir):
    """A named pipe as a record and a folder as the music: the records screen and the maze
    still come, and nothing hangs or crashes."""
    work = tempfile.mkdtemp(prefix="orvandel-e2e-")
    os.symlink(os.path.join(game_dir, "graphics"), os.path.join(work, "graphics"))
    os.makedirs(os.path.join(work, "sounds", "music", "loop_16.wav"))
    os.symlink(os.path.join(game_dir, "sounds", "sound_effect"), os.path.join(work, "sounds", "sound_effect"))
    os.makedirs(os.path.join(work, "save_data"))
    os.mkfifo(os.path.join(work, "save_data", "level_1_times.txt"))
    pictures = Pictures(game_dir)
    game = Game(desktop, game_dir, work=work)
    game.wait_for_window()
    wait_for(game, "title", title_on(0))
    game.press("Down")
    game.press("Down")
    game.press("Return", settle=0)
    wait_for(game, "records with a pipe for a record", records_shown)
    log("records: shown with a named pipe as course 0's record")
    game.press("Escape", settle=0)
    wait_for(game, "title after records", title_on(2))
    game.press("Up")
    game.press("Return", settle=0)
    wait_for(game, "course selection", courses_on(0))
    game.press("Return", settle=0)
    wait_for(game, "maze with a folder for the music", lambda shot: shows_walker(shot, pictures))
    log("the maze started with a folder as the music")
    game.press("Escape", settle=0)
    wait_for(game, "course selection after cancel", courses_on(0))
    game.close_window()
    code = game.wait_exit(10)
    assert code == 0, f"closing the window exits 0, not {code}"
    assert os.path.exists(os.path.join(work, "save_data", "level_1_times.txt")), "the pipe is gone"
    log("closed: exit 0, the pipe left alone")


def file_size_limit(desktop, game_dir):
    """Run with files limited to one byte (ulimit -f): the clear's record cannot be written.
    The game is not ended by the system's signal for that: it shows the congratulation,
    says on stderr why the clear was not recorded, leaves no temporary file and quits as
    always."""
    work = tempfile.mkdtemp(prefix="orvandel-e2e-")
    for part in ("graphics", "sounds"):
        os.symlink(os.path.join(game_dir, part), os.path.join(work, part))
    pictures = Pictures(game_dir)
    game = Game(desktop, game_dir, work=work,
                command=["prlimit", "--fsize=1", "--", os.path.join(game_dir, "orvandel")])
    try:
        game.wait_for_window()
        open_first_course(game, pictures)
        try:
            walk_to_goal(game, pictures)
            wait_for(game, "congratulation", lambda shot: shows_congratulation(shot, pictures))
        except Exception:
            # A window gone mid-screenshot is the game's end, not the harness's fault.
            time.sleep(0.5)
            assert game.process.poll() is None, f"the game ended at the goal with {game.process.returncode}"
            raise
        time.sleep(0.5)
        game.screenshot("/tmp/orvandel-e2e-file-size-limit.png")
        game.press("Return", settle=0)
        wait_for(game, "title after the clear", title_on(1))
        game.close_window()
        code = game.wait_exit(10)
    finally:
        game.kill()
    errors = game.process.stderr.read().decode(errors="replace")
    assert code == 0, f"under a file size limit closing the window exits {code}, not 0: {errors}"
    assert "the clear was not recorded" in errors and os.strerror(errno.EFBIG) in errors, f"stderr: {errors!r}"
    left = [os.path.join(top, name) for top, _, names in os.walk(work) for name in names if name.endswith(".tmp")]
    assert not left, f"temporary files left behind: {left}"
    log("files limited to one byte: the clear said not recorded (EFBIG), no temporary file, exit 0")


def test(desktop, game_dir):
    no_display(desktop, game_dir)
    no_font(desktop, game_dir)
    pipe_and_folder(desktop, game_dir)
    file_size_limit(desktop, game_dir)


if __name__ == "__main__":
    sys.exit(main(test))
