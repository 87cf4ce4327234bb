// The command line as users of the reference executable and of other
// converters write it: InChI option words outside --options, the reference
// executable's own words, -o FILE, --records, and the hints for input that
// is no molfile.

#include <gtest/gtest.h>

#include "inchiMain.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace toolRun_n;

namespace {

// The first sample file. Two copies of it are shown below to hold 150 records each.
std::string plainSample() { return sampleFiles()[0]; }

// A command line that must be refused, paired with text that its message must contain.
struct refusal_c {
    std::vector<std::string> args;
    const char* said;
};

// Each is refused before anything is converted, with the way to say it here.
TEST(CommandLineTest, MisplacedAndForeignWordsAreRefusedWithTheOptionToUse) {
    const std::string sample = plainSample();
    const refusal_c refusals[] = {
        {{"write", sample, "-SNon"}, "-SNon is an InChI option word, which goes in --options: --options SNon"},
        {{"write", sample, "/FixedH"}, "/FixedH is an InChI option word, which goes in --options: --options FixedH"},
        {{"write", "FixedH", sample}, "FixedH is an InChI option word, which goes in --options"},
        {{"write", "-outputsdf", sample}, "-outputsdf belongs to the reference executable's command line: tavr-inchi read"},
        {{"write", "-Key", sample}, "-Key is the reference executable's word for --key"},
        {{"write", "-START:2", sample}, "-START:2 is the reference executable's word for --records 2-"},
        {{"write", "--options", "Tabbed", sample}, "the InChI option word Tabbed belongs to the reference executable's "
                                                   "command line: use --tabbed"},
        {{"write", "--options", "-STDIO", sample}, "name no input file"},
        {{"write", "--options", "START:x", sample}, "START:x needs a record number"},
        {{"write", "--options", "START:5 END:4", sample}, "hold no record"},
        {{"write", "--records", "3-2", sample}, "--records needs"},
        {{"write", "--records", "2-", "--shard", "0/2", sample}, "--records and --shard do not go together"},
        {{"read", "--key"}, "--key goes with write, not read"},
        {{"write", "--jobs"}, "--jobs needs a value"},
        {{"write", "-x", sample}, "unknown option -x"},
    };
    // Every refusal must give exit code 2, print nothing on standard output, and show both the
    // given text and a pointer to tavr-inchi --help in its message.
    for (const refusal_c& refusal : refusals) {
        const runResult_c result = runTool(refusal.args);
        EXPECT_EQ(result.exitCode, 2) << refusal.said;
        EXPECT_EQ(result.out, "") << refusal.said;
        EXPECT_NE(result.err.find(refusal.said), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("tavr-inchi --help"), std::string::npos) << result.err;
    }
}

// Reference words, each placed in its own --options; the tavr-inchi options they stand for; and
// the note that must be told about them.
struct sameAs_c {
    std::vector<std::string> words;  // in --options
    std::vector<std::string> options;
    const char* told;
};

TEST(CommandLineTest, ReferenceWordsInOptionsMeanTheirOptionsAndAreToldOnce) {
    const std::string sample = plainSample();
    // START:3 alone is told as 3-, yet paired with END:5 it must match --records 3-5.
    const sameAs_c cases[] = {
        {{"START:3", "END:5"}, {"--records", "3-5"}, "START:3 is taken as --records 3-"},
        {{"RECORD:4"}, {"--records", "4"}, "RECORD:4 is taken as --records 4"},
        {{"-Key", "Key"}, {"--key"}, "Key is taken as --key"},
        {{"SDF:PUBCHEM_COMPOUND_CID"}, {"--tabbed", "--id-field", "PUBCHEM_COMPOUND_CID"},
         "SDF:PUBCHEM_COMPOUND_CID is taken as --id-field PUBCHEM_COMPOUND_CID"},
    };
    for (const sameAs_c& c : cases) {
        // Both command lines carry --tabbed, so the SDF: case, which implies it, is compared on
        // equal terms.
        std::vector<std::string> byWord = {"write", "--tabbed"};
        for (const std::string& word : c.words)
            byWord.insert(byWord.end(), {"--options", word});
        byWord.push_back(sample);
        std::vector<std::string> byOption = {"write", "--tabbed"};
        byOption.insert(byOption.end(), c.options.begin(), c.options.end());
        byOption.push_back(sample);
        // Each case runs twice, once written as words and once as options. The two outputs must
        // match and must not be empty.
        const runResult_c word = runTool(byWord), option = runTool(byOption);
        EXPECT_EQ(word.exitCode, 0) << c.told << word.err;
        EXPECT_EQ(word.out, option.out) << c.told;
        EXPECT_NE(word.out, "") << c.told;
        const std::string told = word.err;
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        // The first and last places of the note coincide, so it is told exactly once, even when
        // both -Key and Key are given.
        EXPECT_EQ(told.find(c.told), told.rfind(c.told)) << "told twice: " << told;
    }
}

TEST(CommandLineTest, RecordsAreCountedAcrossInputsAndNamedInTheirFile) {
    scratchDir_c dir;
    const std::vector<std::string> sample = lines(readFile(plainSample()));
    const runResult_c all = runTool({"write", "--tabbed", plainSample(), plainSample()});
    const std::vector<std::string> rows = lines(all.out);
    // Tabbed output has one line per record, so two copies giving 300 lines means 150 records
    // each.
    ASSERT_EQ(rows.size(), 300u);
    // Records 149 to 152: the last two of the first input and the first two of the second.
    const runResult_c part = runTool({"write", "--tabbed", "--records", "149-152", plainSample(), plainSample()});
    EXPECT_EQ(part.exitCode, 0) << part.err;
    // Zero-based rows 148 to 151 are records 149 to 152, with numbering running on from the first
    // input into the second.
    EXPECT_EQ(lines(part.out), std::vector<std::string>(rows.begin() + 148, rows.begin() + 152));
    // An input wholly outside the range has records all the same.
    const runResult_c second = runTool({"write", "--tabbed", "--records", "151-", plainSample(), plainSample()});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(lines(second.out).size(), 150u);
    // The first input contributes no records, yet it draws no "no records" message.
    EXPECT_EQ(second.err.find("no records"), std::string::npos) << second.err;
}

TEST(CommandLineTest, OutputFileIsWholeOrLeftPartial) {
    scratchDir_c dir;
    const std::string output = dir.path() + "/out.inchi";
    const runResult_c whole = runTool({"write", "-o", output, plainSample()});
    EXPECT_EQ(whole.exitCode, 0);
    EXPECT_EQ(whole.out, "");
    // With -o, standard output stays empty, the file holds what standard output would have held,
    // and no .partial file is left behind.
    EXPECT_EQ(readFile(output), runTool({"write", plainSample()}).out);
    EXPECT_FALSE(fileExists(output + ".partial"));

    const std::string cut = dir.path() + "/cut.inchi";
    const runResult_c early = runTool({"write", "--output", cut, plainSample(), dir.path() + "/missing.sdf"});
    EXPECT_EQ(early.exitCode, 2);
    // A missing second input stops the run. The final name is never created, and the .partial file
    // holds the first input's output, the same as the whole run above produced.
    EXPECT_FALSE(fileExists(cut));
    EXPECT_EQ(readFile(cut + ".partial"), readFile(output));
    EXPECT_NE(early.err.find("its output so far is in " + cut + ".partial"), std::string::npos) << early.err;

    const std::string input = dir.file("in.sdf", readFile(plainSample()));
    // -o naming the input is refused, and the input keeps its bytes.
    const runResult_c overInput = runTool({"write", "-o", input, input});
    EXPECT_EQ(overInput.exitCode, 2);
    EXPECT_EQ(readFile(input), readFile(plainSample()));
}

struct hint_c {
    const char* input;
    const char* hint;
};

TEST(CommandLineTest, InputThatIsNoMolfileGetsAHint) {
    scratchDir_c dir;
    const hint_c hints[] = {
        {"InChI=1S/CH4/h1H4\n", "this is InChI text, which tavr-inchi read takes"},
        {"CCO ethanol\n", "this looks like SMILES"},
        {"hello\nworld\n\nnot a counts line\n", "is this input a molfile or SD file?"},
    };
    for (const hint_c& h : hints) {
        const runResult_c result = runTool({"write", dir.file("in.txt", h.input)});
        // These inputs end with exit code 1, not the code 2 given to a refused command line.
        EXPECT_EQ(result.exitCode, 1) << h.hint;
        EXPECT_NE(result.err.find(h.hint), std::string::npos) << result.err;
    }
}

// script(1) gives the tool a terminal, and types Ctrl-D (byte 4) on it.
TEST(CommandLineTest, ATerminalOnStandardInputIsTold) {
    scratchDir_c dir;
    // script runs the tool on a pseudo-terminal and writes its typescript to /dev/null. Whatever
    // the tool prints on that terminal, messages included, comes back on script's standard output,
    // which is why result.out is checked. timeout caps the run at 60 seconds.
    const runResult_c result = run({"timeout", "60", "script", "-qec", std::string(TAVR_BIN_DIR) + "/tavr-inchi write",
                                    "/dev/null"},
                                   dir.file("keys", "\x04"));
    EXPECT_NE(result.out.find("reading standard input from the terminal"), std::string::npos) << result.out;
    // The Ctrl-D ends the terminal input at once, leaving no records.
    EXPECT_NE(result.out.find("standard input: no records"), std::string::npos) << result.out;
}

}  // namespace
