#include "read/numberSpan.h"

#include <langinfo.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace InChI_n {
namespace Read_n {

namespace {

constexpr std::size_t notPlain = static_cast<std::size_t>(-1);

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t strtodSpan(const char* text) {
    char* end = nullptr;
    std::strtod(text, &end);
    return static_cast<std::size_t>(end - text);
}

const char* skipDigits(const char* p) {
    while (isDigit(*p)) ++p;
    return p;
}

// [+-] digits [. digits] [(e|E) [+-] digits], at least one mantissa digit,
// measured as strtod measures it: the longest prefix of that form, an
// exponent without digits left out. notPlain for any other start.
std::size_t plainSpan(const char* text) {
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    // "0x" starts a hexadecimal number, which strtod reads by other rules.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return notPlain;
    const char* mantissa = p;
    p = skipDigits(p);
    bool anyDigit = p != mantissa;
    if (*p == '.') {
        const char* fraction = p + 1;
        p = skipDigits(fraction);
        anyDigit = anyDigit || p != fraction;
    }
    if (!anyDigit) return notPlain;
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        const char* end = skipDigits(exponent);
        if (end != exponent) p = end;
    }
    return static_cast<std::size_t>(p - text);
}

// Besides signs, the decimal point and fixed letters, strtod takes leading
// white space, hexadecimal digits and the letters and digits of "nan(...)",
// each by the classes of the calling thread's locale.
bool classTakenByStrtod(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isspace(byte) || std::isalnum(byte) || std::isxdigit(byte);
}

}  // namespace

// strtod reads the decimal point of the calling thread's locale, which is
// what nl_langinfo reports too, for a few loads instead of a conversion.
numberSpan_c::numberSpan_c() {
    const char* decimalPoint = nl_langinfo(RADIXCHAR);
    dotIsDecimalPoint_ = decimalPoint[0] == '.' && decimalPoint[1] == '\0';
    separatorsEndNumbers_ = (dotIsDecimalPoint_ || !std::strpbrk(decimalPoint, ",;/")) &&
                            !classTakenByStrtod(',') && !classTakenByStrtod(';') && !classTakenByStrtod('/');
}

std::size_t numberSpan_c::operator()(const char* text) const {
    if (dotIsDecimalPoint_) {
        const std::size_t plain = plainSpan(text);
        if (plain != notPlain) return plain;
    }
    return strtodSpan(text);
}

}  // namespace Read_n
}  // namespace InChI_n
