/*
 * Builds, once per corpus through madeOnce, the data the read and write benchmarks share. Each
 * corpus molecule is written through the loaded driver, and refusals are only counted. Every
 * molecule kept gets its own input record, GetINCHI code and output, checked against the driver's
 * first line, plus the full written text. All of these are pushed together, so the vectors stay
 * index-aligned.
 */
#include "bench/writeSet.h"

#include <stdexcept>

#include "bench/corpus.h"
#include "bench/loadedDriver.h"
#include "bench/madeOnce.h"
#include "containers/string_c.h"
#include "refhost/refStreams.h"
#include "write/writeEntry.h"
#include "write/writeOptions.h"

namespace bench_n {

namespace {

// The options the converter hands over by default.
constexpr const char* noOptions = "";

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

void addMolecule(writeSet_c& set, refhost::refMolecule_c& molecule) {
    refhost::memoryOutStream_c stream;
    // Any result but 1 counts as a refusal, and the molecule is left out.
    if (loadedDriver().write()(&molecule, &stream, noOptions, nullptr) != 1) {
        ++set.refused;
        return;
    }
    auto input = std::make_unique<InChI_n::inputRecord_c>();
    InChI_n::prepareInput(molecule, input->get(), InChI_n::buildWriteOptions(molecule, noOptions));
    auto output = std::make_unique<InChI_n::outputRecord_c>();
    const int code = GetINCHI(&input->get(), &output->get());
    string_c inchi(output->get().szInChI);
    inchi.trim();
    // A mismatch throws, so one disagreement fails the whole set rather than skipping a molecule.
    if (firstLine(stream.text()) != inchi.cStr())
        throw std::runtime_error("GetINCHI alone disagrees with TavrWrite on " + firstLine(stream.text()));
    set.molecules.push_back(&molecule);
    set.inputs.push_back(std::move(input));
    set.codes.push_back(code);
    set.outputs.push_back(std::move(output));
    set.texts.push_back(stream.text());
}

writeSet_c make(const std::string& corpusName) {
    startLinkedParts();
    writeSet_c set;
    for (const auto& molecule : corpus(corpusName).molecules) addMolecule(set, *molecule);
    if (set.molecules.empty()) throw std::runtime_error("the driver wrote no molecule of " + corpusName);
    return set;
}

}  // namespace

const writeSet_c& writeSet(const std::string& corpusName) { return madeOnce<writeSet_c, make>(corpusName); }

}  // namespace bench_n
