// tavr-inchi on real batches: records named by a data field, failed records
// saved to convert again, read keeping every record's place, gzip inputs,
// option words as users write them, and messages that say what went wrong.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "inchiMain.h"
#include "molfileText.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace toolRun_n;
using namespace molfileText_n;

namespace {

// A record the driver converts: carbon bonded to oxygen, titled by title, with any data fields
// placed between the molfile and the closing $$$$ line.
std::string good(const std::string& title, const std::string& fields = "") {
    return v2000({{"C"}, {"O"}}, {{1, 2}}, {}, false, title) + fields + "$$$$\n";
}

// A query bond: the driver refuses it.
std::string bad(const std::string& title, const std::string& fields = "") {
    return v2000({{"C"}, {"C"}}, {{1, 2, 6}}, {}, false, title) + fields + "$$$$\n";
}

std::string field(const std::string& name, const std::string& value) { return "> <" + name + ">\n" + value + "\n\n"; }

// Counts matches that do not overlap, since each search resumes past the end of the last match.
// For example, count("aaaa", "aa") is 2.
size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(BatchTest, TheIdFieldNamesRecordsInTabbedOutputAndMessages) {
    scratchDir_c dir;
    const std::string input = dir.file("ids.sdf", good("first", field("NAME", "x") + field("CID", "111")) +
                                                      bad("second", field("NAME", "y")) +
                                                      bad("third", field("CID", "333\nmore")) + good("fourth"));
    // The two refused records give exit code 1, as every test here does when some of its records
    // fail.
    const runResult_c result = runTool({"write", "--tabbed", "--id-field", "CID", input});
    EXPECT_EQ(result.exitCode, 1);
    const std::vector<std::string> out = lines(result.out);
    ASSERT_EQ(out.size(), 4u);
    // Only the start of each line is checked, as a prefix: the id, or nothing when the record
    // lacks the field, then a tab. A converted record's InChI follows the tab.
    const char* firstColumns[] = {"111\tInChI=", "\t", "333\t", "\tInChI="};
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i].compare(0, std::strlen(firstColumns[i]), firstColumns[i]), 0) << out[i];
    // A failed record's line ends at the tab. Record 3's id is only the first line of its two-line
    // value, 333.
    EXPECT_EQ(out[2], "333\t");
    // Records 2 and 4 lack the field: the first is told as it comes, both are counted at the end.
    const std::vector<std::string> messages = lines(result.err);
    ASSERT_EQ(messages.size(), 4u) << result.err;
    EXPECT_NE(messages[0].find("ids.sdf: record 2 \"second\" has no data field CID"), std::string::npos) << messages[0];
    // Record 2 has no id, so it is named by its title. Record 3 below is named by its id, 333, not
    // by its title, third.
    EXPECT_NE(messages[1].find("ids.sdf: record 2 \"second\": the driver refused"), std::string::npos) << messages[1];
    EXPECT_NE(messages[2].find("ids.sdf: record 3 \"333\": the driver refused"), std::string::npos) << messages[2];
    EXPECT_NE(messages[3].find("2 records have no data field CID"), std::string::npos) << messages[3];

    // read takes no --id-field. It is refused with exit code 2, as the other bad command lines in
    // these tests are.
    EXPECT_EQ(runTool({"read", "--id-field", "CID"}).exitCode, 2);
}

TEST(BatchTest, FailedRecordsAreSavedAsTheyStoodAndConvertAgain) {
    scratchDir_c dir;
    const std::string failedPath = dir.path() + "/failed.sdf";
    // CR LF line ends come back as LF; the rest as it stood.
    const std::string third = bad("third", field("CID", "3"));
    // Records 2 and 3 are refused. The third record carries a data field, which the failed file
    // must keep.
    const std::string input = dir.file("mixed.sdf", good("first") + bad("second") + third + good("fourth"));
    // With one job or with two, the failed file holds records 2 and 3 byte for byte and in input
    // order.
    for (const char* jobs : {"1", "2"}) {
        const runResult_c result = runTool({"write", "--jobs", jobs, "--failed", failedPath, input});
        EXPECT_EQ(result.exitCode, 1);
        // The second run leaves exactly the same two records, so each run replaces the file rather
        // than adding to it.
        EXPECT_EQ(readFile(failedPath), bad("second") + third) << jobs << " jobs";
    }
    const runResult_c again = runTool({"write", failedPath});
    EXPECT_EQ(again.exitCode, 1);
    // Both records fail again. Plain output gives two lines per record, so two failures leave four
    // empty lines and two messages.
    EXPECT_EQ(lines(again.out), std::vector<std::string>(4, ""));
    EXPECT_EQ(lines(again.err).size(), 2u);

    // read: the InChI and AuxInfo lines of the failed record, and the places
    // of records that failed when written.
    const runResult_c written = runTool({"write", input});
    const std::string broken = "InChI=1S/CH4/h1H4\nAuxInfo=1/0/N:1/rA:xx\n";
    const std::string refused = "t\tInChI=1S/CH4/h1H4\tAuxInfo=1/1/N:1/rA:1C/rB:/rC:abc;\n";
    const std::string records = dir.file("records.txt", written.out + broken + refused);
    const runResult_c read = runTool({"read", "--failed", failedPath, records});
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_EQ(lines(read.err).size(), 4u) << read.err;
    EXPECT_NE(read.err.find("records.txt: record 6 \"t\": the driver could not read the AuxInfo on line 11"),
              std::string::npos)
        << read.err;
    // The read's failed file keeps records 2 and 3 as the two blank lines each one stood as.
    // Records 5 and 6 follow as they stood, so every record keeps its place.
    EXPECT_EQ(readFile(failedPath), "\n\n\n\n" + broken + refused);
    const runResult_c readAgain = runTool({"read", failedPath});
    // Every kept record, the blank ones included, comes back as an SD record with a message of its
    // own.
    EXPECT_EQ(count(readAgain.out, "$$$$\n"), 4u);
    EXPECT_EQ(lines(readAgain.err).size(), 4u) << readAgain.err;

    // A failed file that cannot be created stops the run with exit code 2 and the system's reason,
    // and nothing is written to standard output.
    const runResult_c cannot = runTool({"write", "--failed", dir.path() + "/no/such/dir/failed.sdf", input});
    EXPECT_EQ(cannot.exitCode, 2);
    EXPECT_NE(cannot.err.find("cannot create " + dir.path() + "/no/such/dir/failed.sdf: No such file or directory"),
              std::string::npos)
        << cannot.err;
    EXPECT_EQ(cannot.out, "");

    const std::string before = readFile(input);
    // Naming the input as the failed file is refused in the same way, and the input's bytes are
    // compared before and after the run.
    const runResult_c itself = runTool({"write", "--failed", input, input});
    EXPECT_EQ(itself.exitCode, 2);
    EXPECT_NE(itself.err.find("--failed " + input + " is the input " + input), std::string::npos) << itself.err;
    EXPECT_EQ(readFile(input), before) << "the input is left as it was";
}

// write's output, failed records and all, read back: one SD record for each
// record written, in place, a failed one without atoms and with its title
// where the output kept one.
TEST(BatchTest, ReadGivesBackARecordForEveryRecordWritten) {
    scratchDir_c dir;
    const std::string input =
        dir.file("mixed.sdf", bad("one") + good("two") + bad("three") + bad("four") + good("five"));
    // Each form is a set of write options. titled marks the forms whose output keeps record
    // titles, which are the two tabbed ones.
    const struct {
        std::vector<std::string> options;
        bool titled;
    } forms[] = {{{}, false}, {{"--key"}, false}, {{"--tabbed"}, true}, {{"--tabbed", "--key"}, true}};
    for (const auto& form : forms) {
        std::vector<std::string> args{"write"};
        args.insert(args.end(), form.options.begin(), form.options.end());
        args.push_back(input);
        const runResult_c written = runTool(args);
        ASSERT_EQ(written.exitCode, 1);
        const runResult_c read = runTool({"read", dir.file("written.txt", written.out)});
        SCOPED_TRACE(written.out);
        EXPECT_EQ(read.exitCode, 1);
        EXPECT_EQ(count(read.out, "$$$$\n"), 5u) << read.out;
        // This counts line, with zero atoms and zero bonds, appears once for each failed record:
        // three of the five.
        EXPECT_EQ(count(read.out, "  0  0  0  0  0  0  0  0  0  0999 V2000\n"), 3u)
            << "the failed records, without atoms";
        EXPECT_EQ(lines(read.err).size(), 3u) << read.err;
        EXPECT_NE(read.err.find("written.txt: record 3 "), std::string::npos) << read.err;
        EXPECT_NE(read.err.find("holds no InChI"), std::string::npos) << read.err;
        const std::vector<std::string> sd = lines(read.out);
        // The first SD line is record one's title line. It is "one" where the tabbed output kept
        // the title, and empty otherwise.
        EXPECT_EQ(sd[0], form.titled ? "one" : "");
    }
}

// Gzips text into a file at path through zlib's gz calls, then returns path so the call can be
// used inline in a command line.
std::string gzipFile(const std::string& path, const std::string& text) {
    gzFile file = gzopen(path.c_str(), "wb");
    gzwrite(file, text.data(), unsigned(text.size()));
    gzclose(file);
    return path;
}

TEST(BatchTest, GzipInputConvertsAsThePlainFile) {
    scratchDir_c dir;
    const std::string sample = sampleFiles()[1];
    const std::string packed = gzipFile(dir.path() + "/sample.sdf.gz", readFile(sample));
    const runResult_c plain = runTool({"write", sample});
    for (const char* jobs : {"1", "2"}) {
        const runResult_c fromFile = runTool({"write", "--jobs", jobs, packed});
        EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
        EXPECT_EQ(fromFile.out, plain.out);
        // runTool's second argument is the file fed to standard input, so here the gzip bytes
        // arrive without a name.
        const runResult_c fromInput = runTool({"write", "--jobs", jobs}, packed);
        EXPECT_EQ(fromInput.out, plain.out);
    }
    const runResult_c written = runTool({"write", sample});
    const runResult_c readPlain = runTool({"read", dir.file("records.txt", written.out)});
    const runResult_c readPacked = runTool({"read", gzipFile(dir.path() + "/records.txt.gz", written.out)});
    EXPECT_EQ(readPacked.exitCode, 0);
    EXPECT_EQ(readPacked.out, readPlain.out);

    std::string cut = readFile(packed);
    // Given only half a gzip stream, the run stops with exit code 2 and a read error that names
    // the file.
    cut.resize(cut.size() / 2);
    const runResult_c broken = runTool({"write", dir.file("cut.sdf.gz", cut)});
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.err.find("cut.sdf.gz: read error: the gzip data ends early"), std::string::npos) << broken.err;
}

TEST(BatchTest, OptionWordsAsUsersWriteThemAndUnknownOnesTold) {
    scratchDir_c dir;
    const std::string sample = sampleFiles()[1];
    const runResult_c bare = runTool({"write", "--options", "SNon FixedH", sample});
    const runResult_c stereo = runTool({"write", sample});
    ASSERT_EQ(bare.exitCode, 0);
    // This is checked first because, if SNon left this output unchanged, the comparisons below
    // would prove nothing.
    ASSERT_NE(bare.out, stereo.out) << "SNon changes the output of the stereo sample";
    // Dash-prefixed words in one --options text, and slash-prefixed words spread over two, must
    // each reproduce bare's output with no warning.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--options", "-SNon -FixedH"}, {"--options", "/SNon", "--options", "/FixedH"}}) {
        std::vector<std::string> args{"write"};
        args.insert(args.end(), words.begin(), words.end());
        args.push_back(sample);
        const runResult_c result = runTool(args);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, bare.out);
        EXPECT_EQ(result.err, "");
    }
    const runResult_c unknown =
        runTool({"write", "--jobs", "2", "--options", "-SNon BOGUS", "--options", "/bogus -FixedH", sample, sample});
    EXPECT_EQ(unknown.exitCode, 0);
    EXPECT_EQ(unknown.out, bare.out + bare.out);
    // Only one warning appears, and it names BOGUS alone: neither the second input nor the
    // lowercase bogus adds another.
    EXPECT_EQ(unknown.err, "tavr-inchi: warning: the InChI library does not recognise the option \"BOGUS\"; it has "
                           "no effect\n");
}

TEST(BatchTest, MessagesGiveTheSystemsReasonAndShowEveryByte) {
    // Standard input comes from /dev/null and standard output goes to /dev/full, so the first
    // write fails with exit code 2 and the system's reason.
    const runResult_c full = runTool({"write", sampleFiles()[0]}, "/dev/null", "/dev/full");
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_NE(full.err.find("tavr-inchi: cannot write the output: No space left on device"), std::string::npos)
        << full.err;

    scratchDir_c dir;
    // The title is eleven bytes long and includes a NUL, so the length is given explicitly; the
    // literal alone would end at the NUL.
    const std::string title("nul\0and\ttab", 11);
    const runResult_c escaped = runTool({"write", dir.file("title.sdf", bad(title))});
    EXPECT_EQ(escaped.exitCode, 1);
    EXPECT_NE(escaped.err.find("record 1 \"nul\\x00and\\x09tab\": the driver refused"), std::string::npos)
        << escaped.err;
}

TEST(BatchTest, TimeoutsAreCheckedLikeJobs) {
    // Each value here is refused with exit code 2: zero, a negative number, an empty string, a
    // word, an exponent form, infinity, NaN and a value above the accepted range.
    for (const char* bad : {"0", "-1", "", "soon", "1e3", "inf", "nan", "86401"}) {
        const runResult_c result = runTool({"write", "--timeout", bad, sampleFiles()[0]});
        EXPECT_EQ(result.exitCode, 2) << bad;
        EXPECT_NE(result.err.find("--timeout needs a number of seconds"), std::string::npos) << bad << result.err;
    }
    const runResult_c generous = runTool({"write", "--timeout", "60", "--jobs", "1", sampleFiles()[0]});
    EXPECT_EQ(generous.exitCode, 0);
    EXPECT_EQ(generous.out, runTool({"write", sampleFiles()[0]}).out);
}

}  // namespace
