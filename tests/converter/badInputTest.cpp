// Bad input through the tool: each fault fails its own record with a clear
// message on standard error, the record keeps its place in the output, and the
// records around it convert as if it were not there.

#include <gtest/gtest.h>

#include "inchiMain.h"
#include "molfileText.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace toolRun_n;
using namespace molfileText_n;

namespace {

// The first three records of a bundled sample, as SD text each.
std::vector<std::string> sampleRecords() {
    // Starts with one empty record and appends every line to the last one; each "$$$$" closes a
    // record and opens the next until three are done. A sample with fewer records leaves a shorter
    // list or an empty last element.
    std::vector<std::string> records(1);
    for (const std::string& line : lines(readFile(sampleFiles()[0]))) {
        records.back() += line + "\n";
        if (line == "$$$$") {
            if (records.size() == 3)
                break;
            records.emplace_back();
        }
    }
    return records;
}

// Replaces only the first match; with no match the text comes back unchanged.
std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Ends a molfile with the SD record terminator.
std::string record(const std::string& molfile) { return molfile + "$$$$\n"; }

// One malformed second record and the text its message must contain.
struct badCase_c {
    const char* what;
    std::string middle;   // the second record's text
    const char* message;  // a part of the message expected for record 2
};

// The bad record follows a first record of 24 lines, so its counts line is
// line 28 of the file and its first bond line is line 49.
TEST(BadInputTest, ABadRecordFailsAloneAndKeepsItsPlace) {
    std::vector<std::string> good = sampleRecords();
    ASSERT_EQ(good.size(), 3u);
    const std::string sample = good[1];
    // A hub atom 1 with spokes to atoms 2 to 22: 21 bonds, so atom 1 has 21 neighbours.
    std::vector<atomLine_c> hub(22);
    std::vector<bondLine_c> spokes;
    for (int i = 2; i <= 22; ++i)
        spokes.push_back({1, i});

    const badCase_c cases[] = {
        {"counts that disagree with the blocks", replaceFirst(sample, " 20 23  0", " 21 23  0"),
         "line 49, counts line atom count: 21 atoms announced on line 28"},
        {"an empty count field", replaceFirst(sample, " 20 23  0", "    23  0"),
         "line 28, counts line atom count: empty"},
        {"a non-numeric field", replaceFirst(sample, "  1  2  1  0", "  1  ?  1  0"),
         "line 49, bond second atom: '?' is not a whole number"},
        {"a bond atom beyond the atoms", replaceFirst(sample, "  1  2  1  0", "  1 99  1  0"),
         "line 49, bond second atom: 99 is not in 1..20"},
        {"no M  END", replaceFirst(sample, "M  END\n", ""), "M  END: missing"},
        {"zero atoms", record(v2000({}, {})), "no atoms"},
        {"a lone aromatic bond", record(v2000({{"C"}, {"C"}}, {{1, 2, 4}})), "Cannot process aromatic bonds: atom 1 has 1"},
        {"a query bond", record(v2000({{"C"}, {"C"}}, {{1, 2, 6}})), "query bond (type 6)"},
        {"a pseudo atom", record(v2000({{"C"}, {"R#"}}, {{1, 2}})), "atom 2 (R#) is a query or pseudo atom"},
        {"an atom list", record(v2000({{"C"}, {"L"}}, {{1, 2}})), "atom 2 (L) is a query or pseudo atom"},
        {"more than 20 neighbours", record(v2000(hub, spokes)), "atom 1 (C) has 21 neighbours"},
        {"binary bytes", std::string("\x01\x02\x03\n\xff\xfe\n\n\x7f\x00\x00\n$$$$\n", 17), "counts line atom count"},
    };
    scratchDir_c dir;
    // Records 1 and 3 alone give the expected output; their four lines must reappear unchanged
    // around the bad record.
    const std::string clean = dir.file("clean.sdf", good[0] + good[2]);
    runResult_c reference = runTool({"write", clean});
    ASSERT_EQ(reference.exitCode, 0) << reference.err;
    std::vector<std::string> expected = lines(reference.out);
    ASSERT_EQ(expected.size(), 4u);

    for (const badCase_c& c : cases) {
        SCOPED_TRACE(c.what);
        runResult_c result = runTool({"write", dir.file("bad.sdf", good[0] + c.middle + good[2])});
        // A single failed record makes the whole run exit with 1.
        EXPECT_EQ(result.exitCode, 1) << result.err;
        std::vector<std::string> out = lines(result.out);
        // Three records, two lines each, the failed one included.
        ASSERT_EQ(out.size(), 6u) << result.out;
        EXPECT_EQ(out[0], expected[0]);
        EXPECT_EQ(out[1], expected[1]);
        EXPECT_EQ(out[2], "") << "the failed record's InChI line is empty";
        EXPECT_EQ(out[3], "") << "so is its AuxInfo line";
        EXPECT_EQ(out[4], expected[2]);
        EXPECT_EQ(out[5], expected[3]);
        std::vector<std::string> messages = lines(result.err);
        // Exactly one message line: the good records write nothing to standard error.
        ASSERT_EQ(messages.size(), 1u) << result.err;
        // The message names the file and the record by its position in the file.
        EXPECT_NE(messages[0].find("bad.sdf: record 2 "), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
    }
}

TEST(BadInputTest, TabbedFailureIsTheTitleAndAnEmptyField) {
    scratchDir_c dir;
    std::vector<std::string> good = sampleRecords();
    // --tabbed with --key puts each record on one tab-separated line; the atom "A" makes the
    // second record fail.
    runResult_c result = runTool({"write", "--tabbed", "--key",
                                  dir.file("bad.sdf", good[0] + record(v2000({{"C"}, {"A"}}, {{1, 2}}, {}, false, "pseudo")))});
    EXPECT_EQ(result.exitCode, 1);
    std::vector<std::string> out = lines(result.out);
    ASSERT_EQ(out.size(), 2u);
    // The good record's line has four fields, so three tabs.
    EXPECT_EQ(std::count(out[0].begin(), out[0].end(), '\t'), 3) << out[0];
    EXPECT_EQ(out[1], "pseudo\t");
}

// The driver leaves out the AuxInfo for AUXNONE in any letter case; a failed
// record's place is then one line, like that of every other record.
TEST(BadInputTest, WithoutAuxInfoAFailedRecordKeepsOneLine) {
    scratchDir_c dir;
    std::vector<std::string> good = sampleRecords();
    const std::string file = dir.file("bad.sdf", good[0] + record(v2000({}, {})) + good[2]);
    // "auxNone" in mixed case checks that the option is matched in any letter case.
    runResult_c result = runTool({"write", "--options", "auxNone", file});
    EXPECT_EQ(result.exitCode, 1);
    std::vector<std::string> out = lines(result.out);
    // One line per record, the failed record's empty.
    ASSERT_EQ(out.size(), 3u) << result.out;
    EXPECT_EQ(out[0].compare(0, 6, "InChI="), 0);
    EXPECT_EQ(out[1], "");
    EXPECT_EQ(out[2].compare(0, 6, "InChI="), 0);
}

TEST(BadInputTest, ATruncatedFileConvertsWhatCameBeforeTheCut) {
    scratchDir_c dir;
    std::vector<std::string> good = sampleRecords();
    // Keeps records 1 and 2 whole and half of record 3, which then ends in the middle of its
    // blocks.
    std::string cut = good[0] + good[1] + good[2].substr(0, good[2].size() / 2);
    runResult_c result = runTool({"write", dir.file("cut.sdf", cut)});
    EXPECT_EQ(result.exitCode, 1);
    std::vector<std::string> out = lines(result.out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].compare(0, 6, "InChI="), 0);
    EXPECT_EQ(out[2].compare(0, 6, "InChI="), 0);
    EXPECT_EQ(out[4], "");
    EXPECT_NE(result.err.find("cut.sdf: record 3 "), std::string::npos) << result.err;
    // The message names the line where the record ran out and the field it expected there.
    EXPECT_NE(result.err.find(": line 86, atom y coordinate: missing"), std::string::npos) << result.err;
}

TEST(BadInputTest, CrLfLineEndsConvertLikeLf) {
    scratchDir_c dir;
    std::string lf = readFile(sampleFiles()[2]);
    std::string crlf;
    // Every "\n" becomes "\r\n"; no other byte changes.
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    runResult_c plain = runTool({"write", sampleFiles()[2]});
    runResult_c windows = runTool({"write", dir.file("crlf.sdf", crlf)});
    EXPECT_EQ(windows.exitCode, 0) << windows.err;
    // The output must match, byte for byte, the output from the LF file.
    EXPECT_EQ(windows.out, plain.out);
}

TEST(BadInputTest, EmptyAndBinaryFilesFailWithoutOutput) {
    scratchDir_c dir;
    runResult_c empty = runTool({"write", dir.file("empty.sdf", "")});
    EXPECT_EQ(empty.exitCode, 1);
    // An empty file gives no placeholder lines at all, unlike a file with a bad record.
    EXPECT_EQ(empty.out, "");
    EXPECT_NE(empty.err.find("empty.sdf: no records"), std::string::npos) << empty.err;

    // The first 200000 bytes of the tool's own executable serve as non-text input.
    std::string binary = readFile(std::string(TAVR_BIN_DIR) + "/tavr-inchi").substr(0, 200000);
    runResult_c garbage = runTool({"write", dir.file("binary.sdf", binary)});
    EXPECT_EQ(garbage.exitCode, 1) << garbage.err;
    EXPECT_FALSE(garbage.err.empty());
    // Every byte of the messages must be a newline or printable ASCII, whatever bytes the input
    // held.
    for (unsigned char c : garbage.err)
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "messages stay printable";
    // Whatever records the bytes split into, none may give an InChI.
    for (const std::string& line : lines(garbage.out))
        EXPECT_EQ(line, "") << "only placeholders";
}

// A read whose record cannot be taken keeps its place as an SD record without
// atoms; an InChI without AuxInfo that the InChI library rebuilds no structure
// from, and an AuxInfo that it parses into no atoms, are such cases.
TEST(BadInputTest, ReadFailuresKeepTheirPlace) {
    scratchDir_c dir;
    runResult_c written = runTool({"write", sampleFiles()[0]});
    std::vector<std::string> out = lines(written.out);
    ASSERT_GE(out.size(), 4u);
    std::string text = out[0] + "\n" + out[1] + "\n" + "InChI=1S/C2H6/c1-3\n" + out[2] + "\nAuxInfo=1/0/N:1/rA:xx\n";
    runResult_c read = runTool({"read", dir.file("records.txt", text)});
    EXPECT_EQ(read.exitCode, 1);
    std::vector<std::string> sd = lines(read.out);
    // Each record, the failed ones included, ends in "$$$$" in the SD output.
    EXPECT_EQ(std::count(sd.begin(), sd.end(), "$$$$"), 3);
    EXPECT_NE(read.err.find("records.txt: record 2 "), std::string::npos) << read.err;
    EXPECT_NE(read.err.find("the InChI on line 3: the InChI library could not rebuild a structure from the InChI"),
              std::string::npos)
        << read.err;
    EXPECT_NE(read.err.find("records.txt: record 3 \"\": the AuxInfo on line 5 holds no atoms"), std::string::npos)
        << read.err;
    // A failed record becomes a V2000 block with a counts line of zeros followed directly by M
    // END.
    EXPECT_NE(read.out.find("\n  0  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n$$$$\n"), std::string::npos);
}

}  // namespace
