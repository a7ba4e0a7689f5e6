"""The options and the pause as a player meets them: F1 opens the options on the title, the
language row changes the title at once and after a restart, a key bound to W walks the maze
with W, and the pause stops the maze frame until it is left. With ORVANDEL_SHOTS set to a
folder, the options, controls, help and pause screens are kept there in both languages."""
import os
import time

from harness import TITLE_BOXES, Game, highlighted, log, main
from test_journey import Pictures, shows_walker, still_screenshot, wait_for
from test_settings_file import settings_folder

PARCHMENT = (240, 230, 208)
SHOTS = os.environ.get("ORVANDEL_SHOTS")


def keep(game, name):
    shot = still_screenshot(game)
    if SHOTS:
        game.screenshot(os.path.join(SHOTS, f"{name}.png"))
    return shot


def entries(shot):
    """The title's menu entries, where the language shows."""
    return shot.patch(150, 340, 300, 100)


def parchment_share(shot, x0, y0, x1, y1):
    """The share of the box's pixels (every fourth) in the parchment's light warm tones."""
    seen = warm = 0
    for y in range(y0, y1, 4):
        for x in range(x0, x1, 4):
            r, g, b = shot.pixel(x, y)
            seen += 1
            warm += r > 200 and g > 185 and b > 140 and r - b > 12
    return warm / seen


def options_shown(shot):
    # The parchment fills most of the screen; the title has none.
    return parchment_share(shot, 30, 50, 450, 430) > 0.8


def settings_path(desktop):
    return os.path.join(settings_folder(desktop), "settings.txt")


def test(desktop, game_dir):
    # The English title, as the settings file's language=en shows it.
    with open(settings_path(desktop), "w") as f:
        f.write("language=en\n")
    english = Game(desktop, game_dir, settings_language=True)
    english.wait_for_window()
    wait_for(english, "English title", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
    english_entries = entries(still_screenshot(english))
    english.close_window()
    english.wait_exit()
    # The player chose Japanese; the options turn it to English.
    with open(settings_path(desktop), "w") as f:
        f.write("language=ja\n")
    env = {"LANG": "ja_JP.UTF-8", "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}
    game = Game(desktop, game_dir, env=env, settings_language=True)
    game.wait_for_window()
    wait_for(game, "title", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
    japanese_entries = entries(still_screenshot(game))
    assert japanese_entries != english_entries, "the Japanese and English titles differ"

    game.press("F1")
    wait_for(game, "options", options_shown)
    keep(game, "options-ja")
    # Right from 日本語 is English, at once.
    game.press("Right")
    time.sleep(0.3)
    keep(game, "options-en")
    game.press("Down", settle=0.1)
    game.press("Down", settle=0.1)
    game.press("Down", settle=0.1)
    game.press("Down", settle=0.1)
    game.press("Down", settle=0.1)
    game.press("Down", settle=0.1)
    game.press("Return")
    keep(game, "controls-en")
    game.press("Escape")
    game.press("Down")
    game.press("Return")
    keep(game, "help-en")
    game.press("Escape")
    game.press("Escape")
    wait_for(game, "title after the options", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
    assert entries(still_screenshot(game)) == english_entries, "the title follows the language at once"
    log("F1, Right, Escape: the title is in English at once")
    game.close_window()
    assert game.wait_exit() == 0

    with open(settings_path(desktop)) as f:
        saved = f.read()
    assert "language=en" in saved, saved

    # After a restart, still English; then the Right arrow rebound: W walks right.
    with open(settings_path(desktop), "a") as f:
        f.write("key_right=17\n")
    game = Game(desktop, game_dir, env=env, settings_language=True)
    game.wait_for_window()
    wait_for(game, "title after a restart", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
    assert entries(still_screenshot(game)) == english_entries, "English after a restart"
    log("restart: the title is in English")
    if desktop.wine:
        game.close_window()
        game.wait_exit()
        return

    pictures = Pictures(game_dir)
    game.press("Down")
    game.press("Return")
    game.press("Return")
    wait_for(game, "maze", lambda shot: shows_walker(shot, pictures))
    start = still_screenshot(game)
    game.press("Right", hold=0.5)
    assert still_screenshot(game).raw == start.raw, "the Right arrow no longer walks"
    game.press("w", hold=0.5)
    moved = still_screenshot(game)
    assert moved.raw != start.raw, "W walks (or turns) the walker"
    log("key_right=17: W moves the walker, the Right arrow does not")

    game.press("p")
    paused = keep(game, "pause-en")
    time.sleep(2)
    assert still_screenshot(game).raw == paused.raw, "the paused frame does not change for 2 s"
    assert paused.raw != moved.raw, "the pause window shows"
    log("P: the pause window stands still for 2 s")
    game.press("Escape")
    time.sleep(0.5)
    assert still_screenshot(game).raw == moved.raw, "Escape resumes the run where it stood"
    log("Escape: the run goes on where it stood")
    game.close_window()
    game.wait_exit()

    if SHOTS:
        # The same screens in Japanese.
        with open(settings_path(desktop), "w") as f:
            f.write("language=ja\n")
        game = Game(desktop, game_dir, env=env)
        game.wait_for_window()
        wait_for(game, "title", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
        keep(game, "title-hint-ja")
        game.press("F1")
        for _ in range(6):
            game.press("Down", settle=0.1)
        game.press("Return")
        keep(game, "controls-ja")
        game.press("Escape")
        game.press("Down")
        game.press("Return")
        keep(game, "help-ja")
        game.press("Escape")
        game.press("Escape")
        game.press("Down")
        game.press("Return")
        game.press("Return")
        wait_for(game, "maze", lambda shot: shows_walker(shot, pictures))
        game.press("p")
        keep(game, "pause-ja")
        game.close_window()
        game.wait_exit()


if __name__ == "__main__":
    raise SystemExit(main(test))
