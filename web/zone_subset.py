#!/usr/bin/env python3
"""Writes the time zone data the page's planner reads, from the system's
time zone database, as one file: each zone that the database's source
(tzdata.zi) names with a Zone line, compiled from that source by the
system's zic as a slim TZif file (64-bit data only, the transitions up to
the last change of rules and the POSIX rule for the years after, as RFC 8536
allows), and each of its Link lines, so that the older names read as the
database reads them.

The file is a text index and the zones' bytes after it:

    Z NAME LENGTH      a zone, LENGTH bytes of its TZif file
    L LINK TARGET      a link
    (an empty line)
    the zones' files, one after another in the index's order

The zones come ordered by the POSIX rule that ends each file, so that zones
of the same rules lie close together and compress the better.

    zone_subset.py ZONEINFO_DIR OUTPUT_FILE
"""
import os
import shutil
import subprocess
import sys
import tempfile


def posix_rule(tzif):
    """The POSIX rule at the end of a TZif file of version 2 or later."""
    return tzif.rstrip(b"\n").rsplit(b"\n", 1)[-1]


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: zone_subset.py ZONEINFO_DIR OUTPUT_FILE")
    source, output = sys.argv[1:]
    text = os.path.join(source, "tzdata.zi")
    zones, links = [], []
    with open(text, encoding="utf-8") as lines:
        for line in lines:
            fields = line.split()
            if fields and fields[0] == "Z":
                zones.append(fields[1])
            elif fields and fields[0] == "L":
                links.append((fields[2], fields[1]))
    with tempfile.TemporaryDirectory() as compiled:
        # zic compiles links too; only the zones are kept, the links are
        # listed for the planner to make.
        zic = shutil.which("zic") or "/usr/sbin/zic"
        subprocess.run([zic, "-b", "slim", "-d", compiled, text], check=True)
        files = []
        for zone in zones:
            with open(os.path.join(compiled, zone), "rb") as tzif:
                files.append((zone, tzif.read()))
    files.sort(key=lambda file: (posix_rule(file[1]), file[0]))
    index = [f"Z {zone} {len(tzif)}\n" for zone, tzif in files]
    index += [f"L {link} {target}\n" for link, target in sorted(links)]
    with open(output, "wb") as out:
        out.write("".join(index).encode("utf-8") + b"\n")
        for _, tzif in files:
            out.write(tzif)


main()
