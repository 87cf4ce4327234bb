/*
 * Reads one molfile record into the host molecule. It takes the title, program, comment and counts
 * lines, then parses the V3000 or V2000 connection table into a molStructure_c. It checks stated
 * valences against the limit, brings the structure to its Kekulé form and builds the host molecule
 * from it. The record overload refuses an over-limit record before reading its text.
 */
#include "converter/molfile/hostMolecule.h"
#include "converter/molfile/kekuleForm.h"
#include "converter/molfile/molfile.h"
#include "converter/molfile/v2000Parser.h"
#include "converter/molfile/v3000Parser.h"

namespace molfile_n {

namespace {

void refuseValencesAbove(const valenceLimit_c& limit, const molStructure_c& structure) {
    // Only atoms with a stated valence (not valenceUnset) strictly above limit.most throw, and the
    // error names that atom's own line.
    for (const molAtom_c& atom : structure.atoms)
        if (atom.valence != valenceUnset && atom.valence > limit.most)
            throw molfileError_c(atom.line, "atom valence",
                                 std::to_string(atom.valence) + " is above " + std::to_string(limit.most) +
                                     ", the most " + limit.setBy);
}

}  // namespace

void readMolfile(const std::string& text, refhost::refMolecule_c& molecule, size_t firstLine,
                 const valenceLimit_c& valenceLimit) {
    molfileLines_c lines(text, firstLine);
    molStructure_c structure;
    structure.title = std::string(lines.next("title line"));
    structure.program = std::string(lines.next("program line"));
    structure.comment = std::string(lines.next("comment line"));
    std::string_view counts = lines.next("counts line");
    // A counts line that ends before column 33 gives an empty version text here, which is read as
    // V2000.
    std::string_view version = column(counts, 33, 6);
    // Every other version text is V2000's, as the reference reader takes it.
    if (version == "V3000" || counts.find("V3000") != std::string_view::npos)
        parseV3000(lines, structure);
    else
        parseV2000(lines, counts, structure);
    // Refusing valences first keeps a refused record from reaching makeKekuleForm or the host
    // molecule.
    refuseValencesAbove(valenceLimit, structure);
    makeKekuleForm(structure);
    buildHostMolecule(structure, molecule);
}

void readMolfile(const sdRecord_c& record, refhost::refMolecule_c& molecule, const valenceLimit_c& valenceLimit) {
    // Such a record's text lacks the bytes past the limit, so reading it would only report faults
    // the cut made.
    if (record.overLimit)
        throw molfileError_c(record.firstLine, "record", "longer than the converter takes");
    readMolfile(record.text, molecule, record.firstLine, valenceLimit);
}

}  // namespace molfile_n
