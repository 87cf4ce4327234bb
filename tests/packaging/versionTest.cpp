// tavr-inchi --version: the project's version, and the InChI library the
// loader gave it, the file the build linked, with its generation.

#include <gtest/gtest.h>

#include "toolRun.h"

using namespace toolRun_n;

namespace {

TEST(VersionTest, NamesTheToolsVersionAndTheLinkedInchiLibrary) {
    const runResult_c result = runTool({"--version"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> said = lines(result.out);
    ASSERT_EQ(said.size(), 2u) << result.out;
    EXPECT_EQ(said[0], std::string("tavr-inchi ") + TAVR_PROJECT_VERSION);
    const std::string library = TAVR_INCHI_LIBRARY_FILE;
    EXPECT_EQ(said[1].substr(0, 14), "InChI library ");
    EXPECT_NE(said[1].find("(" + library + ")"), std::string::npos) << said[1];
    // Debian's file name carries the version: libinchi.so.1.03.00 is 1.03.
    const size_t versioned = library.find(".so.");
    if (versioned != std::string::npos) {
        const std::string version = library.substr(versioned + 4);
        const std::string generation = version.substr(0, version.find('.', version.find('.') + 1));
        EXPECT_EQ(said[1].substr(14, generation.size() + 1), generation + " ") << said[1];
    }
}

}  // namespace
