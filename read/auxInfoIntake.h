#pragma once
// The read path's only contact with the input stream: the "InChI=" header is
// checked and the text from the first "AuxInfo=" to the end of the stream is
// taken out for the InChI library's AuxInfo parser. The identifier itself is
// never parsed.

#include <cstddef>
#include <cstdint>
#include <memory>

class inStream_c;

namespace InChI_n {
namespace Read_n {

// The stream's whole content, held for one read, with the AuxInfo text in it.
class auxInfoText_c {
public:
    // Throws badHeader when a stream of 7 or more bytes does not begin with
    // "InChI=", badData when no AuxInfo text can be taken; exceptions of the
    // stream and of allocation pass through.
    explicit auxInfoText_c(inStream_c& stream);
    auxInfoText_c(const auxInfoText_c&) = delete;
    auxInfoText_c& operator=(const auxInfoText_c&) = delete;

    // The AuxInfo text, never empty, untrimmed: line ends and anything after
    // the AuxInfo line (further records) stay in it, up to the first NUL. It
    // lies in this object's storage, which the caller may change in place.
    char* text() { return text_; }

private:
    struct freeBlock_c {
        void operator()(char* block) const;
    };

    // Streams of most records fit here, which saves a heap block a read.
    static constexpr std::size_t localBytes = 4096;

    char* zeroedStorage(uint32_t size);

    char local_[localBytes];
    std::unique_ptr<char, freeBlock_c> heap_;
    char* text_;
};

}  // namespace Read_n
}  // namespace InChI_n
