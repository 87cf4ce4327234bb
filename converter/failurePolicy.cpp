#include "converter/failurePolicy.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstring>

namespace converter_n {

namespace {

// A record that brings a worker down once may have done nothing wrong (the
// kernel's memory killer, a kill from outside); one that does it again is taken
// to be the cause.
constexpr unsigned workerEndsToFail = 2;

// How often a batch may be left unanswered by workers outside any record's
// work (killed from outside, stopped, unable to take or answer the batch)
// before the run gives up.
constexpr unsigned unansweredToEndRun = 3;

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

std::string signalText(int status) {
    return "signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
}

std::string endedHow(int status) {
    if (WIFSIGNALED(status))
        return "was ended by " + signalText(status);
    if (WIFEXITED(status))
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    return "stopped";
}

std::string crashedTwice(int status) {
    if (WIFSIGNALED(status))
        return "the conversion crashed twice: " + signalText(status);
    if (WIFEXITED(status))
        return "the conversion ended its worker process twice, with status " + std::to_string(WEXITSTATUS(status));
    return "the conversion stopped its worker process twice";
}

faultVerdict_c workerEnded(const conversionFault_c& fault) {
    if (fault.times >= workerEndsToFail)
        return {verdict_e::failRecord, crashedTwice(fault.waitStatus)};
    return {verdict_e::retryAlone,
            "tried a second time, alone, in a fresh worker process: the one converting it " +
                                                 endedHow(fault.waitStatus)};
}

faultVerdict_c outsideRecords(const conversionFault_c& fault, const std::string& what) {
    if (fault.times >= unansweredToEndRun)
        return {verdict_e::endRun, "a worker process " + what + " while converting records"};
    if (fault.kind == fault_e::endedIdle)
        return {verdict_e::handOutAgain, std::string()};
    return {verdict_e::handOutAgain,
            "a worker process " + what + "; it was killed and replaced, and its records from this one on handed out again"};
}

}  // namespace

faultVerdict_c judgeFault(const conversionFault_c& fault) {
    switch (fault.kind) {
    case fault_e::thrown:
        if (fault.message.empty())
            return {verdict_e::failRecord, "the conversion failed with an unknown exception"};
        return {verdict_e::failRecord, "the conversion failed: " + fault.message};
    case fault_e::outOfMemory:
        return {verdict_e::failRecord, "the conversion ran out of memory"};
    case fault_e::workerEnded:
        return workerEnded(fault);
    case fault_e::overran:
        // A conversion that hangs would hang again: no second try.
        return {verdict_e::failRecord, "took more than " + secondsText(fault.timeLimit) + " s"};
    case fault_e::endedIdle:
        return outsideRecords(fault, endedHow(fault.waitStatus));
    case fault_e::unanswered:
        return outsideRecords(fault, "did not answer its batch within " + secondsText(fault.timeLimit) + " s");
    }
    return {verdict_e::failRecord, "the conversion failed"};
}

}  // namespace converter_n
