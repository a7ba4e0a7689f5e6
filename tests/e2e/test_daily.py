"""The day's maze as a returning player reaches it: F2 on the title opens the day's page
(hinted on the title until then), Escape goes back to the title, Enter there plays the day's
maze of the course; `--daily 1` opens that maze at once and it is cleared to its congratulation
(on Linux and under Wine), kept in the day's history; `--daily` opens its page; the records'
second page shows the days in a row and the last 30 days' times as bars; the timer stands
over a code's maze and not over the default journey's. The title, the
page and the records are kept as /tmp/habit-*.png in both languages."""
import datetime
import tempfile
import time
import os

from harness import TITLE_BOXES, Game, highlighted, log, main, scrambled, unscrambled
from test_journey import Pictures, shows_congratulation, shows_walker, still_screenshot, wait_for, walk_to_goal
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


BAR_COLOURS = [(120, 200, 120), (220, 200, 90), (220, 110, 110)]


def work_with_history():
    """A working folder whose history has the last five days in a row and older days."""
    work = tempfile.mkdtemp(prefix="orvandel-e2e-")
    os.makedirs(os.path.join(work, "save_data"))
    today = datetime.datetime.now(datetime.timezone.utc).date()
    lines = []
    for back in sorted([0, 1, 2, 3, 4, 6, 7, 9, 12, 13, 15, 20, 21, 22, 27], reverse=True):
        day = (today - datetime.timedelta(days=back)).isoformat()
        for course in range(3):
            if (back + course) % 3 != 1:
                lines.append(f"{day} {course} {30000 + course * 40000 + back * 1500}\n")
    with open(os.path.join(work, "save_data", "daily_history.txt"), "wb") as f:
        f.write(scrambled("".join(lines)))
    return work


def records_page_two(desktop, game_dir, language):
    game = Game(desktop, game_dir, work=work_with_history(), args=("--language", language))
    game.wait_for_window()
    wait_for(game, "title", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
    game.press("Down")
    game.press("Down")
    game.press("Return")
    game.press("Right")
    shot = still_screenshot(game)
    game.screenshot(f"/tmp/habit-records-{language}.png")
    game.kill()
    for course, colour in enumerate(BAR_COLOURS):
        assert shot.count(colour, 15, 318, 465, 411) > 50, f"course {course}'s bars in the chart"
    log(f"{language}: the records' second page has the chart")


TIMER = (230, 230, 230)


def timer_shown(shot):
    return shot.count(TIMER, 4, 4, 130, 36) > 30


def timer_on_a_code_not_on_the_journey(desktop, game_dir, pictures):
    for language in ("ja", "en"):
        game = Game(desktop, game_dir, args=("--language", language, "--maze", "439-RSB"))
        game.wait_for_window()
        wait_for(game, "the code's maze", lambda shot: shows_walker(shot, pictures), timeout=10)
        wait_for(game, "the timer over the code's maze", timer_shown)
        game.press("Down", hold=0.6)
        game.screenshot(f"/tmp/habit-timer-{language}.png")
        game.kill()
    game = Game(desktop, game_dir)
    game.wait_for_window()
    wait_for(game, "title", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
    game.press("Down")
    game.press("Return")
    game.press("Return")
    wait_for(game, "the journey's maze", lambda shot: shows_walker(shot, pictures), timeout=10)
    time.sleep(0.5)
    assert not timer_shown(still_screenshot(game)), "the default journey's maze has no timer"
    game.kill()
    log("the timer over a code's maze in both languages, none over the journey's")


def daily_cleared(desktop, game_dir, pictures):
    """`--daily 1` plays the first course's maze of the day at once, walked to its
    congratulation; the day's history then holds today's time of that course."""
    port = "wine" if desktop.wine else "linux"
    game = Game(desktop, game_dir, args=("--daily", "1"))
    game.wait_for_window()
    wait_for(game, "the day's maze of course 1 at once", lambda shot: shows_walker(shot, pictures), timeout=15)
    steps = walk_to_goal(game, pictures)
    wait_for(game, "the day's congratulation", lambda shot: shows_congratulation(shot, pictures))
    game.screenshot(f"/tmp/orvandel-daily-clear-{port}.png")
    game.kill()
    with open(os.path.join(desktop.records(game), "daily_history.txt"), "rb") as f:
        lines = [line for line in unscrambled(f.read()).split("\n") if line]
    today = datetime.datetime.now(datetime.timezone.utc).date().isoformat()
    assert [line.rsplit(" ", 1)[0] for line in lines] == [f"{today} 0"], f"the day's history holds {lines}"
    log(f"--daily 1: the day's maze of course 1 cleared in {steps} steps, kept in the history as {lines[0]}")


def test(desktop, game_dir):
    pictures = Pictures(game_dir)
    daily_cleared(desktop, game_dir, pictures)
    if desktop.wine:
        return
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

    game = Game(desktop, game_dir, args=("--daily",))
    game.wait_for_window()
    wait_for(game, "the day's page before the title", daily_on(0))
    game.kill()
    log("--daily: the day's page")
    for language in ("ja", "en"):
        records_page_two(desktop, game_dir, language)
    timer_on_a_code_not_on_the_journey(desktop, game_dir, pictures)


if __name__ == "__main__":
    raise SystemExit(main(test))
