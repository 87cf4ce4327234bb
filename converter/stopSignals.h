#pragma once
// SIGTERM and SIGINT end a run between two records. The handler only notes
// the signal; the record loop asks at each record boundary, and once one has
// come it writes no further record, flushes the output and the file of failed
// records, says after which record of which input they stop, and exits with
// 128 + the signal. The handler is installed without SA_RESTART, so that a
// read waiting on a pipe or a terminal returns and the input ends there.
// Worker processes inherit the handler, which nothing reads there, so a
// signal to the whole process group (Ctrl-C) leaves them to their parent,
// which ends them when it stops. A signal ignored when the tool started
// stays ignored.

#include <stdexcept>

namespace converter_n {

// The run stops at the next record boundary.
class runStopped_c : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void catchStopSignals();

// The signal that asked the run to stop; 0 while none has.
int stopSignal();

// Throws runStopped_c once a stop signal has come.
void stopIfAsked();

// The exit status of a run a stop signal ended.
int stoppedExitStatus(int signal);

}  // namespace converter_n
