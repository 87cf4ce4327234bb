// Splitting SD files into records: text, titles and file line numbers, for
// every kind of line end, and without holding more than one record.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "converter/molfile/molfile.h"
#include "refhost/refMolecule.h"

namespace {

std::vector<molfile_n::sdRecord_c> split(const std::string& text, size_t limit = molfile_n::sdSplitter_c::defaultMaxRecordBytes) {
    std::istringstream in(text);
    molfile_n::sdSplitter_c splitter(in, limit);
    std::vector<molfile_n::sdRecord_c> records;
    molfile_n::sdRecord_c record;
    while (splitter.next(record))
        records.push_back(record);
    return records;
}

// Records compared field by field, every field.
void expectRecords(const std::vector<molfile_n::sdRecord_c>& records,
                   const std::vector<molfile_n::sdRecord_c>& expected) {
    ASSERT_EQ(records.size(), expected.size());
    for (size_t r = 0; r < records.size(); ++r) {
        SCOPED_TRACE("record " + std::to_string(r));
        EXPECT_EQ(records[r].text, expected[r].text);
        EXPECT_EQ(records[r].title, expected[r].title);
        EXPECT_EQ(records[r].number, expected[r].number);
        EXPECT_EQ(records[r].firstLine, expected[r].firstLine);
        EXPECT_EQ(records[r].overLimit, expected[r].overLimit);
    }
}

molfile_n::sdRecord_c record(const std::string& text, const std::string& title, size_t number, size_t firstLine) {
    return {text, number, firstLine, title, false};
}

// The text with each LF replaced by the line end given.
std::string withLineEnds(const std::string& lf, const std::string& ends) {
    std::string text;
    for (char c : lf)
        text += c == '\n' ? ends : std::string(1, c);
    return text;
}

TEST(SdSplitterTest, RecordsWithTitlesNumbersAndFirstLines) {
    expectRecords(split("one\nx\n\nM  END\n> <ID>\n7\n\n$$$$\ntwo\ny\n$$$$\n\nthree\nz\n$$$$\n"),
                  {record("one\nx\n\nM  END\n> <ID>\n7\n\n", "one", 1, 1), record("two\ny\n", "two", 2, 9),
                   // A blank first line is the record's (empty) title.
                   record("\nthree\nz\n", "", 3, 12)});
}

TEST(SdSplitterTest, LineEndsOfEveryKindGiveTheSameRecords) {
    const std::string lf = "a\nb\n$$$$\nc\nd\n$$$$\n";
    for (const std::string& ends : {std::string("\r\n"), std::string("\r")}) {
        auto records = split(withLineEnds(lf, ends));
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].text, "a\nb\n");
        EXPECT_EQ(records[1].text, "c\nd\n");
        EXPECT_EQ(records[1].firstLine, 4u);
    }
}

// The splitter reads its input in blocks of 64 KiB: a line, a record end or
// the two bytes of a CR LF pair that straddle two blocks split as anywhere
// else, with every kind of line end.
TEST(SdSplitterTest, LinesAcrossTheReadBlocksSplitAsAnywhereElse) {
    const size_t block = size_t(64) << 10;
    for (size_t shift : {0u, 1u, 2u, 3u, 5u, 6u}) {
        SCOPED_TRACE(shift);
        const std::string padding(block - shift, 'p');
        const std::string lf = "t\n" + padding.substr(2) + "\nab\n$$$$\nnext\n$$$$\n";
        for (const std::string& text : {lf, withLineEnds(lf, "\r\n"), withLineEnds(lf, "\r")}) {
            auto records = split(text);
            ASSERT_EQ(records.size(), 2u);
            EXPECT_EQ(records[0].text, "t\n" + padding.substr(2) + "\nab\n");
            EXPECT_EQ(records[1].text, "next\n");
            EXPECT_EQ(records[1].firstLine, 5u);
        }
    }
}

// Random texts of SD-like lines (record ends, lines that only look like
// them, blank lines, lines longer than a read block, a last line without its
// end) split the same with LF, CR LF and CR line ends, with and without a
// record limit: records with LF ends alone can be taken whole from the read
// block, the others go line by line.
TEST(SdSplitterTest, RandomTextsSplitTheSameWithEveryLineEnd) {
    const std::vector<std::string> kinds = {"$$$$", "$$$$ and more", "$$$", "$x", " $$$$", "", " \t ", "M  END",
                                            "  1  2  1  0", "title", "> <ID>", std::string(1, '\0') + "nul"};
    std::mt19937 random(4242);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        std::string lf;
        const size_t lines = random() % 120;
        for (size_t k = 0; k < lines; ++k) {
            if (random() % 200 == 0)
                lf += std::string(30000 + random() % 70000, 'p');
            else
                lf += kinds[random() % kinds.size()];
            lf += '\n';
        }
        if (random() % 3 == 0)
            lf += "last line";
        const std::string crlf = withLineEnds(lf, "\r\n");
        const std::string cr = withLineEnds(lf, "\r");
        for (size_t limit : {molfile_n::sdSplitter_c::defaultMaxRecordBytes, size_t(40)}) {
            const auto expected = split(crlf, limit);
            for (const std::string* text : {static_cast<const std::string*>(&lf), &cr}) {
                SCOPED_TRACE("limit " + std::to_string(limit));
                expectRecords(split(*text, limit), expected);
            }
        }
    }
}

TEST(SdSplitterTest, AMolfileWithoutDollarsIsOneRecordAndTrailingBlanksAreNone) {
    auto single = split("mol\nprog\n\nM  END");
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].text, "mol\nprog\n\nM  END\n");
    EXPECT_TRUE(split("").empty());
    EXPECT_TRUE(split("\n\n  \n").empty());
    EXPECT_EQ(split("a\n$$$$\n\n \n").size(), 1u);
    EXPECT_EQ(split("a\n$$$$\n\n$$$$\n").size(), 2u) << "blank lines closed by $$$$ are a record";
}

// Only a line that starts with "$$$$" ends a record, and it does wherever it
// stands, even as a record's first line.
TEST(SdSplitterTest, RecordEndsAreLinesThatStartWithFourDollars) {
    expectRecords(split("a\n$$$$\n$$$$\nb\n$x\n $$$$\nc$$$$\n$$$\n$$$$ and more\nd\n$$$$\n"),
                  {record("a\n", "a", 1, 1), record("", "", 2, 3), record("b\n$x\n $$$$\nc$$$$\n$$$\n", "b", 3, 4),
                   record("d\n", "d", 4, 10)});
}

TEST(SdSplitterTest, ARecordPastTheLimitKeepsOnlyItsStartAndTheNextRecordIsWhole) {
    std::string huge(5000, 'x');
    auto records = split("t\n" + huge + "\n" + huge + "\n$$$$\nnext\nline\n$$$$\n", 1000);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].overLimit);
    EXPECT_LE(records[0].text.size(), 1000u);
    EXPECT_FALSE(records[1].overLimit);
    EXPECT_EQ(records[1].text, "next\nline\n");
    EXPECT_EQ(records[1].firstLine, 5u);

    // Whether the line ends in the read block or past it, no more of it is kept.
    for (size_t length : {size_t(3000), size_t(200000)}) {
        auto titled = split(std::string(length, 'T') + "\nx\n$$$$\n", 1000);
        ASSERT_EQ(titled.size(), 1u);
        EXPECT_TRUE(titled[0].overLimit);
        EXPECT_EQ(titled[0].title, std::string(1001, 'T'));
    }
}

TEST(SdSplitterTest, AnOverLimitRecordIsRefusedByTheReader) {
    auto records = split("t\n" + std::string(3000, 'x') + "\n$$$$\n", 1000);
    ASSERT_EQ(records.size(), 1u);
    refhost::refMolecule_c molecule;
    EXPECT_THROW(molfile_n::readMolfile(records[0], molecule), molfile_n::molfileError_c);
}

}  // namespace
