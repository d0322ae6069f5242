/*
 * Finds out why a night has no dark window, or a moon no best moment in its windows, and words the
 * answer. emptyNightFigures gathers the numbers from the sky samples and the model; noWindowReason
 * and noBestReason then read them and choose a sentence. elongationsHidden is read by noBestReason
 * but not set by emptyNightFigures.
 */
#include "night/empty_night.hpp"

#include <cmath>

#include "ephemeris/body_constants.hpp"
#include "moments/moment_positions.hpp"
#include "moments/output_format.hpp"
#include "night/night_texts.hpp"
#include "site/night.hpp"
#include "site/sky_events.hpp"
#include "text/fixed_decimal.hpp"
#include "time/civil_time.hpp"

namespace vantrill::night {

namespace {

using timekeeping::CivilLimits;

// The greatest limb distance of the moon over the windows, every minute.
std::optional<LimbPeak> farthestInWindows(const ephemeris::SkyModel& model,
                                          const std::vector<site::Span>& windows, moments::Moon moon) {
    std::optional<LimbPeak> peak;
    moments::MomentPositions positions;
    const std::int64_t minute = CivilLimits::secondsPerMinute;
    for (const site::Span& window : windows) {
        // Starts on the first whole minute inside the window: from = 1000 gives ceil(16.67) x 60 =
        // 1020. A window too short to hold one adds nothing.
        const auto first = static_cast<std::int64_t>(std::ceil(window.from / double(minute))) * minute;
        for (std::int64_t t = first; double(t) <= window.to; t += minute) {
            moments::computeMomentPositions(model, moments::UtMoment{t}, positions);
            // The apparent diameter goes inversely with distance, so at 0.5 au it is twice the
            // constant. Half of it is taken from the separation, so limb is negative while the
            // moon is in front of or behind the disc.
            const double diameter = double(ephemeris::bodyConstants.marsDiameterAt1Au) /
                                    double(positions.sky.mars.distance);
            const double limb = double(positions.moon(moon).separation) - diameter / 2;
            // The strict comparison keeps the earliest of equal peaks.
            if (!peak || limb > peak->arcseconds) {
                peak = LimbPeak{double(t), limb, limb / diameter};
            }
        }
    }
    return peak;
}

}  // namespace

EmptyNightFigures emptyNightFigures(const ephemeris::SkyModel& model, site::SkySamples& samples,
                                    const SiteRequest& request, const site::Span& searched,
                                    const std::optional<site::Span>& night,
                                    const std::vector<site::Span>& windows,
                                    std::array<bool, 2> withoutBest) {
    EmptyNightFigures figures;
    // The Sun's greatest depth below 0 degrees is sought, then its sign is turned to give an
    // altitude: a depth of 12.3 becomes -12.3.
    const site::Extreme deepest = site::highest(samples, site::sunBelow(0), searched.from, searched.to);
    figures.lowestSun = site::Extreme{deepest.utSeconds, -deepest.value};
    const site::Span middleOf = night.value_or(searched);
    figures.sunElongation = samples.at((middleOf.from + middleOf.to) / 2).sunElongation;
    // Only a night that exists but has no window needs this figure. It stays empty when no stretch
    // is dark enough, which noWindowReason tells apart from Mars standing too low.
    if (night && windows.empty()) {
        for (const site::Span& dark :
             site::positiveSpans(samples, site::sunBelow(request.sunBelow), night->from, night->to)) {
            const site::Extreme top = site::highest(samples, site::marsAbove(0), dark.from, dark.to);
            if (!figures.marsHighestInDark || top.value > figures.marsHighestInDark->value) {
                figures.marsHighestInDark = top;
            }
        }
    }
    for (const moments::Moon moon : {moments::Moon::phobos, moments::Moon::deimos}) {
        const auto index = static_cast<std::size_t>(moon);
        // farthestInWindows computes positions for every minute, so it runs only for a moon that
        // needs the figure.
        if (withoutBest[index] && !windows.empty()) {
            figures.farthest[index] = farthestInWindows(model, windows, moon);
        }
    }
    return figures;
}

std::string noWindowReason(const EmptyNightFigures& figures, const SiteRequest& request,
                           bool hasNight, const std::function<std::string(std::int64_t)>& localText) {
    const std::string lowest = text::fixedDecimal(figures.lowestSun.value, 1) + " deg at " +
                               localText(nearestMinute(figures.lowestSun.utSeconds));
    // The causes are tested in order, and each later sentence relies on the earlier ones having
    // been ruled out.
    if (!hasNight) {
        return "the Sun stays up (the polar day): its lowest altitude is " + lowest +
               ", above the horizon's " + text::fixedDecimal(site::EventAltitudes::sunriseSunset, 1) + " deg";
    }
    if (figures.lowestSun.value >= request.sunBelow) {
        return "the Sun never sinks below --sun-below " + text::fixedDecimal(request.sunBelow, 1) +
               " deg (a white night): its lowest altitude is " + lowest;
    }
    // Two bodies are at least as far apart on the sky as their altitudes differ. Mars above 10 and
    // the Sun below -12 need 22 degrees between them, so a smaller elongation rules the window
    // out.
    const double apart = request.minAltitude - request.sunBelow;
    if (figures.sunElongation < apart) {
        return "Mars stands " + text::fixedDecimal(figures.sunElongation, 1) +
               " deg from the Sun (near conjunction), nearer than the " + text::fixedDecimal(apart, 1) +
               " deg that Mars above --min-altitude " + text::fixedDecimal(request.minAltitude, 1) +
               " deg and the Sun below --sun-below " + text::fixedDecimal(request.sunBelow, 1) + " deg need";
    }
    if (!figures.marsHighestInDark) {
        return "the sky is never darker than --sun-below " + text::fixedDecimal(request.sunBelow, 1) + " deg";
    }
    return "Mars' highest altitude while the Sun is below " + text::fixedDecimal(request.sunBelow, 1) + " deg is " +
           text::fixedDecimal(figures.marsHighestInDark->value, 1) + " deg at " +
           localText(nearestMinute(figures.marsHighestInDark->utSeconds)) +
           ", under --min-altitude " + text::fixedDecimal(request.minAltitude, 1) + " deg";
}

std::string noBestReason(const EmptyNightFigures& figures, moments::Moon moon,
                         const std::function<std::string(std::int64_t)>& localText) {
    const auto index = static_cast<std::size_t>(moon);
    std::string reason = figures.elongationsHidden[index]
                             ? "its greatest elongations in the dark window are hidden behind the "
                               "disc or in Mars' shadow"
                             : "no greatest elongation falls in the dark window";
    // The peak already lies on a whole minute, so the cast loses nothing and nearestMinute is not
    // needed. It is absent when there were no windows to search.
    if (const auto& peak = figures.farthest[index]) {
        reason += "; farthest from the limb at " + localText(static_cast<std::int64_t>(peak->utSeconds)) +
                  " local, " + text::fixedDecimal(peak->arcseconds, 1) + "\" (" + text::fixedDecimal(peak->diameters, 1) +
                  " diameters)";
    }
    return reason;
}

}  // namespace vantrill::night
