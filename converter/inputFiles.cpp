/*
 * Lists a command's inputs, opens each through inputStreamBuffer_c, limited to a part's byte range
 * for a shard, and runs a callback over every part in turn. "-" stands for standard input and is
 * shown as "standard input" in messages. Failures to open and failures while reading are reported
 * through a separate callback, and the next part is then taken.
 */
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

bool statInput(const std::string& name, struct stat& status) {
    // For "-" the status is that of the process's standard input.
    return (name == "-" ? fstat(STDIN_FILENO, &status) : stat(name.c_str(), &status)) == 0;
}

std::string shownName(const std::string& name) { return name == "-" ? standardInputName : name; }

// A descriptor of its own, so that the reader may close it.
int openDescriptor(const std::string& name) {
    // Standard input is duplicated with close-on-exec, so the reader can close its own descriptor
    // while standard input stays open. A directory opens for reading, so it is caught afterwards
    // with fstat.
    const int fd = name == "-" ? fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0) : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(std::strerror(errno));
    struct stat status;
    if (name != "-" && fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        close(fd);
        throw std::runtime_error("is a directory");
    }
    return fd;
}

}  // namespace

std::vector<inputPart_c> wholeInputs(const std::vector<std::string>& files) {
    std::vector<inputPart_c> parts;
    // An empty file list yields a single "-" part.
    for (const std::string& name : files.empty() ? std::vector<std::string>{"-"} : files) {
        parts.emplace_back();
        parts.back().name = name;
    }
    return parts;
}

std::unique_ptr<inputStreamBuffer_c> openInput(const inputPart_c& part) {
    auto buffer = std::make_unique<inputStreamBuffer_c>(openDescriptor(part.name));
    // A part that is not whole is cut to [begin, end), with the file state recorded when the
    // bounds were planned.
    if (!part.whole)
        buffer->limitTo(part.begin, part.end, part.planned);
    return buffer;
}

std::unique_ptr<inputStreamBuffer_c> openInput(const std::string& name) { return openInput(wholeInputs({name}).front()); }

uint64_t inputBytes(const std::vector<inputPart_c>& parts) {
    uint64_t total = 0;
    for (const inputPart_c& part : parts) {
        struct stat status;
        // One part that is not whole, cannot be statted or is not a regular file, such as a pipe,
        // makes the whole total 0.
        if (!part.whole || !statInput(part.name, status) || !S_ISREG(status.st_mode))
            return 0;
        total += uint64_t(status.st_size);
    }
    return total;
}

bool forEachInput(
    const std::vector<inputPart_c>& parts,
    const std::function<void(std::istream&, const std::string&, const inputPart_c&, const inputStreamBuffer_c*)>& use,
    const std::function<void(const std::string&, const std::string&, bool)>& problem) {
    bool allRead = true;
    for (const inputPart_c& part : parts) {
        const std::string shown = shownName(part.name);
        std::unique_ptr<inputStreamBuffer_c> buffer;
        // An input that cannot be opened is reported with false and skipped. Reading problems are
        // checked only after use returns, so every record before the failure has been taken by
        // then.
        try {
            buffer = openInput(part);
        } catch (const std::runtime_error& error) {
            problem(shown, error.what(), false);
            allRead = false;
            continue;
        }
        std::istream in(buffer.get());
        use(in, shown, part, buffer.get());
        if (!buffer->problem().empty()) {
            problem(shown, buffer->problem(), true);
            allRead = false;
        }
    }
    return allRead;
}

}  // namespace converter_n
