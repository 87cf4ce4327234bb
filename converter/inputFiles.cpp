#include "converter/inputFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace converter_n {

const char* const standardInputName = "standard input";

namespace {

std::vector<std::string> inputNames(const std::vector<std::string>& files) {
    return files.empty() ? std::vector<std::string>{"-"} : files;
}

}  // namespace

std::unique_ptr<inputBuffer_c> openInput(const std::string& name) {
    if (name == "-")
        return std::make_unique<inputBuffer_c>(STDIN_FILENO, false);
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(std::strerror(errno));
    struct stat status;
    if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        close(fd);
        throw std::runtime_error("is a directory");
    }
    return std::make_unique<inputBuffer_c>(fd, true);
}

bool isAnInput(const std::string& path, const std::vector<std::string>& files) {
    struct stat target;
    if (stat(path.c_str(), &target) != 0)
        return false;
    for (const std::string& name : inputNames(files)) {
        struct stat status;
        const int found = name == "-" ? fstat(STDIN_FILENO, &status) : stat(name.c_str(), &status);
        if (found == 0 && status.st_dev == target.st_dev && status.st_ino == target.st_ino)
            return true;
    }
    return false;
}

uint64_t inputBytes(const std::vector<std::string>& files) {
    uint64_t total = 0;
    for (const std::string& name : inputNames(files)) {
        struct stat status;
        const int found = name == "-" ? fstat(STDIN_FILENO, &status) : stat(name.c_str(), &status);
        if (found != 0 || !S_ISREG(status.st_mode))
            return 0;
        total += uint64_t(status.st_size);
    }
    return total;
}

bool forEachInput(const std::vector<std::string>& files,
                  const std::function<void(std::istream&, const std::string&, const inputBuffer_c&)>& use,
                  const std::function<void(const std::string&, const std::string&)>& problem) {
    bool allRead = true;
    for (const std::string& name : inputNames(files)) {
        const std::string shown = name == "-" ? standardInputName : name;
        std::unique_ptr<inputBuffer_c> buffer;
        try {
            buffer = openInput(name);
        } catch (const std::runtime_error& error) {
            problem(shown, error.what());
            allRead = false;
            continue;
        }
        std::istream in(buffer.get());
        use(in, shown, *buffer);
        if (!buffer->problem().empty()) {
            problem(shown, "read error: " + buffer->problem());
            allRead = false;
        }
    }
    return allRead;
}

}  // namespace converter_n
