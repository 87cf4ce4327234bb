// A write three ways over the same molecules: TavrWrite through the loaded
// module, GetINCHI alone on the input records TavrWrite builds (the library's
// floor), and the driver's own steps with GetINCHI's answer handed in. One
// iteration is one pass over the corpus. In such a pass every molecule is
// long out of the cache when its turn comes; the "InCache" pair runs the own
// steps and GetINCHI over the corpus's first molecules only, which stay in
// the cache, as a molecule a host has just read or edited does.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/countedSection.h"
#include "bench/loadedDriver.h"
#include "bench/writeSet.h"
#include "bench/writeSteps.h"
#include "refhost/refStreams.h"

namespace bench_n {

namespace {

// Few enough that their host objects, input records and answers stay in the
// cache between passes.
constexpr size_t inCacheMolecules = 64;

void passCounters(benchmark::State& state, size_t molecules) {
    state.counters["molecules"] = static_cast<double>(molecules);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * molecules));
}

void writeDriver(benchmark::State& state, const char* corpusName) {
    const writeSet_c& set = writeSet(corpusName);
    const TavrWriteFn write = loadedDriver().write();
    refhost::memoryOutStream_c stream;
    const countedSection_c counted;
    for (auto _ : state) {
        for (refhost::refMolecule_c* molecule : set.molecules) {
            stream.clear();
            benchmark::DoNotOptimize(write(molecule, &stream, "", nullptr));
        }
    }
    passCounters(state, set.molecules.size());
}

// GetINCHI alone on the input records of the set's first count molecules,
// one pass an iteration.
void libraryPasses(benchmark::State& state, const writeSet_c& set, size_t count) {
    for (auto _ : state) {
        for (size_t i = 0; i < count; ++i) {
            InChI_n::outputRecord_c output;
            benchmark::DoNotOptimize(GetINCHI(&set.inputs[i]->get(), &output.get()));
        }
    }
    passCounters(state, count);
}

// The own steps on the set's first count molecules, one pass an iteration.
void ownPasses(benchmark::State& state, const writeSet_c& set, size_t count) {
    refhost::memoryOutStream_c stream;
    for (auto _ : state) {
        for (size_t i = 0; i < count; ++i) {
            stream.clear();
            benchmark::DoNotOptimize(
                writeWithAnswer(*set.molecules[i], stream, "", set.codes[i], set.outputs[i]->get()));
        }
    }
    passCounters(state, count);
}

void writeLibrary(benchmark::State& state, const char* corpusName) {
    const writeSet_c& set = writeSet(corpusName);
    const countedSection_c counted;
    libraryPasses(state, set, set.molecules.size());
}

void writeOwn(benchmark::State& state, const char* corpusName) {
    const writeSet_c& set = writeSet(corpusName);
    const countedSection_c counted;
    ownPasses(state, set, set.molecules.size());
}

void writeLibraryInCache(benchmark::State& state, const char* corpusName) {
    const writeSet_c& set = writeSet(corpusName);
    libraryPasses(state, set, std::min(inCacheMolecules, set.molecules.size()));
}

void writeOwnInCache(benchmark::State& state, const char* corpusName) {
    const writeSet_c& set = writeSet(corpusName);
    ownPasses(state, set, std::min(inCacheMolecules, set.molecules.size()));
}

}  // namespace

BENCHMARK_CAPTURE(writeDriver, plain2d, "plain2d")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeLibrary, plain2d, "plain2d")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeOwn, plain2d, "plain2d")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeLibraryInCache, plain2d, "plain2d")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(writeOwnInCache, plain2d, "plain2d")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(writeDriver, stereo2d, "stereo2d")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeLibrary, stereo2d, "stereo2d")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeOwn, stereo2d, "stereo2d")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeLibraryInCache, stereo2d, "stereo2d")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(writeOwnInCache, stereo2d, "stereo2d")->Unit(benchmark::kMicrosecond);

}  // namespace bench_n
