#pragma once
// The tool's command line, parsed in one place into one record.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "converter/commands.h"
#include "converter/recordLoop.h"
#include "converter/recordRange.h"
#include "converter/shard.h"

namespace converter_n {

// The command line cannot be taken; what() says why, for a message that
// ends by pointing at --help.
class usageError_c : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct commandLine_c {
    std::string command;  // "write", "read" or "key"
    std::optional<std::string> module;
    writeSettings_c write;
    readSettings_c read;
    runSettings_c run;
    std::vector<std::string> files;
    std::optional<shard_c> shard;
    std::string output;  // -o FILE; empty for standard output
    // What the reference executable's words in --options were taken as, each
    // once, to be told.
    std::vector<std::string> notes;
    bool help = false;
    bool version = false;
};

// Throws usageError_c.
commandLine_c parseCommandLine(int argc, char** argv);

}  // namespace converter_n
