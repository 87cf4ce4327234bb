#pragma once
// A command narrowed to the records of a --records range: it splits its
// inputs as the command does, counting their records across the inputs, and
// hands on only those in the range. Records outside it get no place.

#include <cstddef>

#include "converter/recordCommand.h"
#include "converter/recordRange.h"

namespace converter_n {

class rangedCommand_c : public recordCommand_c {
public:
    // command outlives this.
    rangedCommand_c(const recordCommand_c& command, const recordRange_c& range) : command_(command), range_(range) {}

    // Inputs must be split one after another, in the order of the run.
    void split(std::istream& in, size_t recordsBefore, size_t linesBefore,
               const std::function<void(recordJob_c&)>& take) const override;
    recordOutcome_c convert(const std::string& request) const override { return command_.convert(request); }
    std::string placeholder(const std::string& request) const override { return command_.placeholder(request); }
    std::string source(const std::string& request) const override { return command_.source(request); }
    void startInput(const std::string& name) const override { command_.startInput(name); }
    std::string closingNote() const override { return command_.closingNote(); }

    // The records of the latest input split, in the range or not.
    size_t recordsOfInput() const { return ofInput_; }

private:
    const recordCommand_c& command_;
    recordRange_c range_;
    mutable size_t seen_ = 0;
    mutable size_t ofInput_ = 0;
};

}  // namespace converter_n
