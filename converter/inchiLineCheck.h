#pragma once
// Whether the InChI line of a record belongs to the structure read from its
// AuxInfo line: lines that have slipped out of step, or an InChI edited by
// hand, would otherwise give a structure under the wrong identifier. The
// InChI of the structure is computed by the driver, as a write of the SD
// output would compute it, without stereo and AuxInfo (and with
// LargeMolecules where the atoms need it); the main layer's formula and
// connection table (/c) of the two InChIs must be equal. Those layers are the same whatever options made the
// InChI line (FixedH, RecMet and SUCF add layers, they change neither).
// Hydrogen, charge, stereo and isotope layers are not compared.

#include <string>

namespace refhost {
class refMolecule_c;
}

namespace converter_n {

class driverModule_c;
struct inchiRecord_c;

// Empty when the record's InChI fits the molecule built from its AuxInfo;
// else the reason, naming the lines and giving both sides of the first layer
// that differs.
std::string inchiLineMismatch(const driverModule_c& driver, refhost::refMolecule_c& molecule,
                              const inchiRecord_c& record);

}  // namespace converter_n
