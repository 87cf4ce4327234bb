#pragma once
// -o FILE: the output is written to FILE.partial and renamed to FILE only when
// the run has read every input to its end, so that FILE is either a whole
// run's output or not there.

#include <fstream>
#include <string>

namespace converter_n {

class wholeOutputFile_c {
public:
    // Creates FILE.partial. Throws std::runtime_error naming it and the reason.
    explicit wholeOutputFile_c(const std::string& path);

    std::ostream& stream() { return stream_; }
    const std::string& partialPath() const { return partial_; }
    // Flushes and renames FILE.partial to FILE. Throws std::runtime_error.
    void complete();

    static std::string partialPathOf(const std::string& path) { return path + ".partial"; }

private:
    std::string path_;
    std::string partial_;
    std::ofstream stream_;
};

}  // namespace converter_n
