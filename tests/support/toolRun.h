#pragma once
// Running tavr-inchi and other programs from tests, as a user runs them, and
// reading what they print.

#include <string>
#include <vector>

namespace toolRun_n {

struct runResult_c {
    int exitCode = -1;
    std::string out, err;
    // For tavr-inchi runs: the summary line that ends standard error, taken
    // out of err (without the tool's name and the line end), so that err
    // holds the messages about records and inputs alone. Empty when the run
    // printed none.
    std::string summary;
};

// A summary line's figures, the time left out: "150 records read, 150
// converted, 0 failed". Empty when the text is no summary line.
std::string summaryFigures(const std::string& summary);

// Runs a program with arguments (no shell), standard input from inputPath;
// standard output to outputPath when one is given (out then stays empty).
runResult_c run(const std::vector<std::string>& argv, const std::string& inputPath = "/dev/null",
                const std::string& outputPath = "");
// Runs build/bin/tavr-inchi; its summary line goes to summary.
runResult_c runTool(const std::vector<std::string>& args, const std::string& inputPath = "/dev/null",
                    const std::string& outputPath = "");

std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
std::vector<std::string> lines(const std::string& text);  // without line ends; no empty last line

// The bundled samples, and the shared corpora when they are there.
std::vector<std::string> sampleFiles();
std::vector<std::string> sharedCorpora();

}  // namespace toolRun_n
