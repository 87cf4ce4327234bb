/*
 * Turns argv into a commandLine_c in three passes. A scan run ahead of getopt rejects InChI option
 * words that stand outside --options. getopt_long then reads the options of the toolOptions table,
 * applies each one through take, and leaves the command and the file names. Last, each given
 * option is checked against the command, and the reference executable's words inside --options
 * become the settings they stand for. Every fault throws usageError_c.
 */
#include "converter/commandLine.h"

#include <getopt.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "converter/optionWords.h"
#include "converter/referenceWords.h"
#include "converter/toolOptions.h"
#include "converter/workerPool.h"

namespace converter_n {

namespace {

// More worker processes than this would only contend for the processors.
constexpr unsigned maxJobs = 1024;

// The longest --timeout: a day, so that its milliseconds fit every clock sum.
constexpr double maxTimeoutSeconds = 86400;

// getopt_long's value for the option at index i of the table.
constexpr int firstOptionValue = 256;

// Allows digits only, at most four of them, so stoul cannot overflow: "0012" gives 12, while "0"
// and "2000" are refused.
unsigned jobCount(const std::string& value) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 4 ||
        std::stoul(value) < 1 || std::stoul(value) > maxJobs)
        throw usageError_c("--jobs needs a number of processes from 1 to " + std::to_string(maxJobs));
    return unsigned(std::stoul(value));
}

double timeoutSeconds(const std::string& value) {
    char* end = nullptr;
    // end stays null for the empty text, which the condition below rejects before *end is read.
    const double seconds = value.empty() ? 0 : std::strtod(value.c_str(), &end);
    // strtod must take the whole text, and only digits and dots may appear, so "2.5" passes while
    // "1e3", "+3" and "inf" are refused.
    if (value.empty() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0 || seconds > maxTimeoutSeconds ||
        value.find_first_not_of("0123456789.") != std::string::npos)
        throw usageError_c("--timeout needs a number of seconds above 0, at most " +
                           std::to_string(int(maxTimeoutSeconds)));
    return seconds;
}

std::string nonEmpty(const std::string& value, const char* what) {
    if (value.empty())
        throw usageError_c(what);
    return value;
}

bool exists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

// An InChI option word where an option or a file name should be: said as such
// before getopt could read "-SNon" as a cluster of short options.
[[noreturn]] void misplacedWord(const std::string& arg) {
    // Drops all leading '-' and '/' characters, so "-SNon" gives "SNon". For an argument made only
    // of those, min turns npos into an empty bare word.
    const std::string bare = arg.substr(std::min(arg.size(), arg.find_first_not_of("-/")));
    const std::optional<referenceWord_c> reference = referenceWord(bare);
    // A word the reference executable alone takes gets its advice, another reference word gets the
    // option it stands for, and a library word gets a pointer to --options.
    if (reference && reference->use == referenceUse_e::refused)
        throw usageError_c(arg + " belongs to the reference executable's command line: " + reference->advice);
    if (reference)
        throw usageError_c(arg + " is the reference executable's word for " + equivalentOption(*reference));
    throw usageError_c(arg + " is an InChI option word, which goes in --options: --options " + bare);
}

const toolOption_c* optionNamed(const std::string& name) {
    for (const toolOption_c* option = toolOptionsBegin(); option != toolOptionsEnd(); ++option)
        if (name == option->name)
            return option;
    return nullptr;
}

const toolOption_c* optionOfShortName(char shortName) {
    for (const toolOption_c* option = toolOptionsBegin(); option != toolOptionsEnd(); ++option)
        if (option->shortName == shortName)
            return option;
    return nullptr;
}

// A word of the InChI library, of the driver or of the reference executable,
// with or without its '-' or '/'.
bool isOptionWord(const std::string& arg) {
    const std::string bare = arg.substr(std::min(arg.size(), arg.find_first_not_of("-/")));
    return !bare.empty() && (referenceWord(bare) || isInchiOptionWord(bare));
}

// Arguments that are not options' values and start with one '-', or name no
// file and are InChI option words. "-" is standard input; "--" ends the
// options. The long options and the two short ones are left to getopt.
void checkWordsOutsideOptions(int argc, char** argv) {
    bool positional = false;
    bool commandSeen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (positional || arg == "-" || arg.empty()) {
        } else if (arg == "--") {
            positional = true;
            continue;
        } else if (arg.compare(0, 2, "--") == 0) {
            // The name ends before any '='; when there is none, substr takes the rest. When an
            // option takes a value and has no '=', the next argument is its value and is skipped
            // without a check.
            const toolOption_c* option = optionNamed(arg.substr(2, arg.find('=') - 2));
            if (option && option->valueName && arg.find('=') == std::string::npos)
                ++i;
            continue;
        } else if (arg[0] == '-') {
            // Only a two-byte argument can be a short option here, so a short option with its
            // value joined to it is reported as unknown.
            const toolOption_c* option = arg.size() == 2 ? optionOfShortName(arg[1]) : nullptr;
            if (option) {
                if (option->valueName)
                    ++i;
                continue;
            }
            if (isOptionWord(arg))
                misplacedWord(arg);
            throw usageError_c("unknown option " + arg);
        }
        // The first word that is no option is the command.
        if (commandSeen && !exists(arg) && isOptionWord(arg))
            misplacedWord(arg);
        commandSeen = true;
    }
}

// Takes the reference executable's words out of the --options words, as the
// options they stand for.
std::vector<std::string> takeReferenceWords(const std::vector<std::string>& words, commandLine_c& line) {
    std::vector<std::string> rest;
    for (const std::string& word : words) {
        const std::optional<referenceWord_c> reference = referenceWord(word);
        if (!reference) {
            rest.push_back(word);
            continue;
        }
        const auto recordNumber = [&]() -> size_t {
            // The word's value must be one record number, not a range. A range is opened when none
            // exists, so that startAt and endAt have one to narrow.
            const std::optional<recordRange_c> number = recordRange_c::parse(reference->value);
            if (!number || number->first() != number->last())
                throw usageError_c("the InChI option word " + word + " needs a record number from 1");
            if (!line.run.records)
                line.run.records = recordRange_c();
            return number->first();
        };
        const std::string note = "the InChI option word " + word + " is taken as " + equivalentOption(*reference);
        // Each note is kept once, however often its word appears; refused words throw below
        // instead.
        if (reference->use != referenceUse_e::refused &&
            std::find(line.notes.begin(), line.notes.end(), note) == line.notes.end())
            line.notes.push_back(note);
        switch (reference->use) {
        case referenceUse_e::firstRecord:
            line.run.records->startAt(recordNumber());
            break;
        case referenceUse_e::lastRecord:
            line.run.records->endAt(recordNumber());
            break;
        case referenceUse_e::onlyRecord: {
            const size_t only = recordNumber();
            // Replaces any range, so an only-record word overrides earlier first and last words
            // and --records as well.
            line.run.records = recordRange_c(only, only);
            break;
        }
        case referenceUse_e::key:
            line.write.key = true;
            break;
        case referenceUse_e::idField:
            line.write.idField = nonEmpty(reference->value, "SDF: needs the name of an SD data field");
            break;
        case referenceUse_e::refused:
            throw usageError_c("the InChI option word " + word +
                               " belongs to the reference executable's command line: " + reference->advice);
        }
    }
    // Checked after all the words, so a range narrowed by both --records and these words is judged
    // as a whole.
    if (line.run.records && line.run.records->empty())
        throw usageError_c("the records asked for in --options hold no record");
    return rest;
}

void take(const toolOption_c& option, const std::string& value, commandLine_c& line,
          std::vector<std::string>& optionTexts) {
    // Flag options ignore value, which parseOptions passes as "" for them. records and shard parse
    // into optionals that are empty when the text is malformed.
    switch (option.id) {
    case optionId_e::options:
        optionTexts.push_back(value);
        break;
    case optionId_e::key:
        line.write.key = true;
        break;
    case optionId_e::tabbed:
        line.write.tabbed = true;
        break;
    case optionId_e::idField:
        line.write.idField = nonEmpty(value, "--id-field needs the name of an SD data field");
        break;
    case optionId_e::ignoreAuxInfo:
        line.read.ignoreAuxInfo = true;
        break;
    case optionId_e::jobs:
        line.run.jobs = jobCount(value);
        break;
    case optionId_e::timeout:
        line.run.timeLimit = timeoutSeconds(value);
        break;
    case optionId_e::failed:
        line.run.failedPath = nonEmpty(value, "--failed needs a file name");
        break;
    case optionId_e::log:
        line.run.logPath = nonEmpty(value, "--log needs a file name");
        break;
    case optionId_e::figures:
        line.run.figuresPath = nonEmpty(value, "--figures needs a file name");
        break;
    case optionId_e::output:
        line.output = nonEmpty(value, "--output needs a file name");
        break;
    case optionId_e::records:
        line.run.records = recordRange_c::parse(value);
        if (!line.run.records)
            throw usageError_c(std::string("--records needs ") + recordRange_c::form);
        break;
    case optionId_e::shard:
        line.shard = shard_c::parse(value);
        if (!line.shard)
            throw usageError_c(std::string("--shard needs ") + shard_c::form);
        break;
    case optionId_e::module:
        line.module = value;
        break;
    case optionId_e::help:
        line.help = true;
        break;
    case optionId_e::version:
        line.version = true;
        break;
    }
}

// The options given, as getopt_long finds them, and the other arguments.
std::vector<const toolOption_c*> parseOptions(int argc, char** argv, commandLine_c& line,
                                              std::vector<std::string>& optionTexts) {
    std::vector<option> longOptions;
    // The leading ':' makes getopt answer ':' for a missing value, told apart from '?' for an
    // unknown option.
    std::string shortOptions = ":";
    for (const toolOption_c* o = toolOptionsBegin(); o != toolOptionsEnd(); ++o) {
        // Long options answer 256 plus their table index, which lies above any short option's
        // byte, so found maps straight back to its table entry.
        const int value = firstOptionValue + int(o - toolOptionsBegin());
        longOptions.push_back(option{o->name, o->valueName ? required_argument : no_argument, nullptr, value});
        if (o->shortName)
            shortOptions += std::string(1, o->shortName) + (o->valueName ? ":" : "");
    }
    // getopt_long needs the zero entry that ends the table.
    longOptions.push_back(option{nullptr, 0, nullptr, 0});
    std::vector<const toolOption_c*> given;
    // opterr 0 keeps getopt's own messages off stderr, and optind 1 starts the scan at the first
    // argument.
    opterr = 0;
    optind = 1;
    for (;;) {
        const int found = getopt_long(argc, argv, shortOptions.c_str(), longOptions.data(), nullptr);
        if (found == -1)
            break;
        // getopt has moved past the option it answers for; it permutes the
        // other arguments to the end, so argv[optind - 1] is that option.
        const std::string arg = optind - 1 < argc ? argv[optind - 1] : "";
        if (found == ':')
            throw usageError_c(arg + " needs a value");
        if (found == '?')
            throw usageError_c("unknown option " + arg);
        const toolOption_c* option = found >= firstOptionValue ? toolOptionsBegin() + (found - firstOptionValue)
                                                               : optionOfShortName(char(found));
        take(*option, optarg ? optarg : "", line, optionTexts);
        given.push_back(option);
    }
    // The non-option arguments, permuted to argv[optind] onward: the first is the command and the
    // rest are files.
    for (int i = optind; i < argc; ++i) {
        if (line.command.empty())
            line.command = argv[i];
        else
            line.files.push_back(argv[i]);
    }
    return given;
}

}  // namespace

commandLine_c parseCommandLine(int argc, char** argv) {
    commandLine_c line;
    // The default is set before the options are read, so --jobs replaces it.
    line.run.jobs = std::min(availableProcessors(), maxJobs);
    // Runs first, so a misplaced word is reported as such even when the command is also missing.
    checkWordsOutsideOptions(argc, argv);
    std::vector<std::string> optionTexts;
    const std::vector<const toolOption_c*> given = parseOptions(argc, argv, line, optionTexts);
    // Help and version need no command, so the command checks are skipped.
    if (line.help || line.version)
        return line;
    const unsigned commandBit = line.command == "write" ? unsigned(forWrite)
                                : line.command == "read"  ? unsigned(forRead)
                                : line.command == "key"   ? unsigned(forKey)
                                                          : 0u;
    if (!commandBit)
        throw usageError_c(line.command.empty() ? "no command given" : "unknown command " + line.command);
    // Options are checked only once the command is known, since getopt may meet them before the
    // command.
    for (const toolOption_c* option : given)
        if (!(option->commands & commandBit))
            throw usageError_c("--" + std::string(option->name) + " goes with " + commandNames(option->commands) +
                               ", not " + line.command);
    // Runs after take, so record words in --options narrow or replace what --records set.
    line.write.options = joinedOptionWords(takeReferenceWords(bareOptionWords(optionTexts), line));
    // Warnings are kept for reading and for writing only when a --log path is given.
    line.write.keepWarnings = line.read.keepWarnings = !line.run.logPath.empty();
    // Tested after the --options words, so record words given there also conflict with --shard.
    if (line.run.records && line.shard)
        throw usageError_c("--records and --shard do not go together: a shard's records are counted in its files");
    return line;
}

}  // namespace converter_n
