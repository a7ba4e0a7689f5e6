"""A maze's code gives the same maze everywhere: `orvandel --maze 439-RSB` (course 0, seed 0)
opens on the same first maze frame on Linux and under Wine, pixel for pixel, and is walked
to its goal and congratulated there; on Linux the same code typed on the options' code
page gives the same maze too. A code that is no maze's is said on stderr and the game
starts as always."""
import os
import time

from harness import TITLE_BOXES, Game, highlighted, log, main
from test_journey import (Pictures, shows_walker, still_screenshot, wait_for, walk_to_goal, maze_digest,
                          shows_congratulation)
CODE = "439-RSB"
# The first frame of that maze, 480 x 480 RGB with the timer's corner blacked out: the
# walker at the top left, facing down.
FIRST_FRAME_SHA256 = "a3bed34b2b71357f61dbc157a788df6ae29ef7cef421a4677ce81ccb09f52b3a"


def first_frame(game, game_dir):
    pictures = Pictures(game_dir)
    wait_for(game, "the code's maze", lambda shot: shows_walker(shot, pictures), timeout=15)
    shot = still_screenshot(game)
    assert (shot.w, shot.h) == (480, 480), f"a {shot.w} x {shot.h} window"
    return maze_digest(shot)


def open_code_page(game):
    """A new game's title, then the options' "Play a code" page."""
    game.wait_for_window()
    wait_for(game, "title", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
    game.press("F1")
    for _ in range(8):
        game.press("Down", settle=0.05)
    game.press("Return")


def test(desktop, game_dir):
    game = Game(desktop, game_dir, args=("--maze", CODE))
    game.wait_for_window()
    by_option = first_frame(game, game_dir)
    pictures = Pictures(game_dir)
    steps = walk_to_goal(game, pictures)
    wait_for(game, "the code's congratulation", lambda shot: shows_congratulation(shot, pictures),
             timeout=5)
    game.kill()
    log(f"--maze {CODE}: first frame {by_option}, cleared in {steps} steps and congratulated")
    if FIRST_FRAME_SHA256:
        assert by_option == FIRST_FRAME_SHA256, "the same maze as on every port"
    if desktop.wine:
        return

    game = Game(desktop, game_dir, args=("--maze", "439-RSC"))
    game.wait_for_window()
    wait_for(game, "title", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
    time.sleep(1.5)
    assert highlighted(still_screenshot(game), TITLE_BOXES) == 0, "a refused code starts the game as always"
    game.kill()
    assert b"no maze's code" in game.process.stderr.read(), "the refusal is said on stderr"
    log("--maze 439-RSC: refused on stderr, the title as always")

    game = Game(desktop, game_dir)
    open_code_page(game)
    for key in CODE.replace("-", "").lower():
        game.press(key, settle=0.05)
    game.press("Return")
    assert first_frame(game, game_dir) == by_option, "the typed code gives the same maze"
    game.kill()
    log("typed on the code page: the same first frame")


if __name__ == "__main__":
    raise SystemExit(main(test))
