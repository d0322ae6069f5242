#!/usr/bin/python3
"""Reference events of the site's sky from Skyfield with JPL's DE405.

Made once with Debian's python3-skyfield (1.45), python3-casacore and
casacore-data-jpl-de405 (JPL's DE405 as a casacore table):

    /usr/bin/python3 make_skyfield_events.py > skyfield-events.txt

Skyfield computes the places (DE405 positions, light time, deflection by
the Sun, Jupiter and Saturn, aberration, IAU 2000A nutation, Earth rotation
from its own Delta T); this script finds the events itself by brute force,
independently of the program's search: the function is sampled every 5
seconds over the hours given and every sign change is refined by bisection
to 0.01 s. Output: one line per event,

    CASE EVENT UT_SECONDS

UT seconds from 1970 (UT1), the events with the altitudes of the centre the
program uses: Mars' geometric altitude -34' for its rise and set, the Sun's
geometric altitude for the twilights, Mars' observed altitude (Skyfield's
refraction at 15 C and the pressure of the site's height) for the dark
window's limit. Each case says what it is in a comment line.
"""

import numpy as np
import casacore.tables as casacore
from skyfield.api import load, wgs84
from skyfield.vectorlib import VectorFunction

TABLE = '/usr/share/casacore/data/ephemerides/DE405'


class DE405:
    """The casacore table of DE405 read as Skyfield vector functions."""

    # Start (1-based, the record's two dates counted), coefficients per
    # component and subintervals of each body in a DE405 record.
    POINTERS = {'mercury': (3, 14, 4), 'venus': (171, 10, 2), 'emb': (231, 13, 2),
                'mars': (309, 11, 1), 'jupiter': (342, 8, 1), 'saturn': (366, 7, 1),
                'moon': (441, 13, 8), 'sun': (753, 11, 2)}

    def __init__(self):
        table = casacore.table(TABLE, ack=False)
        self.keywords = table.getkeywords()
        self.starts = table.getcol('MJD')   # the first MJD (TDB) of each 32-day block
        self.coefficients = table.getcol('x')
        self.au = self.keywords['AU']
        self.bodies = {
            'sun': Body(self, 10, lambda p: p('sun')),
            'earth': Body(self, 399, lambda p: p('emb') - p('moon') / (1 + self.keywords['EMRAT'])),
            'mars': Body(self, 499, lambda p: p('mars')),
            'jupiter barycenter': Body(self, 5, lambda p: p('jupiter')),
            'saturn barycenter': Body(self, 6, lambda p: p('saturn')),
        }

    def __getitem__(self, name):
        return self.bodies[name]

    def position(self, body, tdb):
        """Barycentric position and velocity (km, km/day) of body at the TDB JD."""
        start, count, subintervals = self.POINTERS[body]
        mjd = tdb - 2400000.5
        row = int(np.searchsorted(self.starts, mjd, side='right')) - 1
        assert 0 <= row < len(self.starts) and mjd - self.starts[row] <= 32
        length = 32.0 / subintervals
        sub = min(int((mjd - self.starts[row]) / length), subintervals - 1)
        x = 2 * ((mjd - self.starts[row]) - sub * length) / length - 1
        first = start - 3 + sub * 3 * count
        c = self.coefficients[row, first:first + 3 * count].reshape(3, count)
        p = np.polynomial.chebyshev.chebval(x, c.T)
        v = np.polynomial.chebyshev.chebval(x, np.polynomial.chebyshev.chebder(c.T)) * 2 / length
        return np.array([p, v])


class Body(VectorFunction):
    center = 0

    def __init__(self, de, target, combine):
        self.de, self.target, self.combine = de, target, combine
        self.ephemeris = de

    def _at(self, t):
        tdb = np.atleast_1d(t.tdb)
        pv = np.array([self.combine(lambda b, j=j: self.de.position(b, j)) for j in tdb])
        pv = np.moveaxis(pv, 0, -1) / self.de.au  # (2, 3, n), au and au/day
        if np.ndim(t.tdb) == 0:
            pv = pv[..., 0]
        return pv[0], pv[1], None, None


DE = DE405()
TS = load.timescale(builtin=True)
EARTH, SUN, MARS = DE['earth'], DE['sun'], DE['mars']
UNIX_EPOCH_JD = 2440587.5


def times(seconds):
    return TS.ut1_jd(UNIX_EPOCH_JD + np.asarray(seconds) / 86400.0)


def pressure(height):
    return 1013.25 * np.exp(-height / 8434.5)


def altitude(site, height, body, seconds, refracted):
    place = (EARTH + site).at(times(seconds)).observe(body).apparent()
    if refracted:
        alt, _, _ = place.altaz(temperature_C=15, pressure_mbar=pressure(height))
    else:
        alt, _, _ = place.altaz()
    return alt.degrees


def crossings(f, start, end, step=5.0):
    """Every sign change of f over [start, end] seconds: sampled, then bisected."""
    grid = np.arange(start, end + step, step)
    values = f(grid)
    found = []
    for i in np.nonzero(np.sign(values[:-1]) != np.sign(values[1:]))[0]:
        a, b, fa = grid[i], grid[i + 1], values[i]
        while b - a > 0.01:
            m = (a + b) / 2
            fm = float(f(np.array([m]))[0])
            if np.sign(fm) == np.sign(fa):
                a, fa = m, fm
            else:
                b = m
        found.append(((a + b) / 2, 'rise' if values[i + 1] > values[i] else 'set'))
    return found


def utc(*fields):
    import calendar
    return calendar.timegm(fields)


def main():
    print('# Skyfield 1.45 with JPL DE405 (casacore-data-jpl-de405), brute-force search')
    # Fairbanks, 2018-07-27: Mars at opposition, 25.5 degrees south, its
    # centre culminates a few tenths of a degree above -34': a grazing rise
    # and set a few minutes apart.
    lat, lon, h = 64.8378, -147.7164, 136
    site = wgs84.latlon(lat, lon, h)
    print('# fairbanks %.4f %.4f %d: Mars geometric altitude -34 arcmin' % (lat, lon, h))
    f = lambda s: altitude(site, h, MARS, s, False) + 34.0 / 60
    for t, kind in crossings(f, utc(2018, 7, 27, 6, 0, 0), utc(2018, 7, 27, 14, 0, 0)):
        print('fairbanks mars_%s %.2f' % (kind, t))
    # 0.19 degrees farther north, and 3 degrees west so that the pass
    # falls between the program's half-hour samples, the same pass grazes:
    # Mars' centre is up for a quarter of an hour only.
    lat, lon = 65.03, -150.7164
    site = wgs84.latlon(lat, lon, h)
    print('# grazing %.4f %.4f %d: Mars geometric altitude -34 arcmin' % (lat, lon, h))
    f = lambda s: altitude(site, h, MARS, s, False) + 34.0 / 60
    for t, kind in crossings(f, utc(2018, 7, 27, 6, 0, 0), utc(2018, 7, 27, 14, 0, 0)):
        print('grazing mars_%s %.2f' % (kind, t))
    # Mauna Kea, 2042-09-01: Mars sinks through 20 degrees a minute or so
    # after the Sun passes -12.
    lat, lon, h = 19.8207, -155.468, 4205
    site = wgs84.latlon(lat, lon, h)
    print('# mauna_kea %.4f %.4f %d: the Sun geometric -12 deg, Mars observed 20 deg' % (lat, lon, h))
    start, end = utc(2042, 9, 2, 5, 0, 0), utc(2042, 9, 2, 6, 0, 0)
    sun = lambda s: altitude(site, h, SUN, s, False) + 12
    for t, kind in crossings(sun, start, end):
        print('mauna_kea sun_minus_12_%s %.2f' % (kind, t))
    mars = lambda s: altitude(site, h, MARS, s, True) - 20
    for t, kind in crossings(mars, start, end):
        print('mauna_kea mars_20_%s %.2f' % (kind, t))


main()
