// The difference between Terrestrial Time and Universal Time.
#pragma once

namespace vantrill::site {

// Delta T = TT - UT1 in seconds at the Julian date jdUt (UT). From 1972 to
// the end of the leap-second table that ERFA knows (eraDat without warning):
// 32.184 s + TAI - UTC, taking UT1 = UTC (|UT1 - UTC| < 0.9 s). Before and
// after it: the polynomials of Espenak and Meeus (Five Millennium Canon of
// Solar Eclipses, 2006); uncertain by minutes far from the present, and
// about 7 s too large just after the table's end.
double deltaT(double jdUt);

}  // namespace vantrill::site
