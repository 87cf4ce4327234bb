#include "converter/inputKindHint.h"

#include <cctype>
#include <cstring>

namespace converter_n {

namespace {

// The lines that come before a molfile's counts line: a title, a program
// line and a comment.
constexpr size_t headerLines = 3;

std::string line(const std::string& text, size_t index) {
    size_t begin = 0;
    for (size_t i = 0; i < index; ++i) {
        begin = text.find('\n', begin);
        if (begin == std::string::npos)
            return "";
        ++begin;
    }
    const size_t end = text.find_first_of("\r\n", begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

bool holdsInchi(const std::string& text) {
    for (size_t i = 0; i <= headerLines; ++i) {
        const std::string l = line(text, i);
        if (l.compare(0, 6, "InChI=") == 0 || l.find("\tInChI=") != std::string::npos)
            return true;
    }
    return false;
}

// A first word made of SMILES characters only, with an atom letter, and no
// counts line where a molfile has one.
bool looksLikeSmiles(const std::string& text) {
    const std::string first = line(text, 0);
    const std::string word = first.substr(0, first.find_first_of(" \t"));
    if (word.empty() || line(text, headerLines).size() >= 6)
        return false;
    bool letter = false;
    for (unsigned char c : word) {
        if (std::isalpha(c))
            letter = true;
        else if (!std::isdigit(c) && !std::strchr("[]()=#$@+-/\\.%:*", c))
            return false;
    }
    return letter;
}

}  // namespace

std::string inputKindHint(const std::string& text, size_t number) {
    if (holdsInchi(text))
        return "; this is InChI text, which tavr-inchi read takes";
    if (looksLikeSmiles(text))
        return "; this looks like SMILES, which tavr-inchi does not read: write takes MDL molfiles and SD files";
    if (number == 1)
        return "; is this input a molfile or SD file? Their fourth line is the counts line";
    return "";
}

}  // namespace converter_n
