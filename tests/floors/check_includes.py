#!/usr/bin/env python3
"""Fails when a file under src/ includes a header of a floor above its own.

Floors, lowest first: platform < core < maze, records < screens < app. A file may include
its own floor and the floors below; maze and records stand side by side and see neither
each other. Within platform, the headers and the shared pieces (posix/, the POSIX files)
see only the headers; sdl/, the SDL layer every port shares, sees them and itself;
desktop/, what the desktop ports share, sees the SDL layer too. Each port (linux/,
windows/, web/) sees those and its own folder, never another port's; only the SDL layer,
desktop/ and the ports may include SDL itself.

Within a floor, no files include each other in a circle (a header and its .cpp count as
one), and in screens/ a helper (input, parchment, texts, names) includes no screen: a
screen opens another, a helper never does.
"""
import pathlib
import re
import sys

# What each floor may include, by the first folder of the include path.
MAY_INCLUDE = {
    "platform": {"platform"},
    "platform/posix": {"platform"},
    "platform/sdl": {"platform", "platform/sdl"},
    "platform/desktop": {"platform", "platform/sdl"},
    "platform/linux": {"platform", "platform/sdl", "platform/linux"},
    "platform/windows": {"platform", "platform/sdl", "platform/windows"},
    "platform/web": {"platform", "platform/sdl", "platform/web"},
    "core": {"platform", "core"},
    "maze": {"platform", "core", "maze"},
    "records": {"platform", "core", "records"},
    "screens": {"platform", "core", "maze", "records", "screens"},
    "app": {"platform", "core", "maze", "records", "screens", "app"},
}
SUB_FLOORS = ("posix", "sdl", "desktop", "linux", "windows", "web")
# Where SDL may be included.
SDL_FLOORS = ("platform/sdl", "platform/desktop", "platform/linux", "platform/windows", "platform/web")
# The screens; every other file of screens/ is a helper the screens share.
SCREENS = {
    "screens/title_menu", "screens/prologue", "screens/course_select", "screens/course_clear",
    "screens/records_screen", "screens/options_screen", "screens/code_entry", "screens/pause_menu",
    "screens/watch_run", "screens/whole_maze",
}
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SDL = re.compile(r'^\s*#\s*include\s*[<"](SDL2?/|SDL[_.])')


def floor_of(relative):
    """The floor of a path under src/ (a file or an include), or None for a loose file."""
    parts = relative.split("/")
    if len(parts) < 2:
        return None
    if parts[0] == "platform" and len(parts) > 2 and parts[1] in SUB_FLOORS:
        return "platform/" + parts[1]
    return parts[0]


def unit_of(relative):
    """A header and its .cpp are one unit: the path without its suffix."""
    return relative.rsplit(".", 1)[0]


def circles(edges):
    """Every circle of units that include each other (Tarjan's strongly connected sets)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(edges.get(unit, ())):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            members = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                members.append(member)
                if member == unit:
                    break
            if len(members) > 1:
                found.append(sorted(members))

    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    return found


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src").resolve()
    faults = []
    checked = 0
    # Includes within one floor, unit to unit.
    edges = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        where = path.relative_to(src).as_posix()
        floor = floor_of(where)
        if floor not in MAY_INCLUDE:
            faults.append(f"{where}: not in any floor ({', '.join(MAY_INCLUDE)})")
            continue
        checked += 1
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if SDL.match(line) and floor not in SDL_FLOORS:
                faults.append(f"{where}:{number}: SDL is included outside the SDL layer and the ports")
            match = QUOTED.match(line)
            if not match:
                continue
            target = floor_of(match.group(1))
            if target not in MAY_INCLUDE:
                faults.append(f'{where}:{number}: "{match.group(1)}" is not a path from src/')
            elif target not in MAY_INCLUDE[floor]:
                faults.append(f'{where}:{number}: {floor} includes "{match.group(1)}" of floor {target}')
            elif target == floor:
                unit, included = unit_of(where), unit_of(match.group(1))
                if included != unit:
                    edges.setdefault(unit, set()).add(included)
                if floor == "screens" and unit not in SCREENS and included in SCREENS:
                    faults.append(f'{where}:{number}: the helper {unit} includes the screen "{match.group(1)}"')
    for circle in circles(edges):
        faults.append("these include each other in a circle: " + ", ".join(circle))
    # A check over nothing would pass whatever the code does.
    if checked == 0:
        faults.append(f"no source files under {src}")
    for fault in faults:
        print(fault)
    print(f"{checked} files checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
