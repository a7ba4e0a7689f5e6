"""Starting the real binary: its options, and where it finds its pictures and sounds
(the working folder, else the program's own folder, else it says so and stops)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from harness import Game, log, main
from test_hostile import wait_for_message_box

# Where the title frame stretches its photograph; black there means the pictures were not found.
PHOTO_BOX = (80, 90, 400, 330)

OPTIONS = [
    # arguments, exit code, what stdout holds, what stderr holds
    (["--help"], 0, "Usage: orvandel [OPTION]...", ""),
    (["--version"], 0, "orvandel 1.01\n", ""),
    (["--bogus"], 2, "", "unknown option '--bogus'"),
    (["maze"], 2, "", "unknown option 'maze'"),
    (["--version=2"], 2, "", "no value is taken by '--version=2'"),
    (["--language"], 2, "", "a value is missing after '--language'"),
    (["--language=en", "--version"], 0, "orvandel 1.01\n", ""),
    (["--language", "xx", "--version"], 0, "orvandel 1.01\n", "no language 'xx'"),
    # Another option where the value belongs is no value.
    (["--language", "--version"], 2, "", "a value is missing after '--language'"),
    (["--language", "--help"], 2, "", "a value is missing after '--language'"),
    (["--language=--version"], 2, "", "a value is missing after '--language=--version'"),
]

# The help names where the launcher keeps the player's files, not the working folder alone.
HELP_NAMES = ["${XDG_DATA_HOME:-~/.local/share}/orvandel", "${XDG_CONFIG_HOME:-~/.config}/orvandel/settings.txt"]


def photo_shows(game):
    x0, y0, x1, y1 = PHOTO_BOX
    shot = game.screenshot()
    black = shot.count((0, 0, 0), x0, y0, x1, y1)
    return black < (x1 - x0) * (y1 - y0) // 2


def lone_copy(game_dir, root):
    """The binary alone in a folder of its own, with nothing beside it."""
    folder = tempfile.mkdtemp(prefix="lone-", dir=root)
    shutil.copy(os.path.join(game_dir, "orvandel"), folder)
    return os.path.join(folder, "orvandel")


def test(desktop, game_dir):
    root = tempfile.mkdtemp(prefix="orvandel-start-")
    try:
        check(desktop, game_dir, root)
    finally:
        shutil.rmtree(root, ignore_errors=True)


def check(desktop, game_dir, root):
    binary = os.path.join(game_dir, "orvandel")
    for args, code, out, err in OPTIONS:
        run = subprocess.run([binary, *args], env=desktop.env, capture_output=True, text=True, timeout=10)
        assert run.returncode == code, f"{args}: exit {run.returncode}, not {code}"
        assert out in run.stdout and (out or not run.stdout), f"{args}: stdout {run.stdout!r}"
        assert err in run.stderr and (err or not run.stderr), f"{args}: stderr {run.stderr!r}"
        if code == 2:
            assert "Usage: orvandel" in run.stderr, f"{args}: no usage on stderr"
    assert not desktop.windows(), "an option opened a window"
    log(f"{len(OPTIONS)} command lines: help and version exit 0, mistakes exit 2 with the usage")

    usage = subprocess.run([binary, "--help"], env=desktop.env, capture_output=True, text=True, timeout=10).stdout
    for place in HELP_NAMES:
        assert place in usage, f"--help does not name {place}: {usage!r}"

    # Output that could not be written: no silent success.
    for args in (["--help"], ["--version"], ["--language=en", "--version"]):
        with open("/dev/full", "w") as full:
            run = subprocess.run([binary, *args], env=desktop.env, stdout=full, stderr=subprocess.PIPE, text=True,
                                 timeout=10)
        assert run.returncode == 1, f"{args} >/dev/full: exit {run.returncode}, not 1"
        assert "cannot write" in run.stderr, f"{args} >/dev/full: stderr {run.stderr!r}"
    log("help and version into a full device exit 1 saying so")

    # The working folder's pictures, though none lie beside this copy of the binary.
    work = tempfile.mkdtemp(prefix="work-", dir=root)
    for part in ("graphics", "sounds"):
        os.symlink(os.path.join(game_dir, part), os.path.join(work, part))
    game = Game(desktop, game_dir, work=work, command=[lone_copy(game_dir, root)])
    game.wait_for_window()
    assert photo_shows(game), "run in the folder holding the pictures, the title shows no photograph"
    game.close_window()
    assert game.wait_exit(10) == 0
    log("the working folder's pictures are used")

    # A working folder without both folders: the ones beside the program.
    for label, parts in (("an empty working folder", []), ("a working folder with graphics/ only", ["graphics"])):
        work = tempfile.mkdtemp(prefix="work-", dir=root)
        for part in parts:
            os.mkdir(os.path.join(work, part))
        game = Game(desktop, game_dir, work=work, command=[binary])
        game.wait_for_window()
        assert photo_shows(game), f"from {label}, the title shows no photograph"
        game.close_window()
        assert game.wait_exit(10) == 0
        log(f"from {label}: the pictures beside the program are used")

    # Neither: say so, on stderr and in a message box for a player started from a menu, and
    # stop once the box is dismissed; no game window.
    work = tempfile.mkdtemp(prefix="work-", dir=root)
    game = Game(desktop, game_dir, work=work, command=[lone_copy(game_dir, root)])
    wait_for_message_box(desktop, game, "appeared without pictures", title="ORVANDEL")
    assert not desktop.windows(), "a window opened without pictures"
    desktop.xdotool("windowactivate", "--sync", str(game.window))
    time.sleep(0.2)
    game.screenshot("/tmp/orvandel-e2e-no-pictures.png")
    # Its lines are broken: X11's box never breaks one, and a long path ran off the screen.
    assert game.geometry()[0] < desktop.size[0], f"the box is {game.geometry()} wide on {desktop.size}"
    game.press("Return")
    code = game.wait_exit(5)
    err = game.process.stderr.read().decode()
    assert code == 1, f"without pictures anywhere the game exits 1, not {code}"
    assert "graphics/ and sounds/" in err, f"stderr does not say what is missing: {err!r}"
    assert "orvandel launcher" in err, f"stderr does not say what to do: {err!r}"
    log("without pictures anywhere: a message box, exit 1 once dismissed, and stderr says why")


if __name__ == "__main__":
    sys.exit(main(test))
