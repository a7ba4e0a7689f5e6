"""The harness's own close: every WM_DELETE_WINDOW it sends must arrive, or a close test
fails at random with the game still running on its title. And its desktops: several started
at once each get a display of their own."""
import sys
import threading
import time

from Xlib import X, display as xdisplay

from harness import Desktop, log, main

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


def desktops_at_once():
    """Desktops of different sizes started together: each display is served by its own Xvfb,
    at the size it asked for."""
    sizes = [(640 + 16 * i, 480 + 16 * i) for i in range(4)]
    desktops = [None] * len(sizes)
    go = threading.Barrier(len(sizes))

    def start(i):
        go.wait()
        desktops[i] = Desktop(size=sizes[i])

    threads = [threading.Thread(target=start, args=(i,)) for i in range(len(sizes))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    try:
        assert None not in desktops, "a desktop did not start"
        names = [d.name for d in desktops]
        assert len(set(names)) == len(names), f"desktops share a display: {names}"
        for d, size in zip(desktops, sizes):
            screen = d.x().screen()
            shown = (screen.width_in_pixels, screen.height_in_pixels)
            assert shown == size, f"display {d.name} is {shown}, not the {size} its desktop asked for"
            assert d.xvfb.poll() is None, f"the Xvfb of {d.name} ended with {d.xvfb.returncode}"
    finally:
        for d in desktops:
            if d:
                d.close()
    log(f"{len(sizes)} desktops started at once on displays {', '.join(names)}")


def test(desktop, game_dir):
    desktops_at_once()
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
