#include "converter/recordSink.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "converter/messages.h"

namespace converter_n {

namespace {

// Titles and IDs longer than this are cut short in messages.
constexpr size_t shownLabelBytes = 80;

std::string systemReason() { return errno != 0 ? std::strerror(errno) : "unknown reason"; }

}  // namespace

recordSink_c::recordSink_c(const recordCommand_c& command, std::ostream& out, progress_c& progress,
                           const std::string& failedPath)
    : command_(command), out_(out), progress_(progress), failedPath_(failedPath) {
    if (failedPath_.empty())
        return;
    errno = 0;
    failedFile_.open(failedPath_, std::ios::binary | std::ios::trunc);
    if (!failedFile_)
        throw outputError_c("cannot create " + failedPath_ + ": " + systemReason());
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
    ++inputRecords_;
    lastNumber_ = number;
    errno = 0;
    out_ << outcome.output;
    checkOutput();
    if (!outcome.converted()) {
        ++failed_;
        progress_.clear();
        tell(recordName(number, label) + ": " + printable(outcome.failure));
        if (failedFile_.is_open()) {
            errno = 0;
            failedFile_ << command_.source(request);
            checkFailedFile();
        }
    }
    progress_.recordDone(failed_, bytesBefore_ + bytesRead_);
}

void recordSink_c::note(size_t number, const std::string& label, const std::string& text) {
    progress_.clear();
    tell(recordName(number, label) + ": " + printable(text));
}

std::string recordSink_c::recordName(size_t number, const std::string& label) const {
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
}

std::string recordSink_c::whereOutputStops() const {
    if (inputName_.empty())
        return "the output stops before the first input";
    if (lastNumber_ == 0)
        return "the output stops before the first record of " + inputName_;
    return "the output stops after record " + std::to_string(lastNumber_) + " of " + inputName_;
}

}  // namespace converter_n
