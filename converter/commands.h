#pragma once
// The tool's commands, as the record loop (recordLoop.h) runs them.

#include <memory>
#include <string>

#include "converter/recordCommand.h"

namespace converter_n {

class driverModule_c;

// Exit codes.
constexpr int exitConverted = 0;
constexpr int exitSomeFailed = 1;
constexpr int exitUsageOrIo = 2;

struct writeSettings_c {
    std::string options;  // bare option words, handed to TavrWrite
    bool key = false;
    bool tabbed = false;
    std::string idField;  // the SD data field that names a record; empty: its title does
    bool keepWarnings = false;  // the InChI library's warnings go into the outcomes, for a log
};

struct keySettings_c {
    bool tabbed = false;  // each output line is the input line with its key as a last field
};

struct readSettings_c {
    bool ignoreAuxInfo = false;  // draw every structure from its InChI alone
    bool keepWarnings = false;   // the InChI library's warnings go into the outcomes, for a log
};

// SD records in, InChI lines out.
std::unique_ptr<recordCommand_c> writeCommand(const driverModule_c& driver, const writeSettings_c& settings);
// InChI records in, SD records out.
std::unique_ptr<recordCommand_c> readCommand(const driverModule_c& driver, const readSettings_c& settings);
// InChI lines in, InChIKey lines out, through the InChI library alone.
std::unique_ptr<recordCommand_c> keyCommand(const keySettings_c& settings);

}  // namespace converter_n
