/*
 * Runs programs from tests by spawning them directly, with no shell. Standard input comes from a
 * file, and standard output and error go to files in a scratch directory, which are read back once
 * the child has been waited for. runTool puts the tool's binary path in front of the arguments and
 * runs it through run. It then takes the final "tavr-inchi: " line off standard error when that
 * line matches the summary form, so err keeps the other messages alone. summaryFigures drops the
 * timing from such a line, and the last two functions build paths under directories fixed at build
 * time.
 */
#include "toolRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "inchiMain.h"

extern char** environ;

namespace toolRun_n {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool fileExists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

// std::getline drops each line end, so a trailing newline adds no empty last entry, while empty
// lines in the middle are kept.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        result.push_back(line);
    return result;
}

runResult_c run(const std::vector<std::string>& argv, const std::string& inputPath, const std::string& outputPath) {
    inchiMain_n::scratchDir_c dir;
    std::string outPath = outputPath.empty() ? dir.path() + "/out" : outputPath, errPath = dir.path() + "/err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp searches PATH when args[0] has no slash, and passing environ lets the child
    // inherit the test's environment.
    int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    runResult_c result;
    // When the spawn fails, exitCode stays -1 and out and err stay empty.
    if (spawned != 0)
        return result;
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal is reported as 128 plus the signal number, the way shells report it; for
    // example, signal 11 gives 139.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // When the caller named an output file, the output stays in that file and out is left empty.
    result.out = outputPath.empty() ? readFile(outPath) : std::string();
    result.err = readFile(errPath);
    return result;
}

namespace {
const std::regex& summaryForm() {
    // The pattern is anchored at both ends, accepts "record" or "records" and an optional warnings
    // clause, and needs a time with exactly two decimals; group 1 is everything before ", in".
    static const std::regex form(R"(^(\d+ records? read, \d+ converted, \d+ failed(?:, \d+ with warnings)?), in \d+\.\d\d s$)");
    return form;
}
}  // namespace

std::string summaryFigures(const std::string& summary) {
    std::smatch match;
    return std::regex_match(summary, match, summaryForm()) ? match[1].str() : std::string();
}

runResult_c runTool(const std::vector<std::string>& args, const std::string& inputPath, const std::string& outputPath) {
    std::vector<std::string> argv{std::string(TAVR_BIN_DIR) + "/tavr-inchi"};
    argv.insert(argv.end(), args.begin(), args.end());
    runResult_c result = run(argv, inputPath, outputPath);
    const std::string name = "tavr-inchi: ";
    // The search starts at size-2 to step over the final newline. For "a\ntavr-inchi: ...\n" it
    // finds index 1, so start is 2. With a single line, or an empty err, rfind gives npos and
    // start is 0.
    const size_t last = result.err.rfind('\n', result.err.size() >= 2 ? result.err.size() - 2 : 0);
    const size_t start = last == std::string::npos ? 0 : last + 1;
    // The line must begin with the tool's name and end in a newline, and the substring leaves out
    // both the name and that newline.
    if (result.err.compare(start, name.size(), name) == 0 && !result.err.empty() && result.err.back() == '\n') {
        const std::string line = result.err.substr(start + name.size(), result.err.size() - 1 - start - name.size());
        if (!summaryFigures(line).empty()) {
            result.summary = line;
            // Erasing from start removes only the summary line, so earlier messages keep their own
            // line ends.
            result.err.erase(start);
        }
    }
    return result;
}

std::vector<std::string> sampleFiles() {
    std::vector<std::string> files;
    for (const char* name : {"plain2d-sample.sdf", "stereo2d-sample.sdf", "edge-sample.sdf", "conf3d-sample.sdf"})
        files.push_back(std::string(TAVR_SAMPLES) + "/" + name);
    return files;
}

std::vector<std::string> sharedCorpora() {
    std::vector<std::string> files;
    for (const char* name : {"plain2d.sdf", "stereo2d.sdf", "edge.sdf", "conf3d.sdf"})
        files.push_back(std::string(TAVR_SHARED_DATA) + "/" + name);
    return files;
}

}  // namespace toolRun_n
