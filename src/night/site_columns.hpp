// The columns that follow the panel's figures: Mars' disc and the moons'
// states in every row, and with a site the local time and the site's sky.
// Their names end in their unit, as those of table_columns.hpp.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/moon_state.hpp"
#include "moments/elongation_search.hpp"
#include "moments/moment_positions.hpp"
#include "moments/table_columns.hpp"
#include "night/site_request.hpp"

namespace vantrill::night {


inline constexpr std::array<moments::TableColumn, 8> discColumns{{
    {"mars_right_ascension_deg", moments::FieldKind::value, "Mars' right ascension of date (the model's)"},
    {"mars_declination_deg", moments::FieldKind::value, "Mars' declination of date (the model's)"},
    {"mars_diameter_arcsec", moments::FieldKind::value, "Mars' apparent diameter"},
    {"mars_phase_angle_deg", moments::FieldKind::value, "Mars' phase angle, Sun-Mars-Earth"},
    {"mars_illuminated_width_diam", moments::FieldKind::value, "lit width, limb to terminator: the lit fraction"},
    {"mars_magnitude_mag", moments::FieldKind::value, "Mars' visual magnitude (Mallama and Hilton 2018)"},
    {"phobos_state", moments::FieldKind::text, "clear, transit, occultation, eclipse or occultation+eclipse"},
    {"deimos_state", moments::FieldKind::text, "the same for Deimos"},
}};

inline constexpr std::array<moments::TableColumn, 4> siteColumns{{
    {"local", moments::FieldKind::text, "with --site or --zone: the moment in the zone, with its offset"},
    {"mars_altitude_deg", moments::FieldKind::value, "with --site: Mars' altitude, refraction included"},
    {"mars_azimuth_deg", moments::FieldKind::value, "with --site: Mars' azimuth from north through east"},
    {"sun_altitude_deg", moments::FieldKind::value, "with --site: the Sun's geometric altitude"},
}};

inline constexpr std::array<moments::TableColumn, 5> siteElongationColumns{{
    {"local", moments::FieldKind::text, "with --site or --zone: the minute in the zone, with its offset"},
    {"mars_altitude_deg", moments::FieldKind::value, "with --site: Mars' altitude, refraction included"},
    {"mars_azimuth_deg", moments::FieldKind::value, "with --site: Mars' azimuth"},
    {"sun_altitude_deg", moments::FieldKind::value, "with --site: the Sun's geometric altitude"},
    {"state", moments::FieldKind::text, "clear, transit, occultation, eclipse or occultation+eclipse"},
}};

// The last column of every row and elongation computed by a model other than
// the classic one (whose outputs stay as they always were): its name.
inline constexpr moments::TableColumn modelColumn{
    "model", moments::FieldKind::text, "the sky model when it is not the classic one: precise"};

using DiscFields = std::array<std::string, discColumns.size()>;
using SiteFields = std::array<std::string, siteColumns.size()>;
using SiteElongationFields = std::array<std::string, siteElongationColumns.size()>;

// A column after the panel's, with its heading and width in the text
// format (the blank before it included).
struct ExtraColumn {
    moments::TableColumn column;
    std::string_view textHeading;
    std::size_t textWidth;
};

// The columns that follow the panel's in each row: discColumns always, and
// siteColumns with a zone (only "local" without a site); their texts for the
// moment replace those in fields, which keeps its room from row to row.
// modelColumn closes them when model is not the classic one.
std::vector<ExtraColumn> extraRowColumns(const SiteRequest& request, const ephemeris::SkyModel& model);
void extraRowFields(const moments::MomentPositions& positions, const SiteRequest& request,
                    std::vector<std::string>& fields);

// The same for an elongation: with a zone, siteElongationColumns (only
// "local" and "state" without a site); without one, "state" alone.
std::vector<ExtraColumn> extraElongationColumns(const SiteRequest& request,
                                                const ephemeris::SkyModel& model);
std::vector<std::string> extraElongationFields(const moments::Elongation& elongation,
                                               const SiteRequest& request);

// The moon's state at the moment, from the model that computed it.
ephemeris::MoonState moonStateOf(const moments::MomentPositions& positions, moments::Moon moon);

// The disc's figures (computeDiscFigures) and both moons' states
// (computeMoonStates) of the moment, in the order of discColumns: angles to
// 1e-6 degree, the diameter to 1e-4 arcsecond, the fraction to 1e-6, the
// magnitude to 1e-3.
DiscFields discFieldsOf(const moments::MomentPositions& positions);

// The local time and the site's sky (siteSkyAt) of the moment, in the order
// of siteColumns: altitudes and azimuth to 1e-3 degree; empty texts for the
// sky without a site. request.zone must be set.
SiteFields siteFieldsOf(const moments::MomentPositions& positions, const SiteRequest& request);

// The same for an elongation, with the moon's state.
SiteElongationFields siteElongationFieldsOf(const moments::Elongation& elongation,
                                            const SiteRequest& request);

}  // namespace vantrill::night
