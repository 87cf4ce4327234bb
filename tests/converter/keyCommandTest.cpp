// tavr-inchi key: one InChIKey line per InChI line, equal to the reference
// executable's key, and a line without a valid InChI failing in its place.

#include <gtest/gtest.h>

#include <iterator>

#include "inchiMain.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace toolRun_n;

namespace {

// Lines that are no valid InChI, each with what its message must say.
const struct {
    const char* line;
    const char* reason;
} badLines[] = {
    {"InChI=2S/CH4/h1H4", "not a valid InChI: the InChI library finds no valid InChI version"},
    {"methane", "not a valid InChI: the InChI library finds no \"InChI=\" prefix"},
    {"", "holds no InChI"},
    {"InChI=1S/CH4/h1H4 x", "not a valid InChI: the InChI library finds an invalid layout"},
};

class KeyTest : public testing::TestWithParam<std::string> {};

TEST_P(KeyTest, KeysAreTheReferenceExecutablesAndBadLinesKeepTheirPlaces) {
    if (!inchiMainAvailable())
        GTEST_SKIP() << "inchi_main is not installed";
    std::vector<std::string> options{"Key"};
    if (!GetParam().empty())
        options.push_back(GetParam());
    const std::vector<referenceRecord_c> reference = runInchiMain(sampleFiles()[2], options);
    ASSERT_FALSE(reference.empty());

    // Every fifth line a bad one, the reference's key expected on the others.
    std::string input, expected;
    std::vector<std::string> messages;
    size_t count = 0, bad = 0;
    for (const referenceRecord_c& record : reference) {
        if (record.inchi.empty())
            continue;
        if (++count % 5 == 0 && bad < std::size(badLines)) {
            input += std::string(badLines[bad].line) + "\n";
            expected += "\n";
            messages.push_back("record " + std::to_string(count) + " \"\": line " + std::to_string(count) + ": " +
                               badLines[bad++].reason);
            ++count;
        }
        input += record.inchi + "\n";
        expected += record.key + "\n";
    }
    ASSERT_EQ(bad, std::size(badLines));
    scratchDir_c dir;
    const runResult_c keys = runTool({"key", "--jobs", "2", dir.file("inchis.txt", input)});
    EXPECT_EQ(keys.exitCode, 1);
    EXPECT_EQ(keys.out, expected);
    EXPECT_EQ(lines(keys.err).size(), messages.size()) << keys.err;
    for (const std::string& message : messages)
        EXPECT_NE(keys.err.find(message), std::string::npos) << message << "\n" << keys.err;
}

INSTANTIATE_TEST_SUITE_P(Options, KeyTest, testing::Values("", "FixedH"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param.empty() ? std::string("standard") : info.param;
                         });

// Tabbed rows get their key as a last field: write's tabbed rows without
// their key come back as write --key printed them.
TEST(KeyTabbedTest, RowsGetTheirKeyAsALastField) {
    scratchDir_c dir;
    const runResult_c written = runTool({"write", "--tabbed", "--key", sampleFiles()[1]});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    std::string rows;
    for (const std::string& row : lines(written.out))
        rows += row.substr(0, row.rfind('\t')) + "\n";
    rows += "named\tno InChI here\n";
    const runResult_c keys = runTool({"key", "--tabbed", dir.file("rows.txt", rows)});
    EXPECT_EQ(keys.exitCode, 1);
    EXPECT_EQ(keys.out, written.out + "named\tno InChI here\t\n");
    EXPECT_NE(keys.err.find("\"named\": line " + std::to_string(lines(rows).size()) + ": holds no InChI"),
              std::string::npos)
        << keys.err;
}

TEST(KeyUsageTest, HelpTellsItAndWriteOptionsAndShardsAreRefused) {
    EXPECT_NE(runTool({"--help"}).out.find("tavr-inchi key [--tabbed]"), std::string::npos);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"key", "--options", "FixedH"}, {"key", "--key"}, {"key", "--id-field", "CID"}, {"key", "--shard", "0/2"}}) {
        const runResult_c result = runTool(args);
        EXPECT_EQ(result.exitCode, 2) << args[1];
        EXPECT_NE(result.err.find("--help"), std::string::npos) << result.err;
    }
}

}  // namespace
