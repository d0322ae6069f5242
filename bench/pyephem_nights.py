#!/usr/bin/python3
"""PyEphem's time for the events of the night plan, for comparison.

For N nights at Berlin from 2025-01-16 (noon to noon by the site's
longitude) PyEphem (Debian's python3-ephem) finds what vantrill-table's
night plan finds of the site's sky: sunset and sunrise (the upper limb at
-50'), the ends of civil, nautical and astronomical twilight (the centre at
-6, -12 and -18 degrees), Mars' rise, upper transit and set (the centre at
-34'), and the dark window's limits (Mars through 20 degrees). The moons'
elongations are not PyEphem's to find and are left out, so PyEphem does
less than the plan. Usage: pyephem_nights.py N [N ...]; prints
"N nights: S seconds" for each.
"""

import math
import sys
import time

import ephem

UNIX_EPOCH_DJD = 25567.5  # 1970-01-01T00:00 in PyEphem's Dublin Julian Days
LATITUDE, LONGITUDE, HEIGHT = 52.52, 13.405, 34
FIRST_NOON = 1737025583   # 2025-01-16 at the site's mean solar noon, UT seconds


def observer(horizon, pressure):
    site = ephem.Observer()
    site.lat, site.lon, site.elevation = str(LATITUDE), str(LONGITUDE), HEIGHT
    site.horizon = horizon
    site.pressure = pressure
    return site


def crossings(site, body, start, end, use_center):
    """Every rising and setting of body over [start, end] (PyEphem dates)."""
    found = []
    for direction in ('next_rising', 'next_setting'):
        site.date = start
        while True:
            try:
                moment = getattr(site, direction)(body, use_center=use_center)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                break
            if moment > end:
                break
            found.append(moment)
            site.date = moment + ephem.minute
    return found


def night_events(noon):
    start = ephem.Date(UNIX_EPOCH_DJD + noon / 86400.0)
    end = ephem.Date(start + 1)
    sun, mars = ephem.Sun(), ephem.Mars()
    events = crossings(observer('-0:50', 0), sun, start, end, False)
    for depression in ('-6', '-12', '-18'):
        events += crossings(observer(depression, 0), sun, start, end, True)
    events += crossings(observer('-0:34', 0), mars, start, end, True)
    events += crossings(observer('20', 1013.25 * math.exp(-HEIGHT / 8434.5)), mars, start, end, True)
    site = observer('0', 0)
    site.date = start
    transit = site.next_transit(mars)
    if transit <= end:
        events.append(transit)
    return events


def main():
    for count in (int(a) for a in sys.argv[1:]):
        began = time.perf_counter()
        for i in range(count):
            night_events(FIRST_NOON + i * 86400)
        print('%d nights: %.3f seconds' % (count, time.perf_counter() - began))


main()
