// Whole-number fields: what the counts, atom, bond and property fields read
// as, the same whether the text is short enough for the direct reading or not,
// and the error that names the field otherwise.

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <string>

#include "converter/molfile/molfile.h"
#include "converter/molfile/molfileLines.h"

namespace {

// A field's text and the int it must read as.
struct intCase_c {
    const char* text;
    int value;
};

TEST(MolfileFieldTest, WholeNumbersReadAsWritten) {
    // Blanks and tabs around the digits are ignored. A blank or empty field gives the default
    // passed as the fourth argument (-1 here). Both ends of int are read exactly.
    const intCase_c cases[] = {
        {"7", 7},     {"-7", -7},          {"+7", 7},           {"007", 7},          {"-0", 0},
        {"  12 ", 12}, {"\t3\t", 3},        {"", -1},            {"   ", -1},         {"999", 999},
        {"123456789", 123456789},          {"-123456789", -123456789},              {"0000000001", 1},
        {"1234567890", 1234567890},        {"2147483647", INT_MAX},                 {"-2147483648", INT_MIN},
    };
    for (const intCase_c& c : cases)
        EXPECT_EQ(molfile_n::parseInt(c.text, 4, "atom count", -1), c.value) << "'" << c.text << "'";
}

struct badIntCase_c {
    const char* text;
    const char* message;
};

// Without a default, the two faults are told apart: digits that overflow int are "out of range",
// and anything else, a lone sign or an inner blank for instance, is "not a whole number". The text
// is quoted in both.
TEST(MolfileFieldTest, OtherTextsNameTheFieldAndTheFault) {
    const badIntCase_c cases[] = {
        {"2147483648", "line 4, atom count: '2147483648' is out of range"},
        {"-2147483649", "line 4, atom count: '-2147483649' is out of range"},
        {"99999999999", "line 4, atom count: '99999999999' is out of range"},
        {"1a", "line 4, atom count: '1a' is not a whole number"},
        {"-", "line 4, atom count: '-' is not a whole number"},
        {"+", "line 4, atom count: '+' is not a whole number"},
        {"1.0", "line 4, atom count: '1.0' is not a whole number"},
        {"1 2", "line 4, atom count: '1 2' is not a whole number"},
        {"--1", "line 4, atom count: '--1' is not a whole number"},
        {"x", "line 4, atom count: 'x' is not a whole number"},
    };
    for (const badIntCase_c& c : cases) {
        try {
            molfile_n::parseInt(c.text, 4, "atom count");
            ADD_FAILURE() << "'" << c.text << "' was read";
        } catch (const molfile_n::molfileError_c& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// parseIntIn adds bounds to parseInt: the text, then the lowest and highest value taken, the line,
// the field and an optional default.
TEST(MolfileFieldTest, RangesAreChecked) {
    EXPECT_EQ(molfile_n::parseIntIn("3", 0, 3, 6, "atom charge"), 3);
    // An empty field gives the default 2, which lies within 1..3.
    EXPECT_EQ(molfile_n::parseIntIn("", 1, 3, 6, "bond type", 2), 2);
    for (const char* text : {"4", "-1", "1234567890"}) {
        try {
            molfile_n::parseIntIn(text, 0, 3, 6, "atom charge");
            ADD_FAILURE() << "'" << text << "' was taken";
        } catch (const molfile_n::molfileError_c& error) {
            // Unlike parseInt's messages, the text is not quoted here. "1234567890" fits an int,
            // so it fails only on the bounds.
            EXPECT_EQ(error.what(), "line 6, atom charge: " + std::string(text) + " is not in 0..3");
        }
    }
}

// Random signed digit strings of 1 to 12 digits, against strtoll: the value
// when it fits an int, else an error.
TEST(MolfileFieldTest, RandomDigitStringsReadAsStrtoll) {
    // A fixed seed gives the same 100000 strings on every run, so a failure reproduces.
    std::mt19937_64 random(31337);
    for (int i = 0; i < 100000; ++i) {
        // A "-" half the time, a "+" a quarter of the time and no sign otherwise, since the second
        // random() is drawn only when the first is even.
        std::string text = random() % 2 ? "-" : random() % 2 ? "+" : "";
        const size_t length = 1 + random() % 12;
        for (size_t k = 0; k < length; ++k)
            text += char('0' + random() % 10);
        // Twelve digits stay below 10^12, well inside long long, so strtoll reads each string
        // exactly and never clamps.
        const long long expected = std::strtoll(text.c_str(), nullptr, 10);
        const bool fits = expected >= INT_MIN && expected <= INT_MAX;
        try {
            EXPECT_EQ(molfile_n::parseInt(text, 1, "field"), expected) << "'" << text << "'";
            EXPECT_TRUE(fits) << "'" << text << "' was read";
        } catch (const molfile_n::molfileError_c&) {
            EXPECT_FALSE(fits) << "'" << text << "' was refused";
        }
    }
}

}  // namespace
