"""The Windows installer under Wine, in a fresh prefix, as a player meets it: a silent install
of an older version puts the game and its Start menu entry in place, the game started from
that entry's target counts a clear under %APPDATA%, the newer version installed over it
upgrades in place and keeps the records, and uninstalling removes the game and its entry in
the installed programs and keeps the records.
Usage: windows_installer.py NEW_SETUP NEW_VERSION OLD_SETUP OLD_VERSION OLD_ONLY_FILE
(OLD_ONLY_FILE: a file only the older version ships, which the upgrade must remove)."""
import getpass
import os
import shutil
import struct
import subprocess
import sys
import time

from harness import TITLE, Desktop, Game, log
from test_journey import Pictures, open_first_course, title_on, wait_for, walk_to_goal, shows_congratulation

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ORVANDEL"


def read_shortcut(path):
    """The target, working folder and icon of a shell link (.lnk) file."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:4] == b"\x4c\0\0\0", f"{path} is no shell link"
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 0x1:  # an item list
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & 0x2:  # link info, with the local path
        size, header, _, _, local = struct.unpack_from("<IIIII", data, at)
        if header >= 0x24:
            start = end = at + struct.unpack_from("<I", data, at + 0x1C)[0]
            while data[end:end + 2] != b"\0\0":
                end += 2
            target = data[start:end].decode("utf-16-le")
        else:
            target = data[at + local:data.index(b"\0", at + local)].decode("latin-1")
        at += size
    strings = {}
    for bit, name in ((0x4, "name"), (0x8, "relative"), (0x10, "work"), (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, at)[0]
            width = 2 if flags & 0x80 else 1
            raw = data[at + 2:at + 2 + count * width]
            # Wine counts the terminating null in, Windows does not.
            strings[name] = raw.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            at += 2 + count * width
    return target, strings.get("work"), strings.get("icon"), strings.get("arguments", "")


class Prefix:
    """The Wine prefix's paths, seen from Linux, and its registry through reg.exe."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.root = subprocess.run([desktop.wine, "prefix"], env=desktop.env, capture_output=True,
                                   text=True).stdout.strip()
        self.user = os.path.join(self.root, "drive_c", "users", getpass.getuser())
        self.install = os.path.join(self.user, "AppData", "Local", "Programs", "ORVANDEL")
        self.shortcut = os.path.join(self.user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                                     "Programs", "ORVANDEL.lnk")
        self.player = os.path.join(self.user, "AppData", "Roaming", "orvandel")

    def unix(self, windows_path):
        assert windows_path[:3].upper() == "C:\\", f"{windows_path} is not on drive C:"
        return os.path.join(self.root, "drive_c", *windows_path[3:].split("\\"))

    def run(self, *args, timeout=180):
        return subprocess.run([self.desktop.wine, *args], env=self.desktop.env, capture_output=True, timeout=timeout)

    def uninstall_entry(self):
        """The values of the game's entry in the installed programs, or None without one."""
        out = self.run("reg", "query", UNINSTALL_KEY)
        if out.returncode != 0:
            return None
        values = {}
        for line in out.stdout.decode(errors="replace").splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values


def install(prefix, setup, version):
    """A silent install; checks what it put in place and gives the entry's target."""
    started = time.monotonic()
    out = prefix.run(setup, "/S")
    assert out.returncode == 0, f"{os.path.basename(setup)} /S exited {out.returncode}"
    log(f"{os.path.basename(setup)} /S installed in {time.monotonic() - started:.1f} s")
    for name in ("orvandel.exe", "ipag.ttf", "uninstall.exe", "LICENSE", "graphics/system/title.bmp",
                 "sounds/music/loop_16.wav"):
        assert os.path.isfile(os.path.join(prefix.install, name)), f"no {name} in %LOCALAPPDATA%\\Programs\\ORVANDEL"
    assert os.path.isfile(prefix.shortcut), "no ORVANDEL entry in the Start menu"
    entry = prefix.uninstall_entry()
    assert entry, "no entry in the installed programs"
    expected = {"DisplayName": "ORVANDEL", "DisplayVersion": version, "Publisher": "Kesbar Lantern Works"}
    for name, value in expected.items():
        assert entry.get(name) == value, f"the entry's {name} is {entry.get(name)!r}, not {value!r}"
    uninstaller = entry.get("UninstallString", "").strip('"')
    assert os.path.isfile(prefix.unix(uninstaller)), f"the entry's uninstaller {uninstaller} is not there"
    assert "/S" in entry.get("QuietUninstallString", ""), "the entry has no silent uninstaller"
    target, work, icon, arguments = read_shortcut(prefix.shortcut)
    assert target and os.path.samefile(prefix.unix(target), os.path.join(prefix.install, "orvandel.exe")), \
        f"the Start menu entry starts {target}"
    assert icon and os.path.samefile(prefix.unix(icon), os.path.join(prefix.install, "orvandel.exe")), \
        f"the Start menu entry's icon is {icon}"
    assert work and os.path.samefile(prefix.unix(work), prefix.install), f"the entry starts in {work}"
    log(f"version {version}: the game, the Start menu entry ({target}) and the installed programs' entry")
    return target, work, arguments


def clear_from_shortcut(desktop, prefix, target, work, arguments):
    """The game started as the Start menu entry starts it counts a clear under %APPDATA%."""
    installed = prefix.unix(work)
    pictures = Pictures(installed)
    os.makedirs(prefix.player, exist_ok=True)
    # The layouts the bot reads are the Japanese ones; Wine reports an English Windows.
    with open(os.path.join(prefix.player, "settings.txt"), "w") as f:
        f.write("language=ja\n")
    command = [desktop.wine, target, *arguments.split()]
    game = Game(desktop, installed, work=installed, command=command)
    game.wait_for_window()
    game.screenshot("/tmp/orvandel-installer-title.png")
    open_first_course(game, pictures)
    steps = walk_to_goal(game, pictures)
    wait_for(game, "congratulation", lambda shot: shows_congratulation(shot, pictures), timeout=5)
    game.screenshot("/tmp/orvandel-installer-clear.png")
    game.press("Return", settle=0)
    wait_for(game, "title after the clear", title_on(1))
    game.close_window()
    assert game.wait_exit(10) == 0, "the installed game did not end with 0"
    record = os.path.join(prefix.player, "save_data", "level_1_times.txt")
    assert os.path.getsize(record) == 2, "the clear is not counted in %APPDATA%\\orvandel\\save_data"
    assert not os.path.exists(os.path.join(installed, "save_data")), "the clear went beside the installed game"
    log(f"started from the Start menu entry's target: a clear in {steps} steps, counted under %APPDATA%")
    with open(record, "rb") as f:
        return f.read()


def look_at_uninstaller(desktop, prefix):
    """The uninstaller's first page, which tells that the records stay: shown, then cancelled."""
    windows_before = set(desktop.windows(".*"))
    process = subprocess.Popen([desktop.wine, os.path.join(prefix.install, "uninstall.exe")], env=desktop.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.monotonic() + 30
    found = []
    while not found and time.monotonic() < end:
        found = [w for w in desktop.windows("ORVANDEL.*") if w not in windows_before]
        time.sleep(0.2)
    assert found, "the uninstaller showed no window"
    time.sleep(1.5)
    shot = "/tmp/orvandel-installer-uninstall-page.png"
    desktop.xdotool("windowactivate", "--sync", str(found[0]))
    subprocess.run(["import", "-window", str(found[0]), shot], env=desktop.env, check=True)
    desktop.send_close(found[0])
    # The uninstaller runs from a copy of itself in the temporary folder: its window goes.
    end = time.monotonic() + 15
    while time.monotonic() < end and found[0] in desktop.windows(".*"):
        time.sleep(0.2)
    process.wait(15)
    assert os.path.isfile(os.path.join(prefix.install, "orvandel.exe")), "cancelling the uninstaller removed the game"
    log(f"the uninstaller's first page: {shot}")


def uninstall(prefix):
    out = prefix.run(os.path.join(prefix.install, "uninstall.exe"), "/S")
    assert out.returncode == 0, f"uninstall.exe /S exited {out.returncode}"
    # The uninstaller runs on from its copy in the temporary folder.
    end = time.monotonic() + 60
    while time.monotonic() < end and (os.path.exists(prefix.install) or prefix.uninstall_entry() is not None):
        time.sleep(0.5)
    assert not os.path.exists(prefix.install), f"the game's folder stayed: {os.listdir(prefix.install)}"
    assert not os.path.exists(prefix.shortcut), "the Start menu entry stayed"
    assert prefix.uninstall_entry() is None, "the entry in the installed programs stayed"


def test(desktop, new_setup, new_version, old_setup, old_version, old_only):
    prefix = Prefix(desktop)
    assert not os.path.exists(prefix.install), "the prefix is not fresh"
    target, work, arguments = install(prefix, old_setup, old_version)
    assert os.path.isfile(os.path.join(prefix.install, old_only)), f"the older version's {old_only} is missing"
    record = clear_from_shortcut(desktop, prefix, target, work, arguments)

    install(prefix, new_setup, new_version)
    assert not os.path.exists(os.path.join(prefix.install, old_only)), \
        f"the upgrade left the older version's {old_only}"
    with open(os.path.join(prefix.player, "save_data", "level_1_times.txt"), "rb") as f:
        assert f.read() == record, "the upgrade changed the records"
    log(f"{old_version} upgraded to {new_version} in place: the older version's own file gone, the records kept")

    look_at_uninstaller(desktop, prefix)
    uninstall(prefix)
    with open(os.path.join(prefix.player, "save_data", "level_1_times.txt"), "rb") as f:
        assert f.read() == record, "uninstalling changed the records"
    assert os.path.isfile(os.path.join(prefix.player, "settings.txt")), "uninstalling removed the settings"
    log("uninstalled: the folder, the Start menu entry and the installed programs' entry gone, "
        "%APPDATA%\\orvandel kept")


def main():
    new_setup, new_version, old_setup, old_version, old_only = sys.argv[1:6]
    # A prefix of its own, made afresh: nothing of an earlier install may help.
    base = os.environ.get("ORVANDEL_WINEPREFIX") or os.path.join(
        os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "orvandel-wine")
    fresh = base + "-installer"
    shutil.rmtree(fresh, ignore_errors=True)
    os.environ["ORVANDEL_WINEPREFIX"] = fresh
    desktop = Desktop()
    desktop.wine = os.environ["ORVANDEL_WINE"]
    try:
        desktop.start_wine()
        test(desktop, os.path.abspath(new_setup), new_version, os.path.abspath(old_setup), old_version, old_only)
    except AssertionError as e:
        log(f"FAILED: {e}")
        return 1
    finally:
        desktop.close()
        shutil.rmtree(fresh, ignore_errors=True)
    log("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
