/*
 * Renders at most limit bytes of text for messages: bytes 0x20 to 0x7e stand as they are, every
 * other one as \x and two lowercase hex digits, and "..." marks a cut.
 */
#include <algorithm>

#include "converter/molfile/molfile.h"

namespace molfile_n {

std::string printable(std::string_view text, size_t limit) {
    std::string shown;
    shown.reserve(std::min(text.size(), limit));
    static const char digits[] = "0123456789abcdef";
    for (unsigned char c : text.substr(0, limit)) {
        if (c >= 0x20 && c < 0x7f) {
            shown += char(c);
        } else {
            shown += "\\x";
            // For example, a tab (0x09) becomes \x09.
            shown += digits[c >> 4];
            shown += digits[c & 0xf];
        }
    }
    if (text.size() > limit)
        shown += "...";
    return shown;
}

}  // namespace molfile_n
