#include "converter/libraryWords.h"

#include <inchi_api.h>

#include <regex>
#include <sstream>

#include "driver/inchiLibrary.h"

namespace converter_n {

namespace {

// The library's log lines about a structure start with its verdict and its
// words in brackets; some generations add the number of the structure in the
// library's own count ("structure #1.", "inp structure #0."), or part of it.
const std::regex& structureLine() {
    static const std::regex line(R"(^((?:Warning|Error|Fatal Error) .*?\))(?: inp)?(?: structure #-?\d+\..*)?\s*$)");
    return line;
}

std::string codeWord(int code) {
    switch (code) {
    case inchi_Ret_WARNING:
        return "warning";
    case inchi_Ret_ERROR:
        return "error";
    case inchi_Ret_FATAL:
        return "fatal error";
    case inchi_Ret_UNKNOWN:
        return "unknown program error";
    case inchi_Ret_BUSY:
        return "busy";
    case inchi_Ret_EOF:
        return "no structural data";
    default:
        return "unknown answer";
    }
}

}  // namespace

std::vector<std::string> libraryWords(const libraryReport_c& report) {
    std::vector<std::string> words;
    // Most records convert without a word kept: nothing to look through.
    if (report.message.empty() && report.log.empty() && InChI_n::librarySucceeded(report.code))
        return words;
    std::istringstream log(report.log);
    std::string line;
    std::smatch match;
    while (std::getline(log, line))
        if (std::regex_match(line, match, structureLine()))
            words.push_back(match[1].str());
    if (words.empty() && report.called)
        words.push_back((report.message.empty() ? std::string("no message") : report.message) +
                        " (code " + std::to_string(report.code) + ", " + codeWord(report.code) + ")");
    return words;
}

std::string joinedWords(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words)
        joined += (joined.empty() ? "" : "; ") + word;
    return joined;
}

std::string wordLines(const std::vector<std::string>& words) {
    std::string lines;
    for (const std::string& word : words)
        lines += word + '\n';
    return lines;
}

}  // namespace converter_n
