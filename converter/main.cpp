// tavr-inchi: command line, module loading, and the choice of command.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "converter/commands.h"
#include "converter/driverModule.h"
#include "converter/heapSettings.h"
#include "converter/inchiLibraryVersion.h"
#include "converter/messages.h"
#include "converter/optionWords.h"
#include "converter/recordLoop.h"
#include "converter/shard.h"
#include "converter/shardInputs.h"
#include "converter/usage.h"
#include "converter/workerPool.h"
#include "packaging/toolVersion.h"

namespace converter_n {

namespace {

class usageError_c : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// More worker processes than this would only contend for the processors.
constexpr unsigned maxJobs = 1024;

unsigned defaultJobs() { return std::min(availableProcessors(), maxJobs); }

// The longest --timeout: a day, so that its milliseconds fit every clock sum.
constexpr double maxTimeoutSeconds = 86400;

struct commandLine_c {
    std::string command;
    std::optional<std::string> module;
    writeSettings_c write;
    readSettings_c read;
    std::vector<std::string> optionTexts;
    runSettings_c run;
    std::vector<std::string> files;
    std::optional<shard_c> shard;
    bool help = false;
    bool version = false;
};

// The value of an option given as "--name VALUE" or "--name=VALUE".
bool optionValue(const std::string& arg, const char* name, int& i, int argc, char** argv, std::string& value) {
    std::string prefix = std::string(name) + "=";
    if (arg.compare(0, prefix.size(), prefix) == 0) {
        value = arg.substr(prefix.size());
        return true;
    }
    if (arg != name)
        return false;
    if (i + 1 >= argc)
        throw usageError_c(std::string(name) + " needs a value");
    value = argv[++i];
    return true;
}

// A --jobs value: a whole number of worker processes, 1 to maxJobs.
unsigned jobCount(const std::string& value) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 4 ||
        std::stoul(value) < 1 || std::stoul(value) > maxJobs)
        throw usageError_c("--jobs needs a number of processes from 1 to " + std::to_string(maxJobs));
    return unsigned(std::stoul(value));
}

// A --timeout value: seconds, whole or decimal, above 0.
double timeoutSeconds(const std::string& value) {
    char* end = nullptr;
    const double seconds = value.empty() ? 0 : std::strtod(value.c_str(), &end);
    if (value.empty() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0 || seconds > maxTimeoutSeconds ||
        value.find_first_not_of("0123456789.") != std::string::npos)
        throw usageError_c("--timeout needs a number of seconds above 0, at most " +
                           std::to_string(int(maxTimeoutSeconds)));
    return seconds;
}

commandLine_c parse(int argc, char** argv) {
    commandLine_c line;
    line.run.jobs = defaultJobs();
    bool filesOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        if (filesOnly || arg == "-" || arg.empty() || arg[0] != '-') {
            if (line.command.empty() && !filesOnly)
                line.command = arg;
            else
                line.files.push_back(arg);
        } else if (arg == "--") {
            filesOnly = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (optionValue(arg, "--module", i, argc, argv, value)) {
            line.module = value;
        } else if (optionValue(arg, "--jobs", i, argc, argv, value)) {
            line.run.jobs = jobCount(value);
        } else if (optionValue(arg, "--shard", i, argc, argv, value)) {
            line.shard = shard_c::parse(value);
            if (!line.shard)
                throw usageError_c(std::string("--shard needs ") + shard_c::form);
        } else if (optionValue(arg, "--timeout", i, argc, argv, value)) {
            line.run.timeLimit = timeoutSeconds(value);
        } else if (optionValue(arg, "--failed", i, argc, argv, value)) {
            if (value.empty())
                throw usageError_c("--failed needs a file name");
            line.run.failedPath = value;
        } else if (optionValue(arg, "--options", i, argc, argv, value)) {
            line.optionTexts.push_back(value);
        } else if (optionValue(arg, "--id-field", i, argc, argv, value)) {
            if (value.empty())
                throw usageError_c("--id-field needs the name of an SD data field");
            line.write.idField = value;
        } else if (arg == "--key") {
            line.write.key = true;
        } else if (arg == "--tabbed") {
            line.write.tabbed = true;
        } else if (arg == "--ignore-auxinfo") {
            line.read.ignoreAuxInfo = true;
        } else {
            throw usageError_c("unknown option " + arg);
        }
    }
    if (line.help || line.version)
        return line;
    if (line.command != "write" && line.command != "read")
        throw usageError_c(line.command.empty() ? "no command given" : "unknown command " + line.command);
    if (line.command == "read" &&
        (line.write.key || line.write.tabbed || !line.optionTexts.empty() || !line.write.idField.empty()))
        throw usageError_c("--options, --key, --tabbed and --id-field belong to write");
    if (line.command == "write" && line.read.ignoreAuxInfo)
        throw usageError_c("--ignore-auxinfo belongs to read");
    line.write.options = driverOptions(line.optionTexts);
    return line;
}

// Once per run, before any record: words the library would pass over unused.
void warnOfUnrecognisedWords(const std::string& options) {
    for (const std::string& word : unrecognisedWords(options))
        tell("warning: the InChI library does not recognise the option \"" + word + "\"; it has no effect");
}

int run(int argc, char** argv) {
    commandLine_c line;
    try {
        line = parse(argc, argv);
    } catch (const usageError_c& error) {
        tell(std::string(error.what()) + " (tavr-inchi --help tells the usage)");
        return exitUsageOrIo;
    }
    if (line.help || line.version) {
        if (line.help)
            std::cout << usageText;
        else
            std::cout << "tavr-inchi " << packaging_n::toolVersion << "\n" << inchiLibraryDescription() << "\n";
        return std::cout.flush() ? exitConverted : exitUsageOrIo;
    }
    try {
        const std::vector<inputPart_c> inputs =
            line.shard ? shardInputs(line.files, *line.shard,
                                     line.command == "write" ? inputFormat_e::sdFile : inputFormat_e::inchiText)
                       : wholeInputs(line.files);
        driverModule_c driver(line.module ? *line.module : driverModule_c::besideExecutable());
        if (line.command == "write")
            warnOfUnrecognisedWords(line.write.options);
        std::unique_ptr<recordCommand_c> command =
            line.command == "write" ? writeCommand(driver, line.write) : readCommand(driver, line.read);
        return runCommand(*command, inputs, std::cout, line.run);
    } catch (const shardRefusal_c& error) {
        tell(error.what());
        return exitUsageOrIo;
    } catch (const moduleError_c& error) {
        tell(error.what());
        return exitUsageOrIo;
    }
}

}  // namespace

}  // namespace converter_n

int main(int argc, char** argv) {
    converter_n::keepHeapBetweenRecords();
    std::ios::sync_with_stdio(false);
    return converter_n::run(argc, argv);
}
