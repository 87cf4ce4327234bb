/*
 * Finds the first value line of a named data field in an SD record's text by walking it line by
 * line with lineAt. lineAt splits on LF only, so a CR before it stays on the returned line.
 */
#include "converter/molfile/sdDataField.h"

namespace molfile_n {

namespace {

// The line at start (without its end) and where the next begins.
std::string_view lineAt(std::string_view text, size_t start, size_t& next) {
    const size_t end = text.find('\n', start);
    next = end == std::string_view::npos ? text.size() : end + 1;
    return text.substr(start, (end == std::string_view::npos ? text.size() : end) - start);
}

}  // namespace

std::string dataFieldValue(std::string_view recordText, std::string_view name) {
    const std::string bracketed = "<" + std::string(name) + ">";
    bool afterMolfile = false;
    for (size_t at = 0, next = 0; at < recordText.size(); at = next) {
        std::string_view line = lineAt(recordText, at, next);
        if (!afterMolfile) {
            // The "M  END" line itself is skipped too, and once it is seen afterMolfile stays
            // true.
            afterMolfile = line.substr(0, 6) == "M  END";
            continue;
        }
        // "<name>" may stand anywhere on a '>' line, so ">  <ID> (7)" matches the name ID.
        if (line.empty() || line.front() != '>' || line.find(bracketed) == std::string_view::npos)
            continue;
        // A header that is the text's last line has no value line, which gives an empty text.
        if (next >= recordText.size())
            return {};
        std::string_view value = lineAt(recordText, next, next);
        return std::string(value);
    }
    return {};
}

}  // namespace molfile_n
