// tavr-inchi write: SD records in, InChI (and AuxInfo, InChIKey) lines out.

#include <algorithm>

#include "converter/commands.h"
#include "converter/driverModule.h"
#include "converter/inchiKey.h"
#include "converter/inputKindHint.h"
#include "converter/libraryWords.h"
#include "converter/messages.h"
#include "converter/molfile/molfile.h"
#include "converter/recordCodec.h"
#include "converter/referenceValenceLimit.h"
#include "converter/refusalReason.h"
#include "converter/molfile/sdDataField.h"
#include "driver/inchiLibrary.h"
#include "refhost/refAttributes.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"
#include "write/driverOptionWords.h"

namespace converter_n {

namespace {

std::string oneLine(std::string text) {
    // Tabs become spaces so that a title or ID cannot add a column to tabbed output.
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

struct driverText_c {
    std::string inchi, auxInfo;
};

// What TavrWrite put on the stream: the InChI, then a line end and the AuxInfo line.
driverText_c splitDriverText(const std::string& text) {
    driverText_c parts;
    // The text is cut at its first line end, and the AuxInfo at the next: for "A\nB\n" the InChI
    // is A and the AuxInfo B; with no line end the whole text is the InChI and the AuxInfo stays
    // empty.
    size_t end = text.find('\n');
    parts.inchi = text.substr(0, end);
    if (end != std::string::npos) {
        std::string rest = text.substr(end + 1);
        parts.auxInfo = rest.substr(0, rest.find('\n'));
    }
    return parts;
}

// Turns each SD record into its output lines, or into a placeholder and a reason when it fails;
// the base template is parameterised with the SD splitter and the SD record codec.
class writeCommand_c
    : public typedRecordCommand_c<molfile_n::sdRecord_c, molfile_n::sdSplitter_c, encodeSdRecord, decodeSdRecord> {
public:
    writeCommand_c(const driverModule_c& driver, writeSettings_c settings)
        : driver_(driver), settings_(std::move(settings)),
          withAuxInfo_(!InChI_n::suppressesAuxInfo(settings_.options.c_str())) {}

private:
    std::string labelOf(const molfile_n::sdRecord_c& record) const override {
        // With an ID field set, a record that lacks it is noted and labelled by its title instead;
        // with none set, the title is always the label.
        const std::string found = settings_.idField.empty() ? std::string() : id(record);
        if (!settings_.idField.empty() && found.empty())
            noteMissingId(record);
        return found.empty() ? record.title : found;
    }

    void startInput(const std::string& name) const override { inputName_ = name; }

    // Runs in the process that splits the inputs, in input order.
    void noteMissingId(const molfile_n::sdRecord_c& record) const {
        // Only the first missing ID is told at once; the count goes on, so that closingNote can
        // give the total, such as "3 records have no data field".
        if (missingIds_++ == 0)
            tell("warning: " + inputName_ + ": record " + std::to_string(record.number) + " \"" +
                 printable(record.title) + "\" has no data field " + settings_.idField +
                 " (others that lack it are counted at the end)");
    }

    std::string closingNote() const override {
        // No note at all when every record had its ID field or none was asked for.
        if (missingIds_ == 0)
            return {};
        return "warning: " + std::to_string(missingIds_) + (missingIds_ == 1 ? " record has" : " records have") +
               " no data field " + settings_.idField;
    }

    // The record's text followed by the SD terminator line.
    std::string sourceOf(const molfile_n::sdRecord_c& record) const override { return record.text + "$$$$\n"; }

    std::string id(const molfile_n::sdRecord_c& record) const {
        return molfile_n::dataFieldValue(record.text, settings_.idField);
    }

    // The first column of tabbed output: the record's ID when records have
    // one (empty when the field is missing), else its title.
    std::string name(const molfile_n::sdRecord_c& record) const {
        return oneLine(settings_.idField.empty() ? record.title : id(record));
    }

    // A failed record keeps its place: the same number of lines, empty, or in
    // tabbed output its name and an empty field.
    std::string placeholderOf(const molfile_n::sdRecord_c& record) const override {
        if (settings_.tabbed)
            return name(record) + "\t\n";
        // One empty line per line a success would write: with AuxInfo kept and a key asked for,
        // three lines stand for the InChI, AuxInfo and InChIKey.
        size_t lines = 1 + (withAuxInfo_ ? 1 : 0) + (settings_.key ? 1 : 0);
        return std::string(lines, '\n');
    }

    recordOutcome_c failed(const molfile_n::sdRecord_c& record, const std::string& reason) const {
        return recordOutcome_c{placeholderOf(record), reason};
    }

    // The library's own words when it refused the structure, with what the
    // structure shows of the reason; else why the driver most likely did.
    std::string refusal(const libraryReport_c& report, refhost::refMolecule_c& molecule) const {
        const std::string reason = refusalReason(molecule, settings_.options);
        const std::string words = joinedWords(libraryWords(report));
        // The library's words count only when its return code is not a success; otherwise the
        // driver is blamed, with the structural reason when one is found.
        if (!words.empty() && !InChI_n::librarySucceeded(report.code))
            return "the InChI library refused the structure: " + words + (reason.empty() ? "" : "; " + reason);
        return "the driver refused the structure" + (reason.empty() ? std::string() : ": " + reason);
    }

    recordOutcome_c outcomeOf(const molfile_n::sdRecord_c& record) const override {
        refhost::refMolecule_c molecule;
        try {
            molfile_n::readMolfile(record, molecule, valenceLimit_);
        } catch (const molfile_n::molfileError_c& error) {
            // The hint about what kind of input this looks like is appended to the reader's own
            // message.
            return failed(record, error.what() + inputKindHint(record.text, record.number));
        }
        if (molecule.indicesOfKind(kindAtom).empty())
            return failed(record, "no atoms: an empty structure has no InChI");

        refhost::refAttributes_c attributes;
        // The pre-write step must answer 1 before the write is tried; any other answer fails the
        // record with that number.
        int declared = driver_.preWrite()(&attributes, &molecule, nullptr);
        if (declared != 1)
            return failed(record, "the driver's pre-write answered " + std::to_string(declared));
        refhost::memoryOutStream_c stream;
        libraryReport_c report;
        int written;
        {
            // The block ends the listener's life right after the write call, before the report is
            // read.
            libraryListening_c listening(report, settings_.keepWarnings);
            written = driver_.write()(&molecule, &stream, settings_.options.c_str(), nullptr);
        }
        if (written != 1)
            return failed(record, refusal(report, molecule));
        driverText_c text = splitDriverText(stream.text());
        std::string key;
        if (settings_.key) {
            // An empty key line means the key could not be computed, and the record fails rather
            // than writing a line with no key.
            key = inchiKeyLine(text.inchi);
            if (key.empty())
                return failed(record, "the InChI library computed no InChIKey for " + text.inchi);
        }
        recordOutcome_c outcome;
        // Library warnings are kept on success as well, not only for refusals.
        outcome.warnings = wordLines(libraryWords(report));
        // Tabbed output puts name, InChI, AuxInfo and key on one line; the other form gives each
        // its own line, the same count placeholderOf writes.
        if (settings_.tabbed) {
            outcome.output = name(record) + '\t' + text.inchi;
            if (withAuxInfo_)
                outcome.output += '\t' + text.auxInfo;
            if (settings_.key)
                outcome.output += '\t' + key;
            outcome.output += '\n';
        } else {
            outcome.output = text.inchi + '\n';
            if (withAuxInfo_)
                outcome.output += text.auxInfo + '\n';
            if (settings_.key)
                outcome.output += key + '\n';
        }
        return outcome;
    }

    const driverModule_c& driver_;
    // The reference valence limit is taken once per command and passed to every molfile read.
    const molfile_n::valenceLimit_c valenceLimit_ = referenceValenceLimit();
    writeSettings_c settings_;
    bool withAuxInfo_;
    // Mutable because the const overrides startInput and noteMissingId record the current input's
    // name and the running count of missing IDs.
    mutable std::string inputName_;
    mutable size_t missingIds_ = 0;
};

}  // namespace

std::unique_ptr<recordCommand_c> writeCommand(const driverModule_c& driver, const writeSettings_c& settings) {
    // The settings are copied into the command, so the caller's copy need not outlive it; the
    // driver is held by reference and must.
    return std::make_unique<writeCommand_c>(driver, settings);
}

}  // namespace converter_n
