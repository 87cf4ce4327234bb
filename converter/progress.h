#pragma once
// A progress line on standard error for long runs, shown only when standard
// error is a terminal: records done and failed, the rate, and when the size
// of the input is known the share of it read, redrawn at most a few times a
// second; a message or the end of the run wipes it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace converter_n {

struct progressFigures_c {
    size_t records = 0;
    size_t failed = 0;
    uint64_t bytesRead = 0;
    uint64_t bytesTotal = 0;  // 0 when unknown
    double seconds = 0;       // since the run began
};

// The line's text, without the tool's name: "1200 records, 3 failed, 41% of
// the input, 800 records/s".
std::string progressText(const progressFigures_c& figures);

class progress_c {
public:
    // bytesTotal: the size of the inputs together, 0 when unknown.
    progress_c(std::FILE* terminal, uint64_t bytesTotal);
    ~progress_c();
    progress_c(const progress_c&) = delete;
    progress_c& operator=(const progress_c&) = delete;

    // bytesRead: of all inputs so far.
    void recordDone(size_t failed, uint64_t bytesRead);
    // Wipes the line so that a message can take its place.
    void clear();

private:
    using clock_t = std::chrono::steady_clock;
    std::FILE* terminal_;  // null when standard error is no terminal
    clock_t::time_point start_;
    clock_t::time_point shown_;
    progressFigures_c figures_;
    bool visible_ = false;
};

}  // namespace converter_n
