#!/usr/bin/env python3
"""Writes the small crafted TZif files (RFC 8536) that the zone reader's tests
read, each named after what it holds. Run from anywhere:
    python3 tests/data/zones/make_zones.py
The valid ones are also read by the C library in the tests, through
TZ=:/path, to compare; the others break one rule of the format each."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

CET, CEST = (3600, 0, 0), (7200, 1, 4)
CET_CHARS = b"CET\0CEST\0"
# 2021-03-28T01:00Z and 2021-10-31T01:00Z: Berlin's changes of 2021.
BERLIN_2021 = [(1616893200, 1), (1635642000, 0)]
BERLIN_RULE = b"CET-1CEST,M3.5.0,M10.5.0/3"


def block(width, transitions, types, chars):
    times = b"".join(struct.pack(">i" if width == 4 else ">q", t) for t, _ in transitions)
    indices = bytes(i for _, i in transitions)
    ttinfos = b"".join(struct.pack(">iBB", off, dst, idx) for off, dst, idx in types)
    return times + indices + ttinfos + chars


def header(version, transitions, types, chars, timecnt=None):
    counts = (0, 0, 0, len(transitions) if timecnt is None else timecnt, len(types), len(chars))
    return b"TZif" + version + b"\0" * 15 + struct.pack(">6I", *counts)


def tzif(version, transitions, types, chars, footer=b"", timecnt=None):
    data = header(version, transitions, types, chars, timecnt) + block(4, transitions, types, chars)
    if version != b"\0":
        data += header(version, transitions, types, chars, timecnt)
        data += block(8, transitions, types, chars) + footer
    return data


FILES = {
    # Valid: read alike by this program and the C library.
    "slim_berlin": tzif(b"2", BERLIN_2021, [CET, CEST], CET_CHARS, b"\n" + BERLIN_RULE + b"\n"),
    "version_1": tzif(b"\0", BERLIN_2021, [CET, CEST], CET_CHARS),
    "empty_footer": tzif(b"3", BERLIN_2021, [CET, CEST], CET_CHARS, b"\n\n"),
    "zero_length_daylight": tzif(b"2", [], [(-18000, 0, 0)], b"EST\0",
                                 b"\nEST5EDT,M3.2.0/2,M3.2.0/3\n"),
    "eastmost_offset": tzif(b"2", [], [(93599, 0, 0)], b"+2559\0", b"\n\n"),
    "westmost_offset": tzif(b"2", [], [(-89999, 0, 0)], b"-2459\0", b"\n\n"),
    # Valid, read as RFC 9636 says and the C library does not: with no
    # transitions the footer's rule holds at every moment (the C library
    # keeps the first standard type).
    "footer_only": tzif(b"2", [], [CET, CEST], CET_CHARS, b"\n" + BERLIN_RULE + b"\n"),
    # Refused.
    "footer_unterminated": tzif(b"2", BERLIN_2021, [CET, CEST], CET_CHARS, b"\n" + BERLIN_RULE),
    "footer_cut": tzif(b"2", BERLIN_2021, [CET, CEST], CET_CHARS, b"\n" + BERLIN_RULE[:9]),
    "footer_missing": tzif(b"2", BERLIN_2021, [CET, CEST], CET_CHARS),
    "footer_offset_999_hours": tzif(b"2", [], [(3600, 0, 0)], b"XXX\0", b"\nXXX-999\n"),
    "offset_minus_2_31": tzif(b"2", [], [(-2**31, 0, 0)], b"LMT\0", b"\n\n"),
    "offset_26_hours": tzif(b"2", [], [(93600, 0, 0)], b"+26\0", b"\n\n"),
    "counts_beyond_the_file": tzif(b"2", BERLIN_2021, [CET, CEST], CET_CHARS,
                                   b"\n" + BERLIN_RULE + b"\n", timecnt=1000)[:200],
    "not_tzif": b"TZjf" + b"\0" * 60,
    # Valid, with an abbreviation of bytes no output may show as they are:
    # a control character, a byte that begins no UTF-8 character, a quote
    # and markup characters, then a well-formed "é".
    "abbreviation_bytes": tzif(b"2", [], [(3600, 0, 0)], b"\x01A\xffB\"<&>\xc3\xa9\0", b"\n\n"),
}


def main():
    for name, data in FILES.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
