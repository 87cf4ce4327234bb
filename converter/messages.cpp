/*
 * Writes each message as one line on standard error, prefixed with the tool's name and escaped
 * through printable.
 */
#include "converter/messages.h"

#include <cstdio>

namespace converter_n {

void tell(std::string_view message) {
    const std::string line = "tavr-inchi: " + printable(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace converter_n
