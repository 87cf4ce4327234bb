/*
 * Keeps, per thread, a chain of live listenings so that each conversion call reports into the
 * innermost one. The constructor pushes by saving the previous pointer in outer_, and the
 * destructor pops by restoring it. heardLibraryCall writes into the current listening's report and
 * does nothing when none is live.
 */
#include "converter/libraryReport.h"

#include <inchi_api.h>

namespace converter_n {

namespace {
// The listening of the record under way on this thread; null between records.
thread_local libraryListening_c* listening = nullptr;
}  // namespace

libraryListening_c::libraryListening_c(libraryReport_c& report, bool warningsToo)
    : outer_(listening), report_(report), warningsToo_(warningsToo) {
    listening = this;
}

// Restoring outer_ assumes nested listenings end in reverse order of creation, as scoped objects
// on one thread do.
libraryListening_c::~libraryListening_c() { listening = outer_; }

void heardLibraryCall(int code, const char* message, const char* log) {
    libraryListening_c* const current = listening;
    if (!current)
        return;
    libraryReport_c& report = current->report_;
    report.called = true;
    report.code = code;
    // Errors always keep their words, and warnings keep them only with warningsToo. A warning
    // under warningsToo false still records called and code but leaves message and log empty.
    const bool keep = code != inchi_Ret_OKAY && (code != inchi_Ret_WARNING || current->warningsToo_);
    report.message = keep && message ? message : "";
    report.log = keep && log ? log : "";
}

}  // namespace converter_n
