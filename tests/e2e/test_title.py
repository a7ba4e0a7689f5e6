"""The title screen as a player meets it: the window, the highlight, the quit entry,
closing the window, and a second copy."""
import sys
import time

from harness import TITLE_BOXES, Game, highlighted, log, main


def highlighted_entry(picture):
    return highlighted(picture, TITLE_BOXES)


def test(desktop, game_dir):
    game = Game(desktop, game_dir)
    game.wait_for_window()
    log("window appeared")
    assert game.geometry() == (480, 480), f"client area {game.geometry()}"
    shot = game.screenshot("/tmp/orvandel-e2e-title.png")
    assert highlighted_entry(shot) == 0, "the first title frame highlights the prologue entry"

    game.press("Down")
    assert highlighted_entry(game.screenshot()) == 1, "Down moves the highlight to the journey entry"
    log("Down moved the highlight")

    # Minimised, as a player who forgot it would have it: the second copy brings it back.
    desktop.xdotool("windowminimize", "--sync", str(game.window))
    assert desktop.windows() == [], "the minimised window is still shown"
    second = Game(desktop, game_dir, work=game.work)
    code = second.wait_exit(15 if desktop.wine else 5)
    assert code == 255, f"a second copy exits with 255, not {code}"
    errors = second.process.stderr.read().decode().splitlines()
    assert len(errors) == 1 and "another copy" in errors[0], f"the second copy said {errors}"
    assert game.process.poll() is None, "the first copy was disturbed"
    log(f"second copy exited 255 with no window: {errors[0]}")
    end = time.monotonic() + 5
    while time.monotonic() < end and (desktop.windows() != [game.window]
                                      or desktop.xdotool("getactivewindow") != str(game.window)):
        time.sleep(0.05)
    assert desktop.windows() == [game.window], "the running copy's window did not come back"
    assert desktop.xdotool("getactivewindow") == str(game.window), "the running copy's window is not in front"
    log("the running copy's window came back to the front")
    time.sleep(0.3)

    game.press("Down")
    game.press("Down")
    assert highlighted_entry(game.screenshot()) == 3, "the highlight reaches the quit entry"
    pressed = time.monotonic()
    game.press("Return", settle=0)
    code = game.wait_exit(10)
    elapsed = time.monotonic() - pressed
    assert code == 0, f"the quit entry exits 0, not {code}"
    log(f"quit entry: exit 0 after {elapsed * 1000:.0f} ms")
    assert elapsed >= 0.5, "the quit entry pauses 512 ms before ending"

    game = Game(desktop, game_dir)
    game.wait_for_window()
    game.close_window()
    code = game.wait_exit(10)
    assert code == 0, f"closing the window on the title exits 0, not {code}"
    log("closing the window exits 0")


if __name__ == "__main__":
    sys.exit(main(test))
