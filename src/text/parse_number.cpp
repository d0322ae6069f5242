#include "text/parse_number.hpp"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace vantrill::text {
namespace {

struct ExponentLimits {
    // Typed exponents are accumulated up to this magnitude only: far beyond
    // any double, so the value is already an infinity or zero there.
    static constexpr long long magnitude = 100000;
};

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Walks the text one taken character at a time, skipping blanks wherever they stand.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) { skipBlanks(); }

    // The next character to be examined, in upper case; '\0' at the end.
    char peek() const { return at_ < text_.size() ? upper(text_[at_]) : '\0'; }

    void take() {
        ++at_;
        skipBlanks();
    }

    std::size_t position() const { return at_; }

private:
    void skipBlanks() {
        while (at_ < text_.size() && isSkipped(text_[at_])) ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// The value of mantissa digits m (without a point) times 10^scale, rounded
// once to double; out of range it is an infinity or zero.
double decimalValue(const std::string& digits, long long scale) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0;
    }
    const std::string text = digits.substr(first) + 'e' + std::to_string(scale);
#if defined(__cpp_lib_to_chars)
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const long long magnitudeOrder = static_cast<long long>(digits.size() - first) + scale;
        return magnitudeOrder > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
#else
    // A standard library without floating-point from_chars (the browser
    // build's): strtod rounds once too, and gives the infinity or zero itself
    // out of range. The text has no decimal point, so the locale plays no part.
    return std::strtod(text.c_str(), nullptr);
#endif
}

}  // namespace

NumberReading readNumber(std::string_view text) {
    NumberScanner scanner(text);
    bool negative = false;
    if (scanner.peek() == '+' || scanner.peek() == '-') {
        negative = scanner.peek() == '-';
        scanner.take();
    }

    std::string digits;
    long long fractionDigits = 0;
    bool point = false;
    while (isDigit(scanner.peek()) || (scanner.peek() == '.' && !point)) {
        if (scanner.peek() == '.') {
            point = true;
        } else {
            digits.push_back(scanner.peek());
            fractionDigits += point ? 1 : 0;
        }
        scanner.take();
    }

    NumberReading reading;
    reading.anyDigit = !digits.empty();
    long long exponent = 0;
    if (reading.anyDigit && (scanner.peek() == 'E' || scanner.peek() == 'D')) {
        scanner.take();
        bool negativeExponent = false;
        if (scanner.peek() == '+' || scanner.peek() == '-') {
            negativeExponent = scanner.peek() == '-';
            scanner.take();
        }
        while (isDigit(scanner.peek())) {
            if (exponent < ExponentLimits::magnitude) {
                exponent = exponent * 10 + (scanner.peek() - '0');
            }
            scanner.take();
        }
        exponent = negativeExponent ? -exponent : exponent;
    }

    reading.end = scanner.position();
    if (reading.anyDigit) {
        const double magnitude = decimalValue(digits, exponent - fractionDigits);
        reading.value = negative ? -magnitude : magnitude;
    }
    return reading;
}

double parseNumber(std::string_view text) { return readNumber(text).value; }

}  // namespace vantrill::text
