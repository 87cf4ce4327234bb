#pragma once
// What the InChI library said in the call the driver made for one record.
// The converter defines the library's two conversion calls itself
// (libraryCalls.cpp); the driver module it loads binds to those, and each
// forwards to the library and, while a listening_c is alive on the calling
// thread, keeps the library's answer for the record under way. The driver and
// its entries stay as they are: the words come from the very call that made
// the record's InChI or structure, not from a second conversion.

#include <string>

namespace converter_n {

struct libraryReport_c {
    bool called = false;  // a conversion call ran while listening
    int code = 0;         // its return code
    std::string message;  // szMessage, or the parse's szErrMsg
    std::string log;      // szLog; empty for the parse, which has none
};

// While alive, the conversion calls of this thread report to report. Words
// of a call that succeeded without warning are never kept; those of one that
// succeeded with warnings only when warningsToo, so that a run without a log
// copies nothing for the records that convert.
class libraryListening_c {
public:
    libraryListening_c(libraryReport_c& report, bool warningsToo);
    ~libraryListening_c();
    libraryListening_c(const libraryListening_c&) = delete;
    libraryListening_c& operator=(const libraryListening_c&) = delete;

private:
    libraryListening_c* outer_;
    libraryReport_c& report_;
    bool warningsToo_;
    friend void heardLibraryCall(int code, const char* message, const char* log);
};

// Called by the conversion calls after the library answered.
void heardLibraryCall(int code, const char* message, const char* log);

}  // namespace converter_n
