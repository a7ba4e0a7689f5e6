"""The Linux build for any distribution as a player's system gets it: the tarball unpacked in
a bare Debian 12 root that has no SDL, FreeType, HarfBuzz, fontconfig or font, into a folder
whose name has a space. Its pictures and sounds are the desktop build's; it links only the C
runtime and what the system must give; it opens the title as the desktop build draws it and
counts a clear in the XDG folders the .deb's game uses; its script adds and removes the
desktop entry and icon.
Usage: test_linux_bundle.py TARBALL VERSION DESKTOP_GAME_DIR BASE_ROOT_SCRIPT
Needs root (chroot)."""
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import Desktop, Game, log  # noqa: E402
from test_journey import (Pictures, open_first_course, title_on, wait_for, walk_to_goal,  # noqa: E402
                          shows_congratulation)

# What the game may link from the system: the C and C++ runtimes and libm; SDL loads the X11
# or Wayland client and the sound server's client itself when they are there.
ALLOWED = re.compile(r"^(linux-vdso\.so|/lib64/ld-linux-x86-64\.so|ld-linux-x86-64\.so|libc\.so|libm\.so|"
                     r"libstdc\+\+\.so|libgcc_s\.so|libX[a-z0-9]*\.so|libxcb[a-z0-9-]*\.so|"
                     r"libwayland-[a-z]+\.so|libpulse[a-z-]*\.so|libasound\.so)")
FORBIDDEN_PACKAGES = re.compile(r"^(libsdl|libfreetype|libharfbuzz|libfontconfig|fontconfig|fonts-|libpng|libjpeg)")
FOLDER = "/opt/My Games"


def private_mounts_work():
    """Whether a mount namespace of its own can be made private: not inside a chroot whose
    root is no mount point (a fresh machine tried in a chroot)."""
    return subprocess.run(["unshare", "--mount", "--propagation", "private", "true"], capture_output=True).returncode == 0


# Where no private namespace can be had, /proc and /dev are mounted in the root once for the
# whole test (held_mounts), /dev as a slave so that nothing done in it reaches the system's.
HELD = []


def held_mounts(root):
    for command in (["mount", "-t", "proc", "proc", f"{root}/proc"], ["mount", "--rbind", "/dev", f"{root}/dev"],
                    ["mount", "--make-rslave", f"{root}/dev"]):
        subprocess.run(command, check=True)
        HELD.append(command[-1])


def release_mounts():
    for path in reversed(list(dict.fromkeys(HELD))):
        subprocess.run(["umount", "-R", "-l", path], check=False)
    HELD.clear()


def root_command(root, *command, env=None):
    """A command run in the root, with /proc and /dev: in a mount namespace of its own that
    ends with it, or the ones held for the test."""
    env_args = [f"{k}={v}" for k, v in (env or {}).items()]
    chroot = ["chroot", root, "/usr/bin/env", "-i", "PATH=/usr/bin:/bin", "HOME=/root", *env_args, *command]
    if HELD:
        return chroot
    script = (f"mount -t proc proc '{root}/proc' && mount --rbind /dev '{root}/dev' && "
              f"exec chroot '{root}' /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root \"$@\"")
    return ["unshare", "--mount", "--propagation", "private", "--fork", "sh", "-c", script, "sh", *env_args, *command]


def in_root(root, *command, env=None):
    out = subprocess.run(root_command(root, *command, env=env), capture_output=True, text=True)
    assert out.returncode == 0, f"{' '.join(command)} in the root exited {out.returncode}: {out.stderr}"
    return out


def bare_root(root):
    """Nothing of what the game carries is in the root."""
    listed = in_root(root, "dpkg-query", "-W", "-f", "${Package}\\n").stdout.split()
    assert "libc6" in listed and "libx11-6" in listed, "the root is not a Debian system with X11's client"
    found = [p for p in listed if FORBIDDEN_PACKAGES.match(p)]
    assert not found, f"the root has {found} installed"
    fonts = os.path.join(root, "usr", "share", "fonts")
    assert not os.path.exists(fonts) or not any(files for _, _, files in os.walk(fonts)), "the root has fonts"
    assert not os.path.exists(os.path.join(root, "usr", "bin", "fc-match")), "the root has fontconfig"
    log(f"bare root: {len(listed)} packages, none of SDL, FreeType, HarfBuzz, fontconfig or a font")


def same_assets(game, desktop_game):
    """The pictures and sounds are the desktop build's, byte for byte (its make_assets
    writes the JPEGs through SDL2_image's encoder)."""
    count = 0
    for part in ("graphics", "sounds"):
        for parent, _, files in os.walk(os.path.join(desktop_game, part)):
            for f in files:
                path = os.path.relpath(os.path.join(parent, f), desktop_game)
                with open(os.path.join(desktop_game, path), "rb") as a, open(os.path.join(game, path), "rb") as b:
                    assert a.read() == b.read(), f"the tarball's {path} is not the desktop build's"
                count += 1
    log(f"{count} pictures and sounds, byte for byte the desktop build's")


def linked(root, folder):
    out = in_root(root, "ldd", f"{folder}/game/orvandel").stdout
    names = [line.split()[0] for line in out.splitlines() if line.strip()]
    assert "not found" not in out, f"ldd finds not everything:\n{out}"
    outside = [n for n in names if not ALLOWED.match(os.path.basename(n) if n.startswith("/") else n)]
    assert not outside, f"the game links {outside}"
    log(f"ldd names only {', '.join(names)}")


def desktop_entry(root, folder):
    """The script adds the entry and icon for the player's user, and takes them away."""
    out = in_root(root, f"{folder}/install-desktop-entry.sh")
    entry = os.path.join(root, "root", ".local", "share", "applications", "orvandel.desktop")
    with open(entry) as f:
        text = f.read()
    assert f'Exec="{folder}/orvandel"\n' in text, f"the entry starts {[l for l in text.splitlines() if 'Exec' in l]}"
    assert "Icon=orvandel\n" in text
    icons = [os.path.join(root, "root", ".local", "share", "icons", "hicolor", f"{s}x{s}", "apps", "orvandel.png")
             for s in (32, 48, 64)]
    assert all(os.path.getsize(i) > 0 for i in icons), "the icons are not in place"
    check = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
    assert check.returncode == 0 and not check.stdout.strip(), f"desktop-file-validate: {check.stdout}"
    log(f"install-desktop-entry.sh: {out.stdout.strip()}")
    in_root(root, f"{folder}/install-desktop-entry.sh", "--remove")
    assert not os.path.exists(entry) and not any(os.path.exists(i) for i in icons), "--remove left the entry"


def first_title(desktop, game_dir=None, command=None, path=None):
    game = Game(desktop, game_dir, command=command)
    game.wait_for_window()
    wait_for(game, "title", title_on(0))
    shot = game.screenshot(path)
    game.close_window()
    assert game.wait_exit(10) == 0
    return shot


def differing_pixels(shot, reference):
    assert (shot.w, shot.h) == (reference.w, reference.h), "the frames differ in size"
    return sum(1 for i in range(0, len(shot.raw), 3) if shot.raw[i:i + 3] != reference.raw[i:i + 3])


def test(tarball, version, desktop_game, base_root):
    work = tempfile.mkdtemp(prefix="orvandel-bundle-", dir="/var/tmp")
    root = os.path.join(work, "root")
    os.makedirs(root)
    desktop = None
    try:
        subprocess.run(["tar", "-C", root, "-xf", base_root], check=True)
        if not private_mounts_work():
            held_mounts(root)
            log("no private mount namespace here (a chroot?): /proc and /dev held in the root for the test")
        bare_root(root)
        name = f"orvandel-{version}-linux-x64"
        with tarfile.open(tarball) as t:
            names = t.getnames()
            assert all(n == name or n.startswith(name + "/") for n in names), "the tarball is not one folder"
            for wanted in ("orvandel", "game/orvandel", "game/ipag.ttf", "install-desktop-entry.sh", "README.txt",
                           "LICENSE", "IPA_Font_License_Agreement_v1.0.txt", "licenses/libsdl2.copyright"):
                assert f"{name}/{wanted}" in names, f"the tarball has no {wanted}"
        target = os.path.join(root, FOLDER.lstrip("/"))
        os.makedirs(target)
        subprocess.run(["tar", "-C", target, "-xzf", tarball], check=True)
        folder = f"{FOLDER}/{name}"
        same_assets(os.path.join(target, name, "game"), desktop_game)
        linked(root, folder)
        desktop_entry(root, folder)

        desktop = Desktop()
        env = {"DISPLAY": desktop.name, "LANG": "C.UTF-8", "SDL_AUDIODRIVER": "dummy",
               "XDG_RUNTIME_DIR": "/tmp"}
        launcher = root_command(root, f"{folder}/orvandel", env=env)
        reference = first_title(desktop, desktop_game, path="/tmp/orvandel-bundle-desktop-title.png")
        shot = first_title(desktop, command=launcher, path="/tmp/orvandel-bundle-title.png")
        # The same libraries' code decodes and draws: the same pixels, the photograph too.
        off = differing_pixels(shot, reference)
        assert off == 0, f"{off} pixels of the title differ from the desktop build's first frame"
        log("the title's first frame is the desktop build's, pixel for pixel")

        pictures = Pictures(os.path.join(target, name, "game"))
        game = Game(desktop, None, command=launcher)
        game.wait_for_window()
        open_first_course(game, pictures)
        steps = walk_to_goal(game, pictures)
        wait_for(game, "congratulation", lambda shot: shows_congratulation(shot, pictures), timeout=5)
        game.screenshot("/tmp/orvandel-bundle-clear.png")
        game.press("Return", settle=0)
        wait_for(game, "title after the clear", title_on(1))
        game.close_window()
        assert game.wait_exit(10) == 0, "the game did not end with 0"
        err = game.process.stderr.read().decode(errors="replace")
        assert "ontconfig" not in err, f"fontconfig spoke: {err}"
        record = os.path.join(root, "root", ".local", "share", "orvandel", "save_data", "level_1_times.txt")
        assert os.path.getsize(record) == 2, "the clear is not counted in ~/.local/share/orvandel/save_data"
        assert not os.path.exists(os.path.join(target, name, "game", "save_data")), "the clear went beside the game"
        log(f"a clear in {steps} steps, counted in ~/.local/share/orvandel/save_data as the .deb's game counts it")
    finally:
        if desktop:
            desktop.close()
        release_mounts()
        # Never through a mount that outlived its namespace.
        if not any(os.path.ismount(os.path.join(root, m)) for m in ("proc", "dev")):
            shutil.rmtree(work, ignore_errors=True)


def main():
    tarball, version, desktop_game, base_root_script = sys.argv[1:5]
    if os.geteuid() != 0:
        log("FAILED: needs root, for chroot")
        return 1
    if not os.path.exists(tarball):
        log(f"FAILED: {tarball} is missing: ./package.sh linux writes it")
        return 1
    base_root = subprocess.run([base_root_script], capture_output=True, text=True, check=True).stdout.strip()
    try:
        test(os.path.abspath(tarball), version, os.path.abspath(desktop_game), base_root)
    except AssertionError as e:
        log(f"FAILED: {e}")
        return 1
    log("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
