#include "converter/messages.h"

#include <cstdio>

namespace converter_n {

std::string printable(std::string_view text, size_t limit) {
    std::string shown;
    shown.reserve(std::min(text.size(), limit));
    static const char digits[] = "0123456789abcdef";
    for (unsigned char c : text.substr(0, limit)) {
        if (c >= 0x20 && c < 0x7f) {
            shown += char(c);
        } else {
            shown += "\\x";
            shown += digits[c >> 4];
            shown += digits[c & 0xf];
        }
    }
    if (text.size() > limit)
        shown += "...";
    return shown;
}

void tell(std::string_view message) {
    const std::string line = "tavr-inchi: " + printable(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace converter_n
