// The columns of the csv and json outputs: one name for each, the same in
// both, ending in its unit.
//
// Units: _deg degrees, _rad radians, _arcsec arcseconds, _au astronomical
// units, _diam apparent diameters of Mars, _mag magnitudes. The panel's
// figures come first, rounded as the panel rounds them; "unrounded" and
// "record_" columns give values as the computation holds them, in single
// precision (east offsets in double), written with the fewest digits that
// read back as the same value.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "moments/elongation_search.hpp"
#include "moments/moment_positions.hpp"

namespace vantrill::moments {

enum class FieldKind {
    text,    // a moment, a name: a json string
    figure,  // a panel figure: a json number, or a string when the figure
             // overflowed its picture (a "%" form)
    value,   // a value as held: a json number, or null when not finite
};

struct TableColumn {
    std::string_view name;
    FieldKind kind;
    std::string_view meaning;  // one line, for --help
};

inline constexpr std::array<TableColumn, 27> rowColumns{{
    {"ut", FieldKind::text, "the moment, UT (YYYY-MM-DDTHH:MM, :SS when needed)"},
    {"phobos_position_angle_deg", FieldKind::figure, "Phobos' position angle, whole degrees"},
    {"phobos_separation_arcsec", FieldKind::figure, "Phobos' separation from Mars' centre, whole"},
    {"phobos_limb_distance_diam", FieldKind::figure, "Phobos' distance from the limb (xDM), tenths"},
    {"phobos_magnitude_mag", FieldKind::figure, "Phobos' visual magnitude, tenths"},
    {"deimos_position_angle_deg", FieldKind::figure, "Deimos' position angle, whole degrees"},
    {"deimos_separation_arcsec", FieldKind::figure, "Deimos' separation from Mars' centre, whole"},
    {"deimos_limb_distance_diam", FieldKind::figure, "Deimos' distance from the limb (xDM), tenths"},
    {"deimos_magnitude_mag", FieldKind::figure, "Deimos' visual magnitude, tenths"},
    {"sub_earth_longitude_deg", FieldKind::figure, "central meridian (sub-Earth longitude), tenths"},
    {"sub_earth_latitude_deg", FieldKind::figure, "sub-Earth latitude, tenths"},
    {"pole_position_angle_deg", FieldKind::figure, "north pole's position angle, tenths"},
    {"pole_limb_distance_arcsec", FieldKind::figure, "north pole's distance from the limb, tenths"},
    {"distance_au", FieldKind::figure, "Mars' distance from the Earth, 4 decimals"},
    {"phobos_limb_distance_unrounded_diam", FieldKind::value, "Phobos' xDM unrounded"},
    {"deimos_limb_distance_unrounded_diam", FieldKind::value, "Deimos' xDM unrounded"},
    {"record_phobos_position_angle_rad", FieldKind::value, "Phobos' position angle record"},
    {"record_phobos_separation_arcsec", FieldKind::value, "Phobos' separation record"},
    {"record_phobos_magnitude_mag", FieldKind::value, "Phobos' magnitude record"},
    {"record_deimos_position_angle_rad", FieldKind::value, "Deimos' position angle record"},
    {"record_deimos_separation_arcsec", FieldKind::value, "Deimos' separation record"},
    {"record_deimos_magnitude_mag", FieldKind::value, "Deimos' magnitude record"},
    {"record_sub_earth_longitude_deg", FieldKind::value, "sub-Earth longitude record"},
    {"record_sub_earth_latitude_rad", FieldKind::value, "sub-Earth latitude record"},
    {"record_pole_position_angle_deg", FieldKind::value, "pole position angle record"},
    {"record_pole_limb_distance_arcsec", FieldKind::value, "pole limb distance record"},
    {"record_distance_au", FieldKind::value, "Mars' distance record"},
}};

inline constexpr std::array<TableColumn, 11> elongationColumns{{
    {"moon", FieldKind::text, "Phobos or Deimos"},
    {"ut", FieldKind::text, "the minute of the greatest elongation, UT"},
    {"side", FieldKind::text, "east or west of Mars"},
    {"position_angle_deg", FieldKind::figure, "position angle, whole degrees"},
    {"separation_arcsec", FieldKind::figure, "separation from Mars' centre, whole"},
    {"limb_distance_diam", FieldKind::figure, "distance from the limb (xDM), tenths"},
    {"east_offset_arcsec", FieldKind::value, "offset east (+) or west (-) of Mars' centre"},
    {"limb_distance_unrounded_diam", FieldKind::value, "xDM unrounded"},
    {"record_position_angle_rad", FieldKind::value, "position angle record"},
    {"record_separation_arcsec", FieldKind::value, "separation record"},
    {"record_distance_au", FieldKind::value, "Mars' distance record"},
}};

using RowFields = std::array<std::string, rowColumns.size()>;
using ElongationFields = std::array<std::string, elongationColumns.size()>;

// The texts of a row's columns, in the order of rowColumns; withSeconds
// adds the seconds to the moment.
RowFields rowFieldsOf(const MomentPositions& positions, bool withSeconds);

// The texts of an elongation's columns, in the order of elongationColumns.
ElongationFields elongationFieldsOf(const Elongation& elongation);

// The shortest text that reads back as the same value.
std::string valueText(float value);
std::string valueText(double value);

}  // namespace vantrill::moments
