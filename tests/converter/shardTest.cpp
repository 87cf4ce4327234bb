// tavr-inchi --shard K/N: the shards of a run, joined in order, are that run:
// the output byte for byte, the messages with the whole file's record and
// line numbers, and the exit status (the worst of the shards'). Inputs that
// cannot be split are refused.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>

#include "inchiMain.h"
#include "molfileText.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace toolRun_n;
using namespace molfileText_n;

namespace {

struct shardCase_c {
    const char* what;
    std::vector<std::string> args;  // command, options and files
};

std::vector<std::string> withShard(const std::vector<std::string>& args, size_t index, size_t count) {
    std::vector<std::string> sharded = args;
    sharded.insert(sharded.begin() + 1, {"--jobs", "1", "--shard", std::to_string(index) + "/" + std::to_string(count)});
    return sharded;
}

std::vector<std::string> withFailedFile(std::vector<std::string> args, const std::string& failed) {
    args.insert(args.begin() + 1, {"--failed", failed});
    return args;
}

// Shard counts below and above the number of records, so that some shards
// split files, some hold the end of one file and the start of the next, and
// some hold no record at all. With a scratch folder, each run also saves its
// failed records, and the shards' files joined are the one run's file.
void expectShardsJoinToOneRun(const shardCase_c& c, const std::vector<size_t>& counts = {1, 2, 3, 7, 97},
                              const scratchDir_c* failedIn = nullptr) {
    SCOPED_TRACE(c.what);
    const auto failedPath = [&](const std::string& name) { return failedIn ? failedIn->path() + "/" + name : ""; };
    const auto withFailed = [&](const std::vector<std::string>& args, const std::string& name) {
        return failedIn ? withFailedFile(args, failedPath(name)) : args;
    };
    std::vector<std::string> whole = c.args;
    whole.insert(whole.begin() + 1, {"--jobs", "1"});
    const runResult_c one = runTool(withFailed(whole, "one.failed"));
    ASSERT_GE(one.exitCode, 0);
    for (size_t count : counts) {
        runResult_c joined;
        joined.exitCode = 0;
        std::string joinedFailed;
        for (size_t index = 0; index < count; ++index) {
            const runResult_c shard = runTool(withFailed(withShard(c.args, index, count), "shard.failed"));
            joined.out += shard.out;
            joined.err += shard.err;
            joined.exitCode = std::max(joined.exitCode, shard.exitCode);
            if (failedIn)
                joinedFailed += readFile(failedPath("shard.failed"));
        }
        EXPECT_EQ(joined.out, one.out) << count << " shards";
        EXPECT_EQ(joined.err, one.err) << count << " shards";
        EXPECT_EQ(joined.exitCode, one.exitCode) << count << " shards";
        if (failedIn) {
            EXPECT_EQ(joinedFailed, readFile(failedPath("one.failed"))) << count << " shards";
        }
    }
}

// The file's bytes as gzip data, in a file of the folder.
std::string gzipped(const scratchDir_c& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.path() + "/" + name;
    gzFile file = gzopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr) << path;
    EXPECT_EQ(gzwrite(file, text.data(), unsigned(text.size())), int(text.size()));
    EXPECT_EQ(gzclose(file), Z_OK);
    return path;
}

std::string sdRecord(const std::string& title, const std::string& lineEnd = "\n") {
    std::string text = v2000({{"C"}, {"O"}}, {{1, 2, 1}}, {}, false, title) + "$$$$\n";
    std::string ended;
    for (char c : text)
        ended += c == '\n' ? lineEnd : std::string(1, c);
    return ended;
}

// Records that fail in the molfile reader (with a line number), in the tool
// and in the driver, among good ones, with LF, CR LF and lone CR line ends,
// an empty record and blank lines after the last.
std::string awkwardSdFile() {
    std::string bad = v2000({{"C"}, {"C"}}, {{1, 2, 1}}, {}, false, "bad counts");
    bad.replace(bad.find("  2  1"), 6, "  x  1");
    return sdRecord("first") + sdRecord("crlf", "\r\n") + bad + "$$$$\n" + sdRecord("lone cr", "\r") +
           v2000({}, {}, {}, false, "no atoms") + "$$$$\n" + "$$$$\n" +
           v2000({{"C"}, {"C"}}, {{1, 2, 6}}, {}, false, "query bond") + "$$$$\n" + sdRecord("last") + "\n  \n";
}

// Plain and tabbed records, titles, an InChIKey and a blank line between an
// InChI and its AuxInfo, InChIs without AuxInfo, orphan AuxInfo lines, a
// tabbed line without an InChI and a plain record after a tabbed one, with
// LF and CR LF line ends; the failures come late, where shards start.
std::string awkwardInchiText(const std::string& written) {
    const std::vector<std::string> l = lines(written);
    std::string text;
    for (size_t i = 0; i < 6; i += 2)
        text += "title " + std::to_string(i) + "\r\n" + l[i] + "\r\n" + l[i + 1] + "\r\n";
    text += "a title\n" + l[6] + "\nInChIKey=XXXXXXXXXXXXXX-XXXXXXXXXX-N\n\n" + l[7] + "\n";
    text += "AuxInfo=1/0/orphan\nno aux title\nInChI=1S/CH4/h1H4\nother\tfield\n";
    text += "tabbed\t" + l[8] + "\t" + l[9] + "\r\n" + l[10] + "\n" + l[11] + "\n";
    return text + "InChI=1S/CH4/h1H4\nAuxInfo=1/0/N:1/rA:1X/rB:/rC:0,0,0;\ntrailing\n";
}

TEST(ShardTest, ShardsJoinToOneRunOfWrite) {
    scratchDir_c dir;
    const std::string awkward = dir.file("awkward.sdf", awkwardSdFile());
    const std::string empty = dir.file("empty.sdf", "");
    const std::vector<std::string> samples = sampleFiles();
    std::vector<std::string> all{"write"};
    all.insert(all.end(), samples.begin(), samples.end());
    const shardCase_c cases[] = {
        {"one sample", {"write", samples[0]}},
        {"every sample, one after another", all},
        {"failing records and every line end", {"write", "--tabbed", awkward}},
        {"an empty file and a missing one between others",
         {"write", awkward, empty, dir.path() + "/missing.sdf", samples[2], dir.path()}},
    };
    for (const shardCase_c& c : cases)
        expectShardsJoinToOneRun(c);
}

TEST(ShardTest, ShardsJoinToOneRunOfRead) {
    scratchDir_c dir;
    const runResult_c written = runTool({"write", "--jobs", "1", sampleFiles()[1]});
    ASSERT_EQ(written.exitCode, 0);
    const runResult_c tabbed = runTool({"write", "--jobs", "1", "--tabbed", sampleFiles()[3]});
    ASSERT_EQ(tabbed.exitCode, 0);
    const std::string plain = dir.file("plain.txt", written.out);
    const std::string awkward = dir.file("awkward.txt", awkwardInchiText(written.out));
    const std::string rows = dir.file("tabbed.txt", tabbed.out);
    expectShardsJoinToOneRun({"plain", {"read", plain}});
    expectShardsJoinToOneRun({"tabbed, then awkward", {"read", rows, awkward}});
    // Ranges of a few bytes: every point where a record may start begins a shard.
    expectShardsJoinToOneRun({"awkward", {"read", awkward}}, {1, 2, 3, 311});
    // The places write kept for its failed records, plain, with keys and tabbed.
    const std::string failing = dir.file("failing.sdf", awkwardSdFile());
    for (const std::vector<std::string>& form :
         {std::vector<std::string>{}, {"--key"}, {"--tabbed"}}) {
        std::vector<std::string> args{"write", "--jobs", "1"};
        args.insert(args.end(), form.begin(), form.end());
        args.push_back(failing);
        const std::string kept = dir.file("kept.txt", runTool(args).out);
        expectShardsJoinToOneRun({"kept places", {"read", kept}}, {1, 2, 3, 5, 97});
    }
}

TEST(ShardTest, InputsThatCannotBeSplitAreRefused) {
    scratchDir_c dir;
    const std::string sample = sampleFiles()[0];
    const std::string gzip = dir.file("sample.sdf.gz", std::string("\x1f\x8b\x08\x00", 4) + "rest");
    const std::string fifo = dir.path() + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::vector<std::string> args;
        const char* said;
    } refused[] = {
        {{"write", "--shard", "0/2"}, "standard input"},
        {{"write", "--shard", "0/2", sample, "-"}, "standard input"},
        {{"write", "--shard", "0/1", "-"}, "standard input"},
        {{"read", "--shard", "0/2", fifo}, "not a regular file"},
        {{"write", "--shard", "2/2", sample}, "--shard needs K/N"},
        {{"write", "--shard=0/0", sample}, "--shard needs K/N"},
        {{"write", "--shard", "1", sample}, "--shard needs K/N"},
        {{"write", "--shard", "-1/2", sample}, "--shard needs K/N"},
    };
    for (const auto& r : refused) {
        const runResult_c result = runTool(r.args);
        EXPECT_EQ(result.exitCode, 2) << r.said;
        EXPECT_EQ(result.out, "") << r.said;
        EXPECT_NE(result.err.find(r.said), std::string::npos) << result.err;
    }
    // One shard is the whole run: nothing to split.
    const runResult_c whole = runTool({"write", "--shard", "0/1", gzip});
    EXPECT_EQ(whole.err.find("split"), std::string::npos) << whole.err;
}

// gzip data cannot be entered part way: each gzip file goes whole to the
// shard whose byte range holds its first byte, alone or among plain files,
// and the shards still join to one run, failed records included.
TEST(ShardTest, GzipInputsGoWholeToOneShardAndJoinToOneRun) {
    scratchDir_c dir;
    std::vector<std::string> sources = sampleFiles();
    for (const std::string& corpus : sharedCorpora())
        sources.push_back(corpus);
    std::vector<std::string> gzipAlone{"write"}, gzipAmongPlain{"write", dir.file("awkward.sdf", awkwardSdFile())};
    for (size_t i = 0; i < sources.size(); ++i) {
        const std::string gz = gzipped(dir, "input" + std::to_string(i) + ".sdf.gz", readFile(sources[i]));
        gzipAlone.push_back(gz);
        gzipAmongPlain.insert(gzipAmongPlain.end(), {gz, sources[i]});
    }
    gzipAlone.push_back(gzipped(dir, "awkward.sdf.gz", awkwardSdFile()));
    const std::vector<size_t> counts{1, 3, 8, 13};
    expectShardsJoinToOneRun({"gzip alone", gzipAlone}, counts, &dir);
    expectShardsJoinToOneRun({"gzip among plain files", gzipAmongPlain}, counts, &dir);

    const std::string written = runTool({"write", "--jobs", "1", sources[1]}).out;
    const std::string inchis = gzipped(dir, "written.txt.gz", awkwardInchiText(written));
    expectShardsJoinToOneRun({"gzip InChI text", {"read", inchis, dir.file("plain.txt", written), inchis}}, counts,
                             &dir);
}

}  // namespace
