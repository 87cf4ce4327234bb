// Streams of the reference host. The memory streams report each operation to
// their hook; all of them count calls made under the library lock.
#include "refhost/refStreams.h"

#include <algorithm>
#include <cstring>

namespace refhost {

namespace {
// A slot that is never set, shared by the file streams, which have no setHook of their own.
const hookSlot_c noHook;

// Stream calls name no object; arg0 carries n for read and is 0 for every other operation.
hostCall_c streamCall(const char* op, int64_t arg0 = 0) { return hostCall_c{op, noObject, arg0, 0, 0}; }
}  // namespace

memoryInStream_c::memoryInStream_c(std::string bytes) : bytes_(std::move(bytes)) {}

uint32_t memoryInStream_c::read(void* buffer, uint32_t n)
{
    enterHostCall(hook_, streamCall("read", n));
    // Clamped to what is left. With 10 bytes and position_ 8, a read of 5 gives 2, and a read at
    // the end gives 0. position_ grows only by count, so it never passes bytes_.size().
    const size_t count = std::min<size_t>(n, bytes_.size() - position_);
    // Skipping memcpy for a count of 0 lets buffer be null when nothing is left.
    if (count != 0)
        std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    return static_cast<uint32_t>(count);
}

uint32_t memoryInStream_c::size()
{
    enterHostCall(hook_, streamCall("size"));
    // The full length, whatever position_ is.
    return static_cast<uint32_t>(bytes_.size());
}

int32_t memoryInStream_c::rewind()
{
    enterHostCall(hook_, streamCall("rewind"));
    position_ = 0;
    return 1;
}

fileInStream_c::fileInStream_c(std::FILE* file) : file_(file) {}

uint32_t fileInStream_c::read(void* buffer, uint32_t n)
{
    enterHostCall(noHook, streamCall("read", n));
    // A short count covers both the end of the file and a read error, with no way to tell them
    // apart.
    return static_cast<uint32_t>(std::fread(buffer, 1, n, file_));
}

uint32_t fileInStream_c::size()
{
    enterHostCall(noHook, streamCall("size"));
    // Measures by seeking to the end and back. A failed ftell or seek gives 0, as does an empty
    // file.
    const long here = std::ftell(file_);
    if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0)
        return 0;
    const long end = std::ftell(file_);
    std::fseek(file_, here, SEEK_SET);
    return end > 0 ? static_cast<uint32_t>(end) : 0;
}

int32_t fileInStream_c::rewind()
{
    enterHostCall(noHook, streamCall("rewind"));
    return std::fseek(file_, 0, SEEK_SET) == 0 ? 1 : 0;
}

int32_t memoryOutStream_c::writeLine(const char* text)
{
    enterHostCall(hook_, streamCall("writeLine"));
    // A null text still ends the line, so it writes "\n" alone.
    if (text != nullptr)
        text_ += text;
    text_ += '\n';
    return 1;
}

int32_t memoryOutStream_c::write(const char* text)
{
    enterHostCall(hook_, streamCall("write"));
    if (text != nullptr)
        text_ += text;
    return 1;
}

fileOutStream_c::fileOutStream_c(std::FILE* file) : file_(file) {}

int32_t fileOutStream_c::writeLine(const char* text)
{
    enterHostCall(noHook, streamCall("writeLine"));
    // Short-circuit: once fputs fails, no newline is written, and the result is 0.
    const bool ok = (text == nullptr || std::fputs(text, file_) >= 0) && std::fputc('\n', file_) != EOF;
    return ok ? 1 : 0;
}

int32_t fileOutStream_c::write(const char* text)
{
    enterHostCall(noHook, streamCall("write"));
    return text == nullptr || std::fputs(text, file_) >= 0 ? 1 : 0;
}

}  // namespace refhost
