#include "read/auxInfoIntake.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "host/streams.h"
#include "read/readErrors.h"

namespace InChI_n {
namespace Read_n {

namespace {

constexpr uint32_t headerLength = 6;
constexpr char headerText[] = "InChI=";
constexpr char auxInfoPrefix[] = "AuxInfo=";

// The first six bytes, read from where the stream stands. Bytes the stream
// does not deliver stay NUL, and a NUL fails the test as it would end a C
// text compared with the header.
bool startsWithHeader(inStream_c& stream) {
    char header[headerLength] = {};
    stream.read(header, headerLength);
    return std::memcmp(header, headerText, headerLength) == 0;
}

}  // namespace

void auxInfoText_c::freeBlock_c::operator()(char* block) const { std::free(block); }

// Storage of size + 1 bytes that starts zeroed: a stream that delivers fewer
// bytes than its size promised leaves NULs, never unwritten bytes, after what
// it gave. The size + 1 is taken in the width of size_t, so a size of
// 0xFFFFFFFF cannot wrap to an empty buffer; zeroed storage that large comes
// as fresh pages from the system, so an inflated size costs address space,
// not writes.
char* auxInfoText_c::zeroedStorage(uint32_t size) {
    const std::size_t bytes = std::size_t{size} + 1;
    if (bytes <= localBytes) return static_cast<char*>(std::memset(local_, 0, bytes));
    heap_.reset(static_cast<char*>(std::calloc(bytes, 1)));
    if (!heap_) throw std::bad_alloc();
    return heap_.get();
}

auxInfoText_c::auxInfoText_c(inStream_c& stream) : text_(nullptr) {
    const uint32_t size = stream.size();
    // Streams shorter than 7 bytes cannot hold a header and an AuxInfo text;
    // they are not looked at.
    if (size <= headerLength) throw badData();
    if (!startsWithHeader(stream)) throw badHeader();
    char* const content = zeroedStorage(size);
    stream.rewind();
    stream.read(content, size);
    content[size] = '\0';
    text_ = std::strstr(content, auxInfoPrefix);
    if (!text_) throw badData();
}

}  // namespace Read_n
}  // namespace InChI_n
