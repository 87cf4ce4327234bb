#pragma once
// --records A-B: the records a run converts, counted from 1 across all its
// inputs taken one after another.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace converter_n {

class recordRange_c {
public:
    // "A-B", "A-", "-B" or "A", with 1 <= A <= B; nothing when the text is not one.
    static std::optional<recordRange_c> parse(const std::string& text);
    // What parse takes, for messages.
    static const char* const form;

    recordRange_c() = default;
    recordRange_c(size_t first, size_t last) : first_(first), last_(last) {}

    size_t first() const { return first_; }
    size_t last() const { return last_; }
    // Narrowed to also start at first, or end at last, as the reference
    // executable's START: and END: words ask.
    void startAt(size_t first) { first_ = first; }
    void endAt(size_t last) { last_ = last; }
    bool empty() const { return first_ > last_; }
    bool holds(size_t position) const { return position >= first_ && position <= last_; }

private:
    size_t first_ = 1;
    size_t last_ = std::numeric_limits<size_t>::max();
};

}  // namespace converter_n
