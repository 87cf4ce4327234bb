/*
 * Checks, before any output is opened, that no output is a file the run reads and that no two
 * outputs are one file. Each name becomes an identity through stat: an existing file by its device
 * and inode, a name not yet created by its folder's device and inode plus its last component, and
 * standard input and output through fstat. outputClash identifies every output once. It then
 * compares each existing output with each read file, and then each pair of outputs. It returns the
 * first clash it finds as a message, and character devices never clash.
 */
#include "converter/outputFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "converter/inputFiles.h"

namespace converter_n {

namespace {

// A file as the system knows it; for a name not created yet, the folder it
// would be created in, and its last component.
struct fileIdentity_c {
    bool exists = false;
    bool characterDevice = false;  // /dev/null, a terminal
    dev_t device = 0;
    ino_t inode = 0;
    std::string created;
};

// created stays empty for an existing file, so such files compare by device and inode alone.
fileIdentity_c identityOf(const struct stat& status, bool exists, const std::string& created = std::string()) {
    return fileIdentity_c{exists, S_ISCHR(status.st_mode), status.st_dev, status.st_ino, created};
}

std::optional<fileIdentity_c> identify(const std::string& name) {
    struct stat status;
    if (name == "-")
        return fstat(STDIN_FILENO, &status) == 0 ? std::optional(identityOf(status, true)) : std::nullopt;
    if (stat(name.c_str(), &status) == 0)
        return identityOf(status, true);
    // Any stat failure other than a missing file leaves the name unidentified; the caller skips
    // it, and opening it later reports the reason.
    if (errno != ENOENT)
        return std::nullopt;
    const std::filesystem::path path(name);
    // "out.sdf" has no parent path, so its folder is "."; "dir/out.sdf" gives folder "dir" and
    // created "out.sdf".
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (stat(folder.c_str(), &status) != 0)
        return std::nullopt;
    return identityOf(status, false, path.filename());
}

// The output as a file that may clash; nothing when it cannot (standard
// output that is no regular file) or cannot be told (the opening then fails
// with the reason).
std::optional<fileIdentity_c> identifyOutput(const outputFile_c& output) {
    if (!output.path.empty())
        return identify(output.path);
    struct stat status;
    if (fstat(STDOUT_FILENO, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return identityOf(status, true);
}

bool sameFile(const fileIdentity_c& a, const fileIdentity_c& b) {
    // exists takes part so that a name still to be created never matches an existing file that
    // shares its folder's device and inode, such as that folder given as an input.
    return a.exists == b.exists && a.device == b.device && a.inode == b.inode && a.created == b.created;
}

bool clash(const fileIdentity_c& a, const fileIdentity_c& b) {
    // Only a's flag is tested, since a and b are one file here.
    return sameFile(a, b) && !a.characterDevice;
}

}  // namespace

outputFile_c standardOutput() { return outputFile_c{"standard output", std::string()}; }

outputFile_c namedOutput(const std::string& option, const std::string& path) {
    return outputFile_c{option + " " + path, path};
}

std::vector<readFile_c> inputsRead(const std::vector<std::string>& files) {
    std::vector<readFile_c> reads;
    for (const std::string& name : files.empty() ? std::vector<std::string>{"-"} : files)
        reads.push_back(readFile_c{name == "-" ? standardInputName : "the input " + name, name});
    return reads;
}

std::string outputClash(const std::vector<outputFile_c>& outputs, const std::vector<readFile_c>& reads) {
    std::vector<std::optional<fileIdentity_c>> written;
    for (const outputFile_c& output : outputs)
        written.push_back(identifyOutput(output));
    for (size_t k = 0; k < outputs.size(); ++k) {
        // An output not yet created cannot be a read file, because a read file only counts when it
        // exists; it is still compared with the other outputs below.
        if (!written[k] || !written[k]->exists)
            continue;
        for (const readFile_c& file : reads) {
            // "-" is identified through fstat of standard input, so it clashes only when standard
            // input really is the output file.
            const std::optional<fileIdentity_c> read = identify(file.path);
            if (read && read->exists && clash(*written[k], *read))
                return outputs[k].what + " is " + file.what + ": a file the run reads is never written";
        }
    }
    for (size_t k = 0; k < outputs.size(); ++k) {
        // With j < k each pair is compared once, and the message names the later output first.
        for (size_t j = 0; j < k; ++j) {
            if (written[k] && written[j] && clash(*written[k], *written[j]))
                return outputs[k].what + " is the same file as " + outputs[j].what +
                       ": each output needs a file of its own";
        }
    }
    return std::string();
}

}  // namespace converter_n
