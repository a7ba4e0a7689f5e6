"""Installed like a Linux game: the launcher runs the game in the player's own folder,
keeps its records there across starts, and passes the exit code through."""
import os
import subprocess
import sys
import tempfile
import time

from harness import Game, log, main
from test_hostile import wait_for_message_box
from test_journey import Pictures, open_first_course, title_on, wait_for, walk_to_goal, shows_congratulation


def test(desktop, game_dir):
    build = os.path.dirname(game_dir)
    root = tempfile.mkdtemp(prefix="orvandel-install-")
    prefix, home, stage = os.path.join(root, "usr"), os.path.join(root, "home"), os.path.join(root, "stage")
    os.makedirs(home)
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--install", build, "--prefix", "/usr"], check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, DESTDIR=stage))
    for installed in (prefix, stage + "/usr"):
        for path in ("bin/orvandel", "lib/orvandel/orvandel", "share/orvandel/graphics/system/title.bmp",
                     "share/orvandel/sounds/music/loop_16.wav", "share/icons/hicolor/32x32/apps/orvandel.png",
                     "share/icons/hicolor/48x48/apps/orvandel.png", "share/icons/hicolor/64x64/apps/orvandel.png"):
            assert os.path.exists(os.path.join(installed, path)), f"{path} is not installed under {installed}"
    log("installed under a prefix and under DESTDIR")
    entry = os.path.join(prefix, "share/applications/orvandel.desktop")
    check = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
    assert check.returncode == 0 and not check.stdout.strip(), f"desktop entry: {check.stdout}"
    log("desktop entry validates")

    env = {"HOME": home}
    env_no_xdg = dict(env)
    launcher = [os.path.join(prefix, "bin", "orvandel")]
    game_home = os.path.join(home, ".local", "share", "orvandel")
    os.environ.pop("XDG_DATA_HOME", None)
    desktop.env.pop("XDG_DATA_HOME", None)

    game = Game(desktop, game_dir, work=root, command=launcher, env=env_no_xdg)
    game.wait_for_window()
    for part in ("graphics", "sounds"):
        link = os.path.join(game_home, part)
        assert os.path.islink(link), f"{link} is not a link"
        assert os.path.realpath(link) == os.path.realpath(os.path.join(prefix, "share/orvandel", part))
    log("the window appeared; the game folder holds links to the install")

    second = Game(desktop, game_dir, work=root, command=launcher, env=env_no_xdg)
    code = second.wait_exit(5)
    assert code == 255, f"a second copy through the launcher exits 255, not {code}"
    log("a second copy through the launcher exits 255")
    game.close_window()
    assert game.wait_exit(10) == 0
    log("closing the window: the launcher exits 0")

    # A clear kept from before, and an install that moved: the records stay, the links follow.
    save = os.path.join(game_home, "save_data")
    os.makedirs(save, exist_ok=True)
    with open(os.path.join(save, "level_1_times.txt"), "wb") as f:
        f.write(b"7x")
    moved = os.path.join(root, "moved")
    os.rename(prefix, moved)
    game = Game(desktop, game_dir, work=root, command=[os.path.join(moved, "bin", "orvandel")], env=env_no_xdg)
    game.wait_for_window()
    assert os.path.realpath(os.path.join(game_home, "graphics")) == os.path.realpath(os.path.join(moved, "share/orvandel/graphics"))
    with open(os.path.join(save, "level_1_times.txt"), "rb") as f:
        assert f.read() == b"7x", "the save folder was touched"
    game.close_window()
    assert game.wait_exit(10) == 0
    log("a moved install: links refreshed, save_data untouched")

    # The build tree's own launcher, which the README's play command runs.
    build_home = os.path.join(root, "build-home")
    os.makedirs(build_home)
    game = Game(desktop, game_dir, work=root, command=[os.path.join(build, "orvandel")], env={"HOME": build_home})
    game.wait_for_window()
    assert os.path.realpath(os.path.join(build_home, ".local/share/orvandel/graphics")) == os.path.realpath(
        os.path.join(game_dir, "graphics")), "the build tree's launcher links the build's game folder"
    game.close_window()
    assert game.wait_exit(10) == 0
    log("the build tree's launcher runs the build's game in the player's folder")

    # No home known: the launcher says so and starts nothing, rather than use "/".
    for home_env in ({"HOME": ""}, {}, {"HOME": "", "XDG_DATA_HOME": ""}):
        env_home = {k: v for k, v in desktop.env.items() if k not in ("HOME", "XDG_DATA_HOME")}
        env_home.update(home_env)
        run = subprocess.run([os.path.join(moved, "bin", "orvandel")], cwd=root, env=env_home, capture_output=True,
                             text=True, timeout=10)
        assert run.returncode != 0, f"with {home_env} the launcher exits {run.returncode}"
        assert run.stderr.startswith("orvandel: no home folder") and run.stderr.count("\n") == 1, \
            f"with {home_env} the launcher said {run.stderr!r}"
        assert not desktop.windows(), f"with {home_env} a game window appeared"
    log("no home known: the launcher says so and exits 1")

    xdg = os.path.join(root, "xdg")
    game = Game(desktop, game_dir, work=root, command=[os.path.join(moved, "bin", "orvandel")],
                env=dict(env, XDG_DATA_HOME=xdg))
    game.wait_for_window()
    assert os.path.islink(os.path.join(xdg, "orvandel", "graphics")), "XDG_DATA_HOME is honoured"
    game.close_window()
    assert game.wait_exit(10) == 0
    log("XDG_DATA_HOME chooses the game folder")

    folder_a_file(desktop, game_dir, os.path.join(moved, "bin", "orvandel"), root)


def folder_a_file(desktop, game_dir, launcher, root):
    """The player's game folder is a file: the game says so in a box, plays, and keeps a
    clear nowhere else (not in the working folder, not beside the pictures)."""
    xdg = os.path.join(root, "xdg-file")
    os.makedirs(xdg)
    blocker = os.path.join(xdg, "orvandel")
    with open(blocker, "w") as f:
        f.write("not a folder\n")
    work = os.path.join(root, "work-file")
    os.makedirs(work)
    game = Game(desktop, game_dir, work=work, command=[launcher], env={"XDG_DATA_HOME": xdg})
    wait_for_message_box(desktop, game, "says the records cannot be kept")
    assert game.geometry() != (480, 480), "the game window opened instead of a message box"
    desktop.xdotool("windowactivate", "--sync", str(game.window))
    time.sleep(0.2)
    game.screenshot("/tmp/orvandel-e2e-folder-a-file.png")
    game.press("Return")
    log("the player's folder is a file: a message box says so")

    pictures = Pictures(game_dir)
    game.wait_for_window()
    open_first_course(game, pictures)
    walk_to_goal(game, pictures)
    wait_for(game, "congratulation", lambda shot: shows_congratulation(shot, pictures), timeout=5)
    game.screenshot("/tmp/orvandel-e2e-folder-a-file-clear.png")
    game.press("Return", settle=0)
    wait_for(game, "title after the clear", title_on(1))
    game.close_window()
    assert game.wait_exit(10) == 0
    err = game.process.stderr.read().decode()
    assert f"{blocker} is not a folder" in err, f"stderr: {err!r}"
    assert f"the clear was not recorded: {blocker}/save_data/level_1_times.txt" in err, f"stderr: {err!r}"
    with open(blocker) as f:
        assert f.read() == "not a folder\n", "the file in the folder's place was touched"
    strays = [os.path.join(top, "save_data") for top in (work, os.path.dirname(os.path.dirname(launcher)) + "/share/orvandel")
              if os.path.exists(os.path.join(top, "save_data"))]
    assert not strays, f"records kept elsewhere: {strays}"
    log("a clear: not recorded, told, and no save_data anywhere else")


if __name__ == "__main__":
    sys.exit(main(test))
