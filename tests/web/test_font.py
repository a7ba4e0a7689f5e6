"""The face the page ships: cut down, yet holding every character the game and the page
draw, under a name of our own (the IPA Font License's terms for a derived font), with its
licence and the note on the original beside the page's files (the face itself is in the
page's data, which holds only what the title needs).

test_font.py STAGE_FONTS_DIR DIST_WEB_DIR SOURCE_ROOT
"""
import glob
import os
import re
import sys

from fontTools.ttLib import TTFont

ORIGINAL_NAMES = ("ipagothic", "ipa gothic", "ipaゴシック", "ipag")
# The records that name a face; the copyright and licence records may name IPA, the maker.
NAMING_RECORDS = {1, 3, 4, 6, 16, 17, 18, 20, 21, 22}


def drawn_characters(root):
    """Every character in the string literals of the game's code, and in the page's texts."""
    chars = set()
    for folder in ("app", "core", "screens", "maze", "records"):
        for path in glob.glob(os.path.join(root, "src", folder, "*.cpp")):
            with open(path, encoding="utf-8") as f:
                for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', f.read()):
                    chars.update(literal)
    with open(os.path.join(root, "src", "platform", "web", "page", "index.html"), encoding="utf-8") as f:
        for literal in re.findall(r"'([^'\n]*)'", f.read()):
            chars.update(literal)
    return {c for c in chars if c.isprintable()}


def check(fonts_dir, web_dir, root):
    failures = []
    faces = glob.glob(os.path.join(fonts_dir, "*.ttf")) + glob.glob(os.path.join(fonts_dir, "*.otf"))
    if [os.path.basename(p) for p in faces] != ["orvandel_gothic.ttf"]:
        failures.append(f"one face, orvandel_gothic.ttf, is shipped, not {faces}")
        return failures
    for path in glob.glob(os.path.join(web_dir, "**"), recursive=True) + faces:
        if any(n in os.path.basename(path).lower() for n in ORIGINAL_NAMES):
            failures.append(f"a file name holds the original's name: {path}")
    font = TTFont(faces[0])
    for record in font["name"].names:
        text = record.toUnicode()
        if any(n in text.lower() for n in ORIGINAL_NAMES):
            failures.append(f"name record {record.nameID} holds the original's name: {text!r}")
        if record.nameID in NAMING_RECORDS and "ipa" in text.lower():
            failures.append(f"naming record {record.nameID} names IPA: {text!r}")
    family = font["name"].getDebugName(1)
    if family != "Orvandel Gothic":
        failures.append(f"the family is {family!r}")
    if font["name"].getDebugName(0) is None or "IPA" not in font["name"].getDebugName(0):
        failures.append("the original's copyright notice is kept")
    cmap = font.getBestCmap()
    missing = sorted(c for c in drawn_characters(root) if ord(c) not in cmap)
    if missing:
        failures.append(f"characters the game draws are missing: {''.join(missing)}")
    glyphs = len(font.getGlyphOrder())
    size = os.path.getsize(faces[0])
    if glyphs > 1000 or size > 200_000:
        failures.append(f"the face is not cut down: {glyphs} glyphs, {size} bytes")
    for shipped in (os.path.join(web_dir, "fonts"),):
        licence = os.path.join(shipped, "LICENSE.txt")
        note = os.path.join(shipped, "README.txt")
        if not os.path.exists(licence) or "IPAフォントライセンスv1.0" not in open(licence, encoding="utf-8").read():
            failures.append(f"the IPA Font License text is beside the face in {shipped}")
        if not os.path.exists(note) or "fonts-ipafont-gothic" not in open(note, encoding="utf-8").read():
            failures.append(f"the note on the original font is beside the face in {shipped}")
    print(f"face: {glyphs} glyphs, {size} bytes, {len(cmap)} characters")
    return failures


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    problems = check(*sys.argv[1:])
    for p in problems:
        print(f"FAILED: {p}")
    print("font: passed" if not problems else "font: failed")
    sys.exit(1 if problems else 0)
