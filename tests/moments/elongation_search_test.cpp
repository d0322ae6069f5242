#include "moments/elongation_search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ephemeris/moon_position.hpp"

namespace vantrill::moments {
namespace {

struct Found {
    Moon moon;
    std::int64_t minute;

    friend bool operator==(const Found&, const Found&) = default;
};

std::ostream& operator<<(std::ostream& out, const Found& found) {
    return out << (found.moon == Moon::phobos ? "Phobos " : "Deimos ")
               << formatUtMoment(UtMoment{found.minute * 60}, false);
}

class ElongationSearchTest : public ::testing::Test {
protected:
    UtMoment at(const char* text) const { return *readUtMoment(text).moment; }

    std::vector<Found> search(UtMoment from, UtMoment to,
                              ElongationKind kind = ElongationKind::separation) const {
        std::vector<Found> found;
        findElongations(ephemeris::classicSkyModel(), from, to, kind, [&](const Elongation& e) {
            found.push_back({e.moon, e.positions.moment.seconds / 60});
        });
        return found;
    }

    float separationAt(std::int64_t minute, Moon moon) const {
        MomentPositions positions;
        computeMomentPositions(ephemeris::classicSkyModel(), UtMoment{minute * 60}, positions);
        return positions.moon(moon).separation;
    }

    // The quantity each kind maximises, from the records: the separation,
    // or the size of the east-west offset.
    static double measureOf(const ephemeris::MoonPosition& moon, ElongationKind kind) {
        const double separation = moon.separation;
        return kind == ElongationKind::separation
                   ? separation
                   : std::abs(separation * std::sin(static_cast<double>(moon.positionAngle)));
    }

    // Every minute of the range, each compared with every minute of the
    // window on either side: greater than all before, not smaller than all
    // after. Merged in time order, Phobos first at the same minute.
    std::vector<Found> scanEveryMinute(UtMoment from, UtMoment to,
                                       ElongationKind kind = ElongationKind::separation) const {
        const std::int64_t first = from.seconds / 60;
        const std::int64_t last = to.seconds / 60;
        const std::int64_t reach = elongationWindowMinutes(Moon::deimos);
        std::vector<double> phobos;
        std::vector<double> deimos;
        MomentPositions positions;
        for (std::int64_t minute = first - reach; minute <= last + reach; ++minute) {
            computeMomentPositions(ephemeris::classicSkyModel(), UtMoment{minute * 60}, positions);
            phobos.push_back(measureOf(positions.sky.phobos, kind));
            deimos.push_back(measureOf(positions.sky.deimos, kind));
        }
        std::vector<Found> found;
        for (std::int64_t minute = first; minute <= last; ++minute) {
            for (const Moon moon : {Moon::phobos, Moon::deimos}) {
                const std::vector<double>& s = moon == Moon::phobos ? phobos : deimos;
                const auto index = [&](std::int64_t m) { return static_cast<std::size_t>(m - first + reach); };
                const double here = s[index(minute)];
                const std::int64_t window = elongationWindowMinutes(moon);
                bool greatest = true;
                for (std::int64_t m = minute - window; m <= minute + window && greatest; ++m) {
                    greatest = m < minute ? s[index(m)] < here : s[index(m)] <= here;
                }
                if (greatest) {
                    found.push_back({moon, minute});
                }
            }
        }
        return found;
    }
};

TEST_F(ElongationSearchTest, FindsWhatAScanOfEveryMinuteFinds) {
    // Phobos' mean longitude steps by 1/512 turn before August 1988 and by
    // 1/256 after; by 2100 the steps last about seven minutes. Early 2025
    // has Mars' distance stationary, where the separation can stay level
    // for a minute at the top.
    const char* starts[] = {"1900-06-01T00:00", "1988-07-30T00:00", "2025-01-11T00:00",
                            "2099-12-28T00:00"};
    for (const char* start : starts) {
        const UtMoment from = at(start);
        const UtMoment to{from.seconds + 3 * timekeeping::CivilLimits::secondsPerDay};
        for (const ElongationKind kind : {ElongationKind::separation, ElongationKind::eastWest}) {
            const std::vector<Found> expected = scanEveryMinute(from, to, kind);
            EXPECT_EQ(search(from, to, kind), expected) << start;
            EXPECT_GE(expected.size(), 20u) << start;
        }
    }
}

TEST_F(ElongationSearchTest, EachKindIsTheGreatestOfItsOwnMeasureAndTheyDifferInTime) {
    // Near the oppositions of 2003 and 2020 the apparent orbits are tilted:
    // the moon stands farthest east or west minutes before or after its
    // separation is greatest. Each listing's minute wins on its own measure
    // against the other listing's minute of the same elongation.
    for (const char* start : {"2003-08-26T00:00", "2020-10-12T00:00"}) {
        const UtMoment from = at(start);
        const UtMoment to{from.seconds + 2 * timekeeping::CivilLimits::secondsPerDay};
        const std::vector<Found> separation = search(from, to, ElongationKind::separation);
        const std::vector<Found> eastWest = search(from, to, ElongationKind::eastWest);
        std::int64_t largestGap = 0;
        for (const Found& s : separation) {
            // The east-west elongation of the same moon nearest in time.
            const Found* nearest = nullptr;
            for (const Found& e : eastWest) {
                if (e.moon == s.moon &&
                    (nearest == nullptr ||
                     std::abs(e.minute - s.minute) < std::abs(nearest->minute - s.minute))) {
                    nearest = &e;
                }
            }
            ASSERT_NE(nearest, nullptr);
            const std::int64_t gap = std::abs(nearest->minute - s.minute);
            if (gap > elongationWindowMinutes(s.moon) / 2) {
                continue;  // its partner lies beyond the range
            }
            largestGap = std::max(largestGap, gap);
            MomentPositions atSeparation;
            MomentPositions atEastWest;
            computeMomentPositions(ephemeris::classicSkyModel(), UtMoment{s.minute * 60}, atSeparation);
            computeMomentPositions(ephemeris::classicSkyModel(), UtMoment{nearest->minute * 60}, atEastWest);
            const auto& ms = atSeparation.moon(s.moon);
            const auto& me = atEastWest.moon(s.moon);
            EXPECT_GE(ms.separation, me.separation) << start;
            EXPECT_GE(measureOf(me, ElongationKind::eastWest),
                      measureOf(ms, ElongationKind::eastWest)) << start;
        }
        EXPECT_GE(largestGap, 5) << start;
        EXPECT_LE(largestGap, 90) << start;
    }
}

TEST_F(ElongationSearchTest, ReportsTwoElongationsAnOrbitOnAlternateSides) {
    const UtMoment from = at("2099-06-01T00:00");
    const UtMoment to{from.seconds + 10 * timekeeping::CivilLimits::secondsPerDay};
    for (const Moon moon : {Moon::phobos, Moon::deimos}) {
        const ephemeris::MoonElements& elements =
            moon == Moon::phobos ? ephemeris::phobosElements : ephemeris::deimosElements;
        const double halfOrbitMinutes = 180 / elements.meanMotion * 1440;
        std::vector<Elongation> found;
        findElongations(ephemeris::classicSkyModel(), from, to, ElongationKind::separation, [&](const Elongation& e) {
            if (e.moon == moon) {
                found.push_back(e);
            }
        });
        const double expected = 10 * 1440 / halfOrbitMinutes;
        EXPECT_NEAR(static_cast<double>(found.size()), expected, 1.0);
        for (std::size_t i = 1; i < found.size(); ++i) {
            EXPECT_NE(found[i].side, found[i - 1].side);
            const double gap = static_cast<double>(found[i].positions.moment.seconds -
                                                   found[i - 1].positions.moment.seconds) / 60;
            EXPECT_NEAR(gap, halfOrbitMinutes, 0.1 * halfOrbitMinutes)
                << formatUtMoment(found[i].positions.moment, false);
        }
    }
}

TEST_F(ElongationSearchTest, ReportsTheFirstMinuteOfALevelMaximum) {
    const std::vector<Found> found = search(at("2025-01-12T14:00"), at("2025-01-12T16:00"));
    ASSERT_EQ(found.size(), 1u);
    const Found phobos = found.front();
    EXPECT_EQ(phobos, (Found{Moon::phobos, at("2025-01-12T15:01").seconds / 60}));
    EXPECT_EQ(separationAt(phobos.minute + 1, Moon::phobos), separationAt(phobos.minute, Moon::phobos));
    EXPECT_LT(separationAt(phobos.minute - 1, Moon::phobos), separationAt(phobos.minute, Moon::phobos));
}

TEST_F(ElongationSearchTest, TheEndsOfTheRangeDoNotMakeElongations) {
    const std::vector<Found> wide = search(at("2025-01-16T00:00"), at("2025-01-17T00:00"));
    ASSERT_FALSE(wide.empty());
    const Found first = wide.front();
    const std::int64_t m = first.minute * 60;
    const auto near = [&](std::int64_t from, std::int64_t to) {
        std::vector<Found> found;
        for (const Found& f : search(UtMoment{from}, UtMoment{to})) {
            if (f.moon == first.moon) {
                found.push_back(f);
            }
        }
        return found;
    };
    // A range that starts or ends at the elongation still has it; one that
    // starts a minute later, with the separation falling, or ends a minute
    // earlier, with it rising, has nothing there.
    EXPECT_EQ(near(m, m + 30), std::vector<Found>{first});
    EXPECT_EQ(near(m - 1800, m), std::vector<Found>{first});
    EXPECT_TRUE(near(m + 60, m + 1800).empty());
    EXPECT_TRUE(near(m - 1800, m - 60).empty());
    // Seconds in the ends: only whole minutes within the range count.
    EXPECT_TRUE(near(m + 1, m + 59).empty());
}

TEST_F(ElongationSearchTest, GivesTheSideFromThePositionAngle) {
    ephemeris::MoonPosition moon;
    moon.positionAngle = 1.5f;
    EXPECT_EQ(sideOf(moon), Side::east);
    moon.positionAngle = 4.7f;
    EXPECT_EQ(sideOf(moon), Side::west);
}

}  // namespace
}  // namespace vantrill::moments
