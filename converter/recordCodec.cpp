/*
 * Turns each record type, and a record's outcome, into a flat message and back by walking one
 * tuple of member pointers per type. encode runs an encoder_c over the tuple, appending each field
 * to a wireWriter_c. decode runs a decoder_c over the same tuple on a default-built record,
 * reading the fields back from a wireReader_c. Because one tuple drives both directions, adding or
 * reordering a member there changes encoding and decoding together.
 */
#include "converter/recordCodec.h"

#include <tuple>

#include "converter/wire.h"

namespace converter_n {

namespace {

// Each record's fields are listed once, in their order on the wire, and the
// list serves both directions: an encoder_c reads the fields into a message,
// a decoder_c writes them back from one. Texts travel after their length,
// numbers and flags as numbers.
class encoder_c {
public:
    explicit encoder_c(size_t reserve) { writer_.reserve(reserve); }
    void field(const std::string& value) { writer_.text(value); }
    template <class number_t>
    void field(const number_t& value) { writer_.number(uint64_t(value)); }
    std::string take() { return writer_.take(); }

private:
    wireWriter_c writer_;
};

class decoder_c {
public:
    explicit decoder_c(const std::string& message) : reader_(message) {}
    void field(std::string& value) { value = reader_.text(); }
    // Decoding offers only these three field types; a tuple member of any other type finds no
    // matching field and does not compile.
    void field(size_t& value) { value = size_t(reader_.number()); }
    void field(bool& value) { value = reader_.number() != 0; }

private:
    wireReader_c reader_;
};

using molfile_n::sdRecord_c;
// Each tuple's order is the wire order, and encode and decode both read it from here.
constexpr auto sdFields = std::make_tuple(&sdRecord_c::text, &sdRecord_c::number, &sdRecord_c::firstLine,
                                          &sdRecord_c::title, &sdRecord_c::overLimit);
constexpr auto inchiFields =
    std::make_tuple(&inchiRecord_c::inchi, &inchiRecord_c::auxInfo, &inchiRecord_c::title, &inchiRecord_c::number,
                    &inchiRecord_c::line, &inchiRecord_c::auxLine, &inchiRecord_c::tabbed,
                    &inchiRecord_c::overLimitLine);
constexpr auto inchiLineFields =
    std::make_tuple(&inchiLineRecord_c::text, &inchiLineRecord_c::number, &inchiLineRecord_c::line);
constexpr auto outcomeFields =
    std::make_tuple(&recordOutcome_c::output, &recordOutcome_c::failure, &recordOutcome_c::warnings);

template <class side_t, class record_t, class fields_t>
void eachField(side_t& side, record_t& record, const fields_t& fields) {
    // The comma fold visits fields strictly left to right, so the decoder reads them in the order
    // the encoder wrote them.
    std::apply([&](auto... field) { (side.field(record.*field), ...); }, fields);
}

template <class record_t, class fields_t>
std::string encode(const record_t& record, const fields_t& fields, size_t reserve = 0) {
    encoder_c encoder(reserve);
    eachField(encoder, record, fields);
    return encoder.take();
}

template <class record_t, class fields_t>
record_t decode(const std::string& message, const fields_t& fields) {
    decoder_c decoder(message);
    // The record starts default-built; members left out of the tuple keep their defaults after
    // decoding.
    record_t record;
    eachField(decoder, record, fields);
    return record;
}

}  // namespace

std::string encodeSdRecord(const sdRecord_c& record) {
    // Two texts, each after its length, and three numbers.
    return encode(record, sdFields, record.text.size() + record.title.size() + 5 * sizeof(uint64_t));
}

sdRecord_c decodeSdRecord(const std::string& message) {
    return decode<sdRecord_c>(message, sdFields);
}

// The other encoders pass no size hint, so their writer starts with a reserve of 0.
std::string encodeInchiRecord(const inchiRecord_c& record) { return encode(record, inchiFields); }
inchiRecord_c decodeInchiRecord(const std::string& message) { return decode<inchiRecord_c>(message, inchiFields); }
std::string encodeInchiLine(const inchiLineRecord_c& record) { return encode(record, inchiLineFields); }
inchiLineRecord_c decodeInchiLine(const std::string& message) {
    return decode<inchiLineRecord_c>(message, inchiLineFields);
}
std::string encodeOutcome(const recordOutcome_c& outcome) { return encode(outcome, outcomeFields); }
recordOutcome_c decodeOutcome(const std::string& message) { return decode<recordOutcome_c>(message, outcomeFields); }

}  // namespace converter_n
