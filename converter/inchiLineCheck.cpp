/*
 * Checks a record's InChI line against the structure read from its AuxInfo. The library's quick
 * check runs first. Then the driver writes that structure as an InChI, and the formula and /c
 * fields of the two texts are compared as views into them, with the first difference reported.
 */
#include "converter/inchiLineCheck.h"

#include <string_view>

#include "converter/driverModule.h"
#include "converter/inchiAtomLimit.h"
#include "converter/inchiCheck.h"
#include "converter/inchiRecords.h"
#include "host/hostCodes.h"
#include "refhost/refAttributes.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"

namespace converter_n {

namespace {

// The formula and the connection table of an InChI's main layer: the fields
// after the version, the second one only when it is a /c layer.
struct mainLayers_c {
    std::string_view formula, connections;
};

// The views point into the text passed, which must outlive them. E.g. "InChI=1S/C2H6O/c1-2-3/h..."
// gives "C2H6O" and "c1-2-3". "InChI=1S/CH4/h1H4" has no /c layer, so its connections stay empty.
mainLayers_c mainLayers(std::string_view inchi) {
    mainLayers_c layers;
    size_t start = inchi.find('/');
    if (start == std::string_view::npos)
        return layers;
    std::string_view rest = inchi.substr(start + 1);
    size_t end = rest.find('/');
    layers.formula = rest.substr(0, end);
    if (end == std::string_view::npos)
        return layers;
    rest = rest.substr(end + 1);
    if (!rest.empty() && rest.front() == 'c')
        layers.connections = rest.substr(0, rest.find('/'));
    return layers;
}

// Stereo and the AuxInfo play no part in the layers compared, so the library
// is spared perceiving and writing them.
constexpr char layersUnused[] = "SNon AuxNone";

// The driver's InChI of the molecule; empty when it gives none.
std::string computedInchi(const driverModule_c& driver, refhost::refMolecule_c& molecule) {
    refhost::refAttributes_c attributes;
    // preWrite must succeed before the write; either failing leaves the InChI empty.
    if (driver.preWrite()(&attributes, &molecule, nullptr) != 1)
        return {};
    refhost::memoryOutStream_c stream;
    // The atom count asks for LargeMolecules only where the library's usual limit would refuse the
    // structure.
    const std::string options = optionsForAtoms(molecule.indicesOfKind(kindAtom).size()) + ' ' + layersUnused;
    if (driver.write()(&molecule, &stream, options.c_str(), nullptr) != 1)
        return {};
    const std::string& text = stream.text();
    // Only the first output line is the InChI; without a newline the whole text is kept.
    return text.substr(0, text.find('\n'));
}

std::string layerText(std::string_view layer) { return layer.empty() ? "none" : std::string(layer); }

std::string lineNames(const inchiRecord_c& record) {
    // A tabbed row holds both texts on one line, so the second number is left out.
    return "the InChI on line " + std::to_string(record.line) + " does not fit the structure of the AuxInfo" +
           (record.auxLine == record.line ? std::string() : " on line " + std::to_string(record.auxLine));
}

}  // namespace

std::string inchiLineMismatch(const driverModule_c& driver, refhost::refMolecule_c& molecule,
                              const inchiRecord_c& record) {
    // The library's check comes first, so an invalid InChI is reported as invalid rather than as a
    // layer mismatch.
    const std::string invalid = inchiCheckFailure(record.inchi);
    if (!invalid.empty())
        return "the InChI on line " + std::to_string(record.line) + " is not valid: " + invalid;
    const std::string computed = computedInchi(driver, molecule);
    if (computed.empty())
        return "the driver gives no InChI for the structure of the AuxInfo on line " +
               std::to_string(record.auxLine) + ", so the InChI on line " + std::to_string(record.line) +
               " cannot be checked against it";
    const mainLayers_c given = mainLayers(record.inchi), built = mainLayers(computed);
    // Connections are compared only once the formulas agree, so the message names a single layer.
    if (given.formula != built.formula)
        return lineNames(record) + ": formula " + layerText(given.formula) + " in the InChI, " +
               layerText(built.formula) + " from the AuxInfo";
    if (given.connections != built.connections)
        return lineNames(record) + ": connections " + layerText(given.connections) + " in the InChI, " +
               layerText(built.connections) + " from the AuxInfo";
    return {};
}

}  // namespace converter_n
