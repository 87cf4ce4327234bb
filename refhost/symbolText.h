#pragma once
// An atom's element symbol. The host keeps its own copy of whatever text it is
// handed; texts of up to seven characters (every element's symbol among them)
// live inside the atom, longer ones in a block of their own.

#include <cstddef>
#include <cstring>
#include <memory>

namespace refhost {

class symbolText_c {
public:
    symbolText_c() { short_[0] = '\0'; }
    explicit symbolText_c(const char* text) : symbolText_c() { assign(text); }
    symbolText_c(const symbolText_c&) = delete;
    symbolText_c& operator=(const symbolText_c&) = delete;

    const char* c_str() const { return long_ ? long_.get() : short_; }
    // A null text reads as "". A failed allocation leaves the text as it was.
    void assign(const char* text)
    {
        if (text == nullptr)
            text = "";
        size_t length = 0;
        while (length < shortRoom && text[length] != '\0')
            ++length;
        if (length == shortRoom) {
            assignLong(text);
            return;
        }
        std::memmove(short_, text, length + 1);  // the text may be this very one
        long_.reset();
    }

private:
    void assignLong(const char* text);

    static constexpr size_t shortRoom = 8;
    std::unique_ptr<char[]> long_;
    char short_[shortRoom];
};

}  // namespace refhost
