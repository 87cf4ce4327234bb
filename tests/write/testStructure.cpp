/*
 * Turns a planned structure into its two forms. build creates reference-host atoms, bonds and an
 * optional chiral-flag group from the plan, and molfile prints the same plan as a V2000 molfile
 * through molfileText_n. Helpers in the unnamed namespace map the host's wedge, radical and
 * valence codes to MDL numbers, throwing invalid_argument for any value without a molfile form.
 * They also pack charges, isotopes and radicals into M property lines. ethanol and
 * halogenatedMethane are the fixtures the write tests share.
 */
#include "testStructure.h"

#include <algorithm>
#include <stdexcept>

#include "host/hostCodes.h"
#include "molfileText.h"
#include "tests/support/formatText.h"

namespace writeTest_n {

namespace {

using testSupport_n::formatText;

// Host wedge code -> (narrow end is the bond's second end, MDL stereo code).
void mdlWedge(int32_t wedge, bool& fromSecond, int& mdl) {
    // readWedge splits the code into which end is narrow and a direction. A direction outside the
    // four listed throws, so molfile() fails rather than print a wrong stereo field.
    const wedgeReading_c reading = readWedge(wedge);
    fromSecond = reading.fromSecondEnd;
    switch (reading.direction) {
    case wedgeDirection_e::none: mdl = 0; break;
    case wedgeDirection_e::up: mdl = 1; break;
    case wedgeDirection_e::down: mdl = 6; break;
    case wedgeDirection_e::either: mdl = 4; break;
    default: throw std::invalid_argument("no MDL form for this wedge code");
    }
}

// Also the number the host's radical helpers take.
int mdlRadical(radical_e radical) {
    switch (radical) {
    case radical_e::singlet: return radicalSinglet;
    case radical_e::doublet: return radicalDoublet;
    case radical_e::triplet: return radicalTriplet;
    default: return radicalNone;
    }
}

// The MDL valence field, 0 when unset. MDL writes a valence of 0 as 15, but
// inchi_main 1.03 takes 15 literally, so such a structure has no reference.
int mdlValence(int32_t valence) {
    // Besides values above 14, a valence of 0 and negatives throw too, so no test structure ever
    // reaches the molfile as 15.
    if (valence == atom_c::valenceNotSet) return 0;
    if (valence < 1 || valence > 14) throw std::invalid_argument("valence without a molfile form");
    return valence;
}

// "M  CHG"-style property lines, eight entries at most per line.
void addPropertyLines(const char* name, const std::vector<std::pair<int, int>>& entries,
                      std::vector<std::string>& lines) {
    // Chunks of eight: ten charges give one line of 8 entries and one of 2, each with its own
    // count. No entries give no line at all.
    for (size_t start = 0; start < entries.size(); start += 8) {
        const size_t end = std::min(entries.size(), start + 8);
        // The count is padded to three columns after the name, as in "M  CHG  2".
        std::string line = formatText("M  %s%3zu", name, end - start);
        for (size_t i = start; i < end; ++i) line += formatText(" %3d %3d", entries[i].first, entries[i].second);
        lines.push_back(line);
    }
}

}  // namespace

testStructure_c& testStructure_c::atom(const std::string& symbol, double x, double y, double z) {
    plannedAtom_c planned;
    planned.symbol = symbol;
    planned.x = x;
    planned.y = y;
    planned.z = z;
    atoms.push_back(planned);
    return *this;
}

testStructure_c& testStructure_c::bond(uint32_t first, uint32_t second, int32_t order, int32_t wedge) {
    plannedBond_c planned{first, second, order, wedge, 0};
    bonds.push_back(planned);
    return *this;
}

void testStructure_c::build(refhost::refMolecule_c& molecule, std::vector<uint32_t>* atomIndex) const {
    std::vector<uint32_t> indices;
    // Atoms are created first, in plan order, with each host index recorded, since bonds name plan
    // positions rather than host indices.
    for (const plannedAtom_c& planned : atoms) {
        const uint32_t index = molecule.newAtom(planned.symbol.c_str());
        refhost::refAtom_c* atom = molecule.atom(index);
        atom->place(planned.x, planned.y, planned.z);
        atom->setCharge(planned.charge);
        atom->setIsotopeMass(planned.isotopeMass);
        atom->setValence(planned.valence);
        // The MDL radical number is also the host's radical value, so one mapping serves both
        // outputs.
        setHostRadical(*atom, mdlRadical(planned.radical));
        indices.push_back(index);
    }
    for (const plannedBond_c& planned : bonds) {
        // at() throws out_of_range for a bond naming a position past the planned atoms.
        const uint32_t index = molecule.newBond(indices.at(planned.first), indices.at(planned.second), planned.order);
        molecule.bond(index)->setWedge(planned.wedge);
        molecule.bond(index)->setDoubleStereo(planned.doubleStereo);
    }
    // The chiral flag becomes one group object, added after all atoms and bonds.
    if (chiralFlag) molecule.newGroup(groupChiralFlag);
    if (atomIndex) *atomIndex = indices;
}

std::string testStructure_c::molfile() const {
    bool threeD = false;
    // Any nonzero z makes the whole file 3D in its header line; an all-zero plan is written as 2D.
    for (const plannedAtom_c& planned : atoms) threeD = threeD || planned.z != 0;
    std::vector<molfileText_n::atomLine_c> atomLines;
    std::vector<std::pair<int, int>> charges, isotopes, radicals;
    for (size_t i = 0; i < atoms.size(); ++i) {
        const plannedAtom_c& a = atoms[i];
        molfileText_n::atomLine_c line;
        line.symbol = a.symbol;
        line.x = a.x;
        line.y = a.y;
        line.z = a.z;
        line.valence = mdlValence(a.valence);
        atomLines.push_back(line);
        // Molfile atoms count from 1.
        const int position = static_cast<int>(i) + 1;
        if (a.charge != 0) charges.emplace_back(position, a.charge);
        if (a.isotopeMass != 0) isotopes.emplace_back(position, a.isotopeMass);
        if (a.radical != radical_e::none) radicals.emplace_back(position, mdlRadical(a.radical));
    }
    std::vector<molfileText_n::bondLine_c> bondLines;
    for (const plannedBond_c& b : bonds) {
        bool fromSecond = false;
        int stereo = 0;
        mdlWedge(b.wedge, fromSecond, stereo);
        // Double bonds drop the wedge: their stereo field is 3 for an either double bond and 0
        // otherwise. The wedge is still read above, so a code without an MDL form throws even on a
        // double bond.
        if (b.order == 2) stereo = b.doubleStereo == doubleStereoEither ? 3 : 0;
        // The narrow end goes first; for a code read from the second end the two ends swap, and
        // both are shifted to count from 1.
        const uint32_t narrow = fromSecond ? b.second : b.first;
        const uint32_t wide = fromSecond ? b.first : b.second;
        bondLines.push_back({int(narrow) + 1, int(wide) + 1, b.order, stereo});
    }
    std::vector<std::string> properties;
    // Property lines follow in the order charges, isotopes, radicals.
    addPropertyLines("CHG", charges, properties);
    addPropertyLines("ISO", isotopes, properties);
    addPropertyLines("RAD", radicals, properties);
    return molfileText_n::v2000(atomLines, bondLines, properties, chiralFlag, "test structure",
                                threeD ? "  tavrtest        3D" : "  tavrtest        2D");
}

testStructure_c ethanol() {
    testStructure_c s;
    // C-C-O with single bonds and z left at 0, so its molfile is 2D.
    s.atom("C", 0, 0).atom("C", 1.299, 0.75).atom("O", 2.598, 0).bond(0, 1).bond(1, 2);
    return s;
}

testStructure_c halogenatedMethane(int32_t wedge) {
    testStructure_c s;
    s.atom("C", 0, 0).atom("F", 0, 1.5).atom("Cl", 1.3, -0.75).atom("Br", -1.3, -0.75);
    // Codes seen from the second end get the carbon as that end, so that the
    // carbon is the narrow end of the wedge whichever way it is described.
    const bool fromSecond = readWedge(wedge).fromSecondEnd;
    if (fromSecond) {
        s.bond(1, 0, 1, wedge);
    } else {
        s.bond(0, 1, 1, wedge);
    }
    // The other two substituents carry plain single bonds without a wedge.
    s.bond(0, 2).bond(0, 3);
    return s;
}

}  // namespace writeTest_n
