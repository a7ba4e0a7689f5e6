"""The harness's own close: every WM_DELETE_WINDOW it sends must arrive, or a close test
fails at random with the game still running on its title."""
import sys
import time

from Xlib import X, display as xdisplay

from harness import log, main

# Each send was lost about one time in ten on a loaded machine; all of these arriving
# leaves a lossy send little chance to pass.
SENDS = 60


def received_closes(listener, delete, timeout):
    count = 0
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        while listener.pending_events():
            event = listener.next_event()
            if event.type == X.ClientMessage and event.data[1][0] == delete:
                count += 1
        if count == SENDS:
            break
        time.sleep(0.01)
    return count


def test(desktop, game_dir):
    listener = xdisplay.Display(desktop.name)
    try:
        screen = listener.screen()
        window = screen.root.create_window(0, 0, 16, 16, 0, screen.root_depth)
        delete = listener.intern_atom("WM_DELETE_WINDOW")
        listener.sync()
        for _ in range(SENDS):
            desktop.send_close(window.id)
        count = received_closes(listener, delete, 10)
    finally:
        listener.close()
    assert count == SENDS, f"{SENDS - count} of {SENDS} close messages never arrived"
    log(f"all {SENDS} close messages arrived")


if __name__ == "__main__":
    sys.exit(main(test))
