/*
 * Implements the strict host's streams and attribute set. Each call first checks that the calling
 * thread is outside the library lock, then does plain work. The input stream serves a fixed string
 * from a moving position. The output stream appends text and counts calls, and the attribute set
 * records each declaration as a short token.
 */
#include "strictServices.h"

#include <cstring>

#include "contractBreach.h"
#include "corelib/standInControl.h"

namespace strictHost_n {

namespace {

void outsideTheLock(const char* operation)
{
    if (TavrStandInLocksHeldHere != 0) reportBreach(std::string(operation) + " called under the library lock");
}

}  // namespace

uint32_t strictInStream_c::read(void* buffer, uint32_t n)
{
    outsideTheLock("read");
    // position_ only advances by bytes actually taken, so it never passes the size; a read at the
    // end copies 0 bytes and returns 0.
    const size_t available = text_.size() - position_;
    const size_t taken = n < available ? n : available;
    std::memcpy(buffer, text_.data() + position_, taken);
    position_ += taken;
    return static_cast<uint32_t>(taken);
}

uint32_t strictInStream_c::size()
{
    outsideTheLock("size");
    return static_cast<uint32_t>(text_.size());
}

int32_t strictInStream_c::rewind()
{
    outsideTheLock("rewind");
    position_ = 0;
    // Rewinding always reports success.
    return 1;
}

int32_t strictOutStream_c::writeLine(const char* text)
{
    outsideTheLock("writeLine");
    ++calls_;
    text_ += text;
    text_ += '\n';
    return 1;
}

int32_t strictOutStream_c::write(const char* text)
{
    outsideTheLock("write");
    ++calls_;
    text_ += text;
    return 1;
}

uint32_t strictAttributes_c::openGroup(int32_t group)
{
    keep("g" + std::to_string(group));
    return 1;
}

uint32_t strictAttributes_c::setValue(int32_t key, int32_t truth)
{
    keep("v" + std::to_string(key) + "=" + std::to_string(truth));
    return 1;
}

uint32_t strictAttributes_c::setProperty(int32_t key, int32_t value)
{
    keep("p" + std::to_string(key) + "=" + std::to_string(value));
    return 1;
}

void strictAttributes_c::keep(const std::string& call)
{
    outsideTheLock("an attribute call");
    // Tokens are separated by single spaces, with none before the first.
    if (!text_.empty()) text_ += ' ';
    text_ += call;
}

}  // namespace strictHost_n
