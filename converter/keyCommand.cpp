// tavr-inchi key: InChI lines in, InChIKey lines out, one for one.

#include "converter/commands.h"
#include "converter/inchiCheck.h"
#include "converter/inchiKey.h"
#include "converter/inchiLineRecords.h"
#include "converter/recordCodec.h"

namespace converter_n {

namespace {

class keyCommand_c
    : public typedRecordCommand_c<inchiLineRecord_c, inchiLineReader_c, encodeInchiLine, decodeInchiLine> {
public:
    explicit keyCommand_c(const keySettings_c& settings) : settings_(settings) {}

private:
    std::string labelOf(const inchiLineRecord_c& record) const override { return nameOfLine(record.text); }
    std::string sourceOf(const inchiLineRecord_c& record) const override { return record.text + '\n'; }

    // The line a record gives: its key, or, tabbed, the row with the key as
    // a last field; a failed record gives an empty key.
    std::string outputLine(const inchiLineRecord_c& record, const std::string& key) const {
        return (settings_.tabbed ? record.text + '\t' : std::string()) + key + '\n';
    }

    std::string placeholderOf(const inchiLineRecord_c& record) const override { return outputLine(record, {}); }

    recordOutcome_c failed(const inchiLineRecord_c& record, const std::string& reason) const {
        return recordOutcome_c{placeholderOf(record), "line " + std::to_string(record.line) + ": " + reason};
    }

    recordOutcome_c outcomeOf(const inchiLineRecord_c& record) const override {
        const std::string inchi = inchiOfLine(record.text);
        if (inchi.empty())
            return failed(record, "holds no InChI");
        const std::string invalid = inchiCheckFailure(inchi);
        if (!invalid.empty())
            return failed(record, "not a valid InChI: " + invalid);
        const inchiKey_c key = inchiKeyOf(inchi);
        if (key.line.empty())
            return failed(record, key.failure);
        return recordOutcome_c{outputLine(record, key.line), {}};
    }

    keySettings_c settings_;
};

}  // namespace

std::unique_ptr<recordCommand_c> keyCommand(const keySettings_c& settings) {
    return std::make_unique<keyCommand_c>(settings);
}

}  // namespace converter_n
