#pragma once
// The converter's MDL molfile layer: SD files split into records, one molfile
// (V2000 or V3000) read into a reference-host molecule, and a molecule written
// back as a molfile. Line numbers in errors are those of the file the record
// came from, so that a user can find the faulty line.
//
// How molfile data reaches the host molecule, atoms in file order:
//  - coordinates: place(x, y, z) at full precision (2D files have z = 0);
//  - element: the symbol; D and T stay symbols of their own. Symbols that name
//    no element (A, Q, *, L, LP, R#, atom lists, V3000 queries) keep their text
//    and get kind() atomKindQuery, which the driver refuses;
//  - charge: atom-block code c gives 4 - c (code 4, a doublet radical, gives
//    no charge); an "M  CHG" or "M  RAD" line anywhere in the block discards
//    every atom-block charge and radical, as inchi_main reads them;
//  - isotope: "M  ISO" gives the absolute mass; the atom-block mass difference d
//    gives ISOTOPIC_SHIFT_FLAG + d, the InChI library's shift from the
//    element's average mass; an "M  ISO" line discards every atom-block mass
//    difference;
//  - radical: "M  RAD" (or atom-block charge code 4 as a doublet) gives the
//    radical, as setHostRadical sets it (host/hostCodes.h);
//  - valence field: 0 leaves the valence unset (the InChI library then adds
//    hydrogens by its own rules); any other value sets it, raised to the
//    atom's bond order sum when below it (negative ones too), and 15 on an
//    atom without bonds is a valence of zero: the driver takes valence minus
//    bond order sum as the implicit hydrogen count, never a negative one;
//  - bonds: order = the MDL bond type (5..8 queries included, so that the
//    driver refuses them), aromatic bonds (type 4) first made single and
//    double ones (kekuleForm.h); first bond atom = the bond's first end;
//    single-bond stereo 1 -> wedgeUp, 6 -> wedgeDown, 4 -> wedgeEither;
//    double-bond stereo 3 -> doubleStereoEither;
//  - chiral flag 1 on the counts line: a group of type groupChiralFlag.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "converter/molfile/molAtom.h"
#include "converter/recordLimit.h"

namespace refhost {
class refMolecule_c;
}

namespace molfile_n {

// Text from the input (titles, IDs, fields, file names) as a message may show
// it: control bytes, NUL among them, and bytes outside ASCII written as \xHH,
// so that a message is one line of printable text and nothing cuts it short.
// At most limit bytes of text are shown, then "...".
std::string printable(std::string_view text, size_t limit = std::string_view::npos);

// Input that is not a molfile the reader can take: the line (1-based, in the
// file), the field it was reading and what was wrong with it.
class molfileError_c : public std::runtime_error {
public:
    molfileError_c(size_t line, const std::string& field, const std::string& reason);
    size_t line() const { return line_; }
    const std::string& field() const { return field_; }
    const std::string& reason() const { return reason_; }

private:
    size_t line_;
    std::string field_;
    std::string reason_;
};

// One record of an SD file: its lines up to (without) the "$$$$" line, each
// ended by '\n' whatever the file used (CR LF and CR are taken as line ends).
struct sdRecord_c {
    std::string text;
    size_t number = 0;     // 1-based position of the record in the file
    size_t firstLine = 0;  // line number of its first line in the file
    std::string title;     // its first line
    bool overLimit = false;  // longer than the splitter's limit; text holds the start only
};

// Whether a line (without its line end) ends an SD record: it starts with "$$$$".
bool isRecordEnd(std::string_view line);

// Reads an SD file (or a single molfile, which is one record without "$$$$")
// one record at a time, so memory follows the largest record, not the file.
// Blank lines after the last "$$$$" make no record.
class sdSplitter_c {
public:
    static constexpr size_t defaultMaxRecordBytes = converter_n::maxRecordBytes;

    explicit sdSplitter_c(std::istream& in, size_t maxRecordBytes = defaultMaxRecordBytes);
    // The next record into record; false when the input holds no more records.
    bool next(sdRecord_c& record);
    // Counts on from the start of a record inside a file: the records and
    // lines of the file before it.
    void startAfter(size_t records, size_t lines);
    // Where the next record starts: the bytes of the input, the records and
    // the lines before it.
    uint64_t offset() const { return blockOffset_ + begin_; }
    size_t records() const { return records_; }
    size_t lines() const { return line_; }

private:
    bool takeWholeRecord(sdRecord_c& record);
    bool readLine(std::string_view& line);
    // The next block of the input into the buffer; false at its end.
    bool refill();

    std::istream& in_;
    size_t maxRecordBytes_;
    size_t line_ = 0;
    size_t records_ = 0;
    // Input read ahead: lines are cut from blocks, not taken a byte at a time.
    std::string buffer_;
    size_t begin_ = 0;
    size_t end_ = 0;
    uint64_t blockOffset_ = 0;  // bytes of the input before the buffer's
    bool inputEnded_ = false;
    std::string carry_;  // a line that spans blocks
};

// The highest valence an atom may state: above it the record fails, the
// message naming whose limit it is (setBy, e.g. "the InChI library's
// reference reader takes"). By default any valence the V2000 field can hold.
struct valenceLimit_c {
    int most = atomByteFieldMax;
    std::string setBy = "the valence field holds";
};

// Parses the molfile at the start of text into molecule, which should hold no
// objects yet. firstLine is the file line number of text's first line. Throws
// molfileError_c; the molecule then holds what was read before the fault.
void readMolfile(const std::string& text, refhost::refMolecule_c& molecule, size_t firstLine = 1,
                 const valenceLimit_c& valenceLimit = {});
// The same for a record of an SD file; an over-limit record is refused.
void readMolfile(const sdRecord_c& record, refhost::refMolecule_c& molecule, const valenceLimit_c& valenceLimit = {});

// A molecule that no molfile can hold as it is (a coordinate that is not
// finite): what() says why.
class unwritableMolecule_c : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Most atoms (and bonds) the V2000 counts line can hold; larger molecules are
// written as V3000.
constexpr size_t maxV2000Count = 999;

// The molecule as a molfile: three header lines (the first is title), the
// counts line, the blocks and "M  END\n"; no "$$$$". Atoms are the objects of
// the atomObjectKinds in ascending index order; bonds in index order. The
// mapping above runs backwards: wedges seen from a bond's second end are
// written with the bond's atoms swapped, valence 0 as 15 (on an atom without
// bonds), an unset valence as an empty field. V2000 when atoms and bonds both fit
// maxV2000Count and every coordinate and symbol fits its atom-block columns,
// V3000 otherwise. A title that starts with "$$$$" gets one leading blank.
// Throws unwritableMolecule_c.
std::string writeMolfile(refhost::refMolecule_c& molecule, const std::string& title);

}  // namespace molfile_n
