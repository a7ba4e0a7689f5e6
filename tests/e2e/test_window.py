"""The window on a 1920 x 1080 desktop: Alt+Enter and F11 to full screen and back, a window
resized to an odd size, and the size and mode kept across a restart, also when the window
is resized after the options changed it."""
import os
import sys
import time

from harness import Game, log, main

SCREEN = 480


def scaled(picture, scale):
    """The picture's rows with every pixel repeated scale times across and down."""
    rows = []
    for y in range(picture.h):
        row = picture.raw[y * picture.w * 3:(y + 1) * picture.w * 3]
        wide = bytearray(len(row) * scale)
        for k in range(scale):
            for c in range(3):
                wide[3 * k + c::3 * scale] = row[c::3]
        rows.extend([bytes(wide)] * scale)
    return rows


def shows_screen(shot, frame, scale):
    """Whether shot shows the 1x frame at this scale, centred, with only black around it."""
    side = SCREEN * scale
    left, top = (shot.w - side) // 2, (shot.h - side) // 2
    expected = scaled(frame, scale)
    black = bytes(shot.w * 3)
    for y in range(shot.h):
        row = shot.raw[y * shot.w * 3:(y + 1) * shot.w * 3]
        if top <= y < top + side:
            if row[:left * 3] != black[:left * 3] or row[(left + side) * 3:] != black[:(shot.w - left - side) * 3]:
                log(f"row {y}: something drawn beside the screen")
                return False
            if row[left * 3:(left + side) * 3] != expected[y - top]:
                log(f"row {y}: not the frame at {scale}x")
                return False
        elif row != black:
            log(f"row {y}: something drawn above or below the screen")
            return False
    return True


def whole_blocks_only_inside(shot, scale):
    """Every scale x scale block of the centred screen is one colour, and all around is black."""
    side = SCREEN * scale
    left, top = (shot.w - side) // 2, (shot.h - side) // 2
    for y in range(shot.h):
        for x in range(0, shot.w):
            inside = left <= x < left + side and top <= y < top + side
            if not inside and shot.pixel(x, y) != (0, 0, 0):
                log(f"pixel {x}, {y} outside the screen is {shot.pixel(x, y)}")
                return False
    for y in range(top, top + side, scale):
        for x in range(left, left + side, scale):
            colour = shot.pixel(x, y)
            if any(shot.pixel(x + i, y + j) != colour for i in range(scale) for j in range(scale)):
                log(f"block at {x}, {y} is not one colour")
                return False
    return True


def toggles(game, keys, frame, shots):
    game.chord(*keys)
    assert game.geometry() == (1920, 1080), f"{'+'.join(keys)}: full screen is {game.geometry()}"
    shot = game.screenshot(shots and f"/tmp/orvandel-e2e-fullscreen-{keys[-1]}.png")
    assert shows_screen(shot, frame, 2), f"{'+'.join(keys)}: the title scaled 2x, centred on black"
    game.chord(*keys)
    assert game.geometry() == (480, 480), f"{'+'.join(keys)} again: the window is back, not {game.geometry()}"
    assert shows_screen(game.screenshot(), frame, 1), f"{'+'.join(keys)} again: the title at 1x"
    log(f"{'+'.join(keys)}: full screen at 2x and back")


def settings(desktop):
    with open(os.path.join(desktop.env["XDG_CONFIG_HOME"], "orvandel", "settings.txt")) as f:
        return f.read()


def test(desktop, game_dir):
    game = Game(desktop, game_dir)
    game.wait_for_window()
    assert game.geometry() == (480, 480), f"a first start opens 480 x 480, not {game.geometry()}"
    frame = game.screenshot("/tmp/orvandel-e2e-window-title.png")

    toggles(game, ["Alt_L", "Return"], frame, True)
    toggles(game, ["F11"], frame, True)
    assert game.process.poll() is None

    # An odd size: the whole screen at the largest whole scale, nothing outside it.
    desktop.xdotool("windowsize", str(game.window), "1001", "1000")
    time.sleep(1)
    assert game.geometry() == (1001, 1000), f"resized to {game.geometry()}"
    assert shows_screen(game.screenshot("/tmp/orvandel-e2e-odd-title.png"), frame, 2), "title at 2x in 1001 x 1000"
    game.press("Down")
    game.press("Return")
    game.press("Return", settle=2.5)
    maze = game.screenshot("/tmp/orvandel-e2e-odd-maze.png")
    assert whole_blocks_only_inside(maze, 2), "the maze at 2x with nothing outside the screen"
    log("odd-size window: the whole screen at 2x, nothing outside")
    game.press("Escape", settle=1.5)
    game.press("Escape", settle=0.5)
    game.close_window()
    assert game.wait_exit(10) == 0
    # Only what the player changed is written: full screen went there and back.
    assert settings(desktop) == "scale=2\n", settings(desktop)

    game = Game(desktop, game_dir)
    game.wait_for_window()
    assert game.geometry() == (960, 960), f"the window comes back at 2x, not {game.geometry()}"
    assert shows_screen(game.screenshot(), frame, 2), "the title at 2x after a restart"
    game.chord("Alt_L", "Return")
    game.close_window()
    assert game.wait_exit(10) == 0
    assert "fullscreen=1" in settings(desktop), settings(desktop)

    game = Game(desktop, game_dir)
    game.wait_for_window()
    time.sleep(0.5)
    assert game.geometry() == (1920, 1080), f"full screen again after a restart, not {game.geometry()}"
    assert shows_screen(game.screenshot("/tmp/orvandel-e2e-restart-fullscreen.png"), frame, 2), "the title at 2x full screen after a restart"
    game.chord("Alt_L", "Return")
    assert game.geometry() == (960, 960), f"out of full screen the window is 2x, not {game.geometry()}"
    log("size and mode survive a restart")
    game.close_window()
    assert game.wait_exit(10) == 0
    options_then_drag(desktop, game_dir)


def options_then_drag(desktop, game_dir):
    """2x chosen in the options, then the window dragged back to 1x: the file says so at once
    and the next start opens at 1x."""
    with open(os.path.join(desktop.env["XDG_CONFIG_HOME"], "orvandel", "settings.txt"), "w") as f:
        f.write("scale=1\n")
    game = Game(desktop, game_dir)
    game.wait_for_window()
    assert game.geometry() == (480, 480), f"scale=1 opens 480 x 480, not {game.geometry()}"
    game.press("F1", settle=0.5)
    game.press("Down")
    game.press("Right", settle=1)
    assert game.geometry() == (960, 960), f"2x in the options makes the window {game.geometry()}"
    assert "scale=2\n" in settings(desktop), settings(desktop)
    desktop.xdotool("windowsize", str(game.window), "480", "480")
    time.sleep(1)
    assert game.geometry() == (480, 480), f"dragged back to {game.geometry()}"
    assert "scale=1\n" in settings(desktop), f"the game still running, the file says {settings(desktop)!r}"
    game.close_window()
    assert game.wait_exit(10) == 0
    assert "scale=1\n" in settings(desktop), settings(desktop)

    game = Game(desktop, game_dir)
    game.wait_for_window()
    time.sleep(0.5)
    assert game.geometry() == (480, 480), f"the next start opens as the window was left, not {game.geometry()}"
    log("a window dragged after the options keeps its size, saved at once")
    game.close_window()
    assert game.wait_exit(10) == 0


if __name__ == "__main__":
    sys.exit(main(test, size=(1920, 1080)))
