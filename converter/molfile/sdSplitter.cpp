#include <algorithm>
#include <cstring>
#include <streambuf>

#include "converter/molfile/molfile.h"

namespace molfile_n {

namespace {

// The first CR or LF in [start, stop), or stop. memchr runs through a line
// many bytes at a time; looking a window at a time keeps a file with only
// CRs, or only LFs, from being searched to the block's end for every line.
const char* lineEnd(const char* start, const char* stop) {
    constexpr size_t window = 256;
    while (start != stop) {
        const char* windowEnd = start + std::min(size_t(stop - start), window);
        const void* lf = std::memchr(start, '\n', size_t(windowEnd - start));
        const char* bound = lf ? static_cast<const char*>(lf) : windowEnd;
        if (const void* cr = std::memchr(start, '\r', size_t(bound - start)))
            return static_cast<const char*>(cr);
        if (lf)
            return bound;
        start = windowEnd;
    }
    return stop;
}

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

const char* find(const char* start, const char* stop, char c) {
    return static_cast<const char*>(std::memchr(start, c, size_t(stop - start)));
}

size_t countLineFeeds(const char* start, const char* stop) {
    size_t count = 0;
    for (const char* p = start; (p = find(p, stop, '\n')) != nullptr; ++p)
        ++count;
    return count;
}

// The first "$$$$" that starts a line in [start, stop), which starts one, or null.
const char* recordEndMark(const char* start, const char* stop) {
    for (const char* p = start; (p = find(p, stop, '$')) != nullptr; ++p) {
        if ((p == start || p[-1] == '\n') && isRecordEnd(std::string_view(p, size_t(stop - p))))
            return p;
    }
    return nullptr;
}

}  // namespace

bool isRecordEnd(std::string_view line) { return line.substr(0, 4) == "$$$$"; }

void sdSplitter_c::startAfter(size_t records, size_t lines) {
    records_ = records;
    line_ = lines;
}

// Large enough that refilling costs nothing against reading the lines.
constexpr size_t blockBytes = size_t(64) << 10;

sdSplitter_c::sdSplitter_c(std::istream& in, size_t maxRecordBytes)
    : in_(in), maxRecordBytes_(maxRecordBytes), buffer_(blockBytes, '\0') {}

bool sdSplitter_c::refill() {
    blockOffset_ += end_;
    begin_ = end_ = 0;
    std::streambuf* source = in_.rdbuf();
    if (inputEnded_ || !source)
        return false;
    const std::streamsize got = source->sgetn(&buffer_[0], std::streamsize(buffer_.size()));
    end_ = got > 0 ? size_t(got) : 0;
    inputEnded_ = end_ == 0;
    return end_ != 0;
}

// One line without its end (LF, CR LF or a lone CR). Bytes past the record
// limit are consumed but not kept, so a file without line ends cannot make the
// splitter hold it whole. A line that ends inside the block is a view of it,
// valid until the next call; one that a refill interrupts is put together in
// carry_.
bool sdSplitter_c::readLine(std::string_view& line) {
    if (begin_ == end_ && !refill())
        return false;
    const char* start = buffer_.data() + begin_;
    const char* stop = buffer_.data() + end_;
    const char* p = lineEnd(start, stop);
    // A CR at the block's end may be the first half of a CR LF pair.
    if (p != stop && !(*p == '\r' && p + 1 == stop)) {
        const size_t length = size_t(p - start);
        begin_ += length + 1;
        if (*p == '\r' && buffer_[begin_] == '\n')
            ++begin_;
        line = std::string_view(start, std::min(length, maxRecordBytes_ + 1));
        ++line_;
        return true;
    }
    converter_n::startLine(carry_);
    for (;;) {
        converter_n::appendUpTo(carry_, start, size_t(p - start), maxRecordBytes_ + 1);
        begin_ += size_t(p - start);
        if (p != stop) {
            const char ending = *p;
            ++begin_;
            // The LF of a CR LF pair may start the next block.
            if (ending == '\r' && (begin_ != end_ || refill()) && buffer_[begin_] == '\n')
                ++begin_;
            break;
        }
        if (!refill())
            break;
        start = buffer_.data() + begin_;
        stop = buffer_.data() + end_;
        p = lineEnd(start, stop);
    }
    line = carry_;
    ++line_;
    return true;
}

// Most records, with their "$$$$" line, lie whole in the block with LF line
// ends alone: then the record is the block's bytes as they stand, and going
// line by line would only copy them in pieces. Anything else (a record across
// blocks, CRs, a record past the limit, no "$$$$" line) is left, with nothing
// consumed, to the line by line reading.
bool sdSplitter_c::takeWholeRecord(sdRecord_c& record) {
    const char* start = buffer_.data() + begin_;
    const char* stop = buffer_.data() + end_;
    const char* mark = recordEndMark(start, stop);
    if (!mark || mark == start || size_t(mark - start) > maxRecordBytes_)
        return false;
    const char* markEnd = find(mark, stop, '\n');
    if (!markEnd || find(start, markEnd, '\r'))
        return false;
    record.text.assign(start, mark);
    record.title.assign(start, find(start, mark, '\n'));
    record.overLimit = false;
    record.firstLine = line_ + 1;
    line_ += countLineFeeds(start, mark) + 1;
    begin_ = size_t(markEnd + 1 - buffer_.data());
    record.number = ++records_;
    return true;
}

bool sdSplitter_c::next(sdRecord_c& record) {
    if (takeWholeRecord(record))
        return true;
    record.text.clear();
    record.title.clear();
    record.overLimit = false;
    record.firstLine = line_ + 1;
    bool onlyBlank = true;
    bool any = false;
    bool ended = false;
    std::string_view line;
    while (readLine(line)) {
        if (isRecordEnd(line)) {
            any = ended = true;
            break;
        }
        if (!any)
            record.title = line;
        any = true;
        onlyBlank = onlyBlank && isBlankLine(line);
        if (record.text.size() + line.size() + 1 > maxRecordBytes_) {
            record.overLimit = true;
            continue;
        }
        record.text += line;
        record.text.push_back('\n');
    }
    // Blank lines after the last "$$$$" (or an empty input) are no record.
    if (!any || (onlyBlank && !ended))
        return false;
    record.number = ++records_;
    return true;
}

}  // namespace molfile_n
