#include "converter/shardInputs.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "converter/mappedFile.h"

namespace converter_n {

namespace {

bool isGzip(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[2] = {};
    return file.read(magic, 2) && magic[0] == '\x1f' && magic[1] == '\x8b';
}

struct plannedFile_c {
    std::string name;
    bool readable = false;  // a regular file; else the whole input goes to one shard, which tells the problem
    uint64_t size = 0;
    uint64_t offset = 0;  // of its first byte in the run of all inputs
};

plannedFile_c planFile(const std::string& name) {
    plannedFile_c file{name};
    struct stat status;
    if (stat(name.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return file;
    if (!S_ISREG(status.st_mode))
        throw shardRefusal_c(name + ": not a regular file; --shard splits regular files only");
    if (isGzip(name))
        throw shardRefusal_c(name + ": a gzip file cannot be split into byte ranges; decompress it, or give --shard 0/1");
    file.readable = true;
    file.size = uint64_t(status.st_size);
    return file;
}

uint64_t clampTo(uint64_t position, const plannedFile_c& file) {
    return std::min(std::max(position, file.offset), file.offset + file.size) - file.offset;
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
        total += planned.back().size;
    }
    const uint64_t begin = shard.rangeBegin(total), end = shard.rangeEnd(total);
    std::vector<inputPart_c> parts;
    for (const plannedFile_c& file : planned) {
        inputPart_c part;
        part.name = file.name;
        part.first = shard.owns(file.offset, total);
        const bool overlaps = begin < file.offset + file.size && end > file.offset;
        if (file.readable && (part.first || overlaps)) {
            try {
                mappedFile_c mapped(file.name);
                std::unique_ptr<recordCuts_c> cuts = recordCuts_c::over(mapped.bytes(), format);
                const cutPoint_c from = cuts->firstAtOrAfter(clampTo(begin, file));
                const cutPoint_c to = cuts->firstAtOrAfter(clampTo(end, file));
                part.whole = false;
                part.begin = from.offset;
                part.end = to.offset;
                part.recordsBefore = from.records;
                part.linesBefore = from.lines;
            } catch (const mappedFileError_c&) {
                // Read as a whole, the input tells its problem in its shard.
            }
        }
        if (part.first || (!part.whole && part.begin < part.end))
            parts.push_back(part);
    }
    return parts;
}

}  // namespace converter_n
