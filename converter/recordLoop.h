#pragma once
// The loop both commands share: inputs in turn, each split into records by
// the command, each record's outcome written in input order, failures told
// on standard error with the input's name, the record number and its ID or
// title, failed records saved as they stood when asked, the InChI library's
// words on each record logged when asked, a summary line at the end, and the
// exit code from what happened.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "converter/inputFiles.h"
#include "converter/messages.h"
#include "converter/recordCommand.h"
#include "converter/recordRange.h"

namespace converter_n {

struct runSettings_c {
    unsigned jobs = 1;        // worker processes; 1 converts in this process
    double timeLimit = 0;     // seconds a record's conversion may take; 0 for none
    std::string failedPath;   // where failed records go as they stood; empty for nowhere
    std::optional<recordRange_c> records;  // the records converted; none for all
    std::string logPath;      // where the InChI library's words on each record go; empty for nowhere
    // Where the run's figures go instead of its summary line on standard
    // error, for a runner that joins shards; empty: the summary line.
    std::string figuresPath;
};

// Converts one record where it is called: whatever the conversion throws
// fails that record alone, for the reason failurePolicy.h gives.
recordOutcome_c convertRecord(const recordCommand_c& command, const std::string& request);

// Returns exitConverted, exitSomeFailed or exitUsageOrIo.
int runCommand(const recordCommand_c& command, const std::vector<inputPart_c>& inputs, std::ostream& out,
               const runSettings_c& settings);

}  // namespace converter_n
