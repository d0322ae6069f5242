#!/usr/bin/env python3
"""Writes the time zone data the page's planner reads, from the system's
time zone database: each zone that the database's source (tzdata.zi) names
with a Zone line, as its TZif file with the 64-bit data alone (the 32-bit
block of version 1 readers left empty), and the file `links` with one
"LINK TARGET" line for each of its Link lines, so that the older names read
as the database reads them.

    zone_subset.py ZONEINFO_DIR OUTPUT_DIR
"""
import os
import struct
import sys

HEADER = struct.Struct(">4sc15x6l")


def block_size(counts, time_width):
    is_ut, is_std, leaps, transitions, types, chars = counts
    return (transitions * time_width + transitions + types * 6 + chars
            + leaps * (time_width + 4) + is_std + is_ut)


def slim(data, name):
    magic, version, *counts = HEADER.unpack_from(data, 0)
    if magic != b"TZif" or version < b"2":
        raise SystemExit(f"zone_subset.py: {name} is not a TZif file of version 2 or later")
    second = HEADER.size + block_size(counts, 4)
    empty_v1 = HEADER.pack(b"TZif", version, 0, 0, 0, 0, 1, 1) + b"\0\0\0\0\0\0" + b"\0"
    return empty_v1 + data[second:]


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: zone_subset.py ZONEINFO_DIR OUTPUT_DIR")
    source, output = sys.argv[1:]
    zones, links = [], []
    with open(os.path.join(source, "tzdata.zi"), encoding="utf-8") as lines:
        for line in lines:
            fields = line.split()
            if fields and fields[0] == "Z":
                zones.append(fields[1])
            elif fields and fields[0] == "L":
                links.append((fields[2], fields[1]))
    for zone in zones:
        with open(os.path.join(source, zone), "rb") as tzif:
            data = slim(tzif.read(), zone)
        path = os.path.join(output, zone)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(data)
    with open(os.path.join(output, "links"), "w", encoding="utf-8") as out:
        for link, target in sorted(links):
            out.write(f"{link} {target}\n")


main()
