#include "converter/stopSignals.h"

#include <signal.h>

namespace converter_n {

namespace {

volatile sig_atomic_t received = 0;

extern "C" void noteStopSignal(int signal) {
    if (received == 0)
        received = signal;
}

}  // namespace

// A signal ignored when the tool started (SIGINT for a job a script starts
// in the background) was meant to pass the tool by.
void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

int stopSignal() { return received; }

void stopIfAsked() {
    if (received != 0)
        throw runStopped_c("stopped by a signal");
}

int stoppedExitStatus(int signal) { return 128 + signal; }

}  // namespace converter_n
