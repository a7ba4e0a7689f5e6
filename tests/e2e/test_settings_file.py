"""Something other than a settings file at settings.txt (a named pipe, a folder, a sparse
file of 1 GB of which only the first 64 KB are read, no line in them ended): the game starts
at once with the defaults, says what it ignored, and leaves it as it was when it quits. A player's own file, linked, private, with a byte-order
mark, a scale too big for this screen and a bad line: read, told, and left alone until the
player changes something, which is then the one line written, through the link."""
import os
import shutil
import stat
import sys
import tempfile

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
    for name, make, ignored in (("a named pipe", make_pipe, " ignored"), ("a folder", make_folder, " ignored"),
                                ("a 1 GB sparse file", make_huge, ", lines from 1 on ignored (past the first 64 KB)")):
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
        assert f"orvandel: {named}{ignored}" in errors, f"with {name} stderr does not say it is ignored: {errors}"
        assert what_stands(path) == before, f"{name} was changed: {before} then {what_stands(path)}"
        assert sorted(os.listdir(folder)) == names, f"left beside it: {sorted(os.listdir(folder))}"
        log(f"{name}: the title after {took:.2f} s, {errors.splitlines()[0]!r}, left as it was")
        if os.path.isdir(path):
            os.remove(os.path.join(path, "mine.txt"))
            os.rmdir(path)
        else:
            os.remove(path)

    if not desktop.wine:
        players_own_file(desktop, game_dir, folder, path)


def players_own_file(desktop, game_dir, folder, path):
    target = os.path.join(tempfile.mkdtemp(prefix="orvandel-dotfiles-"), "orvandel.txt")
    text = "\ufeff# mine\r\nscale=9\r\nlanguage=fr\r\n".encode()
    with open(target, "wb") as f:
        f.write(text)
    os.chmod(target, 0o600)
    os.symlink(target, path)

    game = Game(desktop, game_dir)
    try:
        game.wait_for_window()
        wait_for(game, "title", title_on(0), timeout=5)
        width, height = game.geometry()
        assert height <= desktop.size[1], f"scale=9 opened a {width} x {height} window on a {desktop.size} screen"
        game.close_window()
        code = game.wait_exit(10)
    finally:
        game.kill()
    errors = game.process.stderr.read().decode(errors="replace")
    assert code == 0, f"exit {code}: {errors}"
    assert f"{path}, line 3: language=fr (ja, en or auto) ignored" in errors, errors
    assert "scale" not in errors, f"the mark or the scale was taken for a bad line: {errors}"
    assert os.path.islink(path) and open(target, "rb").read() == text, "a run without a change wrote the file"
    log(f"scale=9 opened {width} x {height}; said {errors.strip()!r}; the file left as it was")

    game = Game(desktop, game_dir)
    try:
        game.wait_for_window()
        wait_for(game, "title", title_on(0), timeout=5)
        game.chord("Alt_L", "Return")
        game.close_window()
        code = game.wait_exit(10)
    finally:
        game.kill()
    assert code == 0, f"exit {code}"
    written = open(target, "rb").read()
    assert written == text + b"fullscreen=1\r\n", f"after full screen the file is {written!r}"
    assert os.path.islink(path), "the link was replaced"
    assert stat.S_IMODE(os.stat(target).st_mode) == 0o600, oct(os.stat(target).st_mode)
    assert sorted(os.listdir(folder)) == ["settings.txt"] and os.listdir(os.path.dirname(target)) == ["orvandel.txt"]
    log("full screen: the one line added, through the link, the file still 0600")
    os.remove(path)
    shutil.rmtree(os.path.dirname(target))


if __name__ == "__main__":
    sys.exit(main(test))
