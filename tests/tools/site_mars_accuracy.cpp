// Measures how far the site's Mars (ERFA's eraPlan94 for Mars and eraEpv00
// for the Earth, with light time, as site::siteSkyAt combines them) stands
// from the modern ephemeris figures of tests/data/reference: the angle
// between the two astrometric geocentric places (ICRS, light time, no
// aberration) at each reference moment, in arcseconds, and the worst.
// This is the figure site/site_sky.hpp states.
//
//   site_mars_accuracy REFERENCE.json
#include <erfa.h>
#include <erfam.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "table/json_value.hpp"

namespace {

// The astrometric place of Mars from the Earth's centre at TT, as siteSkyAt
// finds it for a site (without the site's own offset from the centre).
void marsPlace(double tt, double& rightAscension, double& declination) {
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(tt, 0, heliocentric, barycentric);
    double mars[2][3];
    eraPlan94(tt, 0, 4, mars);
    double toMars[3];
    double lightTime = 0;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            const double sun = barycentric[0][k] - heliocentric[0][k];
            toMars[k] = mars[0][k] - mars[1][k] * lightTime + sun - barycentric[0][k];
        }
        lightTime = eraPm(toMars) * ERFA_AULT / ERFA_DAYSEC;
    }
    eraC2s(toMars, &rightAscension, &declination);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: site_mars_accuracy REFERENCE.json\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    const auto reference = vantrill::table::testing::parseJson(text.str());
    if (!reference) {
        std::fprintf(stderr, "site_mars_accuracy: %s is not json\n", argv[1]);
        return 1;
    }
    double worst = 0;
    std::string worstAt;
    for (const auto& record : reference->array()) {
        const auto& place = record["mars"]["astrometricJ2000"];
        double ra = 0;
        double dec = 0;
        marsPlace(record["jd_tt"].number(), ra, dec);
        double computed[3];
        double expected[3];
        eraS2c(ra, dec, computed);
        eraS2c(place["ra_deg"].number() * ERFA_DD2R, place["dec_deg"].number() * ERFA_DD2R, expected);
        const double apart = eraSepp(computed, expected) * ERFA_DR2AS;
        std::printf("%s %.1f\"\n", record["utc"].text().c_str(), apart);
        if (apart > worst) {
            worst = apart;
            worstAt = record["utc"].text();
        }
    }
    std::printf("worst %.1f\" at %s\n", worst, worstAt.c_str());
    return 0;
}
