"""A page that cannot start says why and what to do within 10 s, in the page's language,
instead of loading for ever: opened from a file, its data file missing, its WebAssembly
cut short."""
import os
import shutil
import sys
import tempfile
import time

from browser import Browser, Page, Server, log

# What the page must say: a word of the cause or the remedy, in each language.
SAYS = {
    "file": {"ja": ["HTTP", "配信"], "en": ["HTTP", "file"]},
    "broken": {"ja": ["読み込めません", "再読み込み"], "en": ["could not be loaded", "reload"]},
}
LOADING = {"ja": "読み込んでいます", "en": "Loading"}
PATIENCE = 10.0


def copy_without(web_dir, name, keep_bytes=None):
    """The page's folder as links, with one file left out or cut to its first bytes."""
    folder = tempfile.mkdtemp(prefix="orvandel-web-broken-")
    for entry in os.listdir(web_dir):
        if entry == name:
            if keep_bytes is not None:
                with open(os.path.join(web_dir, entry), "rb") as f:
                    data = f.read()
                with open(os.path.join(folder, entry), "wb") as f:
                    f.write(data[:keep_bytes(len(data))])
            continue
        os.symlink(os.path.join(web_dir, entry), os.path.join(folder, entry))
    return folder


def check(name, url, problem, language, flags=()):
    # A broken page may well throw: what counts is what it tells the player.
    browser = Browser(extra_flags=list(flags), errors_expected=True)
    try:
        page = Page(browser.driver)
        page.open(url)
        start = time.monotonic()
        said = None
        while time.monotonic() - start < PATIENCE:
            said = page.script("const s = document.getElementById('status');"
                               "return [s.dataset.problem || null, s.textContent];")
            if said[0]:
                break
            time.sleep(0.1)
        took = time.monotonic() - start
        assert said and said[0] == problem, f"{name}: after {took:.1f} s the page says {said!r}"
        text = said[1]
        for word in SAYS[problem][language]:
            assert word.lower() in text.lower(), f"{name}: {text!r} does not say {word!r}"
        assert LOADING[language] not in text, f"{name}: still loading: {text!r}"
        log(f"{name}: after {took:.1f} s: {text!r}")
    finally:
        browser.close()


def main():
    web_dir = os.path.abspath(sys.argv[1])
    no_data = copy_without(web_dir, "orvandel.data")
    cut_wasm = copy_without(web_dir, "orvandel.wasm", keep_bytes=lambda n: n // 2)
    servers = {key: Server(folder) for key, folder in (("data", no_data), ("wasm", cut_wasm))}
    english = ["--lang=en-US"]
    cases = [
        ("opened from a file", "file://" + os.path.join(web_dir, "index.html"), "file", "ja", ()),
        ("opened from a file, English browser", "file://" + os.path.join(web_dir, "index.html"), "file", "en",
         english),
        ("orvandel.data missing", servers["data"].url, "broken", "ja", ()),
        ("orvandel.data missing, ?lang=en", servers["data"].url + "?lang=en", "broken", "en", ()),
        ("orvandel.wasm cut short", servers["wasm"].url, "broken", "ja", ()),
        ("orvandel.wasm cut short, English browser", servers["wasm"].url, "broken", "en", english),
    ]
    failed = []
    try:
        for name, url, problem, language, flags in cases:
            try:
                check(name, url, problem, language, flags)
            except AssertionError as e:
                log(f"FAILED: {e}")
                failed.append(name)
    finally:
        for server in servers.values():
            server.close()
        shutil.rmtree(no_data, ignore_errors=True)
        shutil.rmtree(cut_wasm, ignore_errors=True)
    if failed:
        log(f"failed: {', '.join(failed)}")
        return 1
    log("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
