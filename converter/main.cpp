// tavr-inchi: command line, module loading, and the choice of command.

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "converter/commandLine.h"
#include "converter/commands.h"
#include "converter/driverModule.h"
#include "converter/heapSettings.h"
#include "converter/inchiLibraryVersion.h"
#include "converter/messages.h"
#include "converter/optionWords.h"
#include "converter/outputFiles.h"
#include "converter/recordLoop.h"
#include "converter/shardInputs.h"
#include "converter/usage.h"
#include "converter/wholeOutputFile.h"
#include "packaging/toolVersion.h"

namespace converter_n {

namespace {

// A user who gives no file on a terminal may be waiting for the tool.
void tellOfTerminalInput(const std::vector<inputPart_c>& inputs) {
    const bool fromStandardInput =
        std::any_of(inputs.begin(), inputs.end(), [](const inputPart_c& part) { return part.name == "-"; });
    if (fromStandardInput && isatty(STDIN_FILENO))
        tell("reading standard input from the terminal: end it with Ctrl-D, or name input files "
             "(tavr-inchi --help tells the usage)");
}

// Runs the command with its output on standard output or, for -o FILE, in
// FILE, which only a run that read every input to its end leaves.
int runToOutput(const recordCommand_c& command, const std::vector<inputPart_c>& inputs,
                const commandLine_c& line) {
    if (line.output.empty())
        return runCommand(command, inputs, std::cout, line.run);
    std::unique_ptr<wholeOutputFile_c> output;
    try {
        output = std::make_unique<wholeOutputFile_c>(line.output);
    } catch (const std::runtime_error& error) {
        tell(error.what());
        return exitUsageOrIo;
    }
    const int status = runCommand(command, inputs, output->stream(), line.run);
    if (status != exitConverted && status != exitSomeFailed) {
        tell("the run ended early: its output so far is in " + output->partialPath());
        return status;
    }
    try {
        output->complete();
    } catch (const std::runtime_error& error) {
        tell(error.what());
        return exitUsageOrIo;
    }
    return status;
}

// Every file the run writes; each option that names an output adds its file.
// -o FILE writes FILE.partial and renames it onto FILE: both are outputs.
std::vector<outputFile_c> outputsOf(const commandLine_c& line) {
    std::vector<outputFile_c> outputs{standardOutput()};
    if (!line.output.empty()) {
        outputs.push_back(namedOutput("--output", line.output));
        outputs.push_back(namedOutput("--output", wholeOutputFile_c::partialPathOf(line.output)));
    }
    if (!line.run.failedPath.empty())
        outputs.push_back(namedOutput("--failed", line.run.failedPath));
    if (!line.run.logPath.empty())
        outputs.push_back(namedOutput("--log", line.run.logPath));
    if (!line.run.figuresPath.empty())
        outputs.push_back(namedOutput("--figures", line.run.figuresPath));
    return outputs;
}

// Why the run's outputs may not be written; empty when they may.
std::string outputsClash(const commandLine_c& line, const std::string& module) {
    std::vector<readFile_c> reads = inputsRead(line.files);
    reads.push_back(readFile_c{"the driver module " + module, module});
    return outputClash(outputsOf(line), reads);
}

// Once per run, before any record: words the library would pass over unused.
void warnOfUnrecognisedWords(const std::string& options) {
    for (const std::string& word : unrecognisedWords(options))
        tell("warning: the InChI library does not recognise the option \"" + word + "\"; it has no effect");
}

int run(int argc, char** argv) {
    commandLine_c line;
    try {
        line = parseCommandLine(argc, argv);
    } catch (const usageError_c& error) {
        tell(std::string(error.what()) + " (tavr-inchi --help tells the usage)");
        return exitUsageOrIo;
    }
    if (line.help || line.version) {
        if (line.help)
            std::cout << usageText();
        else
            std::cout << "tavr-inchi " << packaging_n::toolVersion << "\n" << inchiLibraryDescription() << "\n";
        return std::cout.flush() ? exitConverted : exitUsageOrIo;
    }
    try {
        const std::string module = line.module ? *line.module : driverModule_c::besideExecutable();
        const std::string clash = outputsClash(line, module);
        if (!clash.empty()) {
            tell(clash);
            return exitUsageOrIo;
        }
        const std::vector<inputPart_c> inputs =
            line.shard ? shardInputs(line.files, *line.shard,
                                     line.command == "write" ? inputFormat_e::sdFile : inputFormat_e::inchiText)
                       : wholeInputs(line.files);
        tellOfTerminalInput(inputs);
        // key asks the InChI library alone; the other commands go through the driver.
        if (line.command == "key")
            return runToOutput(*keyCommand(keySettings_c{line.write.tabbed}), inputs, line);
        driverModule_c driver(module);
        for (const std::string& note : line.notes)
            tell(note);
        if (line.command == "write")
            warnOfUnrecognisedWords(line.write.options);
        std::unique_ptr<recordCommand_c> command =
            line.command == "write" ? writeCommand(driver, line.write)
                                    : readCommand(driver, line.read);
        return runToOutput(*command, inputs, line);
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
