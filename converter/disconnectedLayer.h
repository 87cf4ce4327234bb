#pragma once
// A metal compound's InChI with a reconnected layer (/r) is rebuilt by the
// library from that layer alone; the charges, hydrogens and bond orders it
// then chooses need not give the main (disconnected) layers back, which
// count each ligand's charge separately. The structure the library rebuilds
// from the main layers has them right: its atoms are matched to the
// reconnected structure's with the bonds to the disconnected atoms left out,
// and lend it their charges, radicals, hydrogens and bond orders, while the
// reconnected structure keeps its bonds to the metals and its stereo, to
// which it adds the double bonds that only the main layers call stereo.

#include <string>

#include "converter/inchiStructure.h"

namespace converter_n {

// Takes the charges, radicals, hydrogens and bond orders of the structure of
// the InChI's main (disconnected) layers into the structure rebuilt from its
// reconnected layer; false, leaving the structure as it was, when the two
// structures do not match.
bool takeDisconnectedLayer(const inchiStructure_c& disconnected, inchiStructure_c& structure);

}  // namespace converter_n
