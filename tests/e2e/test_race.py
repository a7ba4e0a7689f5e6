"""A shared run raced: `orvandel --race RACE` opens the run's maze with the run walking
beside the player as a see-through ghost, the same frame pixel for pixel on Linux, under Wine
and in the page; beaten, the clear says so. On Linux also: a code's maze played again has its
kept best run as the ghost, which a slow start loses to; a text that is no run is refused on a
page before the title and on stderr, in either language."""
import os
import time

from harness import TITLE_BOXES, Game, highlighted, log, main, unscrambled
from test_journey import (Pictures, shows_walker, still_screenshot, wait_for, walk_to_goal, maze_digest,
                          shows_congratulation)
# The maze of 439-RSB (course 0, seed 0): three steps, ten minutes standing, then the rest
# of the way to the goal.
RACE = "r1439RSBxu6SpCAJgljBBAGAFAuBAPAGAHAeAFAGAFAGAlBAEAFAGAtBAAMfw"
# The frame once the ghost stands after its three steps and the player has not moved: 480 x
# 480 RGB, the timer's corner blacked out.
GHOST_FRAME_SHA256 = "a56b18141ca07538562f579b790fbddf66f221450267006ca5fa52fd14a4d2e7"
# The clear's ghost line is drawn in the body colour under the code's line; the top of its
# letters is above where the share line would start without it.
GHOST_LINE = (30, 348, 450, 358)
BODY = (200, 200, 200)


def ghost_frame(game, pictures):
    wait_for(game, "the raced maze", lambda shot: shows_walker(shot, pictures), timeout=15)
    # Its three steps take twelve frames; after them nothing moves.
    time.sleep(1.0)
    return still_screenshot(game)


def congratulated(game, pictures):
    return wait_for(game, "the congratulation", lambda shot: shows_congratulation(shot, pictures),
                    timeout=5)


def kept_runs(folder):
    """The run texts of best_runs.txt."""
    with open(os.path.join(folder, "best_runs.txt"), "rb") as f:
        return unscrambled(f.read()).split()


def ghost_line_pixels(shot):
    return shot.count(BODY, *GHOST_LINE)


def test(desktop, game_dir):
    pictures = Pictures(game_dir)
    port = "wine" if desktop.wine else "linux"
    game = Game(desktop, game_dir, args=("--race", RACE))
    game.wait_for_window()
    shot = ghost_frame(game, pictures)
    game.screenshot(f"/tmp/orvandel-race-ghost-{port}.png")
    digest = maze_digest(shot)
    steps = walk_to_goal(game, pictures)
    congratulated(game, pictures)
    shot = still_screenshot(game)
    game.screenshot(f"/tmp/orvandel-race-won-{port}.png")
    assert ghost_line_pixels(shot) > 40, "the clear says how the race against the ghost went"
    game.kill()
    log(f"--race: ghost frame {digest}, cleared in {steps} steps ahead of the ghost")
    if GHOST_FRAME_SHA256:
        assert digest == GHOST_FRAME_SHA256, "the same ghost frame as on every port"
    if desktop.wine:
        return

    # A code's maze played twice: the first clear's run is the second's ghost, which a start
    # three seconds late loses to.
    first = Game(desktop, game_dir, args=("--language", "en", "--maze", "439-RSB"))
    first.wait_for_window()
    wait_for(first, "the code's maze", lambda shot: shows_walker(shot, pictures), timeout=15)
    walk_to_goal(first, pictures)
    congratulated(first, pictures)
    assert ghost_line_pixels(still_screenshot(first)) == 0, "no ghost the first time"
    first.kill()
    runs = kept_runs(desktop.records(first))
    assert len(runs) == 1 and runs[0].startswith("r1439RSB"), runs
    log(f"the first clear's run is kept: {len(runs[0])} characters for a run tapped step by step")
    again = Game(desktop, game_dir, work=first.work, args=("--language", "en", "--maze", "439-RSB"))
    again.wait_for_window()
    wait_for(again, "the code's maze again", lambda shot: shows_walker(shot, pictures), timeout=15)
    time.sleep(3)
    walk_to_goal(again, pictures)
    congratulated(again, pictures)
    shot = still_screenshot(again)
    again.screenshot("/tmp/orvandel-race-lost-en.png")
    assert ghost_line_pixels(shot) > 40, "the clear says the ghost was ahead"
    again.kill()
    log("439-RSB played again: its first run walked beside as the ghost and won")

    for language, said in (("en", "That is not a run"), ("ja", "That is not a run")):
        game = Game(desktop, game_dir, args=("--language", language, "--race", "hello"))
        game.wait_for_window()
        time.sleep(1.5)
        refused = still_screenshot(game)
        game.screenshot(f"/tmp/orvandel-race-refused-{language}.png")
        assert highlighted(refused, TITLE_BOXES) is None, "the refusal comes before the title"
        game.press("Return")
        wait_for(game, "the title after the refusal", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
        game.kill()
        assert said.encode() in game.process.stderr.read(), "the refusal is said on stderr"
    log("--race hello: refused before the title, in English and Japanese")


if __name__ == "__main__":
    raise SystemExit(main(test))
