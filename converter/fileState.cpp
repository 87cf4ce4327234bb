/*
 * Snapshots a file's identity and, for a regular file, its size and modification time with fstat.
 * fileChange compares two snapshots and reports the first difference found.
 */
#include "converter/fileState.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace converter_n {

fileState_c fileStateOf(int fd) {
    struct stat status;
    if (fstat(fd, &status) != 0)
        throw std::runtime_error(std::strerror(errno));
    fileState_c state;
    state.regular = S_ISREG(status.st_mode);
    state.device = status.st_dev;
    state.inode = status.st_ino;
    if (state.regular) {
        state.size = uint64_t(status.st_size);
        state.modified = status.st_mtim;
    }
    return state;
}

std::string fileChange(const fileState_c& before, const fileState_c& now) {
    // Identity is checked first and for any file type, since a replaced file makes size and time
    // meaningless.
    if (before.device != now.device || before.inode != now.inode)
        return "another file took its name";
    // A non-regular file left size and time at zero, so only its identity can be compared.
    if (!before.regular)
        return {};
    if (before.size != now.size)
        return "its size went from " + std::to_string(before.size) + " to " + std::to_string(now.size) + " bytes";
    // Nanoseconds are compared too, so a write in the same second still shows wherever the
    // filesystem records them.
    if (before.modified.tv_sec != now.modified.tv_sec || before.modified.tv_nsec != now.modified.tv_nsec)
        return "it was written to";
    return {};
}

}  // namespace converter_n
