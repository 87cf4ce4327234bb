/*
 * Opens a path read-only, maps its whole length privately and unmaps it on destruction. The
 * descriptor closes when the constructor returns, since a POSIX mapping stays valid after its
 * descriptor is closed.
 */
#include "converter/mappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace converter_n {

namespace {

class descriptor_c {
public:
    explicit descriptor_c(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0)
            throw mappedFileError_c(std::strerror(errno));
    }
    ~descriptor_c() { close(fd_); }
    descriptor_c(const descriptor_c&) = delete;
    descriptor_c& operator=(const descriptor_c&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

mappedFile_c::mappedFile_c(const std::string& path) {
    descriptor_c file(path);
    struct stat status;
    if (fstat(file.fd(), &status) != 0)
        throw mappedFileError_c(std::strerror(errno));
    size_ = size_t(status.st_size);
    // An empty file is not mapped, as mmap refuses a zero length; bytes() is then an empty view.
    if (size_ == 0)
        return;
    data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file.fd(), 0);
    if (data_ == MAP_FAILED) {
        data_ = nullptr;
        throw mappedFileError_c(std::strerror(errno));
    }
    // The sequential-read advice is only a hint, and its result is not checked.
    madvise(data_, size_, MADV_SEQUENTIAL);
}

mappedFile_c::~mappedFile_c() {
    if (data_)
        munmap(data_, size_);
}

}  // namespace converter_n
