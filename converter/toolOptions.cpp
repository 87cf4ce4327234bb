/*
 * Keeps the tool's options in one table and turns it into help text. Commands and sections filter
 * the table, and its order is the order things print. commandUsage builds a command's bracketed
 * usage line from the entries whose command bits include that command. optionParagraphs prints
 * each entry of one help section through wrapped, which puts the synopsis at column 2 and the
 * wrapped help text at column 18. commandNames spells out a set of command bits for messages.
 */
#include "converter/toolOptions.h"

#include <sstream>

namespace converter_n {

namespace {

// Entry order is the order of both the usage lines and the help paragraphs. Each entry's commands
// bits decide which usage lines list it, and its section decides where its paragraph prints. help
// and version have commands 0, so no command's usage line shows them; usageText writes "--help |
// --version" itself. The key paragraph refers to --tabbed "(above)" because tabbed sits in the
// write section, which prints first.
const toolOption_c toolOptions[] = {
    {optionId_e::options, "options", '\0', "TEXT", forWrite, helpSection_e::write,
     "InChI option words for the driver, e.g. \"SUCF FixedH\" or \"-SNon /AUXNONE\": a leading '-' or '/' is "
     "dropped, the driver adds its own. Given more than once, the words are joined. A word the InChI library does "
     "not recognise is told once on standard error and has no effect. AUXNONE leaves out the AuxInfo line. The "
     "reference executable's own words START:n, END:n and RECORD:n mean --records, Key means --key and SDF:NAME "
     "means --id-field NAME (each is told once); its other command-line words are refused with the option that "
     "does their work here."},
    {optionId_e::key, "key", '\0', nullptr, forWrite, helpSection_e::write, "Adds the \"InChIKey=\" line of each InChI."},
    {optionId_e::tabbed, "tabbed", '\0', nullptr, forWrite | forKey, helpSection_e::write,
     "One line per record: the title, the InChI, the AuxInfo and the InChIKey as present, separated by tabs. For "
     "key: each input line with its key as a last field after a tab (an empty field when the line fails)."},
    {optionId_e::idField, "id-field", '\0', "NAME", forWrite, helpSection_e::write,
     "Names each record by the first line of its SD data field NAME (e.g. PUBCHEM_COMPOUND_CID): the first column "
     "of --tabbed output holds it instead of the title (empty when a record lacks the field), and messages give it "
     "(the title when the record lacks it). The first record without the field is told, and how many lacked it at "
     "the end of the run."},
    {optionId_e::ignoreAuxInfo, "ignore-auxinfo", '\0', nullptr, forRead, helpSection_e::read,
     "Draws every structure from its InChI, as if no AuxInfo followed it."},
    {optionId_e::jobs, "jobs", '\0', "N", forEvery, helpSection_e::shared,
     "Converts the records in N worker processes, by default as many as there are processors this program may run "
     "on; 1 converts them in this process. The output, the messages and the exit status are the same for every N. "
     "With workers, a record whose worker crashes or is killed is converted again, alone, in a fresh worker, and "
     "fails only if that one ends too (\"the conversion crashed twice: signal 11\"); the run goes on with fresh "
     "workers. In this process (--jobs 1 without --timeout) a crash ends the run."},
    {optionId_e::timeout, "timeout", '\0', "SECONDS", forEvery, helpSection_e::shared,
     "A record whose conversion takes longer fails (\"took more than SECONDS s\"), without a second try: its worker "
     "is killed and replaced. A worker that holds a batch of records that long without converting one (stopped, "
     "starved) is replaced too, and the batch handed out again. Needs a worker process, so with --jobs 1 the "
     "records are converted in one worker."},
    {optionId_e::failed, "failed", '\0', "FILE", forEvery, helpSection_e::shared,
     "Writes every record that fails to FILE as it stood in the input (the SD record; for read, its InChI and "
     "AuxInfo lines; for key, its line), in input order, so that FILE can be converted again."},
    {optionId_e::log, "log", '\0', "FILE", forWriteAndRead, helpSection_e::shared,
     "Writes to FILE, one line each, in input order, what the InChI library said of each record, warnings "
     "included, in its own words, as Warning (Charges were rearranged), and the message of every record that "
     "failed, each line naming the input, the record number and the ID or title. The words come from the very "
     "library call that made the record's InChI (for read, the AuxInfo parse). For write and read."},
    {optionId_e::figures, "figures", '\0', "FILE", forEvery, helpSection_e::shared,
     "Writes the run's figures to FILE instead of the summary line (\"records N failed N\", and \"warned N\" with "
     "--log): for a runner that joins shards and prints one summary line."},
    {optionId_e::output, "output", 'o', "FILE", forEvery, helpSection_e::shared,
     "Writes the output to FILE instead of standard output: to FILE.partial while the run goes on, renamed to FILE "
     "once every input has been read to its end, so that FILE is a whole run's output or is not there. A run that "
     "ends early leaves FILE.partial and says so."},
    {optionId_e::records, "records", '\0', "A-B", forEvery, helpSection_e::shared,
     "Converts only records A to B (from 1), counted across all inputs taken one after another; either end may be "
     "left open (\"100-\", \"-50\"), and a single number takes that record alone. Messages still name each "
     "record's file and its number there. Does not go with --shard."},
    {optionId_e::shard, "shard", '\0', "K/N", forWriteAndRead, helpSection_e::shared,
     "Converts only the records that start in the K-th (from 0) of N equal byte ranges of the input files, taken "
     "one after another as a single run of bytes: a file may be split between shards, and a shard may take the end "
     "of one file and the start of the next. The outputs of shards 0 to N-1, joined in order, are the output of "
     "one run; record and line numbers in messages are those of the whole file, and \"no records\" or a file that "
     "cannot be read is told by one shard only. Needs regular files by name: standard input is refused. A gzip "
     "file cannot be entered part way: it goes whole to the shard whose range holds its first byte, so a single "
     ".sdf.gz input is one shard's work, and many of them spread over the shards. For write and read."},
    {optionId_e::module, "module", '\0', "PATH", forWriteAndRead, helpSection_e::shared,
     "The driver module to load; by default the one installed with this program (lib/tavr-inchi/ of its prefix), "
     "or ../lib/libtavrinchi.so from its directory in a build tree. For write and read."},
    {optionId_e::help, "help", 'h', nullptr, 0, helpSection_e::general, "Prints this text."},
    {optionId_e::version, "version", '\0', nullptr, 0, helpSection_e::general,
     "Prints the version of this program and of the InChI library it runs with."},
};

// The column where every line of help text starts; usage.cpp indents its hand-written FILE entry
// to the same column.
constexpr size_t helpIndent = 18;
// The widest a help line may run, counting its indent, unless a single word is longer.
constexpr size_t helpWidth = 79;

// Words of text, wrapped at helpWidth, every line indented by helpIndent;
// the first line goes after a head that leaves room for it.
std::string wrapped(const std::string& head, const std::string& text) {
    // The head starts at column 2. The padding below needs at least one space between head and
    // text.
    std::string out = "  " + head;
    size_t column = out.size();
    // The test fires once column reaches 17, so any head of 15 or more characters goes on a line
    // of its own. For example, "--records A-B" (13 characters) ends at column 15 and is padded
    // with 3 spaces to 18. "--ignore-auxinfo" (16) or "-o, --output FILE" (17) ends at 18 or 19,
    // so its text starts on the next line instead.
    if (column + 1 >= helpIndent) {
        out += '\n';
        column = 0;
    }
    out.append(helpIndent - column, ' ');
    column = helpIndent;
    // Words are split on whitespace, so the line breaks and runs of spaces inside a help string
    // are lost. Every gap becomes one space.
    std::istringstream words(text);
    std::string word;
    bool lineStart = true;
    while (words >> word) {
        // A line breaks only before a word that would pass column 79 once its leading space is
        // counted. The first word of a line is always placed, so a word longer than 61 characters
        // overruns the width rather than never being placed.
        if (!lineStart && column + 1 + word.size() > helpWidth) {
            out += '\n';
            out.append(helpIndent, ' ');
            column = helpIndent;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
    }
    return out + '\n';
}

}  // namespace

// The range covers the whole table and is read-only. Callers walk it in order from begin to end.
const toolOption_c* toolOptionsBegin() { return std::begin(toolOptions); }
const toolOption_c* toolOptionsEnd() { return std::end(toolOptions); }

// Builds "-o, --output FILE" for output, "--records A-B" for records and "--key" for key. The
// comma form is used only here; usage lines use "|" instead.
std::string optionSynopsis(const toolOption_c& option) {
    std::string text;
    if (option.shortName)
        text = std::string("-") + option.shortName + ", ";
    text += std::string("--") + option.name;
    if (option.valueName)
        text += std::string(" ") + option.valueName;
    return text;
}

// Lists every entry whose commands include commandBit, in table order, each in brackets. For key
// (bit 4) the line is: "tavr-inchi key [--tabbed] [--jobs N] [--timeout SECONDS] [--failed FILE]
// [--figures FILE] [-o|--output FILE] [--records A-B] [FILE ...]". log, shard and module are left
// out because their bits are write and read only.
std::string commandUsage(const char* command, unsigned commandBit) {
    std::string line = std::string("tavr-inchi ") + command;
    for (const toolOption_c* option = toolOptionsBegin(); option != toolOptionsEnd(); ++option)
        if (option->commands & commandBit)
            line += " [" + (option->shortName ? std::string("-") + option->shortName + "|" : std::string()) + "--" +
                    option->name + (option->valueName ? std::string(" ") + option->valueName : std::string()) + "]";
    return line + " [FILE ...]";
}

// Each option whose section matches gets its own wrapped paragraph, ending in a newline. A section
// with no options gives an empty string.
std::string optionParagraphs(helpSection_e section) {
    std::string text;
    for (const toolOption_c* option = toolOptionsBegin(); option != toolOptionsEnd(); ++option)
        if (option->section == section)
            text += wrapped(optionSynopsis(*option), option->help);
    return text;
}

// The bits are tested in the order write, read, key, and names are joined with " and ". So
// forWriteAndRead gives "write and read", forEvery gives "write and read and key", and 0 gives an
// empty string.
std::string commandNames(unsigned commands) {
    std::string names;
    const std::pair<unsigned, const char*> known[] = {{forWrite, "write"}, {forRead, "read"}, {forKey, "key"}};
    for (const auto& [bit, name] : known)
        if (commands & bit)
            names += std::string(names.empty() ? "" : " and ") + name;
    return names;
}

}  // namespace converter_n
