"""The day's maze as a returning player reaches it: F2 on the title opens the day's page
(hinted on the title until then), Escape goes back to the title, Enter there plays the day's
maze of the course; `--daily 1` opens that maze at once, `--daily` its page. The title, the
page and the first maze frame are kept as /tmp/habit-*.png in both languages."""
import os

from harness import TITLE_BOXES, Game, highlighted, log, main
from test_journey import Pictures, shows_walker, still_screenshot, wait_for
from test_options import parchment_share, settings_path

HIGHLIGHT = (200, 100, 100)
GREY = (150, 150, 150)


def daily_on(course):
    """The day's page, its highlight on course's row."""
    def shown(shot):
        y = 96 + 28 * course
        return parchment_share(shot, 30, 50, 450, 400) > 0.7 and shot.count(HIGHLIGHT, 60, y, 96, y + 18) > 20
    return shown


def hint_shown(shot):
    # The grey hints right of the notice: the options' at 459, the day's above at 443.
    return shot.count(GREY, 320, 443, 474, 455) > 20


def test(desktop, game_dir):
    pictures = Pictures(game_dir)
    for language in ("ja", "en"):
        # A new player each time: no settings, so the hints show.
        if os.path.exists(settings_path(desktop)):
            os.remove(settings_path(desktop))
        game = Game(desktop, game_dir, args=("--language", language))
        game.wait_for_window()
        wait_for(game, "title", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
        shot = still_screenshot(game)
        game.screenshot(f"/tmp/habit-title-{language}.png")
        assert hint_shown(shot), "a new player's title tells of the day's maze"
        game.press("F2")
        wait_for(game, "the day's page", daily_on(0))
        game.screenshot(f"/tmp/habit-daily-{language}.png")
        game.press("Down")
        wait_for(game, "the day's page on course 1", daily_on(1))
        game.press("Escape")
        wait_for(game, "title again", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
        assert not hint_shown(still_screenshot(game)), "once found, the title no longer tells of it"
        game.press("F2")
        wait_for(game, "the day's page again", daily_on(0))
        game.press("Return")
        wait_for(game, "the day's maze", lambda shot: shows_walker(shot, pictures), timeout=10)
        game.kill()
        log(f"{language}: F2 opened the day's page, Escape the title, Enter the maze")

    game = Game(desktop, game_dir, args=("--daily", "1"))
    game.wait_for_window()
    wait_for(game, "the day's maze of course 1 at once", lambda shot: shows_walker(shot, pictures), timeout=10)
    game.kill()
    game = Game(desktop, game_dir, args=("--daily",))
    game.wait_for_window()
    wait_for(game, "the day's page before the title", daily_on(0))
    game.kill()
    log("--daily 1: the maze at once; --daily: the day's page")


if __name__ == "__main__":
    raise SystemExit(main(test))
