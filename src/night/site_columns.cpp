/*
 * Turns one computed moment or elongation into the texts that follow a row's main figures, and
 * builds the headings and widths that stand over them. Columns and texts are made by separate
 * functions that repeat the same choices: request.local(), whether request.site is set, and
 * whether the model is classic. A change to one of a pair must be made in the other, or texts
 * slide under the wrong heading.
 */
#include "night/site_columns.hpp"

#include <array>
#include <cmath>
#include <iterator>
#include <span>

#include "ephemeris/disc_figures.hpp"
#include "ephemeris/moon_state.hpp"
#include "site/moment_text.hpp"
#include "site/site_sky.hpp"
#include "text/fixed_decimal.hpp"

namespace vantrill::night {

namespace {

using text::fixedDecimal;

// Built on the ephemeris' own pi; another value here could alter the last of the six decimals
// printed for right ascension.
constexpr double degreesPerRadian = 180 / ephemeris::eightDigitPi;

// The result has four texts whatever the request; without a site the last three stay empty. The
// zone is dereferenced unconditionally, so it must be set even when the site is not.
std::array<std::string, 4> localAndSky(const moments::MomentPositions& positions,
                                       const SiteRequest& request) {
    const std::int64_t ut = positions.moment.seconds;
    // A moment on a whole minute is written without seconds: 120 leaves 0 and omits them, 125
    // leaves 5 and shows them.
    const bool withSeconds = ut % timekeeping::CivilLimits::secondsPerMinute != 0;
    std::array<std::string, 4> fields{site::formatLocal(ut, *request.zone, withSeconds, true)};
    if (request.site) {
        const site::SiteSky sky = site::siteSkyAt(*request.site, double(ut));
        fields[1] = fixedDecimal(sky.marsAltitude, 3);
        fields[2] = fixedDecimal(sky.marsAzimuth, 3);
        fields[3] = fixedDecimal(sky.sunAltitude, 3);
    }
    return fields;
}

}  // namespace

// Computes both moons' states and picks one; anything but phobos yields Deimos' state.
ephemeris::MoonState moonStateOf(const moments::MomentPositions& positions, moments::Moon moon) {
    const ephemeris::MoonStates states = moments::moonStatesOf(positions);
    return moon == moments::Moon::phobos ? states.phobos : states.deimos;
}

// The texts are positional: swapping two would still compile and put them under each other's
// headings.
DiscFields discFieldsOf(const moments::MomentPositions& positions) {
    const ephemeris::Sky& sky = positions.sky;
    const ephemeris::DiscFigures disc = ephemeris::computeDiscFigures(sky);
    const ephemeris::MoonStates states = moments::moonStatesOf(positions);
    return DiscFields{
        fixedDecimal(double(sky.mars.rightAscension) * degreesPerRadian, 6),
        fixedDecimal(double(sky.mars.declination) * degreesPerRadian, 6),
        fixedDecimal(disc.apparentDiameter, 4),
        fixedDecimal(disc.phaseAngle, 6),
        fixedDecimal(disc.illuminatedFraction, 6),
        fixedDecimal(disc.magnitude, 3),
        std::string(ephemeris::moonStateText(states.phobos)),
        std::string(ephemeris::moonStateText(states.deimos)),
    };
}

SiteFields siteFieldsOf(const moments::MomentPositions& positions, const SiteRequest& request) {
    return localAndSky(positions, request);
}

SiteElongationFields siteElongationFieldsOf(const moments::Elongation& elongation,
                                            const SiteRequest& request) {
    const auto [local, altitude, azimuth, sun] = localAndSky(elongation.positions, request);
    return SiteElongationFields{
        local, altitude, azimuth, sun,
        std::string(ephemeris::moonStateText(moonStateOf(elongation.positions, elongation.moon)))};
}

namespace {

// The text headings and widths of discColumns, siteColumns and
// siteElongationColumns, in their order.
constexpr std::array<std::pair<std::string_view, std::size_t>, 8> discText{{
    {"RA\u00b0", 12}, {"Dec\u00b0", 12}, {"diam\"", 9}, {"phase\u00b0", 12}, {"lit", 10},
    {"Mars mag", 9}, {"Phobos", 21}, {"Deimos", 21}}};
constexpr std::array<std::pair<std::string_view, std::size_t>, 4> siteText{{
    {"local", 26}, {"alt\u00b0", 10}, {"az\u00b0", 10}, {"Sun\u00b0", 10}}};
// Paired with siteElongationColumns by index alone, so a column added or moved there needs the
// same change here.
constexpr std::array<std::pair<std::string_view, std::size_t>, 5> siteElongationText{{
    {"local", 24}, {"Mars alt\u00b0", 12}, {"az\u00b0", 10}, {"Sun\u00b0", 10},
    {"state", 21}}};

// Copies the half-open range [first, last), indexing both lists with the same i and no bounds
// check, so each must hold at least last entries. A range of 0 to 1 takes the first column alone.
void appendColumns(std::vector<ExtraColumn>& columns, std::span<const moments::TableColumn> named,
                   std::span<const std::pair<std::string_view, std::size_t>> text,
                   std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
        columns.push_back(ExtraColumn{named[i], text[i].first, text[i].second});
    }
}

void appendModelColumn(std::vector<ExtraColumn>& columns, const ephemeris::SkyModel& model) {
    constexpr std::size_t textWidth = 9;
    if (!ephemeris::isClassic(model)) {
        columns.push_back(ExtraColumn{modelColumn, modelColumn.name, textWidth});
    }
}

// Makes the same test as appendModelColumn, so the name appears exactly when its column does.
void appendModelField(std::vector<std::string>& fields, const ephemeris::SkyModel& model) {
    if (!ephemeris::isClassic(model)) {
        fields.emplace_back(model.name());
    }
}

}  // namespace

std::vector<ExtraColumn> extraRowColumns(const SiteRequest& request, const ephemeris::SkyModel& model) {
    std::vector<ExtraColumn> columns;
    appendColumns(columns, discColumns, discText, 0, discColumns.size());
    if (request.local()) {
        appendColumns(columns, siteColumns, siteText, 0, request.site ? siteColumns.size() : 1);
    }
    appendModelColumn(columns, model);
    return columns;
}

// A row holds 8 texts, 9 with a zone alone and 12 with a site, plus one for a model that is not
// classic. positions.model must be the model given to extraRowColumns, or the counts can differ.
void extraRowFields(const moments::MomentPositions& positions, const SiteRequest& request,
                    std::vector<std::string>& fields) {
    DiscFields disc = discFieldsOf(positions);
    fields.assign(std::make_move_iterator(disc.begin()), std::make_move_iterator(disc.end()));
    if (request.local()) {
        const SiteFields site = siteFieldsOf(positions, request);
        fields.insert(fields.end(), site.begin(), site.begin() + (request.site ? site.size() : 1));
    }
    appendModelField(fields, *positions.model);
}

std::vector<ExtraColumn> extraElongationColumns(const SiteRequest& request,
                                                const ephemeris::SkyModel& model) {
    std::vector<ExtraColumn> columns;
    // The state is the last column, index 4, so it also serves as the end of the columns that need
    // a site.
    const std::size_t state = siteElongationColumns.size() - 1;
    if (request.local()) {
        appendColumns(columns, siteElongationColumns, siteElongationText, 0,
                      request.site ? state : 1);
    }
    appendColumns(columns, siteElongationColumns, siteElongationText, state, state + 1);
    appendModelColumn(columns, model);
    return columns;
}

std::vector<std::string> extraElongationFields(const moments::Elongation& elongation,
                                               const SiteRequest& request) {
    // Taken directly, not from siteElongationFieldsOf, because that dereferences the zone and the
    // state is wanted without one too.
    const std::string state(ephemeris::moonStateText(moonStateOf(elongation.positions, elongation.moon)));
    std::vector<std::string> fields;
    if (request.local()) {
        const SiteElongationFields site = siteElongationFieldsOf(elongation, request);
        // Stops before the fifth text, the state, which is pushed below and would otherwise appear
        // twice.
        fields.assign(site.begin(), site.begin() + (request.site ? 4 : 1));
    }
    fields.push_back(state);
    appendModelField(fields, *elongation.positions.model);
    return fields;
}

}  // namespace vantrill::night
