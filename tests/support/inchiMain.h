#pragma once
// The reference executable inchi_main of the InChI library the build links
// (the same generation), run live from tests: the expected InChI, AuxInfo and
// InChIKey of every structure of an SD file.

#include <map>
#include <string>
#include <vector>

namespace inchiMain_n {

// A directory of its own for a test's files, removed with everything in it.
// Throws std::runtime_error when no directory can be made.
class scratchDir_c {
public:
    scratchDir_c();
    ~scratchDir_c();
    scratchDir_c(const scratchDir_c&) = delete;
    scratchDir_c& operator=(const scratchDir_c&) = delete;
    const std::string& path() const { return path_; }
    // Writes the text, byte for byte, to a file in the directory; returns its
    // path. Throws std::runtime_error when the file cannot be written.
    std::string file(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

bool inchiMainAvailable();

// Runs inchi_main on an SD file with the options given (each word without its
// '-'), its output file at outPath; true when it exited with 0.
bool writeInchiMainOutput(const std::string& sdFile, const std::string& outPath,
                          const std::vector<std::string>& options = {});

// What inchi_main printed for one structure; the texts are empty for a
// structure it failed on (it prints nothing for those), the key also when
// the run did not ask for keys.
struct referenceRecord_c {
    std::string inchi, auxInfo, key;
};

// inchi_main on an SD file with the options given (each word without its
// '-'): entry i is structure i + 1. Empty when inchi_main could not be run or
// did not exit with 0, so that a crash part way through cannot pass for a
// shorter file.
std::vector<referenceRecord_c> runInchiMain(const std::string& sdFile, const std::vector<std::string>& options = {});
// The same from inchi-1, the generation's stand-alone program (1.07 on):
// unlike inchi_main it reads V3000 molfiles.
bool standaloneInchiAvailable();
std::vector<referenceRecord_c> runStandaloneInchi(const std::string& sdFile,
                                                  const std::vector<std::string>& options = {});
// The AuxInfo without the chiral flag mark right after the atom count of its
// /rA layer ("n" for a flag off, "c" for on): the reference executables
// always hand the library the molfile's flag, the driver only with SUCF.
std::string withoutChiralMark(const std::string& auxInfo);

// What inchi_main, or inchi-1, logged of each structure of an SD file run with the options given: record
// number to its lines, without the structure number ("Warning (Charges were
// rearranged)", "Error 70 (no InChI; Too many atoms)"). inchi_main of 1.03
// logs the library's steps apart ("*** structure #4 [Normalization] Charges
// were rearranged"): each such line gives the step's words alone. Empty when
// the executable could not be run.
using referenceLog_t = std::map<size_t, std::vector<std::string>>;
referenceLog_t inchiMainLog(const std::string& sdFile, const std::vector<std::string>& options = {});
referenceLog_t standaloneInchiLog(const std::string& sdFile, const std::vector<std::string>& options = {});

// inchi_main on an SD file of this content.
std::vector<referenceRecord_c> runInchiMainOnText(const std::string& sdText,
                                                  const std::vector<std::string>& options = {});

}  // namespace inchiMain_n
