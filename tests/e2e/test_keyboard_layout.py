"""A code typed on a German keyboard: the keys labelled Y and Z sit where a US keyboard has
Z and Y. The code page takes the letters the keys type, not their places, so the code typed
there by a player who reads the labels opens the same maze as `orvandel --maze` does."""
import subprocess
import time

from Xlib import X, XK
from Xlib.ext import xtest

from harness import Game, log, main
from test_maze_code import first_frame, open_code_page

CODE = "YNZ-4BW"  # course 0, both letters that trade places
# On a German keyboard, the US key whose place holds each letter.
GERMAN_PLACES = {"y": "z", "z": "y"}


def type_at(desktop, keycodes):
    """Presses keys by their place on the keyboard, whatever the layout makes of them."""
    d = desktop.x()
    for code in keycodes:
        xtest.fake_input(d, X.KeyPress, code)
        d.sync()
        time.sleep(0.06)
        xtest.fake_input(d, X.KeyRelease, code)
        d.sync()
        time.sleep(0.05)


def test(desktop, game_dir):
    game = Game(desktop, game_dir, args=("--maze", CODE))
    game.wait_for_window()
    by_option = first_frame(game, game_dir)
    game.kill()
    log(f"--maze {CODE}: first frame {by_option}")

    # The places are read from the US layout the server starts with, before the change.
    d = desktop.x()
    letters = CODE.replace("-", "").lower()
    places = [d.keysym_to_keycode(XK.string_to_keysym(GERMAN_PLACES.get(c, c))) for c in letters]
    subprocess.run(["setxkbmap", "-layout", "de"], env=desktop.env, check=True)
    query = subprocess.run(["setxkbmap", "-query"], env=desktop.env, capture_output=True, text=True).stdout
    assert "layout:     de" in query, f"the German layout is set: {query}"

    # F1, the arrows and Enter sit at the same places on both layouts.
    game = Game(desktop, game_dir)
    open_code_page(game)
    type_at(desktop, places)
    game.press("Return")
    assert first_frame(game, game_dir) == by_option, "the code typed on a German keyboard gives the same maze"
    game.kill()
    log("typed on a German keyboard: the same first frame")


if __name__ == "__main__":
    raise SystemExit(main(test))
