"""The Debian package as a player's system gets it: unpacked, its files are where Debian
keeps a game's, every generated picture and sound is in it, no font is bundled, its
dependencies are declared, the checkers accept it, and the launcher runs the unpacked game
in the player's own folder."""
import gzip
import os
import shutil
import subprocess
import sys
import tempfile

FILES = [
    # path, what `file` says of it
    ("usr/games/orvandel", "shell script"),
    ("usr/lib/games/orvandel/orvandel", "ELF 64-bit"),
    ("usr/share/applications/orvandel.desktop", "text"),
    ("usr/share/metainfo/org.kesbarlanternworks.orvandel.metainfo.xml", "XML"),
    ("usr/share/man/man6/orvandel.6.gz", "gzip"),
    ("usr/share/icons/hicolor/32x32/apps/orvandel.png", "PNG image data, 32 x 32"),
    ("usr/share/icons/hicolor/48x48/apps/orvandel.png", "PNG image data, 48 x 48"),
    ("usr/share/icons/hicolor/64x64/apps/orvandel.png", "PNG image data, 64 x 64"),
    ("usr/share/doc/orvandel/copyright", "text"),
    ("usr/share/doc/orvandel/changelog.gz", "gzip"),
]
# What the binary links, and the font it looks up by name.
DEPENDS = ["libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0",
           "libfontconfig1", "libstdc++6", "libc6", "fonts-ipafont-gothic"]
DATA = "usr/share/games/orvandel"


def run(*args, **kw):
    return subprocess.run(args, capture_output=True, text=True, **kw)


def files_under(folder):
    found = set()
    for parent, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(parent, name), folder))
    return found


def test(deb, version, game_dir):
    assert os.path.exists(deb), f"{deb} is missing: ./package.sh deb writes it"
    work = tempfile.mkdtemp(prefix="orvandel-deb-")
    try:
        check(deb, version, game_dir, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def check(deb, version, game_dir, work):
    root = os.path.join(work, "unpacked")
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True)

    for path, kind in FILES:
        full = os.path.join(root, path)
        assert os.path.isfile(full), f"{path} is not in the package"
        described = run("file", "-b", full).stdout
        assert kind in described, f"{path} is {described.strip()}, not {kind}"
    for path in ("usr/games/orvandel", "usr/lib/games/orvandel/orvandel"):
        assert os.stat(os.path.join(root, path)).st_mode & 0o777 == 0o755, f"{path} is not 0755"
    with gzip.open(os.path.join(root, "usr/share/man/man6/orvandel.6.gz"), "rt") as page:
        assert page.readline().startswith(".TH ORVANDEL 6"), "the manual page is not a section 6 page"
    print("the game, launcher, desktop entry, metainfo, manual page, icons and licence are in place")

    generated = {os.path.join("graphics", p) for p in files_under(os.path.join(game_dir, "graphics"))} | {
        os.path.join("sounds", p) for p in files_under(os.path.join(game_dir, "sounds"))}
    shipped = files_under(os.path.join(root, DATA))
    assert shipped == generated, f"shipped data differs from the game folder: {sorted(shipped ^ generated)}"
    fonts = [p for p in files_under(root) if p.lower().endswith((".ttf", ".otf", ".ttc"))]
    assert not fonts, f"a font is bundled: {fonts}"
    print(f"all {len(generated)} pictures and sounds are in {DATA}, and no font")

    depends = run("dpkg-deb", "-f", deb, "Depends").stdout
    names = {d.split()[0] for part in depends.split(",") for d in part.split("|") if d.strip()}
    missing = [d for d in DEPENDS if d not in names]
    assert not missing, f"Depends: {depends.strip()} lacks {missing}"
    print(f"Depends: {depends.strip()}")
    assert run("dpkg-deb", "-f", deb, "Section").stdout.strip() == "games"

    desktop = run("desktop-file-validate", os.path.join(root, "usr/share/applications/orvandel.desktop"))
    assert desktop.returncode == 0 and not desktop.stdout.strip(), f"desktop entry: {desktop.stdout}"
    metainfo = run("appstreamcli", "validate", "--no-net", "--pedantic",
                   os.path.join(root, "usr/share/metainfo/org.kesbarlanternworks.orvandel.metainfo.xml"))
    assert metainfo.returncode == 0, f"metainfo: {metainfo.stdout}"
    lintian = run("lintian", "--fail-on", "error", "--tag-display-limit", "0", deb)
    print("lintian:\n" + (lintian.stdout.strip() or "  nothing to say"))
    assert lintian.returncode == 0, "lintian found errors"
    print("desktop-file-validate, appstreamcli validate and lintian accept it")

    # The launcher from the unpacked tree: the player's folder gets links to the data, and
    # the game itself answers.
    home = os.path.join(work, "home")
    os.mkdir(home)
    env = {"PATH": os.environ["PATH"], "HOME": home}
    answer = run(os.path.join(root, "usr/games/orvandel"), "--version", env=env)
    assert answer.returncode == 0 and answer.stdout == f"orvandel {version}\n", f"--version: {answer}"
    game_home = os.path.join(home, ".local/share/orvandel")
    for part in ("graphics", "sounds"):
        assert os.path.realpath(os.path.join(game_home, part)) == os.path.realpath(os.path.join(root, DATA, part)), \
            f"the player's folder has no link to the package's {part}/"
    print("the unpacked launcher runs the game, with the player's folder linked to the package's data")


if __name__ == "__main__":
    try:
        test(os.path.abspath(sys.argv[1]), sys.argv[2], os.path.abspath(sys.argv[3]))
    except AssertionError as e:
        print(f"FAILED: {e}")
        sys.exit(1)
    print("passed")
