#!/usr/bin/env python3
"""Fails when the game binary holds a function the SDL layer keeps for its tests.

Usage: check_no_test_hooks.py HOOKS_HEADER GAME_BINARY. The hooks are the functions the
header declares; the binary's own symbols must include the game's (run_maze), so that a
stripped binary cannot pass by showing nothing.
"""
import re
import subprocess
import sys

DECLARED = re.compile(r"^[A-Za-z_][\w:<>, ]*[\s*&]+(\w+)\(", re.M)


def main():
    header, binary = sys.argv[1], sys.argv[2]
    hooks = set(DECLARED.findall(open(header, encoding="utf-8").read()))
    names = subprocess.run(["nm", "-C", "--defined-only", binary], check=True, capture_output=True,
                           text=True).stdout
    defined = {m.group(1) for m in re.finditer(r"\s(\w+)\(", names)}
    faults = [f"the game defines the test hook {hook}" for hook in sorted(hooks & defined)]
    if len(hooks) < 5:
        faults.append(f"only {len(hooks)} hooks read from {header}")
    if "run_maze" not in defined:
        faults.append(f"no symbols of the game in {binary}")
    for fault in faults:
        print(fault)
    print(f"{len(hooks)} hooks looked for, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
