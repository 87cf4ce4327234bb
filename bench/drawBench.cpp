// An InChI without AuxInfo to a structure: drawInchi (the library's
// structure, the layout, the stereo marks and the round-trip check) over the
// InChIs TavrWrite wrote for a corpus, the layout alone on the same
// structures, and the layout alone on shapes of growing size, for its
// instruction counts. One iteration is one pass over the InChIs.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/countedSection.h"
#include "bench/loadedDriver.h"
#include "bench/madeOnce.h"
#include "bench/shapes.h"
#include "bench/writeSet.h"
#include "converter/inchiDrawing.h"
#include "converter/structureLayout.h"
#include "converter/inchiStructure.h"
#include "refhost/refMolecule.h"

namespace bench_n {

namespace {

std::vector<std::string> makeInchis(const std::string& corpusName) {
    std::vector<std::string> inchis;
    for (const std::string& text : writeSet(corpusName).texts)
        inchis.push_back(text.substr(0, text.find('\n')));
    return inchis;
}

const std::vector<std::string>& inchisOf(const std::string& corpusName) {
    // Cached per corpus, so drawFromInchi and makeStructures share one derivation of the lines.
    return madeOnce<std::vector<std::string>, makeInchis>(corpusName);
}

// The structures are built here once, outside any timed loop, so layoutOfCorpus times the layout
// alone.
std::vector<converter_n::inchiStructure_c> makeStructures(const std::string& corpusName) {
    std::vector<converter_n::inchiStructure_c> structures;
    for (const std::string& inchi : inchisOf(corpusName))
        structures.push_back(converter_n::structureFromInchi(inchi));
    return structures;
}

void drawFromInchi(benchmark::State& state, const char* corpusName) {
    const std::vector<std::string>& inchis = inchisOf(corpusName);
    const converter_n::driverModule_c& driver = loadedDriver();
    size_t failed = 0;
    for (auto _ : state) {
        // One counted section per iteration, opened before the pass and closed when it ends.
        countedSection_c counted;
        for (const std::string& inchi : inchis) {
            // A fresh molecule per InChI, so no draw sees an earlier result; its construction and
            // destruction fall inside the timed pass.
            refhost::refMolecule_c molecule;
            // A non-empty result from drawInchi is counted as a failure.
            if (!converter_n::drawInchi(driver, inchi, molecule).empty())
                ++failed;
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations() * inchis.size()));
    // failed sums over every iteration, so dividing by iterations gives failures per pass; for
    // example, 20 failures over 10 iterations report 2.
    state.counters["failed"] = double(failed) / double(state.iterations());
}

void layoutOfCorpus(benchmark::State& state, const char* corpusName) {
    const auto& structures =
        madeOnce<std::vector<converter_n::inchiStructure_c>, makeStructures>(corpusName);
    for (auto _ : state) {
        countedSection_c counted;
        for (const converter_n::inchiStructure_c& structure : structures)
            benchmark::DoNotOptimize(converter_n::layoutOf(structure));
    }
    state.SetItemsProcessed(int64_t(state.iterations() * structures.size()));
}

converter_n::inchiStructure_c structureOfShape(const shapeGraph_c& graph) {
    converter_n::inchiStructure_c structure;
    // Every atom is a carbon and every bond single (order 1); the graph's coordinates are not
    // copied into the structure.
    structure.atoms.resize(graph.atoms);
    for (converter_n::structureAtom_c& atom : structure.atoms)
        atom.element = "C";
    for (const auto& [first, second] : graph.bonds)
        structure.bonds.push_back({first, second, 1});
    return structure;
}

void layoutOfShape(benchmark::State& state, shape_e shape) {
    // range(0) is the atom count given by Arg (100, 300 or 1000 below); the structure is built
    // once, outside the timed loop.
    const converter_n::inchiStructure_c structure = structureOfShape(makeShape(shape, uint32_t(state.range(0))));
    for (auto _ : state) {
        countedSection_c counted;
        benchmark::DoNotOptimize(converter_n::layoutOf(structure));
    }
}

}  // namespace

BENCHMARK_CAPTURE(drawFromInchi, plain2d, "plain2d")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layoutOfCorpus, plain2d, "plain2d")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layoutOfShape, chain, shape_e::chain)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layoutOfShape, grid, shape_e::grid)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace bench_n
