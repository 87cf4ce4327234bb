// The loaded module called from several threads at once, as a host with many
// threads calls it, in each workload of one table. Every call must give what
// the same call gave on one thread. Whatever the workload, the InChI
// library's conversion calls, which the module binds to the executable's
// watch (tests/support/libraryCallWatch), must each hold the library lock and
// never overlap; no host operation may run under the lock; the lock must be
// taken and given back once per conversion call; no input or output of the
// library may be freed under the lock, and where every read parses, each
// parse's input must be freed once; the core library must get back every block;
// and the strict host (tests/strictHost) must see no breach of the contract.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "contractBreach.h"
#include "converter/driverModule.h"
#include "corelib/standInControl.h"
#include "driver/entries.h"
#include "inchiMain.h"
#include "libraryCallWatch.h"
#include "moleculeSnapshot.h"
#include "refhost/refAttributes.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"
#include "sampleMolecules.h"
#include "strictCopy.h"
#include "strictMolecule.h"
#include "strictSnapshot.h"
#include "testStructure.h"
#include "tests/support/keepModuleMapped.h"
#include "tests/support/serialisedCalls.h"

namespace {

using converter_n::driverModule_c;
using libraryWatch_n::libraryCalls;
using refhost::refMolecule_c;

// The calls of one thread: answers how many gave another result than alone.
using threadCalls_t = std::function<int()>;

// What a workload prepared on one thread, with the answers of its calls alone.
struct prepared_c {
    int threads = 0;
    // Made on each thread before the threads start calling together, so that
    // their calls meet: the thread's own molecules are built here.
    std::function<threadCalls_t(int thread)> threadCalls;
    long conversions = 0;  // the conversion calls all threads make in all
    // Every read parses its text: each parse's input is then freed once, and
    // no other. Texts the driver refuses may free an input never parsed.
    bool everyReadParses = true;
};

struct workload_c {
    const char* name;
    // May fail the test (ASSERT_*) when what the workload needs is missing.
    std::function<void(const driverModule_c& module, prepared_c& prepared)> prepare;
};

void PrintTo(const workload_c& workload, std::ostream* out) { *out << workload.name; }

std::string attributeText(const refhost::refAttributes_c& attributes) {
    std::string text;
    for (const refhost::attributeCall_c& call : attributes.calls())
        text += std::string(call.op) + " " + std::to_string(call.key) + " " + std::to_string(call.value) + ";";
    return text;
}

// Mixed calls: eight threads, each making a thousand TavrRead, TavrWrite and
// TavrPreWrite calls on the sample molecules and texts, some of which each
// entry must refuse, in the reference host or in the strict host.
namespace mixed_n {

constexpr int threadCount = 8;
constexpr int callsPerThread = 1000;

struct items_c {
    std::vector<testSupport_n::sampleMolecule_c> molecules;
    std::vector<std::string> readTexts;
};

void spoilBondOrder(refMolecule_c& molecule) { molecule.bond(molecule.bondIndices().front())->setOrder(4); }

items_c makeItems(const driverModule_c& module) {
    items_c items;
    items.molecules = testSupport_n::sampleMolecules();
    const testSupport_n::sampleMolecule_c first = items.molecules.front();
    items.molecules.push_back({"bondOrder4", [first](refMolecule_c& m) {
                                   first.build(m);
                                   spoilBondOrder(m);
                               }});
    for (const testSupport_n::sampleMolecule_c& sample : items.molecules) {
        refMolecule_c molecule;
        sample.build(molecule);
        refhost::memoryOutStream_c out;
        if (module.write()(&molecule, &out, "SUCF", nullptr) == 1) items.readTexts.push_back(out.text());
    }
    items.readTexts.push_back("inchi=1/CH4/h1H4\nAuxInfo=1/0/N:1/rA:1C/rB:/rC:0,0,0;\n");
    items.readTexts.push_back("InChI=1/CH4/h1H4\nAuxInfo=1/0/N:1/rA:1C/rB:s7;/rC:0,0,0;\n");
    return items;
}

enum class entry_e { read, write, preWrite };
enum class host_e { reference, strict };

// The molecules one thread writes and declares, in the host under test. Each
// thread has its own copies: a host does not share one molecule between
// threads that may change it.
class threadMolecules_c {
public:
    threadMolecules_c(host_e host, const items_c& items)
        : host_(host), reference_(items.molecules.size()), strict_(host == host_e::strict ? reference_.size() : 0) {
        for (size_t i = 0; i < reference_.size(); ++i) {
            items.molecules[i].build(reference_[i]);
            if (host_ == host_e::strict) strictHost_n::copyMolecule(reference_[i], strict_[i]);
        }
    }
    molecule_c& operator[](size_t i) {
        if (host_ == host_e::reference) return reference_[i];
        return strict_[i];
    }
    host_e host() const { return host_; }

private:
    host_e host_;
    std::vector<refMolecule_c> reference_;
    std::vector<strictHost_n::strictMolecule_c> strict_;
};

// Which call the i-th call of a thread is, on which item: every thread walks
// all entries and items, each in its own order.
struct job_c {
    entry_e entry;
    size_t item;
};

job_c jobFor(int thread, int i, const items_c& items) {
    const entry_e entry = static_cast<entry_e>((i + thread) % 3);
    const size_t count = entry == entry_e::read ? items.readTexts.size() : items.molecules.size();
    return {entry, static_cast<size_t>(i * 7 + thread * 3) % count};
}

// What one call gave, as text: its result and everything it left behind.
std::string run(const driverModule_c& module, const items_c& items, threadMolecules_c& molecules, const job_c& job) {
    switch (job.entry) {
    case entry_e::read: {
        refhost::memoryInStream_c in(items.readTexts[job.item]);
        refhost::refAttributes_c attributes;
        if (molecules.host() == host_e::strict) {
            strictHost_n::strictMolecule_c molecule;
            const int result = module.read()(&molecule, &in, &attributes, "", nullptr);
            return std::to_string(result) + "\n" + attributeText(attributes) + "\n" + strictHost_n::snapshot(molecule);
        }
        refMolecule_c molecule;
        const int result = module.read()(&molecule, &in, &attributes, "", nullptr);
        return std::to_string(result) + "\n" + attributeText(attributes) + "\n" + testSupport_n::snapshot(molecule);
    }
    case entry_e::write: {
        refhost::memoryOutStream_c out;
        const int result = module.write()(&molecules[job.item], &out, "SUCF", nullptr);
        return std::to_string(result) + "\n" + out.text();
    }
    case entry_e::preWrite: {
        refhost::refAttributes_c attributes;
        const int result = module.preWrite()(&attributes, &molecules[job.item], nullptr);
        return std::to_string(result) + "\n" + attributeText(attributes);
    }
    }
    return "";
}

void prepare(host_e host, const driverModule_c& module, prepared_c& prepared) {
    auto items = std::make_shared<const items_c>(makeItems(module));
    ASSERT_EQ(items->readTexts.size(), items->molecules.size() + 1) << "every sample but the spoilt one is written";

    // The single-threaded answer of every distinct call, and the conversion
    // calls each makes.
    auto expected = std::make_shared<std::array<std::vector<std::string>, 3>>();  // by entry_e
    std::vector<long> conversionsRead, conversionsWrite;
    {
        threadMolecules_c molecules(host, *items);
        for (size_t i = 0; i < items->readTexts.size(); ++i) {
            libraryWatch_n::resetLibraryCalls();
            (*expected)[int(entry_e::read)].push_back(run(module, *items, molecules, {entry_e::read, i}));
            conversionsRead.push_back(libraryCalls().parses);
        }
        for (size_t i = 0; i < items->molecules.size(); ++i) {
            libraryWatch_n::resetLibraryCalls();
            (*expected)[int(entry_e::write)].push_back(run(module, *items, molecules, {entry_e::write, i}));
            conversionsWrite.push_back(libraryCalls().identifiers);
            (*expected)[int(entry_e::preWrite)].push_back(run(module, *items, molecules, {entry_e::preWrite, i}));
        }
    }
    ASSERT_GT(conversionsWrite.front(), 0) << "the module's GetINCHI does not reach the executable's watch";

    prepared.threads = threadCount;
    prepared.everyReadParses = false;
    for (int t = 0; t < threadCount; ++t) {
        for (int i = 0; i < callsPerThread; ++i) {
            const job_c job = jobFor(t, i, *items);
            if (job.entry == entry_e::read) prepared.conversions += conversionsRead[job.item];
            if (job.entry == entry_e::write) prepared.conversions += conversionsWrite[job.item];
        }
    }
    prepared.threadCalls = [host, &module, items, expected](int t) -> threadCalls_t {
        auto molecules = std::make_shared<threadMolecules_c>(host, *items);
        return [t, &module, items, expected, molecules] {
            int mismatches = 0;
            for (int i = 0; i < callsPerThread; ++i) {
                const job_c job = jobFor(t, i, *items);
                if (run(module, *items, *molecules, job) != (*expected)[int(job.entry)][job.item]) ++mismatches;
            }
            return mismatches;
        };
    };
}

}  // namespace mixed_n

// Round trips: the stereo sample's records, which give the library the most
// to do per call, each read into a fresh molecule and written back, on four
// threads.
namespace roundTrip_n {

constexpr int threadCount = 4;

struct trip_c {
    int read = 0;
    int written = 0;
    std::string text;
};

trip_c readAndWrite(const driverModule_c& module, const std::string& input) {
    trip_c trip;
    refMolecule_c molecule;
    refhost::memoryInStream_c in(input);
    refhost::refAttributes_c attributes;
    trip.read = module.read()(&molecule, &in, &attributes, "", nullptr);
    refhost::memoryOutStream_c out;
    trip.written = module.write()(&molecule, &out, "", nullptr);
    trip.text = out.text();
    return trip;
}

void prepare(const driverModule_c& module, prepared_c& prepared) {
    const std::vector<inchiMain_n::referenceRecord_c> reference =
        inchiMain_n::runInchiMain(std::string(TAVR_SAMPLES) + "/stereo2d-sample.sdf");
    ASSERT_FALSE(reference.empty());
    auto inputs = std::make_shared<std::vector<std::string>>();
    auto alone = std::make_shared<std::vector<std::string>>();
    libraryWatch_n::resetLibraryCalls();
    for (const inchiMain_n::referenceRecord_c& record : reference) {
        inputs->push_back(record.inchi + "\n" + record.auxInfo + "\n");
        const trip_c trip = readAndWrite(module, inputs->back());
        ASSERT_EQ(trip.read, 1);
        ASSERT_EQ(trip.written, 1);
        alone->push_back(trip.text);
    }
    ASSERT_EQ(libraryCalls().parses, static_cast<long>(inputs->size()))
        << "the module's parse does not reach the executable's";

    prepared.threads = threadCount;
    prepared.conversions = 2 * threadCount * static_cast<long>(inputs->size());
    prepared.threadCalls = [&module, inputs, alone](int t) -> threadCalls_t {
        return [t, &module, inputs, alone] {
            int wrong = 0;
            for (size_t i = 0; i < inputs->size(); ++i) {
                const size_t which = (i * threadCount + t) % inputs->size();
                const trip_c trip = readAndWrite(module, (*inputs)[which]);
                if (trip.read != 1 || trip.written != 1 || trip.text != (*alone)[which]) ++wrong;
            }
            return wrong;
        };
    };
}

}  // namespace roundTrip_n

// Writers, and readers beside them: a few structures written (and their
// InChI text read) forty times by each thread, one of them large enough to
// keep the library busy. Get_inchi_Input_FromAuxInfo and GetINCHI share the
// lock.
namespace writers_n {

using writeTest_n::testStructure_c;

constexpr int rounds = 40;

std::vector<testStructure_c> structures() {
    testStructure_c ring;
    const int size = 60;
    for (int i = 0; i < size; ++i) ring.atom(i % 3 == 0 ? "N" : "C", i * 1.5, (i % 2) * 0.75);
    for (int i = 0; i < size; ++i) ring.bond(i, (i + 1) % size, i % 4 == 1 ? 2 : 1);
    return {writeTest_n::ethanol(), writeTest_n::halogenatedMethane(1), writeTest_n::halogenatedMethane(7), ring};
}

struct writeResult_c {
    int result;
    std::string text;
};

writeResult_c writeWith(TavrWriteFn write, const testStructure_c& structure) {
    refMolecule_c molecule;
    structure.build(molecule);
    refhost::memoryOutStream_c out;
    const int result = write(&molecule, &out, "", nullptr);
    return {result, out.text()};
}

struct items_c {
    std::vector<testStructure_c> structures = writers_n::structures();
    std::vector<std::string> written;  // each structure's text written alone
};

// The rounds of writer thread t; each result not the one written alone
// counts as wrong.
int writeRounds(const driverModule_c& module, const items_c& items, int t) {
    int wrong = 0;
    for (int i = 0; i < rounds; ++i) {
        const size_t which = (t + i) % items.structures.size();
        const writeResult_c written = writeWith(module.write(), items.structures[which]);
        if (written.result != 1 || written.text != items.written[which]) ++wrong;
    }
    return wrong;
}

// The rounds of reader thread t; each read that fails counts as wrong.
int readRounds(const driverModule_c& module, const items_c& items, int t) {
    int wrong = 0;
    for (int i = 0; i < rounds; ++i) {
        refMolecule_c molecule;
        refhost::memoryInStream_c in(items.written[(t + i) % items.written.size()]);
        refhost::refAttributes_c attributes;
        if (module.read()(&molecule, &in, &attributes, "", nullptr) != 1) ++wrong;
    }
    return wrong;
}

// writers threads write; as many threads again read when withReaders.
void prepare(int writers, bool withReaders, const driverModule_c& module, prepared_c& prepared) {
    auto items = std::make_shared<items_c>();
    libraryWatch_n::resetLibraryCalls();
    for (const testStructure_c& s : items->structures) {
        const writeResult_c alone = writeWith(module.write(), s);
        ASSERT_EQ(alone.result, 1);
        items->written.push_back(alone.text);
    }
    ASSERT_GT(libraryCalls().identifiers, 0) << "the module's GetINCHI does not reach the executable's";

    prepared.threads = withReaders ? 2 * writers : writers;
    prepared.conversions = prepared.threads * static_cast<long>(rounds);
    // With readers, even threads write and odd threads read, pair by pair.
    prepared.threadCalls = [&module, items, withReaders](int t) -> threadCalls_t {
        if (withReaders && t % 2 == 1) return [&module, items, t] { return readRounds(module, *items, t / 2); };
        const int writer = withReaders ? t / 2 : t;
        return [&module, items, writer] { return writeRounds(module, *items, writer); };
    };
}

}  // namespace writers_n

const workload_c workloads[] = {
    {"mixedCallsInTheReferenceHost",
     [](const driverModule_c& m, prepared_c& p) { mixed_n::prepare(mixed_n::host_e::reference, m, p); }},
    {"mixedCallsInTheStrictHost",
     [](const driverModule_c& m, prepared_c& p) { mixed_n::prepare(mixed_n::host_e::strict, m, p); }},
    {"roundTripsOfStereoRecords", roundTrip_n::prepare},
    {"fourWriters", [](const driverModule_c& m, prepared_c& p) { writers_n::prepare(4, false, m, p); }},
    {"twoWritersBesideTwoReaders", [](const driverModule_c& m, prepared_c& p) { writers_n::prepare(2, true, m, p); }},
};

class concurrency : public ::testing::TestWithParam<workload_c> {};

TEST_P(concurrency, threadsAtOnceMatchOneThreadAndStaySerialised) {
    TavrStandInSetMutexCreation(1);
    testSupport_n::keepModuleMapped();
    const driverModule_c module(TAVR_MODULE_PATH);
    prepared_c prepared;
    ASSERT_NO_FATAL_FAILURE(GetParam().prepare(module, prepared));

    testSupport_n::resetSerialisation();
    const long blocksBefore = TavrStandInLiveBlocks();
    const long breachesBefore = strictHost_n::contractBreaches();
    std::atomic<int> wrong{0};
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < prepared.threads; ++t) {
        threads.emplace_back([&, t] {
            const threadCalls_t calls = prepared.threadCalls(t);
            // All threads start calling together, so that their calls meet.
            ready.fetch_add(1);
            while (ready.load() < prepared.threads) std::this_thread::yield();
            wrong.fetch_add(calls());
        });
    }
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(wrong.load(), 0) << "a call on a busy module gave another result than alone";
    const TavrStandInLockStats lock = testSupport_n::expectSerialised(prepared.conversions);
    const libraryWatch_n::libraryCalls_c calls = libraryCalls();
    if (prepared.everyReadParses) {
        EXPECT_EQ(calls.inputFrees, calls.parses);
    }
    EXPECT_EQ(calls.freesLocked, 0);
    EXPECT_EQ(TavrStandInLiveBlocks(), blocksBefore);
    EXPECT_EQ(strictHost_n::contractBreaches(), breachesBefore) << strictHost_n::latestBreach();
    RecordProperty("conversions", static_cast<int>(prepared.conversions));
    RecordProperty("lockContended", static_cast<int>(lock.overlaps));
}

INSTANTIATE_TEST_SUITE_P(workloads, concurrency, ::testing::ValuesIn(workloads),
                         [](const ::testing::TestParamInfo<workload_c>& info) { return info.param.name; });

}  // namespace
