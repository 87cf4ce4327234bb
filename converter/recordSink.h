#pragma once
// Where the outcomes of records go, in input order: the output, a message on
// standard error for each failure, the file of failed records, the log of
// what the InChI library said of each record, the progress line.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "converter/progress.h"
#include "converter/recordCommand.h"
#include "converter/runSummary.h"

namespace converter_n {

// The output, or the file of failed records, cannot be written.
class outputError_c : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class recordSink_c {
public:
    // failedPath: the file of failed records, logPath: the log; each
    // created now, empty for none.
    recordSink_c(const recordCommand_c& command, std::ostream& out, progress_c& progress,
                 const std::string& failedPath, const std::string& logPath);

    // The input whose records come next, and the bytes read before it.
    void startInput(const std::string& name, uint64_t bytesBefore);
    // The bytes read of the current input so far.
    void setBytesRead(uint64_t bytes) { bytesRead_ = bytes; }

    // Writes the record's outcome to every output, or, once a stop signal has
    // come, to none: throws runStopped_c (stopSignals.h).
    void put(size_t number, const std::string& label, const std::string& request, const recordOutcome_c& outcome);
    // Tells something about a record of the current input that is not its failure.
    void note(size_t number, const std::string& label, const std::string& text);
    // Flushes what is buffered. Throws outputError_c.
    void finish();

    size_t inputRecords() const { return inputRecords_; }
    size_t failed() const { return figures_.failed; }
    const runFigures_c& figures() const { return figures_; }
    // Where the output stands, for a message about a run that stops early.
    std::string whereOutputStops() const;
    // The last record taken from the current input, for a message about an
    // input whose reading failed.
    std::string whereReadingStopped() const;

private:
    std::string recordName(size_t number, const std::string& label) const;
    void checkOutput();
    void checkFailedFile();
    void log(const std::string& line);

    const recordCommand_c& command_;
    std::ostream& out_;
    progress_c& progress_;
    std::string failedPath_;
    std::ofstream failedFile_;
    std::string logPath_;
    std::ofstream logFile_;
    std::string inputName_;
    uint64_t bytesBefore_ = 0;
    uint64_t bytesRead_ = 0;
    size_t inputRecords_ = 0;
    size_t lastNumber_ = 0;
    runFigures_c figures_;
};

}  // namespace converter_n
