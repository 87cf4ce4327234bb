#pragma once
// What an input file was when it was opened (or when --shard planned its
// parts), to be compared with what it is when its reading ends: an input that
// grew, shrank or was written while it was read gave records that belong to
// no one version of it.

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>

namespace converter_n {

struct fileState_c {
    bool regular = false;  // only a regular file has a size and a time to compare
    dev_t device = 0;
    ino_t inode = 0;
    uint64_t size = 0;
    timespec modified{};
};

// The state of the open file fd; throws std::runtime_error when fstat fails.
fileState_c fileStateOf(int fd);

// How now differs from before, as a message tells it; empty when it does not.
std::string fileChange(const fileState_c& before, const fileState_c& now);

}  // namespace converter_n
