// The outputs held apart from the inputs and from each other, by the file a
// name stands for: links, other paths to one folder, names not created yet.

#include <gtest/gtest.h>
#include <unistd.h>

#include "converter/outputFiles.h"
#include "inchiMain.h"

using namespace converter_n;
using namespace inchiMain_n;

namespace {

// The cases cover a hard link and a symlink to the input, a path spelled with "./", an output
// naming the driver module, names that do not exist yet, two outputs naming one new file, and
// /dev/null used as the input and as both outputs, which must not clash.
TEST(OutputFilesTest, OutputsClashWithInputsAndEachOtherByTheFileTheyName) {
    scratchDir_c dir;
    const std::string in = dir.file("in.sdf", "x\n");
    const std::string other = dir.file("other.sdf", "y\n");
    dir.file("module.so", "z\n");
    // hard.sdf and soft.sdf become other names for in.sdf, and the cases expect both to clash with
    // the input in.sdf, so the comparison cannot rest on the path text alone.
    ASSERT_EQ(link(in.c_str(), (dir.path() + "/hard.sdf").c_str()), 0);
    ASSERT_EQ(symlink(in.c_str(), (dir.path() + "/soft.sdf").c_str()), 0);
    // The trailing slash lets folder + "./in.sdf" give dir/./in.sdf, a different text for the same
    // file as in.
    const std::string folder = dir.path() + "/";
    const struct {
        std::vector<outputFile_c> outputs;
        std::vector<std::string> inputs;  // named; module.so is the driver module
        std::string clash;  // empty for none
    } cases[] = {
        {{namedOutput("--failed", in)}, {other, in}, "--failed " + in + " is the input " + in},
        {{namedOutput("--failed", folder + "hard.sdf")}, {in}, "is the input " + in},
        {{namedOutput("--failed", folder + "soft.sdf")}, {in}, "is the input " + in},
        {{namedOutput("--failed", folder + "./in.sdf")}, {other, in, other}, "is the input " + in},
        {{namedOutput("--failed", other)}, {in}, ""},
        {{namedOutput("--failed", folder + "module.so")}, {in}, "is the driver module"},
        {{namedOutput("--failed", folder + "new.sdf")}, {in, folder + "missing.sdf"}, ""},
        {{namedOutput("--failed", folder + "new.sdf"), namedOutput("--log", folder + "./new.sdf")},
         {in},
         "--log " + folder + "./new.sdf is the same file as --failed " + folder + "new.sdf"},
        {{namedOutput("--failed", folder + "new.sdf"), namedOutput("--log", folder + "new.log")}, {in}, ""},
        {{namedOutput("--failed", other), namedOutput("--log", other)}, {in}, "is the same file as"},
        {{namedOutput("--failed", "/dev/null"), namedOutput("--log", "/dev/null")}, {"/dev/null"}, ""},
    };
    for (const auto& c : cases) {
        std::vector<readFile_c> reads = inputsRead(c.inputs);
        // Every case also reads module.so as "the driver module", so an output naming it clashes
        // even though no case lists it among the inputs.
        reads.push_back(readFile_c{"the driver module", folder + "module.so"});
        const std::string clash = outputClash(c.outputs, reads);
        // An empty expectation demands no message at all; otherwise only a part of the message is
        // searched for, so a case can give just the fragment that matters, such as "is the input "
        // + in.
        if (c.clash.empty())
            EXPECT_EQ(clash, "") << c.outputs.front().what;
        else
            EXPECT_NE(clash.find(c.clash), std::string::npos) << clash << " / " << c.clash;
    }
}

}  // namespace
