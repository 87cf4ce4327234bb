#pragma once
// The record-failure policy, in one place for every command and every number
// of workers. Whoever sees a conversion go wrong reports only the facts: the
// process converting a record, the exception it caught; the process watching
// a worker, how the worker ended, whether the time limit ran out, and whether
// the worker was converting a record then. judgeFault alone decides what
// becomes of the record or the batch, and in what words.

#include <string>

namespace converter_n {

enum class fault_e {
    thrown,        // the conversion threw; message holds its text, empty when it had none
    outOfMemory,   // the conversion threw std::bad_alloc
    workerEnded,   // the worker ended (waitStatus) while converting the record
    overran,       // the record's conversion outlasted timeLimit, and its worker was killed
    endedIdle,     // the worker ended (waitStatus) with a batch but outside any record's work
    unanswered,    // the worker, not converting a record, left its batch unanswered for timeLimit and was killed
};

struct conversionFault_c {
    fault_e kind = fault_e::thrown;
    std::string message;
    int waitStatus = 0;    // as waitpid gave it
    double timeLimit = 0;  // seconds
    // How often this has now happened: to the record (workerEnded), or to a
    // record of the batch (endedIdle, unanswered).
    unsigned times = 1;
};

enum class verdict_e {
    failRecord,    // the record fails with text as the reason
    retryAlone,    // the record is converted again, alone, in a fresh worker; text, told with it unless it then fails, says why
    handOutAgain,  // the batch goes to a fresh worker again; text, when not empty, is told with its first record
    endRun,        // the run ends after the records before the batch, with text as the reason
};

struct faultVerdict_c {
    verdict_e action = verdict_e::failRecord;
    std::string text;
};

faultVerdict_c judgeFault(const conversionFault_c& fault);

}  // namespace converter_n
