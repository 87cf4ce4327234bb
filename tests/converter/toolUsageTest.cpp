// tavr-inchi as a user meets it: help, exit codes, inputs, module loading,
// the output forms, InChIKeys, and structures beyond V2000.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "inchiMain.h"
#include "molfileText.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace toolRun_n;

namespace {

// The help text must name every command, option and exit code listed here, and asking for help
// after a command prints exactly the same text.
TEST(ToolUsageTest, HelpTellsEveryOptionAndTheExitCodes) {
    runResult_c help = runTool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* word : {"write", "read", "--options", "--key", "--tabbed", "--module", "AUXNONE", "standard input",
                             "V3000", "Exit status: 0", "1 when", "2 on", "1023", "20", "--id-field", "--failed",
                             "--timeout", "gzip", "--jobs 1", "crash"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    EXPECT_EQ(runTool({"write", "--help"}).out, help.out);
}

// The options of --help's usage lines, and those of the README's option table.
std::set<std::string> longOptions(const std::string& text, const std::string& linePrefix) {
    // Every distinct "--name" is collected from the lines that start with the prefix. A line
    // shorter than the prefix just fails the compare. Repeats collapse in the set, so the result
    // tells only which options appear, not how often.
    std::set<std::string> names;
    for (const std::string& line : lines(text)) {
        if (line.compare(0, linePrefix.size(), linePrefix) != 0)
            continue;
        // A name needs a lowercase letter after the dashes and may go on with letters and hyphens,
        // so "--id-field" is taken whole and "--shard=0/0" yields "--shard".
        const std::regex option("--[a-z][a-z-]*");
        for (auto it = std::sregex_iterator(line.begin(), line.end(), option); it != std::sregex_iterator(); ++it)
            names.insert(it->str());
    }
    return names;
}

TEST(ToolUsageTest, TheReadmeTableListsTheOptionsOfHelp) {
    const std::string help = runTool({"--help"}).out;
    // The options are gathered from the main usage line and the "or:" lines for read and key. They
    // are checked against the README rows that start with a backquoted dash, so an option missing
    // from either side fails the test.
    std::set<std::string> usage = longOptions(help, "Usage:");
    for (const std::string& more : {std::string("  or:  tavr-inchi read"), std::string("  or:  tavr-inchi key")})
        for (const std::string& name : longOptions(help, more))
            usage.insert(name);
    const std::set<std::string> table = longOptions(readFile(std::string(TAVR_SAMPLES) + "/../README.md"), "| `-");
    EXPECT_EQ(table, usage);
}

TEST(ToolUsageTest, UsageErrorsExitWithTwo) {
    // Each of these is a usage error: no arguments, an unknown command, an unknown option,
    // --options without its value, and --key under read. Each must exit 2, point at --help and
    // write nothing to standard output.
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"convert"}, {"write", "--bogus"}, {"write", "--options"}, {"read", "--key"}};
    for (const auto& args : wrong) {
        runResult_c result = runTool(args);
        EXPECT_EQ(result.exitCode, 2) << (args.empty() ? "" : args[0]);
        EXPECT_NE(result.err.find("--help"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST(ToolUsageTest, AnUnreadableInputIsAnIoErrorButTheOthersConvert) {
    scratchDir_c dir;
    // A missing file and a directory are reported on either side of a good sample. The sample
    // still converts to 300 lines, yet the I/O errors make the exit status 2.
    runResult_c result = runTool({"write", dir.path() + "/missing.sdf", sampleFiles()[0], dir.path()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("missing.sdf: No such file or directory"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(": is a directory"), std::string::npos) << result.err;
    EXPECT_EQ(lines(result.out).size(), 300u);
}

TEST(ToolUsageTest, StandardInputForNoFileOrDash) {
    const std::string sample = sampleFiles()[1];
    runResult_c named = runTool({"write", sample});
    // With the sample as standard input, no file and "-" both give the same output as naming the
    // file.
    runResult_c none = runTool({"write"}, sample);
    runResult_c dash = runTool({"write", "-"}, sample);
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, named.out);
    EXPECT_EQ(dash.out, named.out);
    // With empty standard input there are no records, so the exit status is 1 rather than 2.
    runResult_c empty = runTool({"write"});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_NE(empty.err.find("standard input: no records"), std::string::npos);
}

TEST(ToolUsageTest, TheModuleIsCheckedBeforeAnyRecord) {
    // A module that cannot be loaded stops the run with status 2 before anything is written.
    runResult_c missing = runTool({"write", "--module", "/nonexistent/libtavrinchi.so", sampleFiles()[0]});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot load the driver module /nonexistent/libtavrinchi.so"), std::string::npos);
    EXPECT_EQ(missing.out, "");

    // A module that loads but lacks an entry point is refused the same way.
    runResult_c partial = runTool({"write", "--module", TAVR_PARTIAL_MODULE, sampleFiles()[0]});
    EXPECT_EQ(partial.exitCode, 2);
    EXPECT_NE(partial.err.find("lacks the entry TavrPreWrite"), std::string::npos) << partial.err;
    EXPECT_EQ(partial.out, "");

    // The --module=path form with the default module gives the same output as no --module at all.
    runResult_c given = runTool({"write", "--module=" TAVR_MODULE_PATH, sampleFiles()[0]});
    EXPECT_EQ(given.exitCode, 0);
    EXPECT_EQ(given.out, runTool({"write", sampleFiles()[0]}).out);
}

TEST(ToolUsageTest, KeysMatchInchiMain) {
    if (!inchiMainAvailable())
        GTEST_SKIP() << "inchi_main (libinchi-bin) is not installed";
    const std::string sample = sampleFiles()[2];
    std::vector<referenceRecord_c> reference = runInchiMain(sample, {"Key"});
    runResult_c result = runTool({"write", "--key", sample});
    EXPECT_EQ(result.exitCode, 0);
    std::vector<std::string> out = lines(result.out);
    ASSERT_EQ(out.size(), 3 * reference.size());
    for (size_t i = 0; i < reference.size(); ++i) {
        ASSERT_FALSE(reference[i].key.empty());
        EXPECT_EQ(out[3 * i + 2], reference[i].key) << "structure " << i + 1;
    }
}

TEST(ToolUsageTest, TabbedAndAuxNoneForms) {
    const std::string sample = sampleFiles()[3];
    std::vector<std::string> plain = lines(runTool({"write", sample}).out);
    std::vector<std::string> tabbed = lines(runTool({"write", "--tabbed", sample}).out);
    ASSERT_EQ(plain.size(), 2 * tabbed.size());
    std::vector<std::string> titles;
    // next starts true, so the file's first line is the first title, and every line after "$$$$"
    // is a title too.
    bool next = true;
    for (const std::string& line : lines(readFile(sample))) {
        if (next)
            titles.push_back(line);
        next = line == "$$$$";
    }
    ASSERT_EQ(titles.size(), tabbed.size());
    for (size_t i = 0; i < tabbed.size(); ++i)
        EXPECT_EQ(tabbed[i], titles[i] + "\t" + plain[2 * i] + "\t" + plain[2 * i + 1]);

    // auxnone, in lowercase, leaves only the InChI line of each record.
    std::vector<std::string> bare = lines(runTool({"write", "--options", "auxnone", sample}).out);
    ASSERT_EQ(bare.size(), tabbed.size());
    for (size_t i = 0; i < bare.size(); ++i)
        EXPECT_EQ(bare[i], plain[2 * i]);
    std::vector<std::string> keyed = lines(runTool({"write", "--options", "AUXNONE", "--key", "--tabbed", sample}).out);
    ASSERT_EQ(keyed.size(), tabbed.size());
    // Ten characters are a tab plus "InChIKey=". So with AUXNONE the key follows the InChI
    // directly, with no AuxInfo field between them.
    EXPECT_EQ(keyed[0].substr(0, titles[0].size() + 1 + plain[0].size() + 10),
              titles[0] + "\t" + plain[0] + "\tInChIKey=");
}

// An n-alkane of an even number n of carbons, worked by hand: the chain is
// numbered from both ends inwards, odd numbers from one end, even from the other.
std::string alkaneInchi(int n) {
    // For n = 6 this builds "c1-3-5-6-4-2" and returns "InChI=1S/C6H14/c1-3-5-6-4-2/h3-6H2,1-2H3".
    // Carbons 3 to n are CH2 and the two ends are CH3.
    std::string c = "c1";
    for (int i = 3; i < n; i += 2)
        c += "-" + std::to_string(i);
    for (int i = n; i >= 2; i -= 2)
        c += "-" + std::to_string(i);
    return "InChI=1S/C" + std::to_string(n) + "H" + std::to_string(2 * n + 2) + "/" + c + "/h3-" + std::to_string(n) +
           "H2,1-2H3";
}

std::string alkane(int n, bool v3000) {
    if (!v3000) {
        std::vector<molfileText_n::atomLine_c> atoms(n);
        // The chain zigzags: x grows by 1.3 per atom while y alternates between 0 and 0.75. The
        // same coordinates are used in both forms.
        for (int i = 0; i < n; ++i) {
            atoms[i].x = 1.3 * i;
            atoms[i].y = 0.75 * (i % 2);
        }
        std::vector<molfileText_n::bondLine_c> bonds;
        for (int i = 1; i < n; ++i)
            bonds.push_back({i, i + 1});
        return molfileText_n::v2000(atoms, bonds, {}, false, "C" + std::to_string(n)) + "$$$$\n";
    }
    // 128 bytes hold the longest atom line, whose index has at most four digits.
    char line[128];
    std::string text = "C" + std::to_string(n) + "\n  test\n\n";
    text += "  0  0  0     0  0            999 V3000\nM  V30 BEGIN CTAB\n";
    text += "M  V30 COUNTS " + std::to_string(n) + " " + std::to_string(n - 1) + " 0 0 0\nM  V30 BEGIN ATOM\n";
    for (int i = 0; i < n; ++i) {
        std::snprintf(line, sizeof line, "M  V30 %d C %.4f %.4f 0 0\n", i + 1, 1.3 * i, 0.75 * (i % 2));
        text += line;
    }
    text += "M  V30 END ATOM\nM  V30 BEGIN BOND\n";
    for (int i = 1; i < n; ++i)
        text += "M  V30 " + std::to_string(i) + " 1 " + std::to_string(i) + " " + std::to_string(i + 1) + "\n";
    return text + "M  V30 END BOND\nM  V30 END CTAB\nM  END\n$$$$\n";
}

TEST(ToolUsageTest, TheHandWorkedAlkaneInchiIsInchiMains) {
    if (!inchiMainAvailable())
        GTEST_SKIP() << "inchi_main (libinchi-bin) is not installed";
    scratchDir_c dir;
    // n = 998 stays within the three-digit atom count of a V2000 counts line.
    for (int n : {6, 20, 998}) {
        std::vector<referenceRecord_c> reference = runInchiMain(dir.file("alkane.sdf", alkane(n, false)), {});
        ASSERT_EQ(reference.size(), 1u);
        EXPECT_EQ(reference[0].inchi, alkaneInchi(n));
    }
}

// inchi_main 1.03 reads no V3000, so the large structures are checked
// against the hand-worked InChI, and V3000 against V2000 where both can hold it.
TEST(ToolUsageTest, StructuresBeyondV2000) {
    scratchDir_c dir;
    // The same 20-carbon chain in V2000 and V3000 must give the same InChI.
    std::string small = dir.file("small.sdf", alkane(20, false) + alkane(20, true));
    std::vector<std::string> out = lines(runTool({"write", "--options", "AUXNONE", small}).out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], alkaneInchi(20));
    EXPECT_EQ(out[1], alkaneInchi(20));

    // 1010 atoms convert, but 1024 is past the 1023 limit named in help. The second record
    // therefore fails, the status is 1, and its two output lines are left empty.
    std::string large = dir.file("large.sdf", alkane(1010, true) + alkane(1024, true));
    runResult_c written = runTool({"write", large});
    EXPECT_EQ(written.exitCode, 1);
    out = lines(written.out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], alkaneInchi(1010));
    EXPECT_EQ(out[2], "");
    EXPECT_NE(written.err.find("record 2 \"C1024\": the InChI library refused the structure: Error 70 (no InChI; Too "
                               "many atoms"),
              std::string::npos)
        << written.err;
    EXPECT_NE(written.err.find("; 1024 atoms, more than the 1023"),
              std::string::npos)
        << written.err;

    // The failed record's place would come back as a record without atoms.
    runResult_c read = runTool({"read", dir.file("large.txt", out[0] + "\n" + out[1] + "\n")});
    // Reading back only the first record's InChI and AuxInfo gives a V3000 block of 1010 atoms and
    // 1009 bonds. Writing that block again gives the hand-worked InChI.
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_NE(read.out.find("M  V30 COUNTS 1010 1009 0 0 0"), std::string::npos);
    out = lines(runTool({"write", dir.file("back.sdf", read.out)}).out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], alkaneInchi(1010));
}

TEST(ToolUsageTest, ReadTakesInchiMainOutput) {
    if (!inchiMainAvailable())
        GTEST_SKIP() << "inchi_main (libinchi-bin) is not installed";
    scratchDir_c dir;
    const std::string sample = sampleFiles()[2];
    std::string out = dir.path() + "/out.txt";
    ASSERT_TRUE(writeInchiMainOutput(sample, out, {"Key"}));
    // inchi_main's own output, keys included, must read without error. Its first record takes the
    // title "Structure: 1".
    runResult_c read = runTool({"read", out});
    EXPECT_EQ(read.exitCode, 0) << read.err;
    std::vector<std::string> sd = lines(read.out);
    EXPECT_EQ(sd[0], "Structure: 1");
    std::vector<std::string> again =
        lines(runTool({"write", "--options", "AUXNONE", dir.file("back.sdf", read.out)}).out);
    std::vector<referenceRecord_c> reference = runInchiMain(sample, {});
    ASSERT_EQ(again.size(), reference.size());
    for (size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i], reference[i].inchi) << "structure " << i + 1;
}

}  // namespace
