// Round trips against the reference executable, run live: inchi_main prints
// InChI and AuxInfo for every record of an SD file; TavrRead of that text into
// a fresh molecule, then TavrWrite of the molecule, must give inchi_main's InChI.
// The molecule lives in the reference host or in the strict host
// (tests/strictHost), where both calls must also keep the host contract and
// leave no core library block live.
//
// One thing does not survive the trip: a valence set in a molfile's atom block
// (its vvv field). inchi_main keeps it in the AuxInfo (an element followed by
// the valence, "C2"), but the parse adds no hydrogens, the host atom has no
// valence to set, and the write lets the library add hydrogens by the usual
// valences. For a record where that valence matters, the expected InChI is
// inchi_main's for the same record with its valence fields cleared.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "contractBreach.h"
#include "converter/molfile/molfile.h"
#include "corelib/standInControl.h"
#include "driver/entries.h"
#include "inchiMain.h"
#include "refhost/refAttributes.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"
#include "strictMolecule.h"
#include "strictServices.h"
#include "toolRun.h"

using inchiMain_n::referenceRecord_c;
using refhost::refAtom_c;
using refhost::refMolecule_c;

namespace {

// The SD text with the valence field (columns 49-51) of every V2000 atom line
// set to 0, "no valence given".
std::string withoutValences(const std::string& sdText) {
    std::istringstream in(sdText);
    std::string out, line;
    int lineInRecord = 0;
    int atomsLeft = 0;
    while (std::getline(in, line)) {
        ++lineInRecord;
        if (lineInRecord == 4 && line.find("V2000") != std::string::npos) {
            atomsLeft = std::atoi(line.substr(0, 3).c_str());
        } else if (lineInRecord > 4 && atomsLeft > 0) {
            --atomsLeft;
            if (line.size() >= 51) line.replace(48, 3, "  0");
        }
        if (line.rfind("$$$$", 0) == 0) lineInRecord = 0;
        out += line + "\n";
    }
    return out;
}

enum class host_e { reference, strict };

struct roundTrip_c {
    int read = 0;
    int written = 0;
    std::string inchi;  // the first line TavrWrite gave
    long breaches = 0;  // of the host contract, in the strict host
    long blocksLeft = 0;

    bool matches(const std::string& expected) const {
        return read == 1 && written == 1 && inchi == expected && breaches == 0 && blocksLeft == 0;
    }
};

template <class Molecule, class InStream, class OutStream, class Attributes>
roundTrip_c roundTripIn(const referenceRecord_c& record) {
    roundTrip_c result;
    const long breachesBefore = strictHost_n::contractBreaches();
    const long blocksBefore = TavrStandInLiveBlocks();
    std::string written;
    {
        Molecule molecule;
        InStream in(record.inchi + "\n" + record.auxInfo + "\n");
        Attributes attributes;
        result.read = TavrRead(&molecule, &in, &attributes, "", nullptr);
        OutStream out;
        result.written = TavrWrite(&molecule, &out, "", nullptr);
        written = out.text();
    }
    result.inchi = written.substr(0, written.find('\n'));
    result.breaches = strictHost_n::contractBreaches() - breachesBefore;
    result.blocksLeft = TavrStandInLiveBlocks() - blocksBefore;
    return result;
}

roundTrip_c tripThrough(const referenceRecord_c& record, host_e host) {
    if (host == host_e::reference)
        return roundTripIn<refMolecule_c, refhost::memoryInStream_c, refhost::memoryOutStream_c,
                           refhost::refAttributes_c>(record);
    return roundTripIn<strictHost_n::strictMolecule_c, strictHost_n::strictInStream_c,
                       strictHost_n::strictOutStream_c, strictHost_n::strictAttributes_c>(record);
}

// Every record of the file; the first few differences are described.
void expectRoundTrips(const std::string& sdFile, host_e host) {
    const std::vector<referenceRecord_c> reference = inchiMain_n::runInchiMain(sdFile);
    const std::vector<referenceRecord_c> cleared = inchiMain_n::runInchiMainOnText(withoutValences(toolRun_n::readFile(sdFile)));
    ASSERT_FALSE(reference.empty()) << "inchi_main gave nothing for " << sdFile;
    ASSERT_EQ(cleared.size(), reference.size());
    int differences = 0;
    int valenceRecords = 0;
    std::ostringstream described;
    for (size_t i = 0; i < reference.size(); ++i) {
        const referenceRecord_c& record = reference[i];
        ASSERT_FALSE(record.inchi.empty() || record.auxInfo.empty()) << "structure " << i + 1;
        const bool valenceMatters = cleared[i].inchi != record.inchi;
        if (valenceMatters) ++valenceRecords;
        const std::string& expected = valenceMatters ? cleared[i].inchi : record.inchi;
        const roundTrip_c trip = tripThrough(record, host);
        if (trip.matches(expected)) continue;
        if (++differences <= 10)
            described << "structure " << i + 1 << ": read " << trip.read << ", write " << trip.written
                      << (valenceMatters ? " (valence cleared)" : "") << ", contract breaches " << trip.breaches
                      << ", blocks left " << trip.blocksLeft << "\n  expected   " << expected
                      << "\n  round trip " << trip.inchi << "\n";
    }
    EXPECT_EQ(differences, 0) << "of " << reference.size() << " records of " << sdFile << "\n"
                              << described.str();
    testing::Test::RecordProperty("valenceMatters:" + sdFile.substr(sdFile.rfind('/') + 1), valenceRecords);
}

// The SD files of a directory, by name, but for those with aromatic bonds:
// the reference executable's AuxInfo keeps them aromatic, and a host takes
// bond orders 1 to 3 only.
std::vector<std::string> sdFilesIn(const std::string& directory) {
    std::vector<std::string> files;
    if (DIR* dir = opendir(directory.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.compare(0, 8, "aromatic") == 0) continue;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".sdf") == 0) files.push_back(directory + "/" + name);
        }
        closedir(dir);
    }
    std::sort(files.begin(), files.end());
    return files;
}

class roundTrip : public ::testing::TestWithParam<host_e> {};

}  // namespace

TEST_P(roundTrip, everyRecordOfTheBundledSamplesReadsBackToTheReferenceInChI) {
    const std::vector<std::string> files = sdFilesIn(TAVR_SAMPLES);
    ASSERT_FALSE(files.empty()) << "no samples in " << TAVR_SAMPLES;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        expectRoundTrips(file, GetParam());
    }
}

TEST_P(roundTrip, everyRecordOfTheSharedCorporaReadsBackToTheReferenceInChI) {
    const std::vector<std::string> files = sdFilesIn(TAVR_SHARED_DATA);
    if (files.empty()) GTEST_SKIP() << "no corpora in " << TAVR_SHARED_DATA;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        expectRoundTrips(file, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(hosts, roundTrip, ::testing::Values(host_e::reference, host_e::strict),
                         [](const ::testing::TestParamInfo<host_e>& info) {
                             return info.param == host_e::reference ? "referenceHost" : "strictHost";
                         });

namespace {

// The molfile atom at the same place, within the four decimals AuxInfo keeps.
refAtom_c* atomAt(refMolecule_c& molecule, const refAtom_c& like) {
    for (uint32_t index : molecule.indicesOfKind(kindAtom)) {
        refAtom_c* atom = molecule.atom(index);
        if (std::fabs(atom->x() - like.x()) < 1e-4 && std::fabs(atom->y() - like.y()) < 1e-4 &&
            std::fabs(atom->z() - like.z()) < 1e-4)
            return atom;
    }
    return nullptr;
}

}  // namespace

// The read molecule against the molfile it came from, atom by atom: place,
// element, charge, isotope and radical. The edge sample is the one with
// charges, isotopes and radicals.
TEST(readMolecule, keepsTheMolfilesAtomValues) {
    const std::string sdFile = std::string(TAVR_SAMPLES) + "/edge-sample.sdf";
    const std::vector<referenceRecord_c> reference = inchiMain_n::runInchiMain(sdFile);
    ASSERT_FALSE(reference.empty());
    std::istringstream in(toolRun_n::readFile(sdFile));
    molfile_n::sdSplitter_c splitter(in);
    molfile_n::sdRecord_c record;
    size_t checked = 0, charged = 0, isotopic = 0, radical = 0;
    for (size_t i = 0; i < reference.size(); ++i) {
        const referenceRecord_c& ref = reference[i];
        const int structure = static_cast<int>(i) + 1;
        ASSERT_TRUE(splitter.next(record));
        refMolecule_c original;
        molfile_n::readMolfile(record, original);
        refMolecule_c read;
        refhost::memoryInStream_c stream(ref.inchi + "\n" + ref.auxInfo + "\n");
        refhost::refAttributes_c attributes;
        ASSERT_EQ(TavrRead(&read, &stream, &attributes, "", nullptr), 1) << "structure " << structure;
        ASSERT_EQ(read.indicesOfKind(kindAtom).size(), original.indicesOfKind(kindAtom).size());
        for (uint32_t index : read.indicesOfKind(kindAtom)) {
            const refAtom_c& atom = *read.atom(index);
            refAtom_c* source = atomAt(original, atom);
            ASSERT_NE(source, nullptr) << "structure " << structure << " atom " << index;
            const std::string where = "structure " + std::to_string(structure) + " atom " + atom.symbolText();
            EXPECT_EQ(atom.symbolText(), source->symbolText()) << where;
            EXPECT_EQ(atom.chargeValue(), source->chargeValue()) << where;
            EXPECT_EQ(atom.isotopeValue(), source->isotopeValue()) << where;
            EXPECT_EQ(atom.countValue(countRadicalElectrons), source->countValue(countRadicalElectrons)) << where;
            EXPECT_EQ(atom.multiplicityValue(), source->multiplicityValue()) << where;
            charged += atom.chargeValue() != 0;
            isotopic += atom.isotopeValue() != 0;
            radical += atom.countValue(countRadicalElectrons) != 0;
            ++checked;
        }
    }
    EXPECT_GT(charged, 0u);
    EXPECT_GT(isotopic, 0u);
    EXPECT_GT(radical, 0u);
    RecordProperty("atomsChecked", static_cast<int>(checked));
}
