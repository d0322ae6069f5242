#!/usr/bin/python3
"""The greatest elongations of Phobos and Deimos over a span, found with
PyEphem (Debian's python3-ephem) by the search vantrill-table makes: a
sample every 10 minutes, each sample that leads the samples a quarter orbit
either side of it, then every minute around it. Prints the number found and
the seconds taken; scripts/measure-elongation-search.sh sets it beside
vantrill-table's own search.

    measure-elongation-search.py FROM TO     dates as YYYY-MM-DD, UT
"""
import sys
import time

import ephem

MINUTE = 1 / 1440.0
COARSE = 10                                  # minutes between samples
WINDOW = {"phobos": 114, "deimos": 454}      # a quarter orbit, minutes
SCAN = {"phobos": 24, "deimos": 40}          # minutes scanned either side


def separations(date, moons):
    """Each moon's separation from Mars' centre, in Mars radii (PyEphem's
    x and y are the offsets on the sky in Mars radii)."""
    result = {}
    for name, body in moons.items():
        body.compute(date)
        result[name] = (body.x * body.x + body.y * body.y) ** 0.5
    return result


def search(first, last):
    moons = {"phobos": ephem.Phobos(), "deimos": ephem.Deimos()}
    lead = 2 * WINDOW["deimos"] + COARSE
    samples = {name: [] for name in moons}
    found = 0
    minute = first - lead
    while minute <= last + lead:
        seps = separations(ephem.Date(minute * MINUTE), moons)
        for name in moons:
            window = samples[name]
            window.append((minute, seps[name]))
            half = WINDOW[name] // COARSE
            if len(window) > 2 * half + 1:
                window.pop(0)
            if len(window) == 2 * half + 1:
                middle_minute, middle = window[half]
                if all(s < middle for m, s in window[:half]) and all(s <= middle for m, s in window[half + 1:]):
                    best, best_sep = None, -1
                    for m in range(middle_minute - SCAN[name], middle_minute + SCAN[name] + 1):
                        s = separations(ephem.Date(m * MINUTE), {name: moons[name]})[name]
                        if s > best_sep:
                            best, best_sep = m, s
                    if first <= best <= last:
                        found += 1
        minute += COARSE
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    # PyEphem's dates count days from 1899-12-31 12:00 UT.
    first = round(ephem.Date(sys.argv[1].replace("-", "/")) / MINUTE)
    last = round(ephem.Date(sys.argv[2].replace("-", "/")) / MINUTE)
    start = time.perf_counter()
    found = search(first, last)
    print(f"pyephem: {found} elongations in {time.perf_counter() - start:.2f} s")


if __name__ == "__main__":
    main()
