"""The game follows the system's language when the player has chosen none: LANG=en_US.UTF-8
gives the English title, ja_JP.UTF-8 and C.UTF-8 (a system that names no language) the
Japanese one; the command line still decides over the system."""
import sys

from harness import Game, log, main
from test_journey import title_on, wait_for

# The title's four entries and the notice below them: where the two languages differ.
ENTRIES = (150, 345, 330, 130)


def title_entries(desktop, game_dir, env=None, args=(), path=None):
    game = Game(desktop, game_dir, env=env, args=args)
    try:
        game.wait_for_window()
        wait_for(game, "title", title_on(0), timeout=5)
        shot = game.screenshot(path)
        game.close_window()
        code = game.wait_exit(10)
    finally:
        game.kill()
    assert code == 0, f"closing the window exits {code}, not 0"
    return shot.patch(*ENTRIES)


def test(desktop, game_dir):
    japanese = title_entries(desktop, game_dir, args=["--language", "ja"])
    english = title_entries(desktop, game_dir, args=["--language", "en"])
    assert japanese != english, "the two languages' titles look alike"
    cases = [
        ({"LANG": "en_US.UTF-8"}, (), english, "English"),
        ({"LANG": "ja_JP.UTF-8"}, (), japanese, "Japanese"),
        ({"LANG": "C.UTF-8"}, (), japanese, "Japanese"),
        ({"LANG": "C.UTF-8", "LANGUAGE": "fr:ja"}, (), english, "English"),
        ({"LANG": "en_US.UTF-8", "LC_ALL": "C"}, (), japanese, "Japanese"),
        ({"LANG": "en_US.UTF-8"}, ("--language", "ja"), japanese, "Japanese"),
    ]
    for env, args, expected, name in cases:
        shown = title_entries(desktop, game_dir, env=env, args=args,
                              path=f"/tmp/orvandel-e2e-system-{env['LANG']}.png" if len(env) == 1 and not args else None)
        assert shown == expected, f"with {env} {list(args)} the title is not the {name} one"
        log(f"{env} {list(args)}: the {name} title")


if __name__ == "__main__":
    sys.exit(main(test))
