// The warnings of a table whose site's sky reaches outside the years that
// ERFA states its routines' accuracy for: Mars (eraPlan94) 1000 to 3000,
// the Earth (eraEpv00) 1900 to 2100.
#include "table/sky_warnings.hpp"

#include <gtest/gtest.h>

#include "precise/precise_sky_model.hpp"
#include "time/civil_time.hpp"

namespace vantrill::table {
namespace {

// Each row becomes a request for its two ends, and the lines that come back are told apart by the
// ERFA routine they name. The wording around the names is left free.
TEST(SkyWarnings, WarnWhereARangeEndLiesOutsideTheStatedYears) {
    struct Case {
        const char* name;
        bool site;
        int fromYear;
        int toYear;
        bool mars;
        bool earth;
    };
    // One end outside is enough: 1899 to 1901 warns for the Earth although 1901 is inside. For
    // 2990 to 3001 the start is already past the Earth's 2100 and the end past Mars' 3000, so both
    // are due.
    const Case cases[] = {
        {"inside both", true, 2025, 2025, false, false},
        {"without a site, none", false, 900, 900, false, false},
        {"1850: the Earth's only", true, 1850, 1850, false, true},
        {"a range from 1899 into 1901", true, 1899, 1901, false, true},
        {"2150: the Earth's only", true, 2150, 2150, false, true},
        {"900: both", true, 900, 900, true, true},
        {"a range reaching 3001", true, 2990, 3001, true, true},
    };
    for (const Case& c : cases) {
        TableRequest request;
        // The first of June keeps both ends months away from a turn of the year, so a row's
        // outcome rests on its year alone.
        request.from = moments::UtMoment{timekeeping::secondsOf({c.fromYear, 6, 1, 0, 0, 0})};
        request.to = moments::UtMoment{timekeeping::secondsOf({c.toYear, 6, 1, 0, 0, 0})};
        if (c.site) {
            request.site.site = site::Site{52.5, 13.4, 34};
        }
        const std::vector<std::string> lines = skyWarningsOf(request);
        bool mars = false;
        bool earth = false;
        for (const std::string& line : lines) {
            mars = mars || line.find("eraPlan94") != std::string::npos;
            earth = earth || line.find("eraEpv00") != std::string::npos;
        }
        EXPECT_EQ(mars, c.mars) << c.name;
        EXPECT_EQ(earth, c.earth) << c.name;
        // The two flags add up to the lines due, 1 + 1 for the year 900, so a repeated line or one
        // naming neither routine fails here even when the flags agree.
        EXPECT_EQ(lines.size(), std::size_t(c.mars) + std::size_t(c.earth)) << c.name;
    }
}

// The precise model's own Mars is eraPlan94's too: its warning comes with or
// without a site, and never for the classic model.
TEST(SkyWarnings, ThePreciseModelWarnsWhereEraPlan94Does) {
    struct Case {
        const char* name;
        const ephemeris::SkyModel* model;
        int fromYear;
        int toYear;
        bool warned;
    };
    const Case cases[] = {
        {"inside", &precise::preciseSkyModel(), 2025, 2025, false},
        {"900", &precise::preciseSkyModel(), 900, 900, true},
        {"a range reaching 3001", &precise::preciseSkyModel(), 2990, 3001, true},
        {"the classic model in 900", &ephemeris::classicSkyModel(), 900, 900, false},
    };
    // No row sets a site, so a line found here comes from the model alone.
    for (const Case& c : cases) {
        TableRequest request;
        request.model = c.model;
        request.from = moments::UtMoment{timekeeping::secondsOf({c.fromYear, 6, 1, 0, 0, 0})};
        request.to = moments::UtMoment{timekeeping::secondsOf({c.toYear, 6, 1, 0, 0, 0})};
        const std::vector<std::string> lines = skyWarningsOf(request);
        // An assertion rather than an expectation, because lines[0] is read next and must exist.
        ASSERT_EQ(lines.size(), c.warned ? 1u : 0u) << c.name;
        if (c.warned) {
            EXPECT_NE(lines[0].find("precise model's Mars (ERFA's eraPlan94)"), std::string::npos)
                << lines[0];
        }
    }
}

}  // namespace
}  // namespace vantrill::table
