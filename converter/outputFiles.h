#pragma once
// The files a run writes, held apart from what it reads before any of them is
// opened: opening an output empties it, so an output that is also an input
// destroys the input, and two outputs on one file write over each other.
// Files are compared by device and inode, so no other name for a file (a
// link, /dev/stdout, a path through another folder) gets past the check.

#include <string>
#include <vector>

namespace converter_n {

struct outputFile_c {
    std::string what;  // how messages name it, e.g. "--failed out.sdf"
    std::string path;  // empty for standard output, which is already open
};

// A file the run reads: an input, or the driver module.
struct readFile_c {
    std::string what;  // how messages name it, e.g. "the input a.sdf"
    std::string path;  // "-" for standard input
};

outputFile_c standardOutput();
// An output named on the command line by option, e.g. namedOutput("--failed", path).
outputFile_c namedOutput(const std::string& option, const std::string& path);

// The inputs as given, all of them, whatever part of them a shard reads: the
// files named ("-" for standard input), or standard input when none is.
std::vector<readFile_c> inputsRead(const std::vector<std::string>& files);

// Why the outputs may not be written, naming the two that are one file; empty
// when they may. Standard output counts only as a regular file; a character
// device such as /dev/null or a terminal takes any number of writers and
// readers, and clashes with nothing.
std::string outputClash(const std::vector<outputFile_c>& outputs, const std::vector<readFile_c>& reads);

}  // namespace converter_n
