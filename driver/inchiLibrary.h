#pragma once
// What the driver, the converter and the benchmarks know of the InChI library
// beyond its published records: the limits of its records, and which of its
// return codes mean that it succeeded. The atom limit of one structure
// depends on the library's generation: inchiGeneration.h.

#include <inchi_api.h>

#include <cstddef>
#include <cstdint>

#include "host/hostCodes.h"

namespace InChI_n {

// Most atoms an input record can count: num_atoms is a signed 16-bit field.
constexpr uint32_t maxInputAtoms = 32767;
// Most neighbours of one atom record.
constexpr size_t maxInchiNeighbours = MAXVAL;

// The library numbers radicals as the host's helpers do, so that a record's
// radical passes between them unchanged.
static_assert(int32_t{INCHI_RADICAL_NONE} == radicalNone && int32_t{INCHI_RADICAL_SINGLET} == radicalSinglet &&
                  int32_t{INCHI_RADICAL_DOUBLET} == radicalDoublet &&
                  int32_t{INCHI_RADICAL_TRIPLET} == radicalTriplet,
              "radical numbering");

// An isotopic_mass within ISOTOPIC_SHIFT_MAX of ISOTOPIC_SHIFT_FLAG is no mass
// but a shift, isotopic_mass - ISOTOPIC_SHIFT_FLAG, from the element's
// average mass.
constexpr bool isIsotopicShift(int32_t isotopicMass) {
    return isotopicMass >= ISOTOPIC_SHIFT_FLAG - ISOTOPIC_SHIFT_MAX &&
           isotopicMass <= ISOTOPIC_SHIFT_FLAG + ISOTOPIC_SHIFT_MAX;
}

// GetINCHI and the AuxInfo parser succeed with "okay" and with "warning".
constexpr bool librarySucceeded(int code) { return code == inchi_Ret_OKAY || code == inchi_Ret_WARNING; }

}  // namespace InChI_n
