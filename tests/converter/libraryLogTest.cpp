// The InChI library's own words: --log holds, record by record, what the
// reference executables log of the same records; a structure the library
// refuses fails with the library's error text and code; every run ends with
// a summary line whose figures are the run's.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

#include "inchiMain.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace toolRun_n;

namespace {

using recordLog_t = std::map<size_t, std::vector<std::string>>;

// A --log file as record number to the library's words, each line checked to
// name the input and the record.
recordLog_t toolLog(const std::string& text, const std::string& input) {
    static const std::regex line(R"(^(.*): record (\d+) "[^"]*": (.*)$)");
    recordLog_t found;
    std::smatch match;
    for (const std::string& entry : lines(text)) {
        EXPECT_TRUE(std::regex_match(entry, match, line)) << entry;
        if (match.empty())
            continue;
        EXPECT_EQ(match[1].str(), input);
        found[std::stoul(match[2].str())].push_back(match[3].str());
    }
    return found;
}

// The single things said, "Warning (A; B)" as A and B: 1.03's inchi_main
// logs the library's steps apart, the library's own call joins them.
std::multiset<std::string> phrases(const std::vector<std::string>& said) {
    static const std::regex warning(R"(^Warning \((.*)\)$)");
    std::multiset<std::string> found;
    std::smatch match;
    for (const std::string& line : said) {
        std::istringstream parts(std::regex_match(line, match, warning) ? match[1].str() : line);
        for (std::string part; std::getline(parts, part, ';');)
            found.insert(part.substr(part.find_first_not_of(' ')));
    }
    return found;
}

std::string sample(const char* name) { return std::string(TAVR_SAMPLES) + "/" + name; }

// The logs of the reference executables of the build's generation.
struct reference_c {
    const char* name;
    bool (*available)();
    referenceLog_t (*log)(const std::string&, const std::vector<std::string>&);
};
const reference_c references[] = {{"inchi_main", inchiMainAvailable, inchiMainLog},
                                  {"inchi-1", standaloneInchiAvailable, standaloneInchiLog}};

// An n-alkane drawn as a V3000 zigzag, past the library's limit from 1024.
std::string alkane(int n) {
    std::string atoms, bonds;
    for (int i = 1; i <= n; ++i) {
        atoms += "M  V30 " + std::to_string(i) + " C " + std::to_string(1.3 * i) + (i % 2 ? " 0.75" : " 0") + " 0 0\n";
        if (i > 1)
            bonds += "M  V30 " + std::to_string(i - 1) + " 1 " + std::to_string(i - 1) + " " + std::to_string(i) + "\n";
    }
    return "C" + std::to_string(n) + "\n  test\n\n  0  0  0     0  0            999 V3000\nM  V30 BEGIN CTAB\n" +
           "M  V30 COUNTS " + std::to_string(n) + " " + std::to_string(n - 1) + " 0 0 0\nM  V30 BEGIN ATOM\n" + atoms +
           "M  V30 END ATOM\nM  V30 BEGIN BOND\n" + bonds + "M  V30 END BOND\nM  V30 END CTAB\nM  END\n$$$$\n";
}

}  // namespace

// The samples carry charges the library rearranges, ambiguous stereo,
// metals, unusual valences, the chiral flag. The reference executables hand
// the library the molfile's chiral flag, the driver only with SUCF: with the
// flag in, both get the library's "Not chiral" where it applies.
TEST(LibraryLogTest, TheLogHoldsTheReferenceExecutablesWordsRecordByRecord) {
    if (!inchiMainAvailable() && !standaloneInchiAvailable())
        GTEST_SKIP() << "no reference executable";
    const struct {
        const char* file;
        std::vector<std::string> options;
    } cases[] = {{"stereo2d-sample.sdf", {}}, {"edge-sample.sdf", {"SUCF"}}, {"conf3d-sample.sdf", {}}};
    scratchDir_c dir;
    for (const auto& c : cases) {
        const std::string input = sample(c.file);
        std::vector<std::string> args{"write", "--log", dir.path() + "/log.txt"};
        for (const std::string& option : c.options)
            args.insert(args.end(), {"--options", option});
        args.push_back(input);
        std::string oneJob;
        for (const char* jobs : {"1", "3"}) {
            std::vector<std::string> withJobs = args;
            withJobs.insert(withJobs.begin() + 1, {"--jobs", jobs});
            runResult_c result = runTool(withJobs);
            EXPECT_EQ(result.exitCode, 0) << result.err;
            const std::string text = readFile(dir.path() + "/log.txt");
            if (oneJob.empty())
                oneJob = text;
            EXPECT_EQ(text, oneJob) << c.file << ": the same log for every --jobs";
        }
        const recordLog_t mine = toolLog(oneJob, input);
        EXPECT_GE(mine.size(), 5u) << c.file << ": the sample shows too few warnings to test";
        for (const reference_c& program : references) {
            if (!program.available())
                continue;
            const recordLog_t reference = program.log(input, c.options);
            ASSERT_FALSE(reference.empty()) << program.name << " logged nothing of " << c.file;
            std::set<size_t> records;
            for (const recordLog_t* log : {&mine, &reference})
                for (const auto& entry : *log)
                    records.insert(entry.first);
            for (size_t record : records) {
                const std::vector<std::string> none;
                const auto ours = mine.count(record) ? mine.at(record) : none;
                const auto theirs = reference.count(record) ? reference.at(record) : none;
                EXPECT_EQ(phrases(ours), phrases(theirs)) << c.file << " record " << record << " against " << program.name;
                if (!theirs.empty() && theirs[0].rfind("Warning (", 0) == 0) {
                    EXPECT_EQ(ours, theirs) << c.file << " record " << record << " against " << program.name;
                }
            }
        }
    }
}

// 1024 carbons are one more than the library takes without LargeMolecules:
// GetINCHI refuses them itself. An AuxInfo bond to an atom it lacks is
// refused by the library's parse.
TEST(LibraryLogTest, ARefusalGivesTheLibrarysErrorTextAndCode) {
    scratchDir_c dir;
    const std::string file = dir.file("large.sdf", alkane(20) + alkane(1024));
    const std::string logPath = dir.path() + "/log.txt";
    runResult_c written = runTool({"write", "--log", logPath, file});
    EXPECT_EQ(written.exitCode, 1);
    const std::string said = file + ": record 2 \"C1024\": the InChI library refused the structure: Error 70 (no "
                                    "InChI; Too many atoms";
    EXPECT_EQ(written.err.rfind("tavr-inchi: " + said, 0), 0u) << written.err;
    EXPECT_EQ(readFile(logPath), written.err.substr(std::string("tavr-inchi: ").size())) << "the log holds the failure";
    if (standaloneInchiAvailable()) {
        const recordLog_t reference = standaloneInchiLog(file);
        ASSERT_EQ(reference.count(2), 1u);
        EXPECT_NE(written.err.find("refused the structure: " + reference.at(2).at(0) + "; 1024 atoms"),
                  std::string::npos)
            << written.err << "\nthe reference: " << reference.at(2).at(0);
    }

    const std::string inchi = "InChI=1S/C2H6/c1-2/h1-2H3\n";
    runResult_c read = runTool({"read", "--log", logPath,
                                dir.file("read.txt", inchi + "AuxInfo=1/0/N:1,2/rA:2nCC/rB:s3;/rC:;;\n")});
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_NE(read.err.find("record 1 \"\": the driver could not read the AuxInfo on line 2: the InChI library "
                            "said: Bond to nonexistent atom (code 2, error)"),
              std::string::npos)
        << read.err;
    EXPECT_EQ(lines(readFile(logPath)).size(), 1u);
}

// Records read, converted, failed, and with --log those the library warned
// of (the reference executable's count of them): the same for every --jobs,
// and through --figures, as a runner of shards takes them, instead of the line.
TEST(LibraryLogTest, TheSummaryGivesTheRunsFigures) {
    scratchDir_c dir;
    const std::string samples = sample("stereo2d-sample.sdf");
    const std::string failing =
        dir.file("failing.sdf", "no atoms\n\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n$$$$\n" +
                                    alkane(1024) + "bad counts\n\n\n  x  0\nM  END\n$$$$\n");
    const size_t warned = inchiMainAvailable() ? inchiMainLog(samples).size() : 11;
    const std::string figures = "153 records read, 150 converted, 3 failed";
    for (const char* jobs : {"1", "3"}) {
        runResult_c plain = runTool({"write", "--jobs", jobs, samples, failing});
        EXPECT_EQ(plain.exitCode, 1);
        EXPECT_EQ(summaryFigures(plain.summary), figures) << plain.summary;
        runResult_c logged = runTool({"write", "--jobs", jobs, "--log", dir.path() + "/log.txt", samples, failing});
        EXPECT_EQ(summaryFigures(logged.summary), figures + ", " + std::to_string(warned) + " with warnings")
            << logged.summary;
    }
    runResult_c shard = runTool({"write", "--figures", dir.path() + "/figures", "--log", dir.path() + "/log.txt",
                                 samples, failing});
    EXPECT_EQ(shard.summary, "");
    EXPECT_EQ(shard.err.find("records read"), std::string::npos) << shard.err;
    EXPECT_EQ(readFile(dir.path() + "/figures"), "records 153 failed 3 warned " + std::to_string(warned) + "\n");

    runResult_c converted = runTool({"read", dir.file("one.txt", "InChI=1S/CH4/h1H4\nAuxInfo=1/0/N:1/rA:1nC/rB:/rC:;\n")});
    EXPECT_EQ(converted.exitCode, 0) << converted.err;
    EXPECT_EQ(summaryFigures(converted.summary), "1 record read, 1 converted, 0 failed");

    for (const char* output : {"--log", "--figures"}) {
        runResult_c itself = runTool({"write", output, samples, samples});
        EXPECT_EQ(itself.exitCode, 2);
        EXPECT_NE(itself.err.find(std::string(output) + " " + samples + " is the input " + samples), std::string::npos)
            << itself.err;
    }
}
