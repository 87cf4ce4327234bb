#include "converter/shardInputs.h"

#include <sys/stat.h>

#include <algorithm>

namespace converter_n {

namespace {

struct plannedFile_c {
    std::string name;
    bool readable = false;  // a regular file that opened; else the whole input goes to one shard, which tells the problem
    bool compressed = false;  // gzip data, which cannot be entered part way: the file goes whole to one shard
    fileState_c state;      // what it was when planned
    uint64_t offset = 0;    // of its first byte in the run of all inputs
};

plannedFile_c planFile(const std::string& name) {
    plannedFile_c file;
    file.name = name;
    // Asked by name first: opening a FIFO would wait for a writer.
    struct stat status;
    if (stat(name.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return file;
    if (!S_ISREG(status.st_mode))
        throw shardRefusal_c(name + ": not a regular file; --shard splits regular files only");
    std::unique_ptr<inputStreamBuffer_c> input;
    try {
        input = openInput(name);
    } catch (const std::runtime_error&) {
        // Read as a whole, the input tells its problem in its shard.
        return file;
    }
    file.compressed = input->compressed();
    file.readable = true;
    file.state = input->state();
    return file;
}

uint64_t clampTo(uint64_t position, const plannedFile_c& file) {
    return std::min(std::max(position, file.offset), file.offset + file.state.size) - file.offset;
}

// The part of file that falls to the shard whose range is [begin, end):
// from the first record that starts in the range to the first that starts
// after it, found by reading the file through the command's own reader.
void cutPart(const plannedFile_c& file, uint64_t begin, uint64_t end, inputFormat_e format, inputPart_c& part) {
    inputPart_c whole;
    whole.name = file.name;
    whole.whole = false;
    whole.end = file.state.size;
    whole.planned = file.state;
    std::unique_ptr<inputStreamBuffer_c> input = openInput(whole);
    std::istream in(input.get());
    std::unique_ptr<recordCuts_c> cuts = recordCuts_c::over(in, format);
    const cutPoint_c from = cuts->firstAtOrAfter(clampTo(begin, file));
    const cutPoint_c to = cuts->firstAtOrAfter(clampTo(end, file));
    if (!input->problem().empty())
        throw shardRefusal_c(file.name + ": " + input->problem());
    part.whole = false;
    part.begin = from.offset;
    part.end = to.offset;
    part.recordsBefore = from.records;
    part.linesBefore = from.lines;
    part.planned = file.state;
}

}  // namespace

std::vector<inputPart_c> shardInputs(const std::vector<std::string>& files, const shard_c& shard,
                                     inputFormat_e format) {
    if (files.empty() || std::find(files.begin(), files.end(), "-") != files.end())
        throw shardRefusal_c("standard input cannot be split into shards; --shard needs the input files by name");
    // One shard is the whole run, whatever the files hold.
    if (shard.count() == 1)
        return wholeInputs(files);
    std::vector<plannedFile_c> planned;
    uint64_t total = 0;
    for (const std::string& name : files) {
        planned.push_back(planFile(name));
        planned.back().offset = total;
        total += planned.back().state.size;
    }
    const uint64_t begin = shard.rangeBegin(total), end = shard.rangeEnd(total);
    std::vector<inputPart_c> parts;
    for (const plannedFile_c& file : planned) {
        inputPart_c part;
        part.name = file.name;
        part.first = shard.owns(file.offset, total);
        const bool overlaps = begin < file.offset + file.state.size && end > file.offset;
        if (file.compressed) {
            // The shard that holds the file's first byte converts all of it.
            if (part.first)
                parts.push_back(part);
            continue;
        }
        if (file.readable && (part.first || overlaps)) {
            try {
                cutPart(file, begin, end, format, part);
            } catch (const shardRefusal_c&) {
                throw;
            } catch (const std::runtime_error& error) {
                throw shardRefusal_c(file.name + ": " + error.what());
            }
        }
        if (part.first || (!part.whole && part.begin < part.end))
            parts.push_back(part);
    }
    return parts;
}

}  // namespace converter_n
