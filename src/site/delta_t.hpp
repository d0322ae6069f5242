// The difference between Terrestrial Time and Universal Time.
#pragma once

namespace vantrill::site {

// Delta T = TT - UT1 in seconds at the Julian date jdUt (UT). From 1972 to
// the end of the leap-second table that ERFA knows, where eraDat answers
// with status 0: 32.184 s + TAI - UTC, taking UT1 = UTC (|UT1 - UTC| <
// 0.9 s). Everywhere else the polynomials of Espenak and Meeus (Five
// Millennium Canon of Solar Eclipses, 2006): where eraDat warns (status 1:
// more than five years past the library's release, when leap seconds may
// be missing from its table), refuses the date (a negative status) or
// eraJd2cal cannot name it. Uncertain by minutes far from the present,
// about 7 s too large just after the table's end; within a second of the
// published values from 1900 on (tests/site/delta_t_test.cpp).
double deltaT(double jdUt);

}  // namespace vantrill::site
