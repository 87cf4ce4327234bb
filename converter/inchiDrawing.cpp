#include "converter/inchiDrawing.h"

#include <inchi_api.h>

#include <cstdint>
#include <functional>

#include "converter/disconnectedLayer.h"
#include "converter/doubleBondGeometry.h"
#include "converter/driverModule.h"
#include "converter/identifierOptions.h"
#include "converter/inchiStructure.h"
#include "converter/layout2d.h"
#include "converter/layoutRelaxation.h"
#include "converter/misdrawnCentres.h"
#include "converter/radicalPlacement.h"
#include "converter/molfile/molfile.h"
#include "converter/structureLayout.h"
#include "converter/stereoWedges.h"
#include "converter/undefinedDoubleBonds.h"
#include "host/hostCodes.h"
#include "refhost/refAttributes.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"

namespace converter_n {

namespace {

// A molfile holds no implicit hydrogens of a given isotope: such hydrogens
// become atoms of their own, which the InChI counts as it counted them.
void makeIsotopicHydrogensExplicit(inchiStructure_c& structure) {
    const size_t count = structure.atoms.size();
    for (size_t atom = 0; atom < count; ++atom)
        for (int mass = 1; mass <= NUM_H_ISOTOPES; ++mass) {
            const int n = structure.atoms[atom].hydrogens[size_t(mass)];
            structure.atoms[atom].hydrogens[size_t(mass)] = 0;
            for (int k = 0; k < n; ++k) {
                structureAtom_c hydrogen;
                hydrogen.element = "H";
                hydrogen.isotope = mass;
                structure.atoms.push_back(hydrogen);
                structure.bonds.push_back({atom, structure.atoms.size() - 1, INCHI_BOND_TYPE_SINGLE});
            }
        }
}

}  // namespace

namespace {

// The library reads no allene from a drawing that shows a hydrogen atom at
// an allene's end, so those hydrogens are laid out (the wedges are placed
// against where they are drawn) and then left implicit.
std::vector<char> hiddenHydrogens(const inchiStructure_c& structure) {
    std::vector<char> ends(structure.atoms.size(), 0), hidden(structure.atoms.size(), 0);
    for (const structureStereo_c& e : structure.stereo)
        if (e.kind == structureStereo_c::kind_e::allene)
            ends[e.atoms[1]] = ends[e.atoms[2]] = 1;
    const auto lists = neighbourLists(structure);
    for (size_t atom = 0; atom < structure.atoms.size(); ++atom)
        if (structure.atoms[atom].element == "H" && structure.atoms[atom].isotope == 0 && lists[atom].size() == 1 &&
            ends[lists[atom][0].atom])
            hidden[atom] = 1;
    return hidden;
}

// Where each atom and bond of the structure went in the molecule; a hidden
// atom and its bond went nowhere.
constexpr uint32_t nowhere = UINT32_MAX;

struct built_c {
    std::vector<uint32_t> atoms, bonds;
};

built_c buildMolecule(const inchiStructure_c& structure, const std::vector<point2d_c>& points,
                      const std::vector<char>& hidden, const stereoMarks_c& marks, bool chiral,
                      refhost::refMolecule_c& molecule) {
    std::vector<uint32_t> atoms(structure.atoms.size(), nowhere);
    for (size_t i = 0; i < structure.atoms.size(); ++i) {
        if (hidden[i])
            continue;
        const structureAtom_c& a = structure.atoms[i];
        const uint32_t index = molecule.newAtom(a.element.c_str());
        refhost::refAtom_c& atom = *molecule.atom(index);
        atom.place(points[i].x, points[i].y, 0);
        atom.setCharge(a.charge);
        atom.setIsotopeMass(a.isotope);
        setHostRadical(atom, a.radical);
        atoms[i] = index;
    }
    std::vector<uint32_t> bonds;
    bonds.reserve(structure.bonds.size());
    for (const structureBond_c& b : structure.bonds)
        bonds.push_back(hidden[b.first] || hidden[b.second] ? nowhere
                                                            : molecule.newBond(atoms[b.first], atoms[b.second], b.order));
    built_c built{atoms, bonds};
    for (const wedge_c& w : marks.wedges)
        molecule.bond(bonds[w.bond])->setWedge(wedgeCode(w.direction, w.narrowEnd != structure.bonds[w.bond].first));
    for (size_t bond : marks.eitherDoubleBonds)
        molecule.bond(bonds[bond])->setDoubleStereo(doubleStereoEither);
    if (chiral)
        molecule.newGroup(groupChiralFlag);
    return built;
}

// Marks the double bonds of the drawing that the InChI leaves undefined as
// of either geometry; false when there is none.
bool markUndefinedDoubleBonds(const inchiStructure_c& structure, const built_c& built, const std::string& inchi,
                              const std::string& written, refhost::refMolecule_c& molecule) {
    bool marked = false;
    for (const auto& [first, second] : undefinedDoubleBonds(inchi, written, heavyComponents(structure))) {
        const long bond = bondBetween(structure, first, second);
        if (bond >= 0 && structure.bonds[size_t(bond)].order == INCHI_BOND_TYPE_DOUBLE &&
            built.bonds[size_t(bond)] != nowhere) {
            molecule.bond(built.bonds[size_t(bond)])->setDoubleStereo(doubleStereoEither);
            marked = true;
        }
    }
    return marked;
}

// Marks as of either geometry the double bonds that no stereo element of
// the structure names, for an InChI with a reconnected layer: its main
// layers number the atoms otherwise, so the bonds they leave undefined are
// not found by their numbers, and a bond that closes a ring with the metal
// may be a stereo bond once the metal is taken away. False when there is
// none to mark.
bool markDoubleBondsWithoutStereo(const inchiStructure_c& structure, const built_c& built, const std::string& inchi,
                                  refhost::refMolecule_c& molecule) {
    if (inchi.find("/r") == std::string::npos)
        return false;
    std::vector<char> named(structure.bonds.size(), 0);
    for (const structureStereo_c& e : structure.stereo) {
        const long bond = bondBetween(structure, e.atoms[1], e.atoms[2]);
        if (e.kind == structureStereo_c::kind_e::doubleBond && bond >= 0)
            named[size_t(bond)] = 1;
    }
    bool marked = false;
    for (size_t k = 0; k < structure.bonds.size(); ++k)
        if (structure.bonds[k].order == INCHI_BOND_TYPE_DOUBLE && !named[k] && built.bonds[k] != nowhere) {
            molecule.bond(built.bonds[k])->setDoubleStereo(doubleStereoEither);
            marked = true;
        }
    return marked;
}

// Draws each double bond from a positive atom to an oxygen bonded to
// nothing else as a single bond to an oxide, one charge more on the atom:
// the library rebuilds an oxoacid such as perchloric acid with double
// bonds, whose oxygens then read as sharing a mobile hydrogen, where the
// InChI came from the charge-separated form that fixes it. False when
// there is none.
bool separateOxoCharges(inchiStructure_c& structure, const built_c& built, refhost::refMolecule_c& molecule) {
    const auto lists = neighbourLists(structure);
    bool separated = false;
    for (size_t atom = 0; atom < structure.atoms.size(); ++atom)
        for (const neighbour_c& n : lists[atom]) {
            structureAtom_c& oxygen = structure.atoms[n.atom];
            structureBond_c& bond = structure.bonds[n.bond];
            if (structure.atoms[atom].charge <= 0 || bond.order != INCHI_BOND_TYPE_DOUBLE || oxygen.element != "O" ||
                lists[n.atom].size() != 1 || oxygen.hydrogens[0] != 0 || built.bonds[n.bond] == nowhere)
                continue;
            bond.order = INCHI_BOND_TYPE_SINGLE;
            ++structure.atoms[atom].charge;
            --oxygen.charge;
            molecule.bond(built.bonds[n.bond])->setOrder(bond.order);
            molecule.atom(built.atoms[atom])->setCharge(structure.atoms[atom].charge);
            molecule.atom(built.atoms[n.atom])->setCharge(oxygen.charge);
            separated = true;
        }
    return separated;
}

// Fixes every atom's hydrogens at the library's count through its valence,
// for structures whose hydrogens the library's own rules would not give.
// A hidden hydrogen counts as one of its neighbour's.
void fixHydrogens(const inchiStructure_c& structure, const std::vector<uint32_t>& atoms,
                  refhost::refMolecule_c& molecule) {
    std::vector<int> orderSums(structure.atoms.size(), 0);
    for (const structureBond_c& b : structure.bonds) {
        orderSums[b.first] += b.order;
        orderSums[b.second] += b.order;
    }
    for (size_t i = 0; i < atoms.size(); ++i)
        if (atoms[i] != nowhere)
            molecule.atom(atoms[i])->setValence(orderSums[i] + structure.atoms[i].hydrogens[0]);
}

// The InChI the driver writes for the molecule as the SD output carries
// it (written as a molfile and read back), empty when it writes none.
std::string writtenInchi(const driverModule_c& driver, refhost::refMolecule_c& drawn, const std::string& words) {
    refhost::refMolecule_c molecule;
    try {
        molfile_n::readMolfile(molfile_n::writeMolfile(drawn, ""), molecule);
    } catch (const molfile_n::molfileError_c&) {
        return {};
    }
    refhost::refAttributes_c attributes;
    if (driver.preWrite()(&attributes, &molecule, nullptr) != 1)
        return {};
    refhost::memoryOutStream_c stream;
    const std::string options = words.empty() ? "AUXNONE" : words + " AUXNONE";
    if (driver.write()(&molecule, &stream, options.c_str(), nullptr) != 1)
        return {};
    const std::string text = stream.text();
    return text.substr(0, text.find('\n'));
}

// Turns over the wedges of the centres the drawing's InChI gives the other
// sign; false when there is none.
bool flipMisdrawnCentres(const inchiStructure_c& structure, const built_c& built, const stereoMarks_c& marks,
                         const std::string& inchi, const std::string& written, refhost::refMolecule_c& molecule) {
    bool flipped = false;
    for (size_t atom : misdrawnCentres(inchi, written, heavyComponents(structure)))
        for (const wedge_c& w : marks.wedges) {
            if (w.element != atom || built.bonds[w.bond] == nowhere ||
                (w.direction != wedgeDirection_e::up && w.direction != wedgeDirection_e::down))
                continue;
            const wedgeDirection_e other =
                w.direction == wedgeDirection_e::up ? wedgeDirection_e::down : wedgeDirection_e::up;
            molecule.bond(built.bonds[w.bond])->setWedge(wedgeCode(other, w.narrowEnd != structure.bonds[w.bond].first));
            flipped = true;
        }
    return flipped;
}

// Gives the drawing the charges, radicals, bond orders and hydrogens of
// another structure with the same atoms and bonds.
void takeStructure(const inchiStructure_c& other, const built_c& built, refhost::refMolecule_c& molecule) {
    for (size_t i = 0; i < other.atoms.size(); ++i)
        if (built.atoms[i] != nowhere) {
            refhost::refAtom_c& atom = *molecule.atom(built.atoms[i]);
            atom.setCharge(other.atoms[i].charge);
            setHostRadical(atom, other.atoms[i].radical);
        }
    for (size_t k = 0; k < other.bonds.size(); ++k)
        if (built.bonds[k] != nowhere)
            molecule.bond(built.bonds[k])->setOrder(other.bonds[k].order);
    fixHydrogens(other, built.atoms, molecule);
}

// Tries the structure's radicals in each place until the drawing gives the
// InChI back; the InChI last written.
std::string placeRadicals(const driverModule_c& driver, const std::string& inchi, const inchiStructure_c& structure,
                          const built_c& built, const std::string& words, refhost::refMolecule_c& molecule,
                          std::string written) {
    const radicalPlacements_c placements(inchi, structure);
    for (size_t k = 0; k < placements.count() && written != inchi; ++k) {
        takeStructure(placements.placement(k), built, molecule);
        written = writtenInchi(driver, molecule, words);
    }
    return written;
}

}  // namespace

std::string drawInchi(const driverModule_c& driver, const std::string& inchi, refhost::refMolecule_c& molecule) {
    try {
        inchiStructure_c structure = structureFromInchi(inchi);
        // The library warns when the structure it rebuilt does not give the
        // InChI back; for a metal compound the main layers tell the rest.
        if (!structure.warning.empty())
            takeDisconnectedLayer(inchi, structure);
        makeIsotopicHydrogensExplicit(structure);
        if (structure.atoms.size() > maxLayoutAtoms)
            return "the structure has " + std::to_string(structure.atoms.size()) + " atoms; the layout takes at most " +
                   std::to_string(maxLayoutAtoms);
        std::vector<point2d_c> points = layoutOf(structure);
        // A double bond put right by reflecting one side may bring that side
        // onto the other: the drawing is evened out again, and checked again.
        if (placeDoubleBonds(structure, points)) {
            points = relaxedLayout(points, layoutBonds(structure));
            placeDoubleBonds(structure, points);
        }
        const stereoMarks_c marks = stereoMarks(structure, points);
        const identifierOptions_c options = identifierOptions(inchi);
        const built_c built =
            buildMolecule(structure, points, hiddenHydrogens(structure), marks, options.chiral, molecule);
        // Each remedy changes the drawing where its InChI differs from the
        // one read, in turn, until the two are the same.
        const std::function<bool(const std::string&)> remedies[] = {
            [&](const std::string& written) {
                return markUndefinedDoubleBonds(structure, built, inchi, written, molecule);
            },
            [&](const std::string& written) {
                return flipMisdrawnCentres(structure, built, marks, inchi, written, molecule);
            },
            [&](const std::string&) {
                fixHydrogens(structure, built.atoms, molecule);
                return true;
            },
            [&](const std::string&) { return markDoubleBondsWithoutStereo(structure, built, inchi, molecule); },
            [&](const std::string&) {
                if (!separateOxoCharges(structure, built, molecule))
                    return false;
                fixHydrogens(structure, built.atoms, molecule);
                return true;
            },
        };
        std::string written = writtenInchi(driver, molecule, options.words);
        for (const auto& remedy : remedies) {
            if (written == inchi)
                return {};
            if (remedy(written))
                written = writtenInchi(driver, molecule, options.words);
        }
        if (written != inchi && !structure.warning.empty())
            written = placeRadicals(driver, inchi, structure, built, options.words, molecule, written);
        if (written == inchi)
            return {};
        if (!structure.warning.empty())
            return "the InChI library rebuilt a structure that does not give the InChI back: " + structure.warning;
        if (written.empty())
            return "the driver writes no InChI for the structure drawn from the InChI";
        return "the structure drawn from the InChI gives " + written + " when written again";
    } catch (const inchiStructureError_c& error) {
        return error.what();
    } catch (const stereoDrawingError_c& error) {
        return error.what();
    }
}

}  // namespace converter_n
