#!/usr/bin/python3
"""Writes site-sky.txt: Mars' and the Sun's altitudes, Mars' rise, transit
and set, sunset, sunrise and the ends of twilight for a table of sites and
days, as PyEphem (Debian's python3-ephem, an independent implementation of
the planetary theory VSOP87 and of the Earth's rotation) computes them.

Run once from this folder: ./make_site_sky.py > site-sky.txt
The definitions follow vantrill's site module: altitudes of the centre
without refraction for the events (Sun -50', Mars -34', twilight -6, -12 and
-18 degrees); the observed altitude of Mars with the refraction of the
standard weather (pressure 1013.25 hPa x exp(-height / 8434.5 m), 15 C),
and its geometric (unrefracted) altitude.

The format, one record a line, fields separated by spaces:
  site NAME LATITUDE_DEG LONGITUDE_DEG HEIGHT_M FROM_UT_S TO_UT_S
  sky UT_S MARS_ALTITUDE_DEG MARS_AZIMUTH_DEG MARS_GEOMETRIC_ALTITUDE_DEG SUN_ALTITUDE_DEG
  event KEY UT_S
  window FROM_UT_S TO_UT_S
with UT_S the seconds of UT from 1970-01-01T00:00; the sky and event lines
belong to the site line above them, whose search ran from FROM to TO.
A window is a span, found minute by minute, when the Sun's geometric
altitude is below -12 degrees and Mars' observed altitude above 20 degrees.
"""

import json
import math

import ephem

SITES = [
    # name, latitude, longitude (degrees, north and east positive), height (m)
    ("Tromso", 69.6496, 18.9560, 100),        # high north: polar day and night
    ("Ushuaia", -54.8019, -68.3030, 20),      # high south
    ("McMurdo", -77.8463, 166.6683, 10),      # polar day in December
    ("Quito", -0.1807, -78.4678, 2850),       # the equator, high up
    ("Singapore", 1.3521, 103.8198, 15),      # the equator
    ("Berlin", 52.5200, 13.4050, 34),
    ("La Palma", 28.7606, -17.8816, 2396),
    ("Nukualofa", -21.1394, -175.2049, 5),    # beside the date line
]

DAYS = [
    # UT moment the search starts at; the search runs for one day
    "1988-09-28 00:00:00",
    "2003-08-27 00:00:00",
    "2018-06-21 00:00:00",  # Mars at -26 degrees: it does not rise at Tromso
    "2018-08-27 12:00:00",
    "2020-10-13 00:00:00",
    "2025-01-16 00:00:00",
    "2026-12-21 00:00:00",  # polar night at Tromso, polar day at McMurdo
]

SAMPLE_HOURS = [0, 3, 6, 9, 12, 15, 18, 21]

UNIX_EPOCH = ephem.Date("1970/1/1 00:00:00")


def unix_seconds(date):
    return round((float(date) - float(UNIX_EPOCH)) * 86400, 1)


def observer(site, pressure):
    _, latitude, longitude, height = site
    o = ephem.Observer()
    o.lat = str(latitude)
    o.lon = str(longitude)
    o.elevation = height
    o.pressure = pressure
    o.temp = 15
    return o


def standard_pressure(height):
    return 1013.25 * math.exp(-height / 8434.5)


def altitudes(site, start):
    rows = []
    for hour in SAMPLE_HOURS:
        date = ephem.Date(start + hour * ephem.hour)
        o = observer(site, standard_pressure(site[3]))
        o.date = date
        mars = ephem.Mars(o)
        geometric = observer(site, 0)
        geometric.date = date
        sun = ephem.Sun(geometric)
        geometric_mars = ephem.Mars(geometric)
        rows.append({
            "ut_s": unix_seconds(date),
            "mars_altitude_deg": round(math.degrees(mars.alt), 4),
            "mars_azimuth_deg": round(math.degrees(mars.az), 4),
            "mars_geometric_altitude_deg": round(math.degrees(geometric_mars.alt), 4),
            "sun_altitude_deg": round(math.degrees(sun.alt), 4),
        })
    return rows


def crossings(site, start, body, horizon, names):
    """All risings and settings of body over one day from start."""
    end = ephem.Date(start + 1)
    found = []
    for search, name in ((lambda o, b: o.next_rising(b, use_center=True), names[0]),
                         (lambda o, b: o.next_setting(b, use_center=True), names[1])):
        o = observer(site, 0)
        o.horizon = horizon
        o.date = start
        while True:
            try:
                date = search(o, body)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                break
            if date > end:
                break
            found.append({"event": name, "ut_s": unix_seconds(date)})
            o.date = ephem.Date(date + ephem.minute)
    return found


def transits(site, start):
    end = ephem.Date(start + 1)
    found = []
    o = observer(site, 0)
    o.date = start
    while True:
        date = o.next_transit(ephem.Mars())
        if date > end:
            return found
        found.append({"event": "mars_transit", "ut_s": unix_seconds(date)})
        o.date = ephem.Date(date + ephem.minute)


def events(site, start):
    found = crossings(site, start, ephem.Sun(), "-0:50", ("sunrise", "sunset"))
    found += crossings(site, start, ephem.Sun(), "-6", ("civil_dawn", "civil_dusk"))
    found += crossings(site, start, ephem.Sun(), "-12", ("nautical_dawn", "nautical_dusk"))
    found += crossings(site, start, ephem.Sun(), "-18",
                       ("astronomical_dawn", "astronomical_dusk"))
    found += crossings(site, start, ephem.Mars(), "-0:34", ("mars_rise", "mars_set"))
    found += transits(site, start)
    return sorted(found, key=lambda e: e["ut_s"])


def dark_windows(site, start):
    windows = []
    opened = None
    o = observer(site, standard_pressure(site[3]))
    geometric = observer(site, 0)
    minutes = 24 * 60
    for minute in range(minutes + 1):
        date = ephem.Date(start + minute * ephem.minute)
        o.date = date
        geometric.date = date
        dark = (math.degrees(ephem.Sun(geometric).alt) < -12 and
                math.degrees(ephem.Mars(o).alt) > 20)
        if dark and opened is None:
            opened = date
        if opened is not None and (not dark or minute == minutes):
            windows.append((unix_seconds(opened), unix_seconds(date)))
            opened = None
    return windows


def main():
    print("# made by make_site_sky.py with PyEphem " + ephem.__version__)
    for site in SITES:
        for day in DAYS:
            start = ephem.Date(day)
            print("site", site[0].replace(" ", "_"), site[1], site[2], site[3],
                  unix_seconds(start), unix_seconds(ephem.Date(start + 1)))
            for row in altitudes(site, start):
                print("sky", row["ut_s"], row["mars_altitude_deg"], row["mars_azimuth_deg"],
                      row["mars_geometric_altitude_deg"], row["sun_altitude_deg"])
            for event in events(site, start):
                print("event", event["event"], event["ut_s"])
            for window in dark_windows(site, start):
                print("window", window[0], window[1])


main()
