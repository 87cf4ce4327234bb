// tavr-inchi read: InChI records (InChI line and AuxInfo line) in, SD records out;
// an InChI without AuxInfo is drawn from the identifier itself.

#include "converter/auxInfoHydrogens.h"
#include "converter/auxInfoParse.h"
#include "converter/commands.h"
#include "converter/driverModule.h"
#include "converter/inchiDrawing.h"
#include "converter/inchiLineCheck.h"
#include "converter/inchiRecords.h"
#include "converter/libraryWords.h"
#include "converter/molfile/hostMolecule.h"
#include "converter/molfile/molfile.h"
#include "converter/originalAtomOrder.h"
#include "converter/recordCodec.h"
#include "converter/recordLimit.h"
#include "host/hostCodes.h"
#include "refhost/refAttributes.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"

namespace converter_n {

namespace {

// Every record, failed or not, ends with the SD terminator line, so each input record gives one SD
// record.
std::string sdRecord(refhost::refMolecule_c& molecule, const std::string& title) {
    return molfile_n::writeMolfile(molecule, title) + "$$$$\n";
}

// A record that could not be read keeps its place as an SD record without atoms.
std::string emptyRecord(const std::string& title) {
    refhost::refMolecule_c empty;
    return sdRecord(empty, title);
}

// Every failure keeps the record's place with its title and carries the reason.
recordOutcome_c failed(const inchiRecord_c& record, const std::string& reason) {
    return recordOutcome_c{emptyRecord(record.title), reason};
}

class readCommand_c : public typedRecordCommand_c<inchiRecord_c, inchiRecordReader_c, encodeInchiRecord, decodeInchiRecord> {
public:
    readCommand_c(const driverModule_c& driver, const readSettings_c& settings) : driver_(driver), settings_(settings) {}

private:
    std::string labelOf(const inchiRecord_c& record) const override { return record.title; }
    std::string placeholderOf(const inchiRecord_c& record) const override { return emptyRecord(record.title); }
    std::string sourceOf(const inchiRecord_c& record) const override { return inchiRecordText(record); }

    // The cheap checks come first: an over-long record, an empty InChI line, and whether AuxInfo
    // is to be used at all. Only then does the driver parse anything.
    recordOutcome_c outcomeOf(const inchiRecord_c& record) const override {
        if (record.overLimitLine != 0)
            return failed(record, "line " + std::to_string(record.overLimitLine) + " takes the record past the " +
                                      maxRecordText() + " the converter holds");
        if (record.inchi.empty())
            return failed(record, "line " + std::to_string(record.line) +
                                      " holds no InChI: the record failed when it was written");
        // A missing AuxInfo, or the setting to ignore it, draws the structure from the InChI
        // alone.
        if (record.auxInfo.empty() || settings_.ignoreAuxInfo)
            return drawn(record);
        refhost::refMolecule_c molecule;
        refhost::memoryInStream_c stream(record.inchi + '\n' + record.auxInfo + '\n');
        refhost::refAttributes_c attributes;
        libraryReport_c report;
        int read;
        {
            // The block limits listening to the driver call, and the library's words are read from
            // the report only after the block ends.
            libraryListening_c listening(report, settings_.keepWarnings);
            read = driver_.read()(&molecule, &stream, &attributes, nullptr, nullptr);
        }
        const std::vector<std::string> words = libraryWords(report);
        // Any result other than 1 fails the record, with the library's words appended when it gave
        // any.
        if (read != 1)
            return failed(record, "the driver could not read the AuxInfo on line " + std::to_string(record.auxLine) +
                                      (words.empty() ? "" : ": the InChI library said: " + joinedWords(words)));
        // The InChI library accepts some AuxInfo texts it finds no atom in; an
        // SD record without atoms would not give the InChI back.
        if (molecule.indicesOfKind(kindAtom).empty())
            return failed(record, "the AuxInfo on line " + std::to_string(record.auxLine) + " holds no atoms");
        // The AuxInfo is parsed here a second time for the fixed hydrogen valences, the chiral
        // flag and the original atom order.
        auxInfoParse_c parsed(record.auxInfo);
        auxInfoFacts_c facts = setFixedHydrogenValences(parsed, molecule);
        if (facts.chiral)
            molecule.newGroup(groupChiralFlag);
        std::optional<molfile_n::molStructure_c> original = inOriginalOrder(molecule, parsed);
        // With no original order the record fails rather than being written in the driver's order.
        if (!original)
            return failed(record, "the InChI library's own parse of the AuxInfo on line " +
                                      std::to_string(record.auxLine) + " does not match the driver's");
        refhost::refMolecule_c inOrder;
        molfile_n::buildHostMolecule(*original, inOrder);
        // The rebuilt molecule must give the record's own InChI line back; any mismatch text
        // becomes the failure.
        const std::string mismatch = inchiLineMismatch(driver_, inOrder, record);
        if (!mismatch.empty())
            return failed(record, mismatch);
        // A success carries the library's warnings. Writing the molfile can throw
        // unwritableMolecule_c, which becomes the failure and names the AuxInfo line.
        try {
            recordOutcome_c outcome(sdRecord(inOrder, record.title), {});
            outcome.warnings = wordLines(words);
            return outcome;
        } catch (const molfile_n::unwritableMolecule_c& error) {
            return failed(record, "the AuxInfo on line " + std::to_string(record.auxLine) + " gives " + error.what());
        }
    }

    // Without AuxInfo, the structure is drawn from the InChI itself.
    recordOutcome_c drawn(const inchiRecord_c& record) const {
        refhost::refMolecule_c molecule;
        // drawInchi gives an empty reason on success and the reason text on failure.
        const std::string reason = drawInchi(driver_, record.inchi, molecule);
        if (!reason.empty())
            return failed(record, "the InChI on line " + std::to_string(record.line) + ": " + reason);
        return recordOutcome_c{sdRecord(molecule, record.title), {}};
    }

    const driverModule_c& driver_;
    readSettings_c settings_;
};

}  // namespace

// The command holds driver by reference, so the driver must outlive it; the settings are copied.
std::unique_ptr<recordCommand_c> readCommand(const driverModule_c& driver, const readSettings_c& settings) {
    return std::make_unique<readCommand_c>(driver, settings);
}

}  // namespace converter_n
