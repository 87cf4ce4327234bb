#pragma once
// The tool's options, listed once: the command-line parser takes its long
// options from this table, and --help (so the man page made from it) prints
// its usage lines and option paragraphs from it.

#include <string>

namespace converter_n {

// Which commands an option goes with.
enum commandSet_e : unsigned {
    forWrite = 1,
    forRead = 2,
    forKey = 4,
    forWriteAndRead = forWrite | forRead,
    forEvery = forWrite | forRead | forKey,
};

// Where --help lists an option: after write's description, among the options
// every command shares, or last, with --help and --version.
enum class helpSection_e { write, read, shared, general };

enum class optionId_e {
    options,
    key,
    tabbed,
    idField,
    ignoreAuxInfo,
    jobs,
    timeout,
    failed,
    log,
    figures,
    output,
    records,
    shard,
    module,
    help,
    version,
};

struct toolOption_c {
    optionId_e id;
    const char* name;       // the long name, without "--"
    char shortName;         // '\0' for none
    const char* valueName;  // nullptr for an option that takes no value
    unsigned commands;      // commandSet_e bits; 0 for options outside the commands
    helpSection_e section;
    const char* help;       // the paragraph --help prints
};

// Every option, in the order --help lists them.
const toolOption_c* toolOptionsBegin();
const toolOption_c* toolOptionsEnd();

// The option as the user writes it: "--name VALUE" or "-o, --output FILE".
std::string optionSynopsis(const toolOption_c& option);

// The usage line of a command: its name and the options that go with it.
std::string commandUsage(const char* command, unsigned commandBit);

// The option paragraphs of a section, indented and wrapped as --help prints them.
std::string optionParagraphs(helpSection_e section);

// The commands an option goes with, for a message: "write", "write and read".
std::string commandNames(unsigned commands);

}  // namespace converter_n
