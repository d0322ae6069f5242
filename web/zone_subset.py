#!/usr/bin/env python3
"""Writes the time zone data the page's planner reads, from the system's
time zone database: each zone that the database's source (tzdata.zi) names
with a Zone line, compiled from that source by the system's zic as a slim
TZif file (64-bit data only, the transitions up to the last change of rules
and the POSIX rule for the years after, as RFC 8536 allows), and the file
`links` with one "LINK TARGET" line for each of its Link lines, so that the
older names read as the database reads them.

    zone_subset.py ZONEINFO_DIR OUTPUT_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: zone_subset.py ZONEINFO_DIR OUTPUT_DIR")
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
        # zic compiles links too; only the zones are kept, the planner
        # makes the links itself from the `links` file.
        zic = shutil.which("zic") or "/usr/sbin/zic"
        subprocess.run([zic, "-b", "slim", "-d", compiled, text], check=True)
        for zone in zones:
            path = os.path.join(output, zone)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            shutil.copyfile(os.path.join(compiled, zone), path)
    with open(os.path.join(output, "links"), "w", encoding="utf-8") as out:
        for link, target in sorted(links):
            out.write(f"{link} {target}\n")


main()
