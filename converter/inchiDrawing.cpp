#include "converter/inchiDrawing.h"

#include <inchi_api.h>

#include <functional>
#include <optional>

#include "converter/disconnectedLayer.h"
#include "converter/doubleBondGeometry.h"
#include "converter/drawingRemedies.h"
#include "converter/drawnMolecule.h"
#include "converter/driverModule.h"
#include "converter/identifierOptions.h"
#include "converter/inchiStructure.h"
#include "converter/layout2d.h"
#include "converter/layoutRelaxation.h"
#include "converter/molfile/molfile.h"
#include "converter/structurePlacement.h"
#include "converter/structureLayout.h"
#include "converter/stereoWedges.h"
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

// Tries the structure's placements until the drawing gives the InChI back:
// the placement that did, if one did. written: the InChI last written.
std::optional<inchiStructure_c> placeStructures(const driverModule_c& driver, const std::string& inchi,
                                                const inchiStructure_c& structure, const built_c& built,
                                                const std::string& words, refhost::refMolecule_c& molecule,
                                                std::string& written) {
    for (hydrogenSource_e source : {hydrogenSource_e::layer, hydrogenSource_e::library}) {
        const structurePlacements_c placements(inchi, structure, source);
        for (size_t k = 0; k < placements.count(); ++k) {
            const inchiStructure_c placed = placements.placement(k);
            takeStructure(placed, built, molecule);
            written = writtenInchi(driver, molecule, words);
            // A double bond the placement made may show a geometry that the
            // InChI leaves undefined.
            if (written != inchi && markUndefinedDoubleBonds(placed, built, inchi, written, molecule))
                written = writtenInchi(driver, molecule, words);
            if (written == inchi)
                return placed;
        }
    }
    return std::nullopt;
}

// What drawing a structure came to: why it failed (empty when it did not),
// and the structure as drawn, whose charges, radicals, hydrogens and bond
// orders give the InChI back.
struct drawing_c {
    std::string failure;
    inchiStructure_c drawn;
};

drawing_c drawStructure(const driverModule_c& driver, const std::string& inchi, inchiStructure_c structure,
                        refhost::refMolecule_c& molecule) {
    makeIsotopicHydrogensExplicit(structure);
    if (structure.atoms.size() > maxLayoutAtoms)
        return {"the structure has " + std::to_string(structure.atoms.size()) + " atoms; the layout takes at most " +
                    std::to_string(maxLayoutAtoms),
                {}};
    std::vector<point2d_c> points = layoutOf(structure);
    // A double bond put right by reflecting one side may bring that side
    // onto the other: the drawing is evened out again, and checked again.
    if (placeDoubleBonds(structure, points)) {
        points = relaxedLayout(points, layoutBonds(structure), stereoDoubleBonds(structure));
        placeDoubleBonds(structure, points);
    }
    const stereoMarks_c marks = stereoMarks(structure, points);
    const identifierOptions_c options = identifierOptions(inchi);
    const built_c built = buildMolecule(structure, points, hiddenHydrogens(structure), marks, options.chiral, molecule);
    // The remedies may change the structure; the placements start from
    // the one the library rebuilt.
    const inchiStructure_c rebuilt = structure;
    // Each remedy changes the drawing where its InChI differs from the
    // one read, in turn, until the two are the same.
    const std::function<bool(const std::string&)> remedies[] = {
        [&](const std::string& written) { return markUndefinedDoubleBonds(structure, built, inchi, written, molecule); },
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
            return {{}, structure};
        if (remedy(written))
            written = writtenInchi(driver, molecule, options.words);
    }
    if (written == inchi)
        return {{}, structure};
    if (!structure.warning.empty()) {
        if (std::optional<inchiStructure_c> placed =
                placeStructures(driver, inchi, rebuilt, built, options.words, molecule, written))
            return {{}, std::move(*placed)};
        return {"the InChI library rebuilt a structure that does not give the InChI back: " + structure.warning, {}};
    }
    if (written.empty())
        return {"the driver writes no InChI for the structure drawn from the InChI", {}};
    return {"the structure drawn from the InChI gives " + written + " when written again", {}};
}

// The structure of the main (disconnected) layers of an InChI with a
// reconnected layer, which the reconnected one takes its charges, radicals,
// hydrogens and bond orders from: as the library rebuilds it from those
// layers, or, where that does not give them back, as drawn from them on its
// own (made right as any structure is). None without a reconnected layer.
std::optional<inchiStructure_c> disconnectedStructure(const driverModule_c& driver, const std::string& inchi) {
    const size_t reconnected = inchi.find("/r");
    if (reconnected == std::string::npos)
        return std::nullopt;
    const std::string mainLayers = inchi.substr(0, reconnected);
    inchiStructure_c structure;
    try {
        structure = structureFromInchi(mainLayers);
    } catch (const inchiStructureError_c&) {
        return std::nullopt;
    }
    if (structure.warning.empty())
        return structure;
    try {
        refhost::refMolecule_c scratch;
        drawing_c drawing = drawStructure(driver, mainLayers, structure, scratch);
        if (drawing.failure.empty())
            return std::move(drawing.drawn);
    } catch (const stereoDrawingError_c&) {
    }
    return structure;
}

}  // namespace

std::string drawInchi(const driverModule_c& driver, const std::string& inchi, refhost::refMolecule_c& molecule) {
    try {
        inchiStructure_c structure = structureFromInchi(inchi);
        // The library warns when the structure it rebuilt does not give the
        // InChI back; for a metal compound the main layers tell the rest.
        if (!structure.warning.empty())
            if (const std::optional<inchiStructure_c> disconnected = disconnectedStructure(driver, inchi))
                takeDisconnectedLayer(*disconnected, structure);
        return drawStructure(driver, inchi, std::move(structure), molecule).failure;
    } catch (const inchiStructureError_c& error) {
        return error.what();
    } catch (const stereoDrawingError_c& error) {
        return error.what();
    }
}

}  // namespace converter_n
