#pragma once
// A command as the record loop sees it. The commands take their records the
// same way: the parent process splits an input into records, each carried as
// one encoded request; converting a request is a pure step (request in,
// outcome out) that may run in this process or in a worker; the parent puts
// the outcomes on the output in input order. One loop (recordLoop.h) and one
// failure policy serve both commands.

#include <cstddef>
#include <functional>
#include <istream>
#include <string>

#include "converter/recordOutcome.h"

namespace converter_n {

// A record as the loop carries it.
struct recordJob_c {
    size_t number = 0;    // 1-based position in its input
    std::string label;    // what messages call it: its ID, or its title when it has none
    std::string request;  // the record as convert() takes it
};

class recordCommand_c {
public:
    virtual ~recordCommand_c() = default;
    // Reads one input, handing each record to take in input order; record
    // and line numbers count on from those before the input's part.
    virtual void split(std::istream& in, size_t recordsBefore, size_t linesBefore,
                       const std::function<void(recordJob_c&)>& take) const = 0;
    // The outcome of one record. May throw: the loop's failure policy
    // (convertRecord in recordLoop.h) turns any exception into a failed record.
    virtual recordOutcome_c convert(const std::string& request) const = 0;
    // The output that keeps the place of a record that gave no outcome.
    virtual std::string placeholder(const std::string& request) const = 0;
    // The record as it stood in the input, for the file of failed records:
    // converting that file again takes it as it was taken here.
    virtual std::string source(const std::string& request) const = 0;
    // The input whose records split takes next, named as messages name it.
    virtual void startInput(const std::string& name) const { (void)name; }
    // What the command has to say once all records are done; empty for nothing.
    virtual std::string closingNote() const { return {}; }
};

// A command over one type of record, read from the input by reader_t
// (startAfter, then next until false) and carried as its wire form (encode,
// decode from recordCodec.h). The commands say what a record is called, what
// it converts to, what keeps its place and how it stood in the input.
template <class record_t, class reader_t, std::string (*encode)(const record_t&),
          record_t (*decode)(const std::string&)>
class typedRecordCommand_c : public recordCommand_c {
public:
    void split(std::istream& in, size_t recordsBefore, size_t linesBefore,
               const std::function<void(recordJob_c&)>& take) const final {
        reader_t reader(in);
        reader.startAfter(recordsBefore, linesBefore);
        record_t record;
        recordJob_c job;
        while (reader.next(record)) {
            job.number = record.number;
            job.label = labelOf(record);
            job.request = encode(record);
            take(job);
        }
    }
    recordOutcome_c convert(const std::string& request) const final { return outcomeOf(decode(request)); }
    std::string placeholder(const std::string& request) const final { return placeholderOf(decode(request)); }
    std::string source(const std::string& request) const final { return sourceOf(decode(request)); }

protected:
    virtual std::string labelOf(const record_t& record) const = 0;
    virtual recordOutcome_c outcomeOf(const record_t& record) const = 0;
    virtual std::string placeholderOf(const record_t& record) const = 0;
    virtual std::string sourceOf(const record_t& record) const = 0;
};

}  // namespace converter_n
