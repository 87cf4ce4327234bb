#include "converter/recordCuts.h"

#include <cstring>

#include "converter/inchiRecords.h"
#include "converter/molfile/molfile.h"

namespace converter_n {

namespace {

class sdCuts_c : public recordCuts_c {
public:
    explicit sdCuts_c(std::string_view bytes) : recordCuts_c(bytes) {}

private:
    // A line ends at LF, CR LF or a lone CR.
    line_c lineAt(size_t start) const override {
        const line_c toLf = lineToLf(start);
        const size_t cr = toLf.text.find('\r');
        if (cr == std::string_view::npos)
            return toLf;
        const size_t left = bytes_.size() - start;
        const size_t ending = (cr + 1 < left && toLf.text.data()[cr + 1] == '\n') ? 2 : 1;
        return {toLf.text.substr(0, cr), start + cr + ending, true};
    }
    bool cutAt(const line_c&) const override { return position_.offset == 0 || afterRecordEnd_; }
    void pass(const line_c& line) override {
        afterRecordEnd_ = molfile_n::isRecordEnd(line.text);
        position_.records += afterRecordEnd_ ? 1 : 0;
    }

    bool afterRecordEnd_ = false;
};

class inchiCuts_c : public recordCuts_c {
public:
    explicit inchiCuts_c(std::string_view bytes) : recordCuts_c(bytes) {}

private:
    // Lines end at LF; a CR before it is not part of the line.
    line_c lineAt(size_t start) const override {
        line_c line = lineToLf(start);
        if (!line.text.empty() && line.text.back() == '\r')
            line.text.remove_suffix(1);
        return line;
    }
    static bool startsRecordText(inchiLine_e kind) { return kind == inchiLine_e::record || kind == inchiLine_e::other; }
    bool cutAt(const line_c& line) const override {
        return position_.offset == 0 || (afterRecord_ && startsRecordText(classifyInchiLine(line.text)));
    }
    void pass(const line_c& line) override {
        using event_e = inchiLines_c::event_e;
        const event_e event = lines_.take(line.text);
        if (event == event_e::plainRecord || event == event_e::tabbedRecord || event == event_e::keptPlace) {
            ++position_.records;
            afterRecord_ = true;
        } else if (event == event_e::title) {
            afterRecord_ = false;
        }
    }

    inchiLines_c lines_;
    bool afterRecord_ = false;
};

}  // namespace

std::unique_ptr<recordCuts_c> recordCuts_c::over(std::string_view bytes, inputFormat_e format) {
    if (format == inputFormat_e::sdFile)
        return std::make_unique<sdCuts_c>(bytes);
    return std::make_unique<inchiCuts_c>(bytes);
}

cutPoint_c recordCuts_c::firstAtOrAfter(uint64_t offset) {
    while (position_.offset < bytes_.size()) {
        const line_c line = lineAt(size_t(position_.offset));
        if (position_.offset >= offset && cutAt(line))
            return position_;
        pass(line);
        position_.lines += line.ended ? 1 : 0;
        position_.offset = line.next;
    }
    return position_;
}

recordCuts_c::line_c recordCuts_c::lineToLf(size_t start) const {
    const char* begin = bytes_.data() + start;
    const size_t left = bytes_.size() - start;
    const char* lf = static_cast<const char*>(std::memchr(begin, '\n', left));
    if (!lf)
        return {{begin, left}, bytes_.size(), false};
    return {{begin, size_t(lf - begin)}, size_t(lf - bytes_.data()) + 1, true};
}

}  // namespace converter_n
