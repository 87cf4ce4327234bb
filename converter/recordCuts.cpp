/*
 * Finds an input's cut points by running the commands' own readers over it without converting
 * anything. over picks sdCuts_c for SD files and inchiCuts_c for every other format. Each keeps
 * its reader's position between calls, so firstAtOrAfter only moves forward.
 */
#include "converter/recordCuts.h"

#include <string_view>

#include "converter/inchiRecords.h"
#include "converter/lineReader.h"
#include "converter/molfile/molfile.h"
#include "converter/recordLimit.h"

namespace converter_n {

namespace {

class sdCuts_c : public recordCuts_c {
public:
    explicit sdCuts_c(std::istream& in) : splitter_(in) {}

    cutPoint_c firstAtOrAfter(uint64_t offset) override {
        // Reads whole records until the splitter stands at or past offset. The answer is therefore
        // a record start, or the input's end once next fails.
        while (!ended_ && splitter_.offset() < offset)
            ended_ = !splitter_.next(record_);
        return {splitter_.offset(), splitter_.records(), splitter_.lines()};
    }

private:
    molfile_n::sdSplitter_c splitter_;
    molfile_n::sdRecord_c record_;
    bool ended_ = false;
};

class inchiCuts_c : public recordCuts_c {
public:
    explicit inchiCuts_c(std::istream& in) : lines_(in, maxRecordBytes) {}

    cutPoint_c firstAtOrAfter(uint64_t offset) override {
        // A line that is read but not yet passed stays held across calls, so it can be tested
        // again against a later offset.
        for (;;) {
            if (!held_) {
                position_.offset = lines_.offset();
                if (!lines_.next(line_))
                    return position_;
                held_ = true;
            }
            // Byte 0 is always a cut. Past it, only a record-text line that follows a record is a
            // cut.
            if (position_.offset >= offset && cutAt(line_))
                return position_;
            pass(line_);
            position_.lines += lines_.ended() ? 1 : 0;
            held_ = false;
        }
    }

private:
    static bool startsRecordText(inchiLine_e kind) { return kind == inchiLine_e::record || kind == inchiLine_e::other; }
    bool cutAt(std::string_view line) const {
        return position_.offset == 0 || (afterRecord_ && startsRecordText(classifyInchiLine(line)));
    }
    void pass(std::string_view line) {
        using event_e = inchiLines_c::event_e;
        const event_e event = text_.take(line);
        // A kept place counts as a record. A title clears afterRecord_, so the line after a title
        // is never a cut.
        if (event == event_e::plainRecord || event == event_e::tabbedRecord || event == event_e::keptPlace) {
            ++position_.records;
            afterRecord_ = true;
        } else if (event == event_e::title) {
            afterRecord_ = false;
        }
    }

    lineReader_c lines_;
    inchiLines_c text_;
    cutPoint_c position_;
    std::string_view line_;  // the line at position_, read and not yet passed
    bool held_ = false;
    bool afterRecord_ = false;
};

}  // namespace

std::unique_ptr<recordCuts_c> recordCuts_c::over(std::istream& in, inputFormat_e format) {
    if (format == inputFormat_e::sdFile)
        return std::make_unique<sdCuts_c>(in);
    return std::make_unique<inchiCuts_c>(in);
}

}  // namespace converter_n
