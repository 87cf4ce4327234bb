#include "converter/inputFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "converter/fileSlice.h"

namespace converter_n {

const char* const standardInputName = "standard input";

namespace {

bool statInput(const std::string& name, struct stat& status) {
    return (name == "-" ? fstat(STDIN_FILENO, &status) : stat(name.c_str(), &status)) == 0;
}

std::string shownName(const std::string& name) { return name == "-" ? standardInputName : name; }

bool readSlice(
    const inputPart_c& part,
    const std::function<void(std::istream&, const std::string&, const inputPart_c&, const inputBuffer_c*)>& use,
    const std::function<void(const std::string&, const std::string&)>& problem) {
    try {
        fileSliceBuf_c slice(part.name, part.begin, part.end);
        std::istream in(&slice);
        use(in, part.name, part, nullptr);
        if (slice.failed() || in.bad()) {
            problem(part.name, "read error");
            return false;
        }
        return true;
    } catch (const std::runtime_error& error) {
        problem(part.name, error.what());
        return false;
    }
}

bool readWhole(
    const inputPart_c& part,
    const std::function<void(std::istream&, const std::string&, const inputPart_c&, const inputBuffer_c*)>& use,
    const std::function<void(const std::string&, const std::string&)>& problem) {
    const std::string shown = shownName(part.name);
    std::unique_ptr<inputBuffer_c> buffer;
    try {
        buffer = openInput(part.name);
    } catch (const std::runtime_error& error) {
        problem(shown, error.what());
        return false;
    }
    std::istream in(buffer.get());
    use(in, shown, part, buffer.get());
    if (!buffer->problem().empty()) {
        problem(shown, "read error: " + buffer->problem());
        return false;
    }
    return true;
}

}  // namespace

std::vector<inputPart_c> wholeInputs(const std::vector<std::string>& files) {
    std::vector<inputPart_c> parts;
    for (const std::string& name : files.empty() ? std::vector<std::string>{"-"} : files) {
        parts.emplace_back();
        parts.back().name = name;
    }
    return parts;
}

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

uint64_t inputBytes(const std::vector<inputPart_c>& parts) {
    uint64_t total = 0;
    for (const inputPart_c& part : parts) {
        struct stat status;
        if (!part.whole || !statInput(part.name, status) || !S_ISREG(status.st_mode))
            return 0;
        total += uint64_t(status.st_size);
    }
    return total;
}

bool forEachInput(
    const std::vector<inputPart_c>& parts,
    const std::function<void(std::istream&, const std::string&, const inputPart_c&, const inputBuffer_c*)>& use,
    const std::function<void(const std::string&, const std::string&)>& problem) {
    bool allRead = true;
    for (const inputPart_c& part : parts)
        allRead = (part.whole ? readWhole(part, use, problem) : readSlice(part, use, problem)) && allRead;
    return allRead;
}

}  // namespace converter_n
