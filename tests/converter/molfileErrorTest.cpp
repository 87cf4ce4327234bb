// Input the molfile reader cannot take: each is refused with the file line
// and the field, never read half-way as something else.

#include <gtest/gtest.h>

#include <functional>

#include "converter/molfile/molfile.h"
#include "molfileText.h"
#include "refhost/refMolecule.h"

using namespace molfileText_n;

namespace {

// Ethanol: header lines 1-3, counts line 4, atoms 5-7, bonds 8-9, M  END 10.
std::string ethanol() { return v2000({{"C"}, {"C"}, {"O"}}, {{1, 2}, {2, 3}}); }

std::string replaceLine(const std::string& text, size_t line, const std::string& with) {
    size_t start = 0;
    for (size_t i = 1; i < line; ++i)
        start = text.find('\n', start) + 1;
    size_t end = text.find('\n', start);
    return text.substr(0, start) + with + text.substr(end);
}

// Keeps the first line lines with their newlines: cutAfterLine(good, 9) keeps the header through
// the second bond and drops M  END, and a line of 0 gives empty text.
std::string cutAfterLine(const std::string& text, size_t line) {
    size_t end = 0;
    for (size_t i = 0; i < line; ++i)
        end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

// The start of an executable: NUL bytes and control characters.
std::string binaryBytes() {
    static const char bytes[] = "\x7f" "ELF\x02\x01\x01\n\x00\x00\x00\n\n\x03\x00>\x00\x01\n";
    // sizeof counts the NUL the literal adds at its end, hence the minus one. Passing the length
    // keeps the NUL bytes inside, which a constructor taking only a char pointer would stop at.
    return std::string(bytes, sizeof bytes - 1);
}

// One text the reader must refuse, with where and how the refusal must be reported.
struct errorCase_c {
    const char* what;
    std::string text;
    // Counted from 1 within the text, as a file line, not as an atom or bond number.
    size_t line;
    const char* field;  // a part of the field's name
};

// The case's text is refused with an error that names its line and field,
// the line also in the message.
void expectError(const errorCase_c& c) {
    refhost::refMolecule_c molecule;
    try {
        molfile_n::readMolfile(c.text, molecule);
        // Reached only when readMolfile returned without throwing. An exception of any other type
        // is not caught here and fails the whole test.
        ADD_FAILURE() << c.what << ": no error";
    } catch (const molfile_n::molfileError_c& error) {
        EXPECT_EQ(error.line(), c.line) << c.what << ": " << error.what();
        // Matched as a substring, so a field reported as, say, "M  ISO atom" also satisfies a case
        // that asks only for "M  ISO".
        EXPECT_NE(error.field().find(c.field), std::string::npos) << c.what << ": " << error.what();
        EXPECT_NE(std::string(error.what()).find("line " + std::to_string(c.line)), std::string::npos)
            << c.what << ": " << error.what();
    }
}

TEST(MolfileErrorTest, EachFaultNamesItsLineAndField) {
    const std::string good = ethanol();
    const errorCase_c cases[] = {
        {"empty text", "", 1, "title"},
        {"header only", "t\n p\n\n", 4, "counts line"},
        {"non-numeric atom count", replaceLine(good, 4, "  x  2  0  0  0  0  0  0  0  0999 V2000"), 4, "atom count"},
        {"more atoms announced than given", replaceLine(good, 4, "  4  2  0  0  0  0  0  0  0  0999 V2000"), 8,
         "atom count"},
        {"fewer atoms announced than given", replaceLine(good, 4, "  2  2  0  0  0  0  0  0  0  0999 V2000"), 7,
         "atom count"},
        {"more bonds announced than given", replaceLine(good, 4, "  3  3  0  0  0  0  0  0  0  0999 V2000"), 10,
         "bond count"},
        {"fewer bonds announced than given", replaceLine(good, 4, "  3  1  0  0  0  0  0  0  0  0999 V2000"), 9,
         "bond count"},
        {"non-numeric coordinate", replaceLine(good, 6, "    1.0x00    0.0000    0.0000 C   0  0  0  0  0  0"), 6,
         "x coordinate"},
        {"missing symbol", replaceLine(good, 6, "    1.0000    0.0000    0.0000"), 6, "symbol"},
        {"charge code beyond a byte", replaceLine(good, 6, "    1.0000    0.0000    0.0000 C   0128  0  0  0  0"), 6,
         "charge"},
        {"valence beyond a byte", replaceLine(good, 6, "    1.0000    0.0000    0.0000 C   0  0  0  0  0128"), 6,
         "valence"},
        {"two bonds between the same atoms", replaceLine(good, 9, "  2  1  1  0"), 9, "bond"},
        {"bond atom beyond the atoms", replaceLine(good, 9, "  2  4  1  0"), 9, "second atom"},
        {"bond atom zero", replaceLine(good, 9, "  0  3  1  0"), 9, "first atom"},
        {"bond to itself", replaceLine(good, 9, "  2  2  1  0"), 9, "second atom"},
        {"non-numeric bond type", replaceLine(good, 9, "  2  3  a  0"), 9, "bond type"},
        {"bond type 9", replaceLine(good, 9, "  2  3  9  0"), 9, "bond type"},
        {"bond stereo 2", replaceLine(good, 9, "  2  3  1  2"), 9, "stereo"},
        {"no M  END", cutAfterLine(good, 9), 10, "M  END"},
        {"data items before M  END", cutAfterLine(good, 9) + ">  <ID>\n1\n\n", 10, "M  END"},
        {"truncated in the atoms", cutAfterLine(good, 6), 7, "atom 3 of 3"},
        {"truncated in the bonds", cutAfterLine(good, 8), 9, "bond 2 of 2"},
        {"M  ISO atom out of range", replaceLine(good, 10, "M  ISO  1   4  13\nM  END"), 10, "M  ISO atom"},
        {"M  ISO count disagrees", replaceLine(good, 10, "M  ISO  2   1  13\nM  END"), 10, "M  ISO"},
        {"M  ISO value not a number", replaceLine(good, 10, "M  ISO  1   1  1x\nM  END"), 10, "M  ISO value"},
        {"M  CHG value not a number", replaceLine(good, 10, "M  CHG  1   1  1x\nM  END"), 10, "M  CHG"},
        {"M  RAD atom not a number", replaceLine(good, 10, "M  RAD  1   a   2\nM  END"), 10, "M  RAD"},
        {"binary bytes", binaryBytes(), 4, "counts line"},
    };
    // Every case runs even after one fails, so a single run lists all the wrong ones.
    for (const errorCase_c& c : cases) expectError(c);
}

TEST(MolfileErrorTest, LineNumbersCountFromTheRecordsPlaceInTheFile) {
    refhost::refMolecule_c molecule;
    try {
        molfile_n::readMolfile(replaceLine(ethanol(), 9, "  2  7  1  0"), molecule, 101);
        FAIL() << "no error";
    } catch (const molfile_n::molfileError_c& error) {
        EXPECT_EQ(error.line(), 109u);
        // The whole message has the form "line N, field: detail", with the field name joined to
        // the record part it belongs to.
        EXPECT_STREQ(error.what(), "line 109, bond second atom: 7 is not in 1..3");
    }
}

// The reference reader refuses a second bond between two atoms; the message
// names both lines, whichever way round the second one gives the atoms, and
// bond lines are read by their fixed columns: "  21  8  1  0" is atoms 2 and 1
// (a bond type 8), not atoms 21 and 8.
TEST(MolfileErrorTest, TwoBondsBetweenTheSameAtomsNameBothLines) {
    // The second case gives a different bond type (2) and is still refused, so only the pair of
    // atoms is compared, not the order.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  2  1  1  0", "line 9, bond: atoms 2 and 1 are already bonded on line 8: multiple bonds between two atoms"},
        {"  1  2  2  0", "line 9, bond: atoms 1 and 2 are already bonded on line 8: multiple bonds between two atoms"},
        {"  21  8  1  0",
         "line 9, bond: atoms 2 and 1 are already bonded on line 8: multiple bonds between two atoms"},
    };
    for (const auto& [bondLine, message] : cases) {
        refhost::refMolecule_c molecule;
        try {
            molfile_n::readMolfile(replaceLine(ethanol(), 9, bondLine), molecule);
            ADD_FAILURE() << bondLine << ": no error";
        } catch (const molfile_n::molfileError_c& error) {
            EXPECT_STREQ(error.what(), message.c_str()) << bondLine;
        }
    }
    // Its lines run: counts 4, BEGIN CTAB 5, COUNTS 6, BEGIN ATOM 7, atoms 8 and 9, END ATOM 10,
    // BEGIN BOND 11, the bond 1-2 on 12 and the bond 2-1 on 13.
    const std::string v3 = "t\n p\n\n  0  0  0     0  0            999 V3000\nM  V30 BEGIN CTAB\n"
                           "M  V30 COUNTS 2 2 0 0 0\nM  V30 BEGIN ATOM\nM  V30 1 C 0 0 0 0\nM  V30 2 O 1 0 0 0\n"
                           "M  V30 END ATOM\nM  V30 BEGIN BOND\nM  V30 1 1 1 2\nM  V30 2 1 2 1\nM  V30 END BOND\n"
                           "M  V30 END CTAB\nM  END\n";
    expectError({"two V3000 bonds between the same atoms", v3, 13, "bond"});
}

TEST(MolfileErrorTest, BinaryBytesAreShownEscaped) {
    refhost::refMolecule_c molecule;
    try {
        // The first atom field is "  2", and the raw bytes fall where the second atom number
        // should be.
        molfile_n::readMolfile(replaceLine(ethanol(), 9, std::string("  2\x01\x02\xff  1  0")), molecule);
        FAIL() << "no error";
    } catch (const molfile_n::molfileError_c& error) {
        std::string what = error.what();
        EXPECT_NE(what.find("\\x01\\x02\\xff"), std::string::npos) << what;
        // Taken as unsigned char so that the byte 0xff counts as 255 and fails the test, rather
        // than as a negative char.
        for (unsigned char c : what)
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << what;
    }
}

TEST(MolfileErrorTest, V3000Faults) {
    const std::string head = "t\n p\n\n  0  0  0     0  0            999 V3000\nM  V30 BEGIN CTAB\n";
    const std::string atoms = "M  V30 BEGIN ATOM\nM  V30 1 C 0 0 0 0\nM  V30 2 O 1 0 0 0\nM  V30 END ATOM\n";
    const std::string tail = "M  V30 END CTAB\nM  END\n";
    const errorCase_c cases[] = {
        {"more atoms than counted", head + "M  V30 COUNTS 1 0 0 0 0\n" + atoms + tail, 9, "atom count"},
        {"fewer atoms than counted", head + "M  V30 COUNTS 3 0 0 0 0\n" + atoms + tail, 6, "atom count"},
        {"bond to an unknown atom",
         head + "M  V30 COUNTS 2 1 0 0 0\n" + atoms + "M  V30 BEGIN BOND\nM  V30 1 1 1 5\nM  V30 END BOND\n" + tail,
         12, "second atom"},
        {"non-numeric coordinate", head + "M  V30 COUNTS 1 0 0 0 0\nM  V30 BEGIN ATOM\nM  V30 1 C 0 y 0 0\n", 8,
         "y coordinate"},
        {"unclosed quote", head + "M  V30 COUNTS 1 0 0 0 0\nM  V30 BEGIN ATOM\nM  V30 1 \"C 0 0 0 0\n", 8, "item"},
        {"no END CTAB", head + "M  V30 COUNTS 2 0 0 0 0\n" + atoms, 11, "END CTAB"},
        {"not a V30 line", head + "M  V30 COUNTS 2 0 0 0 0\nM  V30 BEGIN ATOM\n  1 C 0 0 0 0\n", 8, "END ATOM"},
        {"atom index twice",
         head + "M  V30 COUNTS 2 0 0 0 0\nM  V30 BEGIN ATOM\nM  V30 1 C 0 0 0 0\nM  V30 1 O 0 0 0 0\n", 9,
         "atom index"},
    };
    for (const errorCase_c& c : cases) expectError(c);
}

}  // namespace
