"""The first window sized to the screen: on 3840 x 2160 at 3x (at most two thirds of the
height; 1920 x 1080 gives 1x, see test_window). On a 400 x 300 screen the first window
stays inside the screen, frame and all, and shows the whole title scaled down, in a window
and full screen; on a screen a little shorter than a remembered 2x window with its title
bar, the window opens at the largest whole scale that fits, fully on it."""
import os
import sys
import time

from harness import Desktop, Game, log, main

SCREEN = 480


def frame_on_screen(desktop, game):
    """The window's client area and the window manager's frame around it, in screen
    coordinates: (left, top, right, bottom) of the whole."""
    d = desktop.x()
    win = d.create_resource_object("window", game.window)
    origin = win.translate_coords(d.screen().root, 0, 0)
    x, y = -origin.x, -origin.y
    w, h = game.geometry()
    extents = win.get_full_property(d.intern_atom("_NET_FRAME_EXTENTS"), 0)
    left, right, top, bottom = extents.value if extents else (0, 0, 0, 0)
    return x - left, y - top, x + w + right, y + h + bottom


def expect_inside(desktop, game, what):
    box = frame_on_screen(desktop, game)
    width, height = desktop.size
    assert box[0] >= 0 and box[1] >= 0 and box[2] <= width and box[3] <= height, \
        f"{what}: the window with its frame spans {box} on a {width} x {height} screen"
    return box


def shows_whole_screen_scaled_down(shot, frame):
    """Whether shot shows the 1x frame scaled down to the largest square that fits, centred,
    with black around it: each sampled pixel lies within the colours of the frame's pixels
    around that point."""
    side = min(shot.w, shot.h)
    left, top = (shot.w - side) // 2, (shot.h - side) // 2
    for y in range(0, shot.h, 3):
        for x in list(range(0, left, 5)) + list(range(left + side, shot.w, 5)):
            if shot.pixel(x, y) != (0, 0, 0):
                log(f"pixel {x}, {y} beside the screen is {shot.pixel(x, y)}")
                return False
    wrong = 0
    for y in range(top, top + side, 4):
        for x in range(left, left + side, 4):
            fx, fy = (x - left) * SCREEN // side, (y - top) * SCREEN // side
            near = [frame.pixel(min(SCREEN - 1, max(0, fx + i)), min(SCREEN - 1, max(0, fy + j)))
                    for i in (-1, 0, 1, 2) for j in (-1, 0, 1, 2)]
            # Blended, each channel lies between the neighbours' values.
            if any(not min(p[c] for p in near) - 4 <= shot.pixel(x, y)[c] <= max(p[c] for p in near) + 4
                   for c in range(3)):
                wrong += 1
    if wrong:
        log(f"{wrong} sampled pixels are not the frame scaled to {side} x {side}")
    return wrong == 0


def reference_title(game_dir):
    """The title at 1x, from a screen where it fits."""
    desktop = Desktop(game_dir)
    try:
        game = Game(desktop, game_dir)
        game.wait_for_window()
        assert game.geometry() == (SCREEN, SCREEN), f"on 1024 x 768 the first window is {game.geometry()}"
        frame = game.screenshot()
        game.close_window()
        assert game.wait_exit(10) == 0
        return frame
    finally:
        desktop.close()


def test(desktop, game_dir):
    frame = reference_title(game_dir)

    game = Game(desktop, game_dir)
    game.wait_for_window()
    time.sleep(0.5)
    box = expect_inside(desktop, game, "a first start on 400 x 300")
    w, h = game.geometry()
    shot = game.screenshot("/tmp/orvandel-e2e-small-window.png")
    assert shows_whole_screen_scaled_down(shot, frame), f"the {w} x {h} window does not show the whole title"
    log(f"400 x 300: a {w} x {h} window, {box} with its frame, shows the whole title scaled down")

    game.chord("F11")
    assert game.geometry() == desktop.size, f"full screen is {game.geometry()}"
    shot = game.screenshot("/tmp/orvandel-e2e-small-fullscreen.png")
    assert shows_whole_screen_scaled_down(shot, frame), "full screen does not show the whole title"
    game.chord("F11")
    expect_inside(desktop, game, "back from full screen")
    log("400 x 300 full screen: the whole title scaled down to 300 x 300")
    game.close_window()
    assert game.wait_exit(10) == 0

    # A remembered 2x window on a screen 980 high: 960 fits, its title bar no longer does.
    tall = Desktop(game_dir, (1200, 980))
    try:
        os.makedirs(os.path.join(tall.env["XDG_CONFIG_HOME"], "orvandel"), exist_ok=True)
        with open(os.path.join(tall.env["XDG_CONFIG_HOME"], "orvandel", "settings.txt"), "w") as f:
            f.write("scale=2\nfullscreen=0\n")
        game = Game(tall, game_dir)
        game.wait_for_window()
        time.sleep(0.5)
        box = expect_inside(tall, game, "a 2x window on 1200 x 980")
        assert game.geometry() == (SCREEN, SCREEN), f"not the largest whole scale that fits: {game.geometry()}"
        game.screenshot("/tmp/orvandel-e2e-tall-window.png")
        log(f"1200 x 980 with scale=2: a {game.geometry()} window placed at {box}")
        game.close_window()
        assert game.wait_exit(10) == 0
    finally:
        tall.close()

    large = Desktop(game_dir, (3840, 2160))
    try:
        game = Game(large, game_dir)
        game.wait_for_window()
        time.sleep(0.5)
        assert game.geometry() == (3 * SCREEN, 3 * SCREEN), f"a first start on 4K opens {game.geometry()}, not 3x"
        box = expect_inside(large, game, "a first start on 3840 x 2160")
        log(f"3840 x 2160, first start: a {game.geometry()} window at {box}")
        game.close_window()
        assert game.wait_exit(10) == 0
    finally:
        large.close()


if __name__ == "__main__":
    sys.exit(main(test, size=(400, 300)))
