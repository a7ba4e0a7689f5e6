"""Something other than a settings file at settings.txt (a named pipe, a folder, a sparse
file of 1 GB): the game starts at once with the defaults, says the file is ignored, and
leaves it as it was when it quits."""
import os
import stat
import sys

from harness import Game, log, main
from test_journey import title_on, wait_for


def make_pipe(path):
    os.mkfifo(path)


def make_folder(path):
    os.mkdir(path)
    with open(os.path.join(path, "mine.txt"), "w") as f:
        f.write("scale=3\n")


def make_huge(path):
    with open(path, "wb") as f:
        f.truncate(1 << 30)


def what_stands(path):
    """What the test compares before and after: the kind, the inode, the size, the time
    written, and a folder's names."""
    s = os.lstat(path)
    names = sorted(os.listdir(path)) if stat.S_ISDIR(s.st_mode) else None
    return stat.S_IFMT(s.st_mode), s.st_ino, s.st_size, s.st_mtime_ns, names


def settings_folder(desktop):
    folder = desktop.player_folder if desktop.wine else os.path.join(desktop.env["XDG_CONFIG_HOME"], "orvandel")
    os.makedirs(folder, exist_ok=True)
    return folder


def test(desktop, game_dir):
    folder = settings_folder(desktop)
    path = os.path.join(folder, "settings.txt")
    for name, make in (("a named pipe", make_pipe), ("a folder", make_folder), ("a 1 GB sparse file", make_huge)):
        # Wine's pipes are no files in a folder.
        if make is make_pipe and desktop.wine:
            log(f"skipped {name}: Windows has no named pipes in folders")
            continue
        make(path)
        before, names = what_stands(path), sorted(os.listdir(folder))
        game = Game(desktop, game_dir)
        try:
            game.wait_for_window()
            took = wait_for(game, f"title with {name} as the settings", title_on(0), timeout=2)
            assert game.geometry() == (480, 480), f"with {name} the window is {game.geometry()}, not the default"
            game.close_window()
            code = game.wait_exit(10)
        finally:
            # A game stuck on the pipe is not left behind.
            game.kill()
        errors = game.process.stderr.read().decode(errors="replace")
        assert code == 0, f"with {name} closing the window exits {code}, not 0: {errors}"
        # Wine names the folder its own way; the file's name is enough there.
        named = "settings.txt" if desktop.wine else path
        assert f"orvandel: {named} ignored" in errors, f"with {name} stderr does not say it is ignored: {errors}"
        assert what_stands(path) == before, f"{name} was changed: {before} then {what_stands(path)}"
        assert sorted(os.listdir(folder)) == names, f"left beside it: {sorted(os.listdir(folder))}"
        log(f"{name}: the title after {took:.2f} s, {errors.splitlines()[0]!r}, left as it was")
        if os.path.isdir(path):
            os.remove(os.path.join(path, "mine.txt"))
            os.rmdir(path)
        else:
            os.remove(path)


if __name__ == "__main__":
    sys.exit(main(test))
