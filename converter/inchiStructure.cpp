/*
 * Rebuilds a structure from an InChI through the library's GetStructFromINCHI and copies it into
 * plain atoms, bonds and 0D stereo elements. The library's output is held in an object that frees
 * it when it goes out of scope, including when a check throws. A failure is reported as
 * inchiStructureError_c, with a reason taken from the library's message, else the last line of its
 * log, else its return code. Bonds listed at both ends are kept once, and every neighbour index is
 * checked against the atom count before use. Bond lookup, hydrogen-free components and the choice
 * of layers whose numbering the rebuilt structure follows are worked out from that copy.
 */
#include "converter/inchiStructure.h"

#include <inchi_api.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "driver/inchiLibrary.h"

namespace converter_n {

namespace {

// The library's answer, released however the caller leaves.
class libraryStructure_c {
public:
    // The text is copied with a terminating NUL because the library takes a C string; out_ is
    // zeroed before the call so that ok(), out() and the destructor read defined fields.
    explicit libraryStructure_c(const std::string& inchi) : text_(inchi.begin(), inchi.end()) {
        text_.push_back('\0');
        std::memset(&out_, 0, sizeof out_);
        inchi_InputINCHI in{};
        in.szInChI = text_.data();
        // options_ is one NUL, an empty option string.
        in.szOptions = options_;
        code_ = GetStructFromINCHI(&in, &out_);
    }
    ~libraryStructure_c() { FreeStructFromINCHI(&out_); }
    libraryStructure_c(const libraryStructure_c&) = delete;
    libraryStructure_c& operator=(const libraryStructure_c&) = delete;

    // A successful return with no atoms, or with no atom array, still counts as a failure;
    // failureReason words that case apart.
    bool ok() const { return InChI_n::librarySucceeded(code_) && out_.num_atoms > 0 && out_.atom; }
    const inchi_OutputStruct& out() const { return out_; }
    int code() const { return code_; }

private:
    std::vector<char> text_;
    char options_[1] = {'\0'};
    inchi_OutputStruct out_;
    int code_ = inchi_Ret_UNKNOWN;
};

// A null pointer gives an empty string. Outer whitespace is cut, then inner line breaks and tabs
// become spaces so the reason stays on one line: "  bad\nlayer \n" gives "bad layer".
std::string trimmed(const char* text) {
    std::string s = text ? text : "";
    const size_t begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    const size_t end = s.find_last_not_of(" \t\r\n");
    std::string one = s.substr(begin, end - begin + 1);
    for (char& c : one)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return one;
}

// The library's log lists the options it took, then the errors, one per
// line: the last line names the fault when the message is empty.
std::string lastLogLine(const char* log) {
    std::string text = log ? log : "";
    const size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string::npos)
        return {};
    // Searching back from the last non-blank character finds the break before the last line: for
    // "opts\nerr X\n", end is 9, start is 4, and the result is "err X".
    const size_t start = text.find_last_of("\r\n", end);
    const size_t begin = start == std::string::npos ? 0 : start + 1;
    return trimmed(text.substr(begin, end + 1 - begin).c_str());
}

std::string failureReason(const libraryStructure_c& library) {
    std::string said = trimmed(library.out().szMessage);
    if (said.empty())
        said = lastLogLine(library.out().szLog);
    if (said.empty())
        said = "code " + std::to_string(library.code());
    // A success code here means the call worked but ok() still refused it, so no atoms came back.
    if (InChI_n::librarySucceeded(library.code()))
        return "the InChI library rebuilt no atoms from the InChI (" + said + ")";
    return "the InChI library could not rebuild a structure from the InChI: " + said;
}

// Any type other than double bond or allene is read as tetrahedral.
structureStereo_c::kind_e stereoKind(int type) {
    switch (type) {
    case INCHI_StereoType_DoubleBond: return structureStereo_c::kind_e::doubleBond;
    case INCHI_StereoType_Allene: return structureStereo_c::kind_e::allene;
    default: return structureStereo_c::kind_e::tetrahedral;
    }
}

bool listsNeighbour(const inchi_Atom& atom, size_t neighbour) {
    for (int k = 0; k < atom.num_bonds && k < MAXVAL; ++k)
        if (atom.neighbor[k] >= 0 && size_t(atom.neighbor[k]) == neighbour)
            return true;
    return false;
}

// The parity of the connected structure sits in the low three bits; the
// bits above hold the metal-disconnected one.
constexpr int connectedParityMask = 7;

}  // namespace

bool statesDoubleBondGeometry(const structureStereo_c& e) {
    return e.kind == structureStereo_c::kind_e::doubleBond &&
           (e.parity == INCHI_PARITY_ODD || e.parity == INCHI_PARITY_EVEN);
}

bool drawnCis(const structureStereo_c& e) { return e.parity == INCHI_PARITY_ODD; }

inchiStructure_c structureFromInchi(const std::string& inchi) {
    libraryStructure_c library(inchi);
    if (!library.ok())
        throw inchiStructureError_c(failureReason(library));
    const inchi_OutputStruct& out = library.out();
    inchiStructure_c s;
    // The warning text is kept only for inchi_Ret_WARNING; any other accepted code leaves it
    // empty.
    if (library.code() == inchi_Ret_WARNING)
        s.warning = trimmed(out.szMessage);
    const size_t count = size_t(out.num_atoms);
    s.atoms.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const inchi_Atom& a = out.atom[i];
        structureAtom_c& atom = s.atoms[i];
        atom.element.assign(a.elname, strnlen(a.elname, ATOM_EL_LEN));
        atom.charge = a.charge;
        atom.radical = a.radical;
        atom.isotope = a.isotopic_mass;
        // Negative hydrogen counts from the library are stored as 0.
        for (size_t k = 0; k < atom.hydrogens.size(); ++k)
            atom.hydrogens[k] = a.num_iso_H[k] < 0 ? 0 : a.num_iso_H[k];
        for (int j = 0; j < a.num_bonds && j < MAXVAL; ++j) {
            const long other = a.neighbor[j];
            // A neighbour index outside the atoms, or one pointing back at the atom itself,
            // rejects the whole structure instead of dropping that bond.
            if (other < 0 || size_t(other) >= count || size_t(other) == i)
                throw inchiStructureError_c("the InChI library rebuilt a bond to no atom");
            // A bond may be listed at one end or at both: it is kept once.
            if (size_t(other) < i && listsNeighbour(out.atom[other], i))
                continue;
            // If atom 0 lists 1 and atom 1 lists 0, the bond is pushed at i=0 as (0,1) and skipped
            // at i=1. If only atom 1 lists 0, it is pushed at i=1, still as (0,1). The order comes
            // from the end that is read first.
            s.bonds.push_back({std::min(i, size_t(other)), std::max(i, size_t(other)), a.bond_type[j]});
        }
    }
    // A null stereo0D array ends the loop at once, whatever num_stereo0D says.
    for (int k = 0; k < out.num_stereo0D && out.stereo0D; ++k) {
        const inchi_Stereo0D& e = out.stereo0D[k];
        structureStereo_c stereo;
        stereo.kind = stereoKind(e.type);
        stereo.parity = e.parity & connectedParityMask;
        stereo.central = e.central_atom;
        for (size_t n = 0; n < 4; ++n) {
            if (e.neighbor[n] < 0 || size_t(e.neighbor[n]) >= count)
                throw inchiStructureError_c("the InChI library rebuilt a stereo element around no atom");
            stereo.atoms[n] = size_t(e.neighbor[n]);
        }
        // Only a centre at or past the atom count is rejected; a negative centre, as a double bond
        // has, passes.
        if (stereo.central >= long(count))
            throw inchiStructureError_c("the InChI library rebuilt a stereo element around no atom");
        s.stereo.push_back(stereo);
    }
    return s;
}

neighbourLists_t neighbourLists(const inchiStructure_c& structure) {
    return neighbourListsOf(structure.atoms.size(), structure.bonds);
}

// Linear scan over all bonds in either orientation; returns the bond's index in structure.bonds.
long bondBetween(const inchiStructure_c& structure, size_t a, size_t b) {
    for (size_t k = 0; k < structure.bonds.size(); ++k) {
        const structureBond_c& bond = structure.bonds[k];
        if ((bond.first == a && bond.second == b) || (bond.first == b && bond.second == a))
            return long(k);
    }
    return -1;
}

// Depth-first search with an explicit stack over heavy atoms only. Hydrogens never start a
// component and are never entered, so two parts joined only through a hydrogen come out as
// separate components. Components are numbered in the order of their lowest atom, and each list is
// sorted.
componentAtoms_t heavyComponents(const inchiStructure_c& structure) {
    const auto lists = neighbourLists(structure);
    std::vector<long> component(structure.atoms.size(), -1);
    componentAtoms_t components;
    for (size_t start = 0; start < structure.atoms.size(); ++start) {
        if (component[start] >= 0 || structure.atoms[start].element == "H")
            continue;
        const long id = long(components.size());
        std::vector<size_t> stack{start}, atoms;
        component[start] = id;
        while (!stack.empty()) {
            const size_t atom = stack.back();
            stack.pop_back();
            atoms.push_back(atom);
            for (const neighbour_c& n : lists[atom])
                if (component[n.atom] < 0 && structure.atoms[n.atom].element != "H") {
                    component[n.atom] = id;
                    stack.push_back(n.atom);
                }
        }
        std::sort(atoms.begin(), atoms.end());
        components.push_back(std::move(atoms));
    }
    return components;
}

std::string numberedLayers(const std::string& inchi) {
    // Only the first "/r" counts: for text whose part after "/r" is "C2H6/c1-2/h1-2H3", the result
    // is "InChI=1/C2H6/c1-2/h1-2H3".
    const size_t reconnected = inchi.find("/r");
    return reconnected == std::string::npos ? inchi : "InChI=1/" + inchi.substr(reconnected + 2);
}

}  // namespace converter_n
