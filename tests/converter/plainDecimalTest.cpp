// Coordinates read without the C library's general conversion: whenever the
// direct reading takes a text, it must give the very double strtod gives, bit
// for bit, and every text it declines must still read as before.

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "converter/molfile/molfile.h"
#include "converter/molfile/molfileLines.h"
#include "converter/molfile/plainDecimal.h"

namespace {

uint64_t bits(double value) {
    uint64_t word = 0;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

// strtod over the whole text; nothing when it stops early or gives no finite number.
std::optional<double> strtodWhole(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> parsed(const std::string& text) {
    try {
        return molfile_n::parseDouble(text, 7, "atom x coordinate");
    } catch (const molfile_n::molfileError_c&) {
        return std::nullopt;
    }
}

// Taken directly: the value is strtod's and parseDouble gives the same.
void expectTakenAsStrtod(const std::string& text) {
    const std::optional<double> expected = strtodWhole(text);
    ASSERT_TRUE(expected) << "strtod takes '" << text << "'";
    double value = 0;
    ASSERT_TRUE(molfile_n::plainDecimal(text, value)) << "'" << text << "' should be read directly";
    EXPECT_EQ(bits(value), bits(*expected)) << "'" << text << "' read as " << value << ", strtod gives " << *expected;
    const std::optional<double> viaField = parsed(text);
    ASSERT_TRUE(viaField) << "'" << text << "'";
    EXPECT_EQ(bits(*viaField), bits(*expected)) << "'" << text << "'";
}

// Whatever the direct reading does with text, parseDouble agrees with strtod.
void expectAsStrtod(const std::string& text) {
    const std::optional<double> expected = strtodWhole(text);
    double value = 0;
    if (molfile_n::plainDecimal(text, value)) {
        ASSERT_TRUE(expected) << "'" << text << "' was read directly, strtod refuses it";
        EXPECT_EQ(bits(value), bits(*expected)) << "'" << text << "' read as " << value << ", strtod gives " << *expected;
    }
    const std::optional<double> viaField = parsed(text);
    ASSERT_EQ(viaField.has_value(), expected.has_value()) << "'" << text << "'";
    if (expected) {
        EXPECT_EQ(bits(*viaField), bits(*expected)) << "'" << text << "'";
    }
}

TEST(PlainDecimalTest, TrickyPlainTextsGiveStrtodsDouble) {
    const char* const texts[] = {
        "0", "-0", "+0", "0.0000", "-0.0000", "+0.0000", "000", "-000.000",  // the sign of zero
        "1.8243", "-1.9450", "9999.9999", "-999.9999", "12345.6789",         // V2000 and V3000 coordinates
        "5.", "-5.", ".5", "-.5", "+.25",                                    // a point at either end
        "0.1", "0.2", "0.3", "0.7", "1.1", "2.675", "1.005", "4.35", "8.1",  // no exact double
        "0.015625", "-1048576.5", "0.5000000000000001",                      // exact, and just above one half
        "9007199254740992", "-9007199254740992", "9007199254740991",         // 2^53 and below
        "900719925474099.2", "0.9007199254740992", "9.007199254740991",      // 2^53's digits behind a point
        "0.0000000000000001", "0.00000000000000001", "000000000000000001",   // leading zeros count as digits
        "450359962737.0496", "1.7976931348623", "2.2250738585072",           // 2^52 behind a point; large, small digits
        "123456789012345.6", "0.00000000012345678",                          // 16 digits; a long fraction of few
    };
    for (const char* text : texts)
        expectTakenAsStrtod(text);
}

TEST(PlainDecimalTest, OtherTextsAreLeftToTheGeneralConversion) {
    const char* const texts[] = {
        "", "-", "+", ".", "-.", "+.", "..5", "1.2.3", "--1", "+-1", "-+1", "1-", "1 2", " 1", "1 ",
        "1e5", "1E-3", "1.5e0", "-2.5E+2", "0x1p3", "0x10", "inf", "-inf", "nan", "infinity", "1,5",
        "9007199254740993",      // 2^53 + 1: no exact double
        "12345678901234567",     // above 2^53
        "0.0000000000000000001", // 19 digits
        "1234567890.1234567890", "0.000000000123456789", "\xd9\xa1", ("\x01" "2"),
    };
    for (const char* text : texts) {
        double value = 42;
        EXPECT_FALSE(molfile_n::plainDecimal(text, value)) << "'" << text << "'";
        EXPECT_EQ(value, 42) << "'" << text << "' changed the value";
    }
    // Decimal texts read the long way still give what strtod gives, and the
    // texts that are no finite decimal number stay errors.
    for (const char* text : {"1e5", "1E-3", "1.5e0", "-2.5E+2", "9007199254740993", "12345678901234567",
                             "0.0000000000000000001", "1234567890.1234567890", "0.000000000123456789"})
        expectAsStrtod(text);
    for (const char* text : {"-", ".", "1.2.3", "--1", "1 2", "inf", "nan", "0x10", "1,5"})
        EXPECT_FALSE(parsed(text)) << "'" << text << "'";
}

TEST(PlainDecimalTest, ANulByteEndsNoNumber) {
    double value = 0;
    EXPECT_FALSE(molfile_n::plainDecimal(std::string_view("1.5\0" "7", 5), value));
    EXPECT_FALSE(molfile_n::plainDecimal(std::string_view("\0" "1.5", 4), value));
}

// Numbers as molfile writers put them: fixed point with four decimals, in
// the V2000 field width and without padding as V3000 writes them.
TEST(PlainDecimalTest, RandomMolfileCoordinatesGiveStrtodsDouble) {
    std::mt19937_64 random(20240612);
    std::uniform_real_distribution<double> anywhere(-99999.0, 99999.0);
    std::uniform_real_distribution<double> near(-20.0, 20.0);
    char text[64];
    for (int i = 0; i < 200000; ++i) {
        const double x = i % 2 ? anywhere(random) : near(random);
        std::snprintf(text, sizeof text, "%.4f", x);
        expectTakenAsStrtod(text);
        std::snprintf(text, sizeof text, "%10.4f", x);
        EXPECT_EQ(bits(*parsed(text)), bits(*strtodWhole(text))) << "'" << text << "'";
        std::snprintf(text, sizeof text, "%.*f", int(random() % 11), x);
        expectTakenAsStrtod(text);
    }
}

// Arbitrary digit strings with a sign, a point anywhere and leading zeros,
// from one digit to past what the direct reading takes; every whole number of
// digits up to 2^53 must be taken directly.
TEST(PlainDecimalTest, RandomDigitStringsGiveStrtodsDouble) {
    std::mt19937_64 random(6021023);
    for (int i = 0; i < 300000; ++i) {
        const bool exact = i % 2 == 0;
        std::string digits;
        if (exact) {
            digits = std::to_string(random() % ((uint64_t(1) << 53) + 1));
            digits.insert(0, random() % 3, '0');
        } else {
            const size_t length = 1 + random() % 24;
            for (size_t k = 0; k < length; ++k)
                digits += char('0' + random() % 10);
        }
        const size_t point = random() % (digits.size() + 2);
        if (point <= digits.size())
            digits.insert(point, 1, '.');
        const int sign = int(random() % 3);
        const std::string text = (sign == 0 ? "" : sign == 1 ? "-" : "+") + digits;
        const size_t digitCount = digits.size() - (point <= digits.size() ? 1 : 0);
        if (exact && digitCount <= 18)
            expectTakenAsStrtod(text);
        else
            expectAsStrtod(text);
    }
}

}  // namespace
