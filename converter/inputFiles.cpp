#include "converter/inputFiles.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include <sys/stat.h>

#include "converter/fileSlice.h"

namespace converter_n {

namespace {

bool readSlice(const inputPart_c& part,
               const std::function<void(std::istream&, const std::string&, const inputPart_c&)>& use,
               const std::function<void(const std::string&, const std::string&)>& problem) {
    try {
        fileSliceBuf_c slice(part.name, part.begin, part.end);
        std::istream in(&slice);
        use(in, part.name, part);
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

}  // namespace

std::vector<inputPart_c> wholeInputs(const std::vector<std::string>& files) {
    std::vector<inputPart_c> parts;
    for (const std::string& name : files.empty() ? std::vector<std::string>{"-"} : files) {
        parts.emplace_back();
        parts.back().name = name;
    }
    return parts;
}

bool forEachInput(const std::vector<inputPart_c>& parts,
                  const std::function<void(std::istream&, const std::string&, const inputPart_c&)>& use,
                  const std::function<void(const std::string&, const std::string&)>& problem) {
    bool allRead = true;
    for (const inputPart_c& part : parts) {
        const std::string& name = part.name;
        if (!part.whole) {
            allRead = readSlice(part, use, problem) && allRead;
            continue;
        }
        if (name == "-") {
            use(std::cin, "standard input", part);
            if (std::cin.bad()) {
                problem("standard input", "read error");
                allRead = false;
            }
            std::cin.clear();
            continue;
        }
        struct stat status;
        if (stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            problem(name, "is a directory");
            allRead = false;
            continue;
        }
        std::ifstream file(name, std::ios::binary);
        if (!file) {
            problem(name, std::strerror(errno));
            allRead = false;
            continue;
        }
        use(file, name, part);
        if (file.bad()) {
            problem(name, "read error");
            allRead = false;
        }
    }
    return allRead;
}

}  // namespace converter_n
