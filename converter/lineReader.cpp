/*
 * Reads a stream in 64 KiB blocks straight from its streambuf and hands out each line as a view.
 * When the LF lies inside the block, the view points into the block; otherwise carry_ gathers the
 * line across refills, up to the limit. offset() stays exact because refill adds the finished
 * block's size to blockOffset_ before reading the next.
 */
#include "converter/lineReader.h"

#include "converter/recordLimit.h"

#include <algorithm>
#include <cstring>

namespace converter_n {

namespace {

// Large enough that refilling costs nothing against reading the lines.
constexpr size_t blockBytes = size_t(64) << 10;

}  // namespace

lineReader_c::lineReader_c(std::istream& in, size_t limit) : in_(in), limit_(limit), block_(blockBytes, '\0') {}

bool lineReader_c::refill() {
    // refill runs only once begin_ has reached end_, so adding end_ counts the whole consumed
    // block and skips no bytes.
    blockOffset_ += end_;
    begin_ = end_ = 0;
    std::streambuf* source = in_.rdbuf();
    if (inputEnded_ || !source)
        return false;
    const std::streamsize got = source->sgetn(&block_[0], std::streamsize(block_.size()));
    end_ = got > 0 ? size_t(got) : 0;
    // A zero or failed read ends the input for good, so later calls return false without reading
    // again.
    inputEnded_ = end_ == 0;
    return end_ != 0;
}

bool lineReader_c::next(std::string_view& line) {
    if (begin_ == end_ && !refill())
        return false;
    const char* start = block_.data() + begin_;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    size_t length;
    if (lf) {
        // The line lies whole in the block: a view of it.
        length = size_t(lf - start);
        begin_ += length + 1;
        ended_ = true;
        // The view alone cuts a long line: with limit 10, a 25-byte line gives its first 10 bytes
        // and overLimit true.
        overLimit_ = length > limit_;
        line = std::string_view(start, std::min(length, limit_));
    } else {
        // The line runs to the block's end, so its bytes go to carry_, and each refill continues
        // it until an LF or the input's end.
        startLine(carry_);
        length = 0;
        ended_ = false;
        for (;;) {
            // take is the bytes up to the LF when one was found, or else up to the block's end.
            const size_t take = size_t(lf ? lf - start : block_.data() + end_ - start);
            appendUpTo(carry_, start, take, limit_);
            length += take;
            begin_ += take;
            if (lf) {
                ++begin_;
                ended_ = true;
                break;
            }
            if (!refill())
                break;
            start = block_.data();
            lf = static_cast<const char*>(std::memchr(start, '\n', end_));
        }
        overLimit_ = length > limit_;
        line = carry_;
    }
    // A CR is stripped only from a line within the limit, because an over-limit line's kept bytes
    // do not reach its real end.
    if (!overLimit_ && !line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

}  // namespace converter_n
