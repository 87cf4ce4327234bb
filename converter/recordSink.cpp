/*
 * Writes each record's outcome to the output in the order put is called, and tells failures on
 * standard error. It also copies failed records and library warnings to optional files. startInput
 * resets the per-input counts; put writes the output, the failure message, the failed record and
 * the log lines, then updates figures_ and progress; finish flushes every stream. Each write
 * clears errno first and checks the stream afterwards, throwing outputError_c with the system's
 * reason when the write failed.
 */
#include "converter/recordSink.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "converter/messages.h"
#include "converter/stopSignals.h"

namespace converter_n {

namespace {

// Titles and IDs longer than this are cut short in messages.
constexpr size_t shownLabelBytes = 80;

// A stream failure need not set errno. Because errno is cleared before each write, such a failure
// reads "unknown reason".
std::string systemReason() { return errno != 0 ? std::strerror(errno) : "unknown reason"; }

void create(std::ofstream& file, const std::string& path) {
    // An empty path leaves the file closed, and the is_open checks in put, log and finish then
    // skip it.
    if (path.empty())
        return;
    errno = 0;
    file.open(path, std::ios::binary | std::ios::trunc);
    if (!file)
        throw outputError_c("cannot create " + path + ": " + systemReason());
}

}  // namespace

recordSink_c::recordSink_c(const recordCommand_c& command, std::ostream& out, progress_c& progress,
                           const std::string& failedPath, const std::string& logPath)
    : command_(command), out_(out), progress_(progress), failedPath_(failedPath), logPath_(logPath) {
    create(failedFile_, failedPath_);
    create(logFile_, logPath_);
    // Warnings are counted only when a log is kept, since only then are they written anywhere.
    figures_.warningsCounted = logFile_.is_open();
}

void recordSink_c::startInput(const std::string& name, uint64_t bytesBefore) {
    inputName_ = name;
    bytesBefore_ = bytesBefore;
    bytesRead_ = 0;
    inputRecords_ = 0;
    lastNumber_ = 0;
}

void recordSink_c::put(size_t number, const std::string& label, const std::string& request,
                       const recordOutcome_c& outcome) {
    // The stop check comes before anything is counted or written for this record.
    stopIfAsked();
    ++inputRecords_;
    ++figures_.records;
    lastNumber_ = number;
    errno = 0;
    // A failed record's output is written too: as convertRecord builds it, that output is the
    // command's placeholder, which keeps the record's place.
    out_ << outcome.output;
    checkOutput();
    if (!outcome.converted()) {
        ++figures_.failed;
        progress_.clear();
        const std::string message = recordName(number, label) + ": " + printable(outcome.failure);
        tell(message);
        log(message);
        if (failedFile_.is_open()) {
            errno = 0;
            failedFile_ << command_.source(request);
            checkFailedFile();
        }
    } else if (!outcome.warnings.empty() && logFile_.is_open()) {
        ++figures_.warned;
        const std::string name = recordName(number, label) + ": ";
        size_t start = 0;
        // Each newline-ended warning line is logged with the record's name in front, so "a\nb\n"
        // gives two log lines.
        for (size_t end; (end = outcome.warnings.find('\n', start)) != std::string::npos; start = end + 1)
            log(name + printable(outcome.warnings.substr(start, end - start)));
    }
    // Progress takes bytes over all inputs, the earlier inputs' bytes plus this input's.
    progress_.recordDone(figures_.failed, bytesBefore_ + bytesRead_);
}

void recordSink_c::log(const std::string& line) {
    if (!logFile_.is_open())
        return;
    errno = 0;
    logFile_ << line << '\n';
    if (!logFile_)
        throw outputError_c("cannot write " + logPath_ + ": " + systemReason());
}

void recordSink_c::note(size_t number, const std::string& label, const std::string& text) {
    progress_.clear();
    tell(recordName(number, label) + ": " + printable(text));
}

std::string recordSink_c::recordName(size_t number, const std::string& label) const {
    // The name reads, for example, in.sdf: record 12 "aspirin", with the label made printable.
    return inputName_ + ": record " + std::to_string(number) + " \"" + printable(label, shownLabelBytes) + "\"";
}

void recordSink_c::checkOutput() {
    if (!out_)
        throw outputError_c("cannot write the output: " + systemReason());
}

void recordSink_c::checkFailedFile() {
    if (!failedFile_)
        throw outputError_c("cannot write " + failedPath_ + ": " + systemReason());
}

void recordSink_c::finish() {
    errno = 0;
    out_.flush();
    checkOutput();
    if (failedFile_.is_open()) {
        errno = 0;
        failedFile_.flush();
        checkFailedFile();
    }
    if (logFile_.is_open()) {
        errno = 0;
        if (!logFile_.flush())
            throw outputError_c("cannot write " + logPath_ + ": " + systemReason());
    }
}

std::string recordSink_c::whereOutputStops() const {
    if (inputName_.empty())
        return "the output stops before the first input";
    // lastNumber_ is 0 when no record of the current input has been put since startInput.
    if (lastNumber_ == 0)
        return "the output stops before the first record of " + inputName_;
    return "the output stops after record " + std::to_string(lastNumber_) + " of " + inputName_;
}

std::string recordSink_c::whereReadingStopped() const {
    if (lastNumber_ == 0)
        return "reading stopped before its first record";
    return "reading stopped after record " + std::to_string(lastNumber_);
}

}  // namespace converter_n
