#!/usr/bin/python3
"""Writes the licence of the face the game cuts down (the IPA Font License v1.0) as a plain
text, taken from the Debian package's copyright file.

font_licence.py /usr/share/doc/fonts-ipafont-gothic/copyright OUT.txt
"""
import sys


def licence_text(copyright_text):
    lines = copyright_text.splitlines()
    # The stand-alone paragraph, not the one-line reference in the Files paragraph.
    start = next(i for i, line in enumerate(lines[:-1])
                 if line == "License: IPA-1" and lines[i + 1].startswith(" "))
    out = []
    for line in lines[start + 1:]:
        if not line.startswith(" "):
            break
        # Debian's format: one space of indent, a lone dot for an empty line.
        out.append("" if line.strip() == "." else line[1:])
    return "\n".join(out).rstrip() + "\n"


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        text = licence_text(f.read())
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write(text)
