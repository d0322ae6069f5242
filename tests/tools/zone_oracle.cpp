// The C library's reading of a time zone, for the tests to compare with:
// with TZ set in its environment, reads moments (seconds of UT from 1970,
// one a line) on standard input and writes for each, on a line, the offset
// of local time from UT in seconds, 1 or 0 for daylight time and the
// abbreviation, as localtime_r gives them. Run as a child process so that
// the tests never change their own TZ.
#include <cstdio>
#include <ctime>

int main() {
    tzset();
    long long moment = 0;
    while (std::scanf("%lld", &moment) == 1) {
        const std::time_t t = static_cast<std::time_t>(moment);
        std::tm local{};
        if (localtime_r(&t, &local) == nullptr) {
            std::printf("none\n");
            continue;
        }
        std::printf("%ld %d %s\n", local.tm_gmtoff, local.tm_isdst > 0 ? 1 : 0,
                    local.tm_zone != nullptr && local.tm_zone[0] != '\0' ? local.tm_zone : "-");
    }
    return 0;
}
