"""The archives a store takes, one per platform, as ./package.sh store writes them: named with
the version and the platform, each with the game's and its libraries' licences and a README
for players; the page's with index.html at its root, at most 1,000 files and no bigger than
the page itself, and, unpacked and served, the page passes its own smoke test.
Usage: test_store.py STORE_DIR VERSION PAGE_DIR DESKTOP_GAME_DIR"""
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))


def log(message):
    print(message, flush=True)


def entries(path):
    """(name, size) of every file in a zip or tarball."""
    if path.endswith(".zip"):
        with zipfile.ZipFile(path) as z:
            return [(i.filename, i.file_size) for i in z.infolist() if not i.is_dir()]
    with tarfile.open(path) as t:
        return [(m.name, m.size) for m in t.getmembers() if m.isfile()]


def folder_size(folder):
    return sum(os.path.getsize(os.path.join(p, f)) for p, _, names in os.walk(folder) for f in names)


def check(store, version, page_dir, desktop_game):
    archives = {
        "windows": (f"orvandel-{version}-windows-x64.zip", "orvandel/",
                    ["orvandel.exe", "ipag.ttf", "LICENSE", "README.txt", "IPA_Font_License_Agreement_v1.0.txt",
                     "licenses/libsdl2.copyright", "licenses/mingw-w64.copyright"]),
        "linux": (f"orvandel-{version}-linux-x64.tar.gz", f"orvandel-{version}-linux-x64/",
                  ["orvandel", "game/orvandel", "game/ipag.ttf", "LICENSE", "README.txt",
                   "IPA_Font_License_Agreement_v1.0.txt", "licenses/libsdl2.copyright", "install-desktop-entry.sh"]),
        "web": (f"orvandel-{version}-web.zip", "",
                ["index.html", "orvandel.wasm", "orvandel.deferred.wasm", "LICENSE", "README.txt", "fonts/LICENSE.txt",
                 "licenses/libsdl2.copyright", "licenses/emscripten.copyright"]),
    }
    found = sorted(os.listdir(store))
    expected = sorted(name for name, _, _ in archives.values())
    assert found == expected, f"the store folder holds {found}, not {expected}"
    for platform, (name, top, wanted) in archives.items():
        path = os.path.join(store, name)
        listed = entries(path)
        names = {n for n, _ in listed}
        for w in wanted:
            assert top + w in names, f"{name} has no {top + w}"
        assert all(n.startswith(top) for n in names), f"{name} is not all in {top or 'its root'}"
        readme = next(size for n, size in listed if n == top + "README.txt")
        assert readme > 200, f"{name}'s README is {readme} bytes"
        unpacked = sum(size for _, size in listed)
        log(f"{name}: {os.path.getsize(path)} bytes, {len(listed)} files, {unpacked} bytes unpacked")
        for n, size in sorted(listed):
            log(f"    {size:>9}  {n}")

    page = os.path.join(store, archives["web"][0])
    listed = entries(page)
    assert len(listed) <= 1000, f"the page's archive holds {len(listed)} files, more than 1,000"
    # Portals for web games ask for no file over 512 KiB, the rest loaded as it is needed.
    over = [(n, size) for n, size in listed if size > 512 * 1024]
    assert not over, f"the page's archive holds files over 512 KiB: {over}"
    today = folder_size(page_dir)
    assert os.path.getsize(page) <= today, f"the page's archive ({os.path.getsize(page)} bytes) is bigger than the page ({today})"
    log(f"the page's archive: {len(listed)} files, {os.path.getsize(page)} bytes; the page today {today} bytes")

    served = tempfile.mkdtemp(prefix="orvandel-store-page-")
    try:
        with zipfile.ZipFile(page) as z:
            z.extractall(served)
        smoke = subprocess.run([sys.executable, os.path.join(HERE, "..", "web", "test_page.py"), served, desktop_game])
    finally:
        shutil.rmtree(served, ignore_errors=True)
    assert smoke.returncode == 0, "the page unpacked from its archive fails its smoke test"
    log("the page unpacked from its archive and served passes test_page")


def main():
    try:
        check(*sys.argv[1:5])
    except AssertionError as e:
        log(f"FAILED: {e}")
        return 1
    log("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
