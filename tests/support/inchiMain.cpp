/*
 * Runs the reference InChI executables as child processes and reads back what they wrote. Each run
 * puts its output, log and prb files in scratch directories that are removed with their contents
 * when the call returns. runQuietly starts the program with its streams on /dev/null and the
 * library folder first on the loader's path. records turns the output file into one entry per
 * structure number, and referenceLog picks verdict and step lines out of the log. A run that did
 * not exit with 0 yields an empty result, and no file is read.
 */
#include "inchiMain.h"

#include <fcntl.h>
#include <ftw.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <regex>
#include <stdexcept>

extern char** environ;

namespace inchiMain_n {

namespace {

// Removes one entry of the directory tree, its contents first; one that
// cannot be removed does not keep the others.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
    std::remove(path);
    return 0;
}

// The environment of this process, with the InChI library's folder first in
// the loader's path: the reference executable of a library unpacked beside
// the system's own finds that library, not the system's.
class libraryEnvironment_c {
public:
    // Example: with LD_LIBRARY_PATH=/a in this environment the child gets LD_LIBRARY_PATH=<library
    // dir>:/a; without it, the library folder alone. Every other entry is copied as it stands.
    libraryEnvironment_c() {
        const std::string name = "LD_LIBRARY_PATH=";
        std::string path = name + TAVR_INCHI_LIBRARY_DIR;
        for (char** entry = environ; *entry; ++entry) {
            if (std::string(*entry).rfind(name, 0) == 0)
                path += ":" + std::string(*entry + name.size());
            else
                entries_.push_back(*entry);
        }
        entries_.push_back(path);
        // Pointers are taken only once every string is in entries_, since a later push_back could
        // move the strings and leave earlier c_str pointers dangling; copying is deleted for the
        // same reason.
        for (std::string& entry : entries_) pointers_.push_back(const_cast<char*>(entry.c_str()));
        pointers_.push_back(nullptr);
    }
    libraryEnvironment_c(const libraryEnvironment_c&) = delete;
    libraryEnvironment_c& operator=(const libraryEnvironment_c&) = delete;
    char** get() { return pointers_.data(); }

private:
    std::vector<std::string> entries_;
    std::vector<char*> pointers_;
};

// Runs a program (a path, or a name found on PATH) with every standard stream
// on /dev/null, so that nothing it prints mixes with the test's output; true
// when it exited with 0.
bool runQuietly(const std::vector<std::string>& argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    libraryEnvironment_c environment;
    // posix_spawnp searches PATH when args[0] has no slash; the child's environment points into
    // the local environment object.
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environment.get());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    // A wait cut short by a signal is retried; any other failure counts as a failed run.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The records of inchi_main's output file. Each structure's lines follow its
// "Structure: N" line; a structure it failed on has no such line.
std::vector<referenceRecord_c> records(const std::string& outPath) {
    std::vector<referenceRecord_c> found;
    std::ifstream out(outPath);
    std::string line;
    size_t current = 0;
    while (std::getline(out, line)) {
        if (startsWith(line, "Structure: ")) {
            // substr(11) skips "Structure: ". Entry N - 1 holds structure N, and the vector grows
            // to the highest number seen, so after Structure: 1 and Structure: 3 entry 1 stays
            // empty, as for a failed structure.
            current = std::stoul(line.substr(11));
            if (found.size() < current) found.resize(current);
        } else if (current == 0) {
            // Lines before the first Structure line belong to no record.
            continue;
        } else if (startsWith(line, "InChI=")) {
            found[current - 1].inchi = line;
        } else if (startsWith(line, "AuxInfo=")) {
            found[current - 1].auxInfo = line;
        } else if (startsWith(line, "InChIKey=")) {
            found[current - 1].key = line;
        }
    }
    return found;
}

}  // namespace

scratchDir_c::scratchDir_c() {
    // mkdtemp replaces the trailing XXXXXX in the writable array in place and creates that
    // directory.
    char pattern[] = "/tmp/tavr-test-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a scratch directory");
    path_ = pattern;
}

// FTW_DEPTH visits a directory's contents before the directory itself, so it is empty when
// removed; FTW_PHYS removes symbolic links without following them.
scratchDir_c::~scratchDir_c() { nftw(path_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

std::string scratchDir_c::file(const std::string& name, const std::string& text) const {
    const std::string path = path_ + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
    return path;
}

bool inchiMainAvailable() { return access(TAVR_INCHI_MAIN, X_OK) == 0; }

bool standaloneInchiAvailable() { return access(TAVR_INCHI_STANDALONE, X_OK) == 0; }

namespace {

// Both reference executables take the same arguments and write the same
// output file.
bool writeReferenceOutput(const char* program, const std::string& sdFile, const std::string& outPath,
                          const std::vector<std::string>& options) {
    const scratchDir_c dir;
    // Arguments go in this order: input SD file, output file, log file, prb file, then each option
    // with a leading '-'.
    std::vector<std::string> argv{program, sdFile, outPath, dir.path() + "/log.txt", dir.path() + "/prb.txt"};
    for (const std::string& option : options) argv.push_back("-" + option);
    return runQuietly(argv);
}

std::vector<referenceRecord_c> runReference(const char* program, const std::string& sdFile,
                                            const std::vector<std::string>& options) {
    const scratchDir_c dir;
    // records runs inside the return, while dir and its output file still exist.
    if (!writeReferenceOutput(program, sdFile, dir.path() + "/out.txt", options)) return {};
    return records(dir.path() + "/out.txt");
}

}  // namespace

bool writeInchiMainOutput(const std::string& sdFile, const std::string& outPath,
                          const std::vector<std::string>& options) {
    return writeReferenceOutput(TAVR_INCHI_MAIN, sdFile, outPath, options);
}

std::vector<referenceRecord_c> runInchiMain(const std::string& sdFile, const std::vector<std::string>& options) {
    return runReference(TAVR_INCHI_MAIN, sdFile, options);
}

std::vector<referenceRecord_c> runStandaloneInchi(const std::string& sdFile, const std::vector<std::string>& options) {
    return runReference(TAVR_INCHI_STANDALONE, sdFile, options);
}

std::string withoutChiralMark(const std::string& auxInfo) {
    // Every match is replaced: "/rA:12n" and "/rA:12c" both become "/rA:12"; a count not followed
    // by n or c is left alone.
    static const std::regex mark("/rA:([0-9]+)[nc]");
    return std::regex_replace(auxInfo, mark, "/rA:$1");
}

namespace {

referenceLog_t referenceLog(const char* program, const std::string& sdFile, const std::vector<std::string>& options) {
    const scratchDir_c dir;
    std::vector<std::string> argv{program, sdFile, dir.path() + "/out.txt", dir.path() + "/log.txt",
                                  dir.path() + "/prb.txt"};
    for (const std::string& option : options) argv.push_back("-" + option);
    referenceLog_t found;
    if (!runQuietly(argv)) return found;
    // Example: "Error 70 (no InChI; Too many atoms) inp structure #2." adds "Error 70 (no InChI;
    // Too many atoms)" to record 2, dropping the optional " inp" and the trailing period.
    static const std::regex verdict(R"(^((?:Warning|Error|Fatal Error) .*?\))(?: inp)? structure #(\d+)\.?\s*$)");
    // Example: "*** structure #4 [Normalization] Charges were rearranged" adds "Charges were
    // rearranged" to record 4. Other lines are skipped, and each record keeps its lines in log
    // order.
    static const std::regex step(R"(^\*\*\* structure #(\d+) \[\w+\]\s+(.*)$)");
    std::ifstream log(dir.path() + "/log.txt");
    std::string line;
    std::smatch match;
    while (std::getline(log, line)) {
        if (std::regex_match(line, match, verdict))
            found[std::stoul(match[2].str())].push_back(match[1].str());
        else if (std::regex_match(line, match, step))
            found[std::stoul(match[1].str())].push_back(match[2].str());
    }
    return found;
}

}  // namespace

referenceLog_t inchiMainLog(const std::string& sdFile, const std::vector<std::string>& options) {
    return referenceLog(TAVR_INCHI_MAIN, sdFile, options);
}

referenceLog_t standaloneInchiLog(const std::string& sdFile, const std::vector<std::string>& options) {
    return referenceLog(TAVR_INCHI_STANDALONE, sdFile, options);
}

std::vector<referenceRecord_c> runInchiMainOnText(const std::string& sdText, const std::vector<std::string>& options) {
    const scratchDir_c dir;
    // The input file lives in dir, which is destroyed only after runInchiMain has returned.
    return runInchiMain(dir.file("in.sdf", sdText), options);
}

}  // namespace inchiMain_n
