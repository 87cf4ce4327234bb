#include "refhost/symbolText.h"

#include <cstring>

namespace refhost {

void symbolText_c::assign(const char* text)
{
    if (text == nullptr)
        text = "";
    const size_t bytes = std::strlen(text) + 1;
    if (bytes <= shortRoom) {
        std::memmove(short_, text, bytes);  // the text may be this very one
        long_.reset();
        return;
    }
    std::unique_ptr<char[]> copy(new char[bytes]);
    std::memcpy(copy.get(), text, bytes);
    long_ = std::move(copy);
}

}  // namespace refhost
