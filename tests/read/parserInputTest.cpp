// What the AuxInfo parser is handed of the intake's text: the first line, or a
// refusal when a bond or coordinate layer of it would make the parser write
// outside its records. Hand-worked cases for where the line and the layers
// begin and end, then generated texts against a reference: the guard as it
// was written first, one strstr pass per layer kind and strtod for every
// coordinate, which the faster scan must answer exactly as.
#include <gtest/gtest.h>

#include <inchi_api.h>

#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "containers/string_c.h"
#include "read/parserInput.h"
#include "read/readErrors.h"
#include "seededGenerator.h"

namespace {

// The line parserInput hands on, or nullopt when it refuses the text.
std::optional<std::string> actual(const std::string& auxInfo) {
    string_c text(auxInfo.c_str());
    try {
        return std::string(InChI_n::Read_n::parserInput(text));
    } catch (const InChI_n::Read_n::badData&) {
        return std::nullopt;
    }
}

namespace reference_n {

// Bonds per atom: entry k of the layer belongs to atom k + 2, every number in
// it names the other atom, each bond counts at both.
bool bondLayerRefused(const char* p) {
    std::map<int64_t, int> counts;
    int64_t atom = 2;
    while (*p != '\0' && *p != '/') {
        if (*p == ';') {
            ++atom;
            ++p;
        } else if (*p < '0' || *p > '9') {
            ++p;
        } else {
            int64_t other = 0;
            for (; *p >= '0' && *p <= '9'; ++p)
                if (other <= INT_MAX) other = other * 10 + (*p - '0');
            if (other == 0 || other > INT_MAX) return true;
            for (int64_t end : {atom, other})
                if (end <= INT16_MAX + 1 && ++counts[end] > MAXVAL) return true;
        }
    }
    return false;
}

size_t strtodSpan(const char* p) {
    char* end = nullptr;
    std::strtod(p, &end);
    return static_cast<size_t>(end - p);
}

// Up to three numbers an entry, each followed by at most one comma, x in 32
// bytes, y in 22, z in 12; then on to the ';' that ends the entry.
bool coordinateLayerRefused(const char* p) {
    for (;;) {
        for (size_t field = 0; field < 3; ++field) {
            const size_t span = strtodSpan(p);
            if (field * 10 + span > 32) return true;
            p += span;
            if (*p == ',') ++p;
        }
        p += std::strcspn(p, ";/");
        if (*p != ';') return false;
        ++p;
    }
}

std::optional<std::string> parserInput(const std::string& auxInfo) {
    const std::string line = auxInfo.substr(0, std::strcspn(auxInfo.c_str(), "\r\n"));
    for (const char* layer = std::strstr(line.c_str(), "/rB:"); layer; layer = std::strstr(layer + 1, "/rB:"))
        if (bondLayerRefused(layer + 4)) return std::nullopt;
    for (const char* layer = std::strstr(line.c_str(), "/rC:"); layer; layer = std::strstr(layer + 1, "/rC:"))
        if (coordinateLayerRefused(layer + 4)) return std::nullopt;
    return line;
}

}  // namespace reference_n

struct lineCase_c {
    const char* name;
    std::string auxInfo;
    std::optional<std::string> line;  // nullopt: refused
};

void PrintTo(const lineCase_c& c, std::ostream* out) { *out << c.name; }

const std::string head = "AuxInfo=1/0/N:1,2/rA:2nCC";
const std::string ethane = head + "/rB:s1;/rC:0,0,0;1.5,0,0;";
// A z of 13 characters: one past what the parser's record holds.
const std::string longZ = "1.00000000000";

// A bond layer of n entries, each bonding its atom to atom other: n bonds at
// atom other, whose count the guard keeps wherever the number lies.
std::string bondsTo(int other, int n) {
    std::string layer = "/rB:";
    for (int i = 0; i < n; ++i) layer += "s" + std::to_string(other) + ";";
    return head + layer;
}

const lineCase_c lineCases[] = {
    {"wholeTextWithoutLineEnd", ethane, ethane},
    {"cutAtCarriageReturn", ethane + "\r\nInChI=1S/CH4/h1H4", ethane},
    {"cutAtLineFeed", ethane + "\nAuxInfo=1/0/rA:1nC/rB:/rC:0,0,0;", ethane},
    // strtod would pass over the line end as white space into the next line.
    {"lineEndBeforeAnOverlongZ", head + "/rB:s1;/rC:0,0,0;0,0,\n" + longZ + ";", head + "/rB:s1;/rC:0,0,0;0,0,"},
    {"bondToAtomZeroOnTheNextLine", ethane + "\n" + head + "/rB:s0;", ethane},
    {"prefixSplitByTheLineEnd", head + "/rB\n:s0;", head + "/rB"},
    {"slashAtTheEnd", head + "/", head + "/"},
    {"bondPrefixWithoutColonAtTheEnd", head + "/rB", head + "/rB"},
    {"emptyCoordinateLayerAtTheEnd", head + "/rC:", head + "/rC:"},
    {"bondLayerInsideAnEmptyOne", head + "/rB:/rB:s0;", std::nullopt},
    {"bondLayerRightAfterACoordinateLayer", head + "/rC:/rB:s0;", std::nullopt},
    {"secondCoordinateLayerRefused", ethane + "/rC:0,0,0;0,0," + longZ + ";", std::nullopt},
    {"zOf13", head + "/rB:s1;/rC:0,0,0;0,0," + longZ + ";", std::nullopt},
    // Runs of more than 12 characters between separators whose coordinates
    // all fit: x may take 32, a number without a comma after it ends where
    // the next begins, and numbers after the third are never copied.
    {"longX", head + "/rB:s1;/rC:0,0,0;" + longZ + ",0,0;", head + "/rB:s1;/rC:0,0,0;" + longZ + ",0,0;"},
    {"numbersWithoutCommas", head + "/rC:0,0,0;1.5 2.5 3.5 4.5;", head + "/rC:0,0,0;1.5 2.5 3.5 4.5;"},
    {"longFourthNumber", head + "/rC:0,0,0," + longZ + ";", head + "/rC:0,0,0," + longZ + ";"},
    {"longTextAfterTheLayer", ethane + "/xx:" + longZ + longZ, ethane + "/xx:" + longZ + longZ},
    {"maxvalBondsAtAtom255", bondsTo(255, MAXVAL), bondsTo(255, MAXVAL)},
    {"oneBondTooManyAtAtom255", bondsTo(255, MAXVAL + 1), std::nullopt},
    {"maxvalBondsAtAtom256", bondsTo(256, MAXVAL), bondsTo(256, MAXVAL)},
    {"oneBondTooManyAtAtom256", bondsTo(256, MAXVAL + 1), std::nullopt},
    {"oneBondTooManyAtTheHighestCountedAtom", bondsTo(32768, MAXVAL + 1), std::nullopt},
    // The parser refuses atoms past its 16-bit index by itself.
    {"manyBondsPastTheHighestCountedAtom", bondsTo(32769, 3 * MAXVAL), bondsTo(32769, 3 * MAXVAL)},
    {"bondToAtomZero", bondsTo(0, 1), std::nullopt},
    {"bondNumberAtIntMax", bondsTo(INT_MAX, 1), bondsTo(INT_MAX, 1)},
    {"bondNumberPastIntMax", head + "/rB:s2147483648;", std::nullopt},
};

class lineTable : public testing::TestWithParam<lineCase_c> {};

}  // namespace

TEST_P(lineTable, handsOnTheFirstLineUnlessALayerIsRefused) {
    const lineCase_c& c = GetParam();
    EXPECT_EQ(actual(c.auxInfo), c.line);
    EXPECT_EQ(reference_n::parserInput(c.auxInfo), c.line) << "the reference agrees with the hand-worked answer";
}

INSTANTIATE_TEST_SUITE_P(texts, lineTable, testing::ValuesIn(lineCases),
                         [](const testing::TestParamInfo<lineCase_c>& info) { return info.param.name; });

namespace {

using generator_c = readTest_n::seededGenerator_c;

const std::vector<std::string> seeds = {
    "AuxInfo=1/0/N:1,6,7,3,2,4,8,5,9/rA:9CCCCOCCCO/rB:s1;d2;s3;d4;s4;d6;s2s7;d8;/rC:1.8243,-1.945,0;.7981,-.851,0;"
    "-.6625,-1.1926,0;-1.6886,-.0985,0;-3.1492,-.4401,0;-1.2542,1.3372,0;.2064,1.6788,0;1.2325,.5848,0;2.6931,.9264,0;",
    "AuxInfo=1/1/N:4,1,2,3,5/E:(2,3)/rA:5nCClC.i13OBr/rB:P1;s1;N1;v1;/rC:0,0,0;1,0,0;-1,0,0;0,1,0;0,-1,0;",
    "AuxInfo=1/0/rA:3nCC2.2O/rB:s1;t2;/rC:.5,0,1;1e3,1,1;2,2,-1;",
    "AuxInfo=1/0/rA:22nCCCCCCCCCCCCCCCCCCCCCC/rB:s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;/rC:",
};

// Pieces that move the scan, the layers and the measure: prefixes, line ends,
// separators, white space, numbers of every form strtod reads, the lengths
// around each coordinate's room, bond numbers around 0 and INT_MAX.
const std::vector<std::string> pieces = {
    "/rB:", "/rC:", "/r", "/", "rB:", ":", ";", ",", ",,", " ", "\v", "\t", "\r", "\n", "0", "7", ".", "-", "+",
    "e", "E5", "e-", "0x1p3", "0X.8", "nan(ab_1)", "nan(", "inf", "infinity", "1.0000000000", "1.00000000000",
    "1.00000000000000000000", "1.000000000000000000000", "1.000000000000000000000000000000",
    "1.0000000000000000000000000000000", "-.5e+10", "2147483647", "2147483648", "00", "s1;", "s21;", "d2;",
    "s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;s1;", "32768", "32769", "99999999999999999999", "\xff", "1,5", "2,25e3"};

std::string mutate(generator_c& random, std::string text) {
    const uint32_t edits = 1 + random.below(5);
    for (uint32_t e = 0; e < edits; ++e) {
        const size_t at = random.below(static_cast<uint32_t>(text.size() + 1));
        switch (random.below(4)) {
            case 0: text.insert(at, pieces[random.below(static_cast<uint32_t>(pieces.size()))]); break;
            case 1: text.erase(at, 1 + random.below(8)); break;
            case 2: text.insert(at, std::string(1 + random.below(40), "0123456789., ;"[random.below(14)])); break;
            default: if (at < text.size()) text[at] = static_cast<char>(1 + random.below(126)); break;
        }
    }
    return text;
}

void expectAgreementOnGeneratedTexts(uint32_t seed, int count) {
    generator_c random(seed);
    int refused = 0;
    for (int i = 0; i < count; ++i) {
        const std::string text = mutate(random, seeds[static_cast<size_t>(i) % seeds.size()]);
        const auto expected = reference_n::parserInput(text);
        ASSERT_EQ(actual(text), expected) << "'" << text << "'";
        refused += !expected;
    }
    EXPECT_GT(refused, count / 20) << "the texts reach the refusals";
    EXPECT_LT(refused, count - count / 20) << "the texts reach the lines handed on";
}

}  // namespace

TEST(parserInput, answersAsTheReferenceOnGeneratedTexts) { expectAgreementOnGeneratedTexts(20240611u, 40000); }

// Under a decimal comma strtod takes commas into a coordinate, so the runs
// between commas say nothing of its length.
TEST(parserInput, answersAsTheReferenceUnderADecimalComma) {
    locale_t comma = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", nullptr);
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const locale_t previous = uselocale(comma);
    EXPECT_EQ(actual(head + "/rC:0,0,0;1 2 3,00000000000;"), std::nullopt) << "a z of 14 with its comma";
    EXPECT_EQ(actual(head + "/rC:0,0,0;1,5,2,5;"), head + "/rC:0,0,0;1,5,2,5;");
    expectAgreementOnGeneratedTexts(7u, 10000);
    uselocale(previous);
    freelocale(comma);
}
