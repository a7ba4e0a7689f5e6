#!/usr/bin/python3
"""Cuts the Japanese face down to the characters the game and its page can draw, under a
name of our own, as the face's licence asks of a derived font.

cut_font.py SOURCE.ttf OUT.ttf TEXT_FILE...   (the text files are read as UTF-8 and every
character in them is kept, with all of printable ASCII for numbers and future texts)
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Orvandel Gothic"
POSTSCRIPT = "OrvandelGothic-Regular"
# The records that name the face; the copyright and the licence records stay as they are.
NAME_RECORDS = {1: FAMILY, 3: POSTSCRIPT + " (cut for ORVANDEL)", 4: FAMILY, 6: POSTSCRIPT}
# Records that only describe the original's maker or trademark: not ours to claim.
DROPPED_RECORDS = {7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22}


def characters(paths):
    wanted = {chr(c) for c in range(0x20, 0x7F)}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            wanted.update(ch for ch in f.read() if ord(ch) >= 0x80)
    return wanted


def main(source, out, texts):
    font = TTFont(source)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    options.glyph_names = False
    options.drop_tables += ["DSIG"]
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=[ord(c) for c in characters(texts)])
    cutter.subset(font)

    names = font["name"]
    names.names = [r for r in names.names if r.nameID not in DROPPED_RECORDS and r.nameID not in NAME_RECORDS]
    for name_id, text in NAME_RECORDS.items():
        names.setName(text, name_id, 3, 1, 0x409)
    if "OS/2" in font:
        font["OS/2"].achVendID = "NONE"
    font.save(out)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
