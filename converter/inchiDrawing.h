#pragma once
// A molecule drawn from an InChI alone: the InChI library's structure, 2D
// coordinates from the layout, double bonds placed and wedges set so that
// the stereo layers come back, the chiral flag for absolute stereo. Before
// it is handed out, the drawing is written again through the driver with
// the options the InChI's layers name, and must give the InChI it came from:
// what cannot be drawn so fails with the reason, never with stereo lost.

#include <string>

namespace refhost {
class refMolecule_c;
}

namespace converter_n {

class driverModule_c;

// Builds the drawing into molecule, which holds no objects yet; returns an
// empty text on success, else why the InChI could not be drawn.
std::string drawInchi(const driverModule_c& driver, const std::string& inchi, refhost::refMolecule_c& molecule);

}  // namespace converter_n
