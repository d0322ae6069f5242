// The season calendar: its nights, their figures, the ranking of the best
// ones, the refusals of --nights and --best, and the three outputs' and the
// chart's content.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "night/calendar_chart.hpp"
#include "night/calendar_output.hpp"
#include "night/season_calendar.hpp"

namespace vantrill::night {
namespace {

// The search resumes one character after each match's start, so overlapping matches would be
// counted too: "aa" is found twice in "aaa". The markers counted below cannot overlap themselves,
// so each occurrence counts once.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// Goes through the option reader, so the tests plan from a request such as the options themselves
// give. A null `best` leaves that option unset, which is not the same as giving it empty. If the
// reading is refused, the failure is recorded with its message and an empty request is returned,
// so that the missing optional is never dereferenced.
SiteRequest berlinCalendar(const char* nights, const char* best = nullptr) {
    SiteOptionTexts texts;
    texts.site = "52.52,13.405,34";
    texts.zone = "Europe/Berlin";
    texts.nights = nights;
    if (best != nullptr) {
        texts.best = best;
    }
    // The zone is given and the nights are full dates, so neither the context's UTC nor its
    // present moment of 0 bears on the result.
    const SiteRequestReading reading = readSiteRequest(texts, SiteContext{"UTC", 0});
    EXPECT_TRUE(reading.request) << reading.problem;
    return reading.request ? *reading.request : SiteRequest{};
}

TEST(SeasonCalendar, EachNightIsItsPlanSummedUp) {
    const SiteRequest request = berlinCalendar("2025-01-10..2025-01-21");
    const std::vector<CalendarNight> nights =
        planNights(ephemeris::classicSkyModel(), request, moments::ElongationKind::separation);
    // Both ends of the span belong to it: 21 - 10 + 1 = 12 nights. The assertion stops the test
    // here because the indexing and the search for the widest disc below rely on that size.
    ASSERT_EQ(nights.size(), 12u);
    for (std::size_t i = 0; i < nights.size(); ++i) {
        const CalendarNight& night = nights[i];
        EXPECT_EQ(night.date.day, int(10 + i));
        // The same as the night's own plan.
        SiteRequest one = request;
        // Only the night is replaced; the site, zone and limits stay those of the calendar, so any
        // difference between the two plans comes from the way the calendar makes its own.
        one.night = night.date;
        const NightPlan plan = planNight(ephemeris::classicSkyModel(), one, moments::ElongationKind::separation);
        ASSERT_EQ(night.plan.windows.size(), plan.windows.size());
        ASSERT_TRUE(night.plan.marsHighest);
        // Mars culminates at about 90 - 52.5 + 25.1 = 62.6 degrees in
        // mid-January 2025, within the dark window.
        EXPECT_NEAR(night.plan.marsHighest->value, 62.6, 1.0);
        // Near the opposition of 2025-01-16 Mars is 14.3" to 14.6" across
        // and of magnitude -1.3 to -1.4 (the Astronomical Almanac's
        // figures; the model's within a tenth or two).
        EXPECT_NEAR(night.diameter, 14.45, 0.3);
        EXPECT_NEAR(night.magnitude, -1.35, 0.2);
        // The comparison that follows is exact, so the calendar has to add the same window lengths
        // without rounding them to minutes first.
        double dark = 0;
        for (const site::Span& w : plan.windows) {
            dark += w.to - w.from;
        }
        EXPECT_EQ(night.darkSeconds, dark);
        double score = 0;
        // Index 0 is Phobos and 1 is Deimos. A moon with no best moment must have no score either,
        // and it adds nothing to the night's sum.
        for (std::size_t moon = 0; moon < 2; ++moon) {
            EXPECT_EQ(night.scores[moon].has_value(), plan.best[moon].has_value());
            if (plan.best[moon]) {
                // `best` holds an index into the plan's elongations, not the elongation itself,
                // hence the double lookup before the score is worked out.
                EXPECT_DOUBLE_EQ(*night.scores[moon], momentScore(plan.elongations[*plan.best[moon]]));
                score += *night.scores[moon];
            }
        }
        EXPECT_DOUBLE_EQ(night.score, score);
    }
    // The closest approach, 14.6", came on 2025-01-12.
    const auto widest = std::max_element(nights.begin(), nights.end(), [](const auto& a, const auto& b) {
        return a.diameter < b.diameter;
    });
    // The disc's size hardly changes from night to night around its maximum, so a small difference
    // in the model can move the widest night to a neighbour; one day either way is accepted.
    EXPECT_NEAR(widest->date.day, 12, 1);
    EXPECT_NEAR(widest->diameter, 14.6, 0.15);  // the classic model: 14.49
}

TEST(SeasonCalendar, TheBestNightsAreRankedByScoreAndNeedAWindow) {
    std::vector<CalendarNight> nights(5);
    // Nights 1 and 3 tie at 45, so the expected order 1, 3 also pins that the earlier of two equal
    // nights comes first. Night 2 is the one left without a window.
    const double scores[] = {30, 45, 0, 45, 12};
    for (std::size_t i = 0; i < nights.size(); ++i) {
        nights[i].score = scores[i];
        if (i != 2) {
            nights[i].plan.windows.push_back(site::Span{0, 60});
        }
    }
    // The scores in order are 45, 45, 30 and 12, so three places go to nights 1, 3 and 0, and
    // night 4 is left out.
    EXPECT_EQ(bestNights(nights, 3), (std::vector<std::size_t>{1, 3, 0}));
    // The night without a window is never chosen, however many are asked.
    EXPECT_EQ(bestNights(nights, 5), (std::vector<std::size_t>{1, 3, 0, 4}));
}

// Each message is compared whole, so a change of wording in the reader has to be made here as
// well.
TEST(SeasonCalendar, RefusalsSayWhatWouldBeRead) {
    struct Case {
        const char* nights;
        const char* best;
        const char* night;
        std::string problem;
    };
    // A null stands for an option not given. The 1096 nights are three years of 365 days plus one,
    // as both ends count. The upper limit of 10 for --best is the number of nights in that span, 1
    // to 10 January, so 11 is refused.
    const Case cases[] = {
        {"2025-01-01", nullptr, nullptr, "--nights: '2025-01-01' is not a span of nights: give FROM..TO, as 2025-01-01..2025-03-31 (dates, today, tonight or tomorrow)"},
        {"2025-01-10..2025-01-01", nullptr, nullptr, "--nights: 2025-01-10..2025-01-01 ends before it begins: give FROM..TO with TO not before FROM"},
        {"2025-01-01..2028-01-01", nullptr, nullptr, "--nights: 2025-01-01..2028-01-01 holds 1096 nights, more than the 1000 a calendar may have; give a shorter span"},
        {"2025-01-01..2025-02-30", nullptr, nullptr, "--nights: '2025-02-30' has no day 30 in its month"},
        {"2025-01-01..soon", nullptr, nullptr, "--nights: 'soon' is not a date: give YYYY-MM-DD (the evening's at the site), today, tonight or tomorrow"},
        {"2025-01-01..2025-01-10", "11", nullptr, "--best: '11' is not a number of nights from 1 to 10"},
        {"2025-01-01..2025-01-10", "2.5", nullptr, "--best: '2.5' is not a number of nights from 1 to 10"},
        {nullptr, "3", nullptr, "--best ranks the nights of --nights FROM..TO; give --nights"},
        {"2025-01-01..2025-01-10", nullptr, "2025-01-01", "--night plans one night and --nights a calendar of them; give one"},
    };
    for (const Case& c : cases) {
        SiteOptionTexts texts;
        texts.site = "52.52,13.405";
        texts.zone = "UTC";
        if (c.nights != nullptr) texts.nights = c.nights;
        if (c.best != nullptr) texts.best = c.best;
        if (c.night != nullptr) texts.night = c.night;
        const SiteRequestReading reading = readSiteRequest(texts, SiteContext{"UTC", 0});
        EXPECT_FALSE(reading.request) << c.problem;
        EXPECT_EQ(reading.problem, c.problem);
    }
    // The loop above gives a site every time, so the refusal for want of one needs texts of its
    // own.
    SiteOptionTexts noSite;
    noSite.nights = "2025-01-01..2025-01-02";
    EXPECT_EQ(readSiteRequest(noSite, SiteContext{"UTC", 0}).problem, "--nights needs --site LAT,LON[,HEIGHT]");
}

TEST(SeasonCalendar, TheOutputsAndTheChartHoldEachNightAndMoon) {
    const SiteRequest request = berlinCalendar("2025-01-10..2025-01-21", "3");
    const ephemeris::SkyModel& model = ephemeris::classicSkyModel();
    const std::vector<CalendarNight> nights = planNights(model, request, moments::ElongationKind::separation);
    const std::vector<std::size_t> ranked = bestNights(nights, 3);
    // Counted from the plans rather than written as numbers, because a night may lack a best
    // moment for a moon and then has no dot for it. Each has_value() adds 0 or 1.
    std::size_t phobosBest = 0, deimosBest = 0;
    for (const CalendarNight& night : nights) {
        phobosBest += night.plan.best[0].has_value();
        deimosBest += night.plan.best[1].has_value();
    }
    // Writes the same nights and ranking in the format asked for, so the three outputs can be
    // compared on equal data.
    const auto written = [&](moments::OutputFormat format) {
        std::ostringstream out;
        writeCalendar(nights, ranked, request, model, format, out);
        return out.str();
    };
    const std::string text = written(moments::OutputFormat::text);
    EXPECT_NE(text.find("The best 3 of 12 nights, ranked by " + std::string(calendarRanking)), std::string::npos);
    // The best night first, with its rank.
    const CalendarNight& first = nights[ranked[0]];
    // The date takes ten characters and the closing null, which fits in the sixteen.
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", first.date.year, first.date.month, first.date.day);
    EXPECT_NE(text.find("\n   1  " + std::string(date) + "  "), std::string::npos) << text;
    const std::string csv = written(moments::OutputFormat::csv);
    // One header line and three ranked nights: with --best the table holds the chosen nights and
    // not all twelve.
    EXPECT_EQ(count(csv, "\n"), 1u + 3u);
    // A backward search from position 0 can match only at the very start, so 0 means that the text
    // begins with this header.
    EXPECT_EQ(csv.rfind("rank,night,dark_minutes,mars_highest_altitude_deg,", 0), 0u);
    EXPECT_NE(csv.find("\n1," + std::string(date) + ","), std::string::npos);
    const std::string json = written(moments::OutputFormat::json);
    EXPECT_NE(json.find("\"ranked_by\":\"the sum of both moons'"), std::string::npos);
    EXPECT_EQ(count(json, "{\"rank\":"), 3u);
    std::ostringstream svg;
    writeCalendarChart(nights, ranked, request, model, svg);
    const std::string chart = svg.str();
    // A row a night, each moon's best moment a dot, the three best marked.
    EXPECT_EQ(count(chart, "<rect class=\"window\""), 12u);
    EXPECT_EQ(count(chart, "<circle class=\"phobos\" cx="), phobosBest + 1);  // and the legend's
    EXPECT_EQ(count(chart, "<circle class=\"deimos\" cx="), deimosBest + 1);
    EXPECT_EQ(count(chart, "<text class=\"rank\""), 3u);
    // The titles belong to the nights' dots alone; the legend's dot has none, so nothing is added
    // to the count here.
    EXPECT_EQ(count(chart, "<title>Phobos "), phobosBest);
    EXPECT_EQ(count(chart, "<title>Deimos "), deimosBest);
}

}  // namespace
}  // namespace vantrill::night
