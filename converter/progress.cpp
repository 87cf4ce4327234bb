/*
 * Builds and draws the progress line. progressText turns the figures into words, and progress_c
 * counts records and redraws the line on the terminal. Drawing waits until the run is a second old
 * and then happens at most every quarter second; clear or the destructor wipes the line. With no
 * terminal, records are still counted but nothing is drawn.
 */
#include "converter/progress.h"

#include <unistd.h>

#include <algorithm>

namespace converter_n {

namespace {
// Runs shorter than this show no progress; after it the line is redrawn at this pace.
constexpr auto quietStart = std::chrono::seconds(1);
constexpr auto redrawPace = std::chrono::milliseconds(250);
}  // namespace

std::string progressText(const progressFigures_c& figures) {
    std::string text = std::to_string(figures.records) + (figures.records == 1 ? " record, " : " records, ") +
                       std::to_string(figures.failed) + " failed";
    if (figures.bytesTotal > 0) {
        // Records under way are read ahead of those done: never more than all.
        const uint64_t read = std::min(figures.bytesRead, figures.bytesTotal);
        // For example, 410 of 1000 bytes gives 41%; the integer division rounds down, so 100%
        // shows only once everything is read.
        text += ", " + std::to_string(unsigned(read * 100 / figures.bytesTotal)) + "% of the input";
    }
    if (figures.seconds > 0)
        text += ", " + std::to_string(static_cast<unsigned long long>(double(figures.records) / figures.seconds)) +
                " records/s";
    return text;
}

progress_c::progress_c(std::FILE* terminal, uint64_t bytesTotal)
    : terminal_(terminal && isatty(fileno(terminal)) ? terminal : nullptr), start_(clock_t::now()), shown_(start_) {
    figures_.bytesTotal = bytesTotal;
}

progress_c::~progress_c() { clear(); }

void progress_c::recordDone(size_t failed, uint64_t bytesRead) {
    ++figures_.records;
    figures_.failed = failed;
    if (!terminal_)
        return;
    clock_t::time_point now = clock_t::now();
    // Before quietStart, or within redrawPace of the last draw, only the counts change; bytesRead
    // and seconds are refreshed only when the line is drawn.
    if (now - start_ < quietStart || now - shown_ < redrawPace)
        return;
    shown_ = now;
    figures_.bytesRead = bytesRead;
    figures_.seconds = std::chrono::duration<double>(now - start_).count();
    // "\r" returns to the start of the line and "\033[K" erases the rest, so a shorter line leaves
    // nothing of the longer one behind.
    std::fprintf(terminal_, "\r\033[Ktavr-inchi: %s", progressText(figures_).c_str());
    std::fflush(terminal_);
    visible_ = true;
}

void progress_c::clear() {
    if (!visible_)
        return;
    std::fprintf(terminal_, "\r\033[K");
    std::fflush(terminal_);
    visible_ = false;
}

}  // namespace converter_n
