#include "converter/molfile/plainDecimal.h"

#include <cstdint>

namespace molfile_n {

namespace {

// Every power of ten up to 10^22 is an exact double.
constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 18 digits cannot overflow the accumulator; fewer than 23 digits after the
// point keep the divisor in the table.
constexpr int maxDigits = 18;
static_assert(maxDigits < int(sizeof powersOfTen / sizeof powersOfTen[0]));

// Integers up to this one are exact doubles.
constexpr uint64_t maxExactInteger = uint64_t(1) << 53;

// The digits from p on, added to whole; p ends past them. More digits than
// the accumulator holds wrap it, which the caller's digit count then refuses.
const char* addDigits(const char* p, const char* end, uint64_t& whole) {
    for (; p != end; ++p) {
        const unsigned digit = unsigned(static_cast<unsigned char>(*p)) - unsigned('0');
        if (digit > 9)
            break;
        whole = whole * 10 + digit;
    }
    return p;
}

}  // namespace

bool plainDecimal(std::string_view text, double& value) {
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+'))
        ++p;
    uint64_t whole = 0;
    const char* const wholeStart = p;
    p = addDigits(p, end, whole);
    const int wholeDigits = int(p - wholeStart);
    int afterPoint = 0;
    if (p != end && *p == '.') {
        const char* const fractionStart = ++p;
        p = addDigits(p, end, whole);
        afterPoint = int(p - fractionStart);
    }
    const int digits = wholeDigits + afterPoint;
    if (p != end || digits == 0 || digits > maxDigits || whole > maxExactInteger)
        return false;
    const double magnitude = double(whole) / powersOfTen[afterPoint];
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace molfile_n
