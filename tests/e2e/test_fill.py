"""The fill mode on a 1280 x 800 handheld's screen: full screen with fill=1 shows the
480 x 480 picture 800 pixels high (the notice's red line near the bottom), where whole
scales alone leave it at 1x, 480 high in the middle."""
import os

from harness import TITLE_BOXES, Game, highlighted, log, main
from test_journey import still_screenshot, wait_for
from test_settings_file import settings_folder

NOTICE = (255, 0, 0)


def notice_rows(shot):
    """The rows holding the notice's red."""
    return [y for y in range(shot.h) if any(shot.pixel(x, y) == NOTICE for x in range(0, shot.w, 2))]


def shown(desktop, game_dir, fill):
    with open(os.path.join(settings_folder(desktop), "settings.txt"), "w") as f:
        f.write(f"fullscreen=1\nfill={fill}\noptions_seen=1\n")
    game = Game(desktop, game_dir)
    game.wait_for_window()
    wait_for(game, "full screen", lambda shot: shot.w == 1280 and shot.h == 800)
    rows = notice_rows(still_screenshot(game))
    game.kill()
    return rows


def test(desktop, game_dir):
    whole = shown(desktop, game_dir, 0)
    filled = shown(desktop, game_dir, 1)
    log(f"notice rows: whole scales {whole[0]}-{whole[-1]}, fill {filled[0]}-{filled[-1]}")
    # At 1x the notice stands at 455 of 480, with 160 rows of black above the picture.
    assert 160 + 455 <= whole[0] and whole[-1] < 160 + 480, "whole scales: 1x, centred"
    # Filled, the picture is 800 high from the top: 455 of 480 is row 758.
    assert 750 <= filled[0] <= 766 and filled[-1] < 800, "fill: the picture is the screen's height"


if __name__ == "__main__":
    raise SystemExit(main(test, size=(1280, 800)))
