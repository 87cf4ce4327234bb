#pragma once
// Remedies for a drawing whose InChI, written again, is not the one it was
// drawn from: each changes the drawing where the two differ, in place, and
// says whether it changed anything, so that the drawing is written again
// only when it did.

#include <string>

#include "converter/drawnMolecule.h"
#include "converter/inchiStructure.h"
#include "converter/stereoWedges.h"

namespace refhost {
class refMolecule_c;
}

namespace converter_n {

// Marks the double bonds of the drawing that the InChI leaves undefined as
// of either geometry; false when there is none.
bool markUndefinedDoubleBonds(const inchiStructure_c& structure, const built_c& built, const std::string& inchi,
                              const std::string& written, refhost::refMolecule_c& molecule);

// Marks as of either geometry the double bonds that no stereo element of
// the structure names, for an InChI with a reconnected layer: its main
// layers number the atoms otherwise, so the bonds they leave undefined are
// not found by their numbers, and a bond that closes a ring with the metal
// may be a stereo bond once the metal is taken away. False when there is
// none to mark.
bool markDoubleBondsWithoutStereo(const inchiStructure_c& structure, const built_c& built, const std::string& inchi,
                                  refhost::refMolecule_c& molecule);

// Draws each double bond from a positive atom to an oxygen bonded to
// nothing else as a single bond to an oxide, one charge more on the atom:
// the library rebuilds an oxoacid such as perchloric acid with double
// bonds, whose oxygens then read as sharing a mobile hydrogen, where the
// InChI came from the charge-separated form that fixes it. False when
// there is none.
bool separateOxoCharges(inchiStructure_c& structure, const built_c& built, refhost::refMolecule_c& molecule);

// Turns over the wedges of the centres the drawing's InChI gives the other
// sign; false when there is none.
bool flipMisdrawnCentres(const inchiStructure_c& structure, const built_c& built, const stereoMarks_c& marks,
                         const std::string& inchi, const std::string& written, refhost::refMolecule_c& molecule);

}  // namespace converter_n
