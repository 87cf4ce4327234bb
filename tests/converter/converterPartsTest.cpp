// The converter's parts on hand-made input: option words, gzip and plain
// input, SD data fields, InChI records with kept places, messages, the
// progress line, the library's words.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <sstream>

#include "converter/inchiRecords.h"
#include "converter/inputFiles.h"
#include "converter/libraryWords.h"
#include "converter/messages.h"
#include "converter/optionWords.h"
#include "converter/progress.h"
#include "converter/molfile/sdDataField.h"
#include "inchiMain.h"

using namespace converter_n;
using namespace inchiMain_n;

namespace {

// driverOptions strips each word's leading dashes or slash and splits on spaces and tabs. It then
// drops words left empty, such as a bare - or /, and joins the rest with single spaces.
TEST(OptionWordsTest, WordsLoseTheirPrefixAndTextsAreJoined) {
    const struct {
        std::vector<std::string> texts;
        std::string options;
    } cases[] = {
        {{"-SNon"}, "SNon"},
        {{"/SNon /FixedH"}, "SNon FixedH"},
        {{"SUCF", "  -FixedH\t/RecMet "}, "SUCF FixedH RecMet"},
        {{"--W60", "- /", ""}, "W60"},
        {{"SDF:ID"}, "SDF:ID"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(driverOptions(c.texts), c.options) << c.options;
}

// The library is asked; the driver's own words are never told of.
TEST(OptionWordsTest, OnlyWordsTheLibraryDoesNotRecogniseAreTold) {
    // Both lines hold only recognised words, so nothing is told. chiralflagoff is accepted in
    // lower case.
    EXPECT_EQ(unrecognisedWords("SNon FixedH RecMet SRel KET 15T W60 Key"), std::vector<std::string>{});
    EXPECT_EQ(unrecognisedWords("SUCF ChiralFlagOn chiralflagoff AddTavrelH AUXNONE NEWPS"),
              std::vector<std::string>{});
    // Unknown words are told in first-seen order, once each. The second BOGUS and the lowercase
    // bogus add nothing, and SNon is left out.
    EXPECT_EQ(unrecognisedWords("BOGUS SNon bogus Frob BOGUS"), (std::vector<std::string>{"BOGUS", "Frob"}));
}

// Gzips text in memory with zlib. A windowBits of 15 + 16 asks deflate for a gzip wrapper, and a
// buffer of deflateBound bytes lets one Z_FINISH call finish the stream.
std::string gzipped(const std::string& text) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&stream, uLong(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = unsigned(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = unsigned(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// What a reader got from the input, together with the buffer's problem text once reading stopped.
struct readBack_c {
    std::string text;
    std::string problem;
};

// The input as a line reader and as a block reader take it.
readBack_c readInput(const std::string& path, bool lineByLine) {
    std::unique_ptr<inputStreamBuffer_c> buffer = openInput(path);
    std::istream in(buffer.get());
    readBack_c back;
    if (lineByLine) {
        std::string line;
        // getline drops each newline and the loop adds one back, so a text that ends in a newline
        // is rebuilt byte for byte.
        while (std::getline(in, line))
            back.text += line + "\n";
    } else {
        // The block path calls sgetn on the buffer directly, 100000 bytes at a time, until it
        // returns nothing more.
        std::string block(100000, '\0');
        for (std::streamsize got; (got = in.rdbuf()->sgetn(&block[0], std::streamsize(block.size()))) > 0;)
            back.text.append(block, 0, size_t(got));
    }
    back.problem = buffer->problem();
    return back;
}

TEST(InputBufferTest, GzipInputReadsAsItsPlainText) {
    std::string text;
    // 40000 numbered lines come to several times the block size, so the block reader takes several
    // rounds.
    for (int i = 0; i < 40000; ++i)
        text += "line " + std::to_string(i) + " of the input\n";
    const std::string packed = gzipped(text);
    // Two gzip members in a row read as one text, and a lone first magic byte followed by a
    // newline reads as plain text. A stream cut short or corrupted reports a read error.
    const struct {
        const char* what;
        std::string bytes;
        std::string text;
        const char* problem;
    } cases[] = {
        {"plain", text, text, ""},
        {"gzip", packed, text, ""},
        {"two gzip members", packed + gzipped("and more\n"), text + "and more\n", ""},
        {"a gzip magic cut short", "\x1f\n", "\x1f\n", ""},
        {"empty", "", "", ""},
        {"cut gzip", packed.substr(0, packed.size() - 20), "", "read error: the gzip data ends early"},
        {"corrupt gzip", packed.substr(0, 10) + std::string(2000, 'x'), "", "read error: corrupt gzip data"},
    };
    scratchDir_c dir;
    for (const auto& c : cases) {
        const std::string path = dir.file("input", c.bytes);
        for (bool lineByLine : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (lineByLine ? " by lines" : " by blocks"));
            readBack_c back = readInput(path, lineByLine);
            // The problem is matched as a prefix, so the message may go on past the expected
            // words.
            EXPECT_EQ(back.problem.substr(0, std::strlen(c.problem)), c.problem) << back.problem;
            // The text is compared only where no problem is expected; whatever came before a gzip
            // error is not checked.
            if (*c.problem == '\0') {
                EXPECT_TRUE(back.text == c.text) << back.text.size() << " bytes for " << c.text.size();
            }
        }
    }
}

TEST(InputBufferTest, AnInputThatCannotBeOpenedSaysWhy) {
    scratchDir_c dir;
    // A missing path throws std::runtime_error, and a directory throws one whose message is
    // exactly "is a directory".
    EXPECT_THROW(openInput(dir.path() + "/missing"), std::runtime_error);
    try {
        openInput(dir.path());
        ADD_FAILURE() << "a directory opened";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "is a directory");
    }
    const std::string file = dir.file("five", "12345");
    // inputBytes sums the inputs' sizes, giving 5 + 5 for the same file twice. With a directory
    // among the inputs it gives 0.
    EXPECT_EQ(inputBytes(wholeInputs({file, file})), 10u);
    EXPECT_EQ(inputBytes(wholeInputs({file, dir.path()})), 0u);
}

TEST(SdDataFieldTest, TheFirstLineOfTheNamedFieldAfterTheMolfile) {
    const std::string molfile = "title\n  prog\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\nM  END\n";
    // The value is the first line after the field header, and fields count only after M  END. A
    // header may carry extra spaces, a number before the name, or text after it. A field with no
    // closing blank line still yields its value.
    const struct {
        std::string text;
        const char* name;
        const char* value;
    } cases[] = {
        {molfile + "> <ID>\nCID42\n\n", "ID", "CID42"},
        {molfile + ">  <PUBCHEM_COMPOUND_CID>  (7)\n2244\nsecond line\n\n", "PUBCHEM_COMPOUND_CID", "2244"},
        {molfile + "> 25 <ID>\nX-1\n", "ID", "X-1"},
        {molfile + "> <NAME>\naspirin\n\n> <ID>\nB7\n\n", "ID", "B7"},
        {molfile + "> <ID2>\nwrong\n\n", "ID", ""},
        {molfile + "> <ID>\n", "ID", ""},
        {"title\n> <ID>\nbefore the molfile\nM  END\n", "ID", ""},
        {molfile, "ID", ""},
        {molfile + "> <ID>\n\n", "ID", ""},
    };
    // A differently named field, a header with no value line, an empty value and a record with no
    // fields all give an empty string.
    for (const auto& c : cases)
        EXPECT_EQ(molfile_n::dataFieldValue(c.text, c.name), c.value) << c.text;
}

// What the record reader gave for one record: its title, whether it held an InChI, and the line it
// starts on.
struct keptRecord_c {
    std::string title;
    bool hasInchi;
    size_t line;
};

std::vector<keptRecord_c> records(const std::string& text) {
    std::istringstream in(text);
    inchiRecordReader_c reader(in);
    std::vector<keptRecord_c> found;
    for (inchiRecord_c record; reader.next(record);) {
        found.push_back({record.title, !record.inchi.empty(), record.line});
        EXPECT_EQ(record.number, found.size());
        // The record's text is read back as the same record.
        std::istringstream again(inchiRecordText(record));
        inchiRecordReader_c second(again);
        inchiRecord_c copy;
        EXPECT_TRUE(second.next(copy));
        EXPECT_EQ(copy.inchi, record.inchi);
        EXPECT_EQ(copy.auxInfo, record.auxInfo);
        EXPECT_EQ(copy.title, record.title);
        EXPECT_FALSE(second.next(copy)) << "one record";
    }
    return found;
}

TEST(InchiRecordsTest, EveryRecordOfWritesOutputKeepsItsPlace) {
    const std::string a = "InChI=1S/A\nAuxInfo=1/A\n", k = "InChIKey=KEY\n";
    // In plain output a failed record is two blank lines, or three when keys are written, and a
    // lone blank line between records is no record. Each tabbed line is one record, and a bare tab
    // is a failure without a title. inchi_main's Structure line becomes the title, with the record
    // starting at its InChI line.
    const struct {
        const char* what;
        std::string text;
        std::vector<keptRecord_c> expected;
    } cases[] = {
        {"plain", a + "\n\n" + a, {{"", true, 1}, {"", false, 3}, {"", true, 5}}},
        {"failures first and last",
         "\n\n\n\n" + a + "\n\n",
         {{"", false, 1}, {"", false, 3}, {"", true, 5}, {"", false, 7}}},
        {"with keys", a + k + "\n\n\n" + a + k, {{"", true, 1}, {"", false, 4}, {"", true, 7}}},
        {"a single blank line", a + "\n" + a, {{"", true, 1}, {"", true, 4}}},
        {"tabbed",
         "t1\tInChI=1S/A\tAuxInfo=1/A\nt2\t\n\t\nt4\tInChI=1S/B\tAuxInfo=1/B\n",
         {{"t1", true, 1}, {"t2", false, 2}, {"", false, 3}, {"t4", true, 4}}},
        {"inchi_main",
         "Structure: 1\n" + a + k + "Structure: 2\n" + a,
         {{"Structure: 1", true, 2}, {"Structure: 2", true, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<keptRecord_c> found = records(c.text);
        ASSERT_EQ(found.size(), c.expected.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].title, c.expected[i].title) << i;
            EXPECT_EQ(found[i].hasInchi, c.expected[i].hasInchi) << i;
            EXPECT_EQ(found[i].line, c.expected[i].line) << i;
        }
    }
}

TEST(MessagesTest, ControlBytesAreEscapedAndNothingIsCutShort) {
    // printable writes NUL, tab, CR, LF, DEL and bytes from 0x80 up as \xHH in lower-case hex, and
    // leaves quotes and backslashes as they are.
    EXPECT_EQ(printable(std::string("a\0b", 3)), "a\\x00b");
    EXPECT_EQ(printable("tab\there\r\n\x7f\xff"), "tab\\x09here\\x0d\\x0a\\x7f\\xff");
    EXPECT_EQ(printable("plain text, \"quoted\" \\"), "plain text, \"quoted\" \\");
    // A limit cuts the text to that many characters, and ... is added only when something was
    // actually cut.
    EXPECT_EQ(printable("abcdef", 3), "abc...");
    EXPECT_EQ(printable("abc", 3), "abc");
}

// The logs as the two library generations write them: 1.03 ends each verdict
// with the structure's number in its own count, 1.07.3 leaves it out or
// keeps a stub of it. The parse has no log: its message and code.
TEST(LibraryWordsTest, TheVerdictsOfTheLibrarysLogWithoutItsOwnCount) {
    const std::string options = "Unrecognized option: \"NEWPS\".\nGenerating standard InChI\nInput format: MOLfile\n"
                                "Full Aux. info\nUp to 1024 atoms per structure\n\n";
    // The trailing structure count is cut off, whether it is structure #1., inp structure #0. or a
    // bare inp. With no log, the message is given with its code and the code's name. A code 1 with
    // no words gives nothing.
    const struct {
        int code;
        std::string message, log;
        std::vector<std::string> words;
    } cases[] = {
        {0, "", options, {}},
        {1, "Charges were rearranged", options + "Warning (Charges were rearranged) structure #1.",
         {"Warning (Charges were rearranged)"}},
        {1, "Metal was disconnected", options + "\nWarning (Accepted unusual valence(s): Cu,d(4); Metal was disconnected)",
         {"Warning (Accepted unusual valence(s): Cu,d(4); Metal was disconnected)"}},
        {2, "Too many atoms", options + "Error 70 (no InChI; Too many atoms) inp structure #0.",
         {"Error 70 (no InChI; Too many atoms)"}},
        {2, "Too many atoms", options + "\nError 70 (no InChI; Too many atoms [did you forget 'LargeMolecules' switch?]) inp",
         {"Error 70 (no InChI; Too many atoms [did you forget 'LargeMolecules' switch?])"}},
        {2, "Bond to nonexistent atom", "", {"Bond to nonexistent atom (code 2, error)"}},
        {3, "", options, {"no message (code 3, fatal error)"}},
        {1, "", "", {}},  // a warning whose words were not kept
    };
    for (const auto& c : cases) {
        libraryReport_c report;
        report.called = true;
        report.code = c.code;
        report.message = c.message;
        report.log = c.log;
        EXPECT_EQ(libraryWords(report), c.words) << c.log;
    }
}

TEST(ProgressTest, TheLineTellsCountsShareAndRate) {
    const struct {
        // The third figure over the fourth gives the share, so 410 of 1000 shows as 41%. The first
        // over the fifth gives the rate, so 1200 over 1.5 seconds shows as 800 records/s.
        progressFigures_c figures;
        const char* text;
    } cases[] = {
        {{1, 0, 0, 0, 0}, "1 record, 0 failed"},
        {{1200, 3, 0, 0, 1.5}, "1200 records, 3 failed, 800 records/s"},
        {{1200, 3, 410, 1000, 1.5}, "1200 records, 3 failed, 41% of the input, 800 records/s"},
        {{5, 5, 2000, 1000, 2}, "5 records, 5 failed, 100% of the input, 2 records/s"},
        {{0, 0, 0, 1000, 0}, "0 records, 0 failed, 0% of the input"},
    };
    // A fourth figure of 0 drops the share and 0 seconds drops the rate. A third figure above the
    // fourth shows as 100%, and a count of one uses the singular "record".
    for (const auto& c : cases)
        EXPECT_EQ(progressText(c.figures), c.text);
}

}  // namespace
