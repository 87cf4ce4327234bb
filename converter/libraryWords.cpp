#include "converter/libraryWords.h"

#include <inchi_api.h>

#include <cctype>
#include <string_view>
#include <utility>

#include "driver/inchiLibrary.h"

namespace converter_n {

namespace {

// The library's log lines about a structure start with its verdict and its
// words in brackets; some generations add the number of the structure in the
// library's own count ("structure #1.", "inp structure #0."), or part of it.
// The verdict and the words alone, or empty for any other line (most lines
// echo the options).
std::string verdictOf(std::string_view text) {
    bool verdict = false;
    for (std::string_view start : {"Warning (", "Error ", "Fatal Error "})
        verdict = verdict || text.substr(0, start.size()) == start;
    if (!verdict)
        return {};
    std::string line(text);
    const size_t count = line.rfind(" structure #");
    if (count != std::string::npos)
        line.erase(count);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    const std::string inp = " inp";
    if (line.size() > inp.size() && line.compare(line.size() - inp.size(), inp.size(), inp) == 0)
        line.erase(line.size() - inp.size());
    return !line.empty() && line.back() == ')' ? line : std::string();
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
    for (size_t start = 0; start < report.log.size();) {
        size_t end = report.log.find('\n', start);
        if (end == std::string::npos)
            end = report.log.size();
        std::string said = verdictOf(std::string_view(report.log).substr(start, end - start));
        if (!said.empty())
            words.push_back(std::move(said));
        start = end + 1;
    }
    // Without a verdict in the log: a failure, or a warning whose message was kept.
    const bool said = !InChI_n::librarySucceeded(report.code) ||
                      (report.code == inchi_Ret_WARNING && !report.message.empty());
    if (words.empty() && report.called && said)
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
