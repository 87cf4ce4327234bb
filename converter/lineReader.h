#pragma once
// Lines of a stream, cut at LF (a CR just before the LF is not part of the
// line), each held up to a limit: the bytes of a longer line past the limit
// are read and dropped as they come, so that no line, however long, makes
// the reader hold more than the limit. The InChI record reader and the
// points where a shard may start (recordCuts.h) take their lines from here,
// so that both see the same lines.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

namespace converter_n {

class lineReader_c {
public:
    lineReader_c(std::istream& in, size_t limit);
    // The next line into line, valid until the next call; false at the end
    // of the input. A last line without an LF is a line when it is not empty.
    bool next(std::string_view& line);
    // Whether the last line was longer than the limit: line then holds its
    // first limit bytes.
    bool overLimit() const { return overLimit_; }
    // Whether the last line ended with an LF.
    bool ended() const { return ended_; }
    // Bytes of the input before the next line.
    uint64_t offset() const { return blockOffset_ + begin_; }

private:
    // The next block of the input; false at its end.
    bool refill();

    std::istream& in_;
    size_t limit_;
    std::string block_;
    size_t begin_ = 0, end_ = 0;
    uint64_t blockOffset_ = 0;  // bytes of the input before the block
    bool inputEnded_ = false;
    std::string carry_;  // a line that spans blocks
    bool overLimit_ = false;
    bool ended_ = false;
};

}  // namespace converter_n
