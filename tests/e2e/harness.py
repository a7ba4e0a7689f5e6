"""Runs the built game under Xvfb with openbox and drives it like a player with xdotool.
A game folder holding orvandel.exe is the Windows game: it runs under Wine through the
runner named by ORVANDEL_WINE, in that runner's prefix."""
import getpass
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display as xdisplay, protocol
from Xlib.ext import xtest

TITLE = "ORVANDEL VERSION 1.01"


# The record files' scramble, written from the format alone: each character shifted by its
# entry of this table, a filler byte after each.
RECORD_KEY = "8R268OIJACD3BN526SV9T3O7C6IUL0SBME2JV9NESP6NBLOHGOKE3CJNSZ9SNOO1"


def scrambled(text):
    """A record file's bytes for text, as the game writes them (a fixed filler)."""
    return bytes(b for j, c in enumerate(text) for b in (ord(c) + ord(RECORD_KEY[j % 64]) - ord("0"), ord("x")))


def unscrambled(raw):
    """The text of a record file's bytes."""
    return "".join(chr(b - (ord(RECORD_KEY[j % 64]) - ord("0"))) for j, b in enumerate(raw[0::2]))


def log(message):
    print(f"[{time.strftime('%H:%M:%S')}] {message}", flush=True)


def wine_runner(game_dir):
    """The Wine runner when game_dir holds the Windows game, else None."""
    if os.path.exists(os.path.join(game_dir, "orvandel.exe")):
        return os.environ["ORVANDEL_WINE"]
    return None


def start_xvfb(size, deadline=20):
    """An Xvfb that picks a free display itself and writes its number to a pipe once it takes
    connections: two desktops started together never race for one number. Gives the
    process and the display's name."""
    read_end, write_end = os.pipe()
    errors = tempfile.TemporaryFile()
    try:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size[0]}x{size[1]}x24",
                                 "-noreset", "-nolisten", "tcp"], pass_fds=(write_end,),
                                stdout=subprocess.DEVNULL, stderr=errors)
    finally:
        os.close(write_end)
    answer = b""
    end = time.monotonic() + deadline
    try:
        # The pipe closes without a number when Xvfb ends first.
        while not answer.endswith(b"\n"):
            left = end - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                xvfb.kill()
                xvfb.wait()
                raise RuntimeError(f"Xvfb named no display within {deadline} s")
            chunk = os.read(read_end, 16)
            if not chunk:
                try:
                    code = xvfb.wait(5)
                except subprocess.TimeoutExpired:
                    xvfb.kill()
                    code = xvfb.wait()
                errors.seek(0)
                said = errors.read().decode(errors="replace").strip().splitlines()[-3:]
                raise RuntimeError(f"Xvfb exited with {code} before naming a display: {' / '.join(said)}")
            answer += chunk
    finally:
        os.close(read_end)
        errors.close()
    return xvfb, f":{int(answer.decode())}"


class Desktop:
    """An Xvfb screen with a window manager; the game needs one for focus."""

    def __init__(self, game_dir=None, size=(1024, 768)):
        self.wine = wine_runner(game_dir) if game_dir else None
        self.size = size
        self.xvfb, self.name = start_xvfb(size)
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("SDL_VIDEODRIVER", None)
        self.env["SDL_AUDIODRIVER"] = "dummy"
        # A runtime folder of its own: the single-instance lock lives there, so these copies
        # meet only each other, never a game the user is playing.
        self.env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="orvandel-runtime-")
        # And a config folder of its own: the games here remember their window settings
        # for each other, never for the user.
        self.env["XDG_CONFIG_HOME"] = tempfile.mkdtemp(prefix="orvandel-config-")
        # The game follows the system's language: a system that names none (Japanese) for
        # every test, whatever the caller's own; a test sets LANG itself to try another.
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)
        self.env["LANG"] = "C.UTF-8"
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        if self.wine:
            self.start_wine()

    def start_wine(self):
        """A ready prefix and a wineserver kept running, so each start takes a second, not
        ten; the records of earlier runs are removed."""
        run = lambda *args: subprocess.run([self.wine, *args], env=self.env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
        # A server already kept running (by tools/test_windows.sh) is left to its owner.
        self.own_wineserver = run("wineserver", "-p").returncode == 0
        run("wineboot", "--init")
        prefix = subprocess.run([self.wine, "prefix"], env=self.env, capture_output=True, text=True).stdout.strip()
        self.player_folder = os.path.join(prefix, "drive_c", "users", getpass.getuser(), "AppData", "Roaming",
                                          "orvandel")
        shutil.rmtree(self.player_folder, ignore_errors=True)

    def records(self, game):
        """The folder where the game keeps its records."""
        return os.path.join(self.player_folder if self.wine else game.work, "save_data")

    def x(self):
        if not hasattr(self, "_x"):
            self._x = xdisplay.Display(self.name)
        return self._x

    def close(self):
        if hasattr(self, "_x"):
            self._x.close()
        if self.wine and self.own_wineserver:
            subprocess.run([self.wine, "wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        for p in (self.wm, self.xvfb):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()

    def xdotool(self, *args):
        out = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        return out.stdout.strip()

    def send_close(self, window):
        """A WM_DELETE_WINDOW message to the window, from a connection of its own."""
        d = xdisplay.Display(self.name)
        win = d.create_resource_object("window", window)
        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=win, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        win.send_event(event, event_mask=X.NoEventMask)
        # A round trip before hanging up: Xvfb drops the unread requests of a client whose
        # socket it finds closed, and then the message never arrives.
        d.sync()
        d.close()

    def windows(self, title=TITLE):
        out = self.xdotool("search", "--onlyvisible", "--name", f"^{title}$")
        return [int(w) for w in out.split()] if out else []


class Game:
    """One run of the game in a working folder of its own."""

    def __init__(self, desktop, game_dir, work=None, command=None, env=None, args=(), settings_language=False):
        """Runs the game binary with args in a working folder of its own, or command as it
        stands. settings_language: under Wine too, the language is the settings file's."""
        self.desktop = desktop
        self.work = work or tempfile.mkdtemp(prefix="orvandel-e2e-")
        if command is None and desktop.wine:
            # Wine reports an English Windows unless the machine has a Japanese locale to
            # give it; the layouts the tests read are the Japanese ones unless a test asks.
            if "--language" not in args and not settings_language:
                args = ["--language", "ja", *args]
            # The Windows game finds its pictures and sounds beside the .exe.
            command = [desktop.wine, os.path.join(game_dir, "orvandel.exe"), *args]
        if command is None:
            command = [os.path.join(game_dir, "orvandel"), *args]
            for sub in ("graphics", "sounds"):
                link = os.path.join(self.work, sub)
                if not os.path.exists(link):
                    os.symlink(os.path.join(game_dir, sub), link)
        self.process = subprocess.Popen(command, cwd=self.work, env=dict(desktop.env, **(env or {})),
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.window = None

    def wait_for_window(self, timeout=None):
        # Wine's first window of a run takes several seconds.
        timeout = timeout or (30 if self.desktop.wine else 10)
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            found = self.desktop.windows()
            if found:
                self.window = found[0]
                self.focus()
                return self.window
            if self.process.poll() is not None:
                raise AssertionError(f"game exited early with {self.process.returncode}: {self.process.stderr.read()}")
            time.sleep(0.05)
        raise AssertionError("no game window appeared")

    def focus(self, timeout=3):
        """Activates the window and waits until the keyboard focus is really there: keys
        pressed before that go nowhere."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.desktop.xdotool("windowactivate", "--sync", str(self.window))
            for _ in range(10):
                if self.desktop.xdotool("getwindowfocus") == str(self.window):
                    time.sleep(0.3)
                    return
                time.sleep(0.05)
        raise AssertionError("the game window never got the keyboard focus")

    def geometry(self):
        g = self.desktop.x().create_resource_object("window", self.window).get_geometry()
        return g.width, g.height

    def press(self, key, hold=None, settle=0.25):
        """A real press through the X server's test extension: down, held a moment, up;
        then time for the frame to be drawn. Under Wine on a busy machine one frame can
        outlast a short tap, which the game then never sees held: there the menus' taps
        are held longer (they do not repeat), except a timed press (settle 0), whose
        timing starts when it is let go."""
        if hold is None:
            hold = 0.15 if self.desktop.wine and settle > 0 else 0.06
        d = self.desktop.x()
        code = d.keysym_to_keycode(XK.string_to_keysym(key))
        xtest.fake_input(d, X.KeyPress, code)
        d.sync()
        time.sleep(hold)
        xtest.fake_input(d, X.KeyRelease, code)
        d.sync()
        time.sleep(settle)

    def chord(self, *keys, settle=0.5):
        """Keys pressed together, like Alt+Enter: down in order, up in reverse."""
        d = self.desktop.x()
        codes = [d.keysym_to_keycode(XK.string_to_keysym(k)) for k in keys]
        for code in codes:
            xtest.fake_input(d, X.KeyPress, code)
            d.sync()
            time.sleep(0.03)
        for code in reversed(codes):
            xtest.fake_input(d, X.KeyRelease, code)
            d.sync()
        time.sleep(settle)

    def screenshot(self, path=None):
        """The window's client area as an RGB byte grid, read straight from the X server;
        also written as a PNG when path is given."""
        d = self.desktop.x()
        win = d.create_resource_object("window", self.window)
        geometry = win.get_geometry()
        w, h = geometry.width, geometry.height
        data = win.get_image(0, 0, w, h, X.ZPixmap, 0xFFFFFFFF).data
        # 24-bit visuals come as BGRX, four bytes a pixel.
        raw = bytearray(w * h * 3)
        raw[0::3], raw[1::3], raw[2::3] = data[2::4], data[1::4], data[0::4]
        picture = Picture(bytes(raw), w, h)
        if path:
            subprocess.run(["convert", "-size", f"{w}x{h}", "-depth", "8", "rgb:-", path], input=picture.raw, check=True)
        return picture

    def close_window(self):
        """Close like a window manager does: a WM_DELETE_WINDOW message."""
        self.desktop.send_close(self.window)

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout)
        finally:
            if self.process.poll() is None:
                self.process.kill()

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Picture:
    def __init__(self, raw, w, h):
        self.raw, self.w, self.h = raw, w, h

    def pixel(self, x, y):
        i = (y * self.w + x) * 3
        return tuple(self.raw[i:i + 3])

    def count(self, colour, x0, y0, x1, y1):
        """Pixels of exactly this colour in the box [x0, x1) × [y0, y1)."""
        return sum(1 for y in range(y0, y1) for x in range(x0, x1) if self.pixel(x, y) == colour)

    def patch(self, x0, y0, w, h):
        """The pixels of a w × h box as bytes, for exact comparisons."""
        return b"".join(self.raw[((y0 + y) * self.w + x0) * 3:((y0 + y) * self.w + x0 + w) * 3] for y in range(h))


def reference(game_dir, path, x, y, w, h):
    """Raw RGB of a rectangle of one of the game's pictures."""
    return subprocess.run(["convert", os.path.join(game_dir, path), "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                           "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout


def matches_keyed(patch, picture, key):
    """Whether patch shows picture wherever picture is not its key colour."""
    key = bytes(key)
    return all(picture[i:i + 3] == key or picture[i:i + 3] == patch[i:i + 3] for i in range(0, len(picture), 3))


HIGHLIGHT = (200, 100, 100)
TITLE_BOXES = [(195, 350 + 24 * i, 195 + 18 * 5, 350 + 24 * i + 18) for i in range(4)]
COURSE_BOXES = [(38, 39 + 24 * i, 38 + 18 * 2, 39 + 24 * i + 18) for i in range(3)]


def highlighted(picture, boxes):
    """Which of the boxes holds the highlighted text, or None."""
    counts = [picture.count(HIGHLIGHT, *box) for box in boxes]
    return counts.index(max(counts)) if max(counts) > 20 else None


def main(test, size=(1024, 768)):
    """Runs test(desktop, game_dir) on a screen of this size and turns its outcome into an
    exit code for CTest."""
    game_dir = os.path.abspath(sys.argv[1])
    desktop = Desktop(game_dir, size)
    try:
        test(desktop, game_dir)
    except AssertionError as e:
        log(f"FAILED: {e}")
        return 1
    finally:
        desktop.close()
    log("passed")
    return 0
