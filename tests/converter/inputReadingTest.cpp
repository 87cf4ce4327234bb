// The one input reader on hand-made files: a shard's byte range, an input
// that changes while it is read or after its shard was planned, a read error,
// and InChI records held to the record limit.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "converter/inchiRecords.h"
#include "converter/inputFiles.h"
#include "converter/shardInputs.h"
#include "inchiMain.h"

using namespace converter_n;
using namespace inchiMain_n;

namespace {

std::string numberedLines(size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += "line " + std::to_string(i) + " of the input\n";
    return text;
}

// Last written long ago, so that any write moves its modification time.
void makeOld(const std::string& path) {
    // The first entry sets the access time and the second the modification time. The flag 0
    // follows symlinks.
    const timespec times[2] = {{946684800, 0}, {946684800, 0}};
    EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// The file is aged right after it is written, so any later change by a test moves its modification
// time.
std::string oldFile(const scratchDir_c& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.file(name, text);
    makeOld(path);
    return path;
}

// Drains the buffer to its end through an istream. A read error does not show here, only in the
// buffer's problem().
std::string readAll(inputStreamBuffer_c& buffer) {
    std::istream in(&buffer);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(InputReadingTest, AShardsPartIsItsBytesOfThePlainFile) {
    scratchDir_c dir;
    const std::string text = numberedLines(20000);
    const std::string path = oldFile(dir, "input", text);
    inputPart_c part = wholeInputs({path}).front();
    // Clearing whole makes the open read only the bytes from begin to end.
    part.whole = false;
    // The planned state is taken from the file as it is now, so the open does not refuse the part
    // as changed since it was planned.
    part.planned = openInput(path)->state();
    // The ranges are the file's start, a middle span, and a span running to the end. Twenty
    // thousand lines of at least 20 bytes each put 150000 well inside the file.
    for (const auto& [begin, end] : {std::pair<size_t, size_t>{0, 10}, {1000, 200000}, {150000, text.size()}}) {
        part.begin = begin;
        part.end = end;
        std::unique_ptr<inputStreamBuffer_c> buffer = openInput(part);
        // EXPECT_TRUE keeps a mismatch from printing both long texts.
        EXPECT_TRUE(readAll(*buffer) == text.substr(begin, end - begin)) << begin;
        EXPECT_EQ(buffer->problem(), "");
    }
}

std::string gzipFile(const scratchDir_c& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.path() + "/" + name;
    // Mode "wb1" writes gzip at compression level 1.
    gzFile file = gzopen(path.c_str(), "wb1");
    EXPECT_TRUE(file);
    EXPECT_EQ(gzwrite(file, text.data(), unsigned(text.size())), int(text.size()));
    EXPECT_EQ(gzclose(file), Z_OK);
    // Aging comes after gzclose, because the close still writes to the file.
    makeOld(path);
    return path;
}

// Whatever the records looked like, reading an input that changed under the
// reader ends with a problem that says what changed, for gzip input too,
// whose data the change cuts short.
TEST(InputReadingTest, AnInputChangedWhileReadIsAProblem) {
    const std::string text = numberedLines(60000);
    const struct {
        const char* what;
        void (*change)(const std::string& path, off_t size);
        const char* problem;
    } cases[] = {
        {"unchanged", [](const std::string&, off_t) {}, ""},
        {"shrinks", [](const std::string& path, off_t size) { ASSERT_EQ(truncate(path.c_str(), size / 2), 0); },
         "the input changed while it was read: its size went from"},
        {"grows", [](const std::string& path, off_t) { std::ofstream(path, std::ios::app) << "more\n"; },
         "the input changed while it was read: its size went from"},
        {"written to",
         [](const std::string& path, off_t size) {
             // The byte is overwritten in place, so the size stays the same. Only the write itself
             // can show the change: with a size of 1000, byte 900 becomes 'x'.
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(size * 9 / 10);
             file << 'x';
         },
         "the input changed while it was read: it was written to"},
    };
    scratchDir_c dir;
    for (const auto& c : cases) {
        for (bool gzip : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (gzip ? " gzip" : " plain"));
            const std::string path = gzip ? gzipFile(dir, "input.gz", text) : oldFile(dir, "input", text);
            std::unique_ptr<inputStreamBuffer_c> buffer = openInput(path);
            ASSERT_EQ(buffer->compressed(), gzip);
            std::istream in(buffer.get());
            std::string first;
            // One line is read before the change, so the change lands while reading is under way.
            ASSERT_TRUE(std::getline(in, first));
            c.change(path, off_t(buffer->state().size));
            readAll(*buffer);
            // Only the start of the problem is compared, since the message goes on to give the
            // sizes or details.
            EXPECT_EQ(buffer->problem().substr(0, std::strlen(c.problem)), c.problem) << buffer->problem();
        }
    }
}

// The plan of a shard holds only for the file it was made from.
TEST(InputReadingTest, APartWhoseFileChangedSinceItWasPlannedIsNotRead) {
    scratchDir_c dir;
    std::string text;
    // Two thousand three-line records: a title, an InChI and an AuxInfo line.
    for (int i = 0; i < 2000; ++i)
        text += "title " + std::to_string(i) + "\nInChI=1S/CH4/h1H4\nAuxInfo=1/0/N:1/rA:1C/rB:/rC:;\n";
    const std::string path = oldFile(dir, "input.inchi", text);
    const std::vector<inputPart_c> parts = shardInputs({path}, shard_c(1, 2), inputFormat_e::inchiText);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_FALSE(parts[0].whole);
    EXPECT_EQ(text.compare(parts[0].begin, 6, "title "), 0) << "a part starts at a record's title";
    // The shard's part runs from a title to the file's end.
    EXPECT_EQ(readAll(*openInput(parts[0])), text.substr(parts[0].begin));
    // Appending changes the size that the part's plan recorded.
    std::ofstream(path, std::ios::app) << "title 2000\n";
    try {
        openInput(parts[0]);
        ADD_FAILURE() << "the changed file was read";
    } catch (const std::runtime_error& error) {
        // A find result of 0 means the message begins with this text.
        EXPECT_EQ(std::string(error.what()).find("the input changed after --shard planned its parts: its size went from"),
                  0u)
            << error.what();
    }
}

TEST(InputReadingTest, AReadErrorIsAProblemNotTheEnd) {
    scratchDir_c dir;
    // Opening a directory read-only succeeds, but reading it fails with EISDIR.
    inputStreamBuffer_c buffer(open(dir.path().c_str(), O_RDONLY | O_CLOEXEC));
    EXPECT_EQ(readAll(buffer), "");
    EXPECT_EQ(buffer.problem(), "read error: Is a directory");
}

// One record's title, its line and its over-limit line, which is 0 when the record fits.
struct limitedRecord_c {
    std::string title;
    size_t line;
    size_t overLimitLine;
};

// Records past the limit fail alone: their place, their number and the line
// numbers after them are those of any record, and they hold little.
TEST(InchiRecordsTest, ARecordPastTheLimitFailsAloneAndHoldsItsStartOnly) {
    constexpr size_t limit = 40;
    // Here a is a title-less record of two lines, and longText is over the 40-byte limit.
    const std::string a = "InChI=1S/A\nAuxInfo=1/A\n", longText = std::string(100, 'C');
    const struct {
        const char* what;
        std::string text;
        std::vector<limitedRecord_c> expected;
    } cases[] = {
        {"a long InChI", a + "t\nInChI=1S/" + longText + "\nAuxInfo=1/B\n" + a,
         {{"", 1, 0}, {"t", 4, 4}, {"", 6, 0}}},
        {"a long AuxInfo", a + "InChI=1S/B\nAuxInfo=1/" + longText + "\n" + a, {{"", 1, 0}, {"", 3, 4}, {"", 5, 0}}},
        {"a long title", a + "t" + longText + "\n" + a, {{"", 1, 0}, {"t" + longText.substr(0, limit - 1), 4, 3}}},
        {"a long line that is no title", "junk" + longText + "\nt\n" + a, {{"t", 3, 0}}},
        {"lines that fit, a record that does not", "title " + std::string(20, 'T') + "\n" + a,
         {{"title " + std::string(20, 'T'), 2, 3}}},
        {"a long tabbed row", "t1\tInChI=1S/" + longText + "\n" + a, {{"t1", 1, 1}, {"", 2, 0}}},
        {"a long line without a line end", a + "InChI=1S/" + longText, {{"", 1, 0}, {"", 3, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.text);
        inchiRecordReader_c reader(in, limit);
        std::vector<limitedRecord_c> found;
        for (inchiRecord_c record; reader.next(record);) {
            found.push_back({record.title, record.line, record.overLimitLine});
            // Records are numbered from 1, and the over-limit ones count too.
            EXPECT_EQ(record.number, found.size());
            // No field holds more than the limit, so the three together stay within 3 × limit.
            EXPECT_LE(record.title.size() + record.inchi.size() + record.auxInfo.size(), 3 * limit);
        }
        ASSERT_EQ(found.size(), c.expected.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].title, c.expected[i].title) << i;
            EXPECT_EQ(found[i].line, c.expected[i].line) << i;
            EXPECT_EQ(found[i].overLimitLine, c.expected[i].overLimitLine) << i;
        }
    }
}

}  // namespace
