"""The game in English (--language en): the title, the prologue, course selection, a
cleared course's congratulation and the records, each text inside its place."""
import sys

from harness import COURSE_BOXES, TITLE_BOXES, Game, highlighted, log, main
from test_journey import (Pictures, records_shown, shows_walker, still_screenshot, wait_for, walk_to_goal,
                          shows_congratulation)

ENTRY = (100, 100, 200)
HEADING = (200, 100, 100)
BODY = (200, 200, 200)
NOTICE = (255, 0, 0)
PROLOGUE_LINES = [39, 68, 92, 121, 150, 174, 203, 227, 280, 309, 333, 362, 386]
RECORD_LINES = [39, 68, 97, 126]


def within(x, y, boxes):
    return any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in boxes)


def outside(shot, colours, boxes, pictures):
    """Pixels of these colours that lie in none of the boxes (x0, y0, x1, y1), the screen's
    pictures left out."""
    return sum(1 for y in range(shot.h) for x in range(shot.w)
               if shot.pixel(x, y) in colours and not within(x, y, boxes) and not within(x, y, pictures))


def text_boxes(x, ys, right=470):
    """Where lines of 18 px text may stand: from x to the right edge, one band per line."""
    return [(x, y, right, y + 19) for y in ys]


def check(shot, name, colours, boxes, least, pictures=()):
    stray = outside(shot, colours, boxes, pictures)
    inside = sum(1 for y in range(shot.h) for x in range(shot.w) if shot.pixel(x, y) in colours)
    assert stray == 0, f"{name}: {stray} text pixels outside their lines"
    assert inside >= least, f"{name}: only {inside} text pixels"
    log(f"{name}: {inside} text pixels, all on their lines")


def test(desktop, game_dir):
    pictures = Pictures(game_dir)
    game = Game(desktop, game_dir, args=["--language", "en"])
    game.wait_for_window()
    title = game.screenshot("/tmp/orvandel-e2e-en-title.png")
    # The entries' text, Latin and short, stays right of the cursor and left of x = 300.
    entries = [(195, 350 + 24 * i, 300, 350 + 24 * i + 19) for i in range(4)]
    title_pictures = [(30, 20, 450, 90), (80, 90, 400, 330)]
    check(title, "title entries", {ENTRY, HEADING}, entries, 300, title_pictures)
    check(title, "title notice", {NOTICE}, [(123, 455, 480, 474)], 100, title_pictures)
    assert highlighted(title, TITLE_BOXES) == 0

    game.press("Return", settle=0)
    wait_for(game, "prologue", lambda shot: shot.count(BODY, 10, 39, 470, 57) > 50)
    prologue = still_screenshot(game)
    game.screenshot("/tmp/orvandel-e2e-en-prologue.png")
    check(prologue, "prologue", {BODY, HEADING}, text_boxes(10, [10] + PROLOGUE_LINES), 3000)
    game.press("Escape", settle=0)
    wait_for(game, "title after the prologue", lambda shot: highlighted(shot, TITLE_BOXES) == 0)

    game.press("Down")
    game.press("Return", settle=0)
    wait_for(game, "course selection", lambda shot: highlighted(shot, COURSE_BOXES) == 0)
    courses = still_screenshot(game)
    game.screenshot("/tmp/orvandel-e2e-en-courses.png")
    # The labels stay above the course picture, which begins at y = 120.
    check(courses, "course selection", {ENTRY, HEADING},
          [(10, 10, 470, 29)] + [(38, 39 + 24 * i, 470, 58 + 24 * i) for i in range(3)], 300,
          [(120, 120, 440, 360)])
    game.press("Return", settle=0)
    wait_for(game, "maze", lambda shot: shows_walker(shot, pictures))
    steps = walk_to_goal(game, pictures)
    log(f"the bot reached the goal in {steps} steps")
    wait_for(game, "congratulation", lambda shot: shows_congratulation(shot, pictures), timeout=5)
    clear = still_screenshot(game)
    game.screenshot("/tmp/orvandel-e2e-en-clear.png")
    # The two black lines on the message window's light body, nowhere past it.
    black = sum(1 for y in range(212, 255) for x in range(50, 460) if clear.pixel(x, y) == (0, 0, 0))
    assert black > 300, f"the congratulation shows {black} black text pixels"
    game.press("Return", settle=0)
    wait_for(game, "title after the clear", lambda shot: highlighted(shot, TITLE_BOXES) == 1)

    game.press("Down")
    game.press("Return", settle=0)
    wait_for(game, "records", records_shown)
    records = still_screenshot(game)
    game.screenshot("/tmp/orvandel-e2e-en-records.png")
    check(records, "records", {BODY, HEADING}, text_boxes(10, [10] + RECORD_LINES), 1000, [(80, 170, 400, 410)])
    game.press("Escape", settle=0)
    game.close_window()
    assert game.wait_exit(10) == 0


if __name__ == "__main__":
    sys.exit(main(test))
