/*
 * Copies a text too long for the inline room into its own heap block, replacing any earlier one.
 */
#include "refhost/symbolText.h"

#include <cstring>

namespace refhost {

void symbolText_c::assignLong(const char* text)
{
    const size_t bytes = std::strlen(text) + 1;
    std::unique_ptr<char[]> copy(new char[bytes]);
    std::memcpy(copy.get(), text, bytes);
    long_ = std::move(copy);
}

}  // namespace refhost
