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
    line_c lineAt(size_t start) const override {
        const char* begin = bytes_.data() + start;
        const size_t left = bytes_.size() - start;
        const char* lf = static_cast<const char*>(std::memchr(begin, '\n', left));
        const char* end = lf ? lf : begin + left;
        if (const char* cr = static_cast<const char*>(std::memchr(begin, '\r', size_t(end - begin))))
            end = cr;
        const size_t length = size_t(end - begin);
        if (length == left)
            return {{begin, length}, bytes_.size(), false};
        const size_t ending = (*end == '\r' && length + 1 < left && end[1] == '\n') ? 2 : 1;
        return {{begin, length}, start + length + ending, true};
    }
    bool cutAt(const line_c&) const override { return position_.offset == 0 || afterRecordEnd_; }
    void pass(const line_c& line) override {
        afterRecordEnd_ = molfile_n::isRecordEnd(line.text);
        position_.records += afterRecordEnd_ ? 1 : 0;
        position_.lines += line.ended ? 1 : 0;
        position_.offset = line.next;
    }

    bool afterRecordEnd_ = false;
};

class inchiCuts_c : public recordCuts_c {
public:
    explicit inchiCuts_c(std::string_view bytes) : recordCuts_c(bytes) {}

private:
    // Lines end at LF; a CR before it is not part of the line.
    line_c lineAt(size_t start) const override {
        const char* begin = bytes_.data() + start;
        const size_t left = bytes_.size() - start;
        const char* lf = static_cast<const char*>(std::memchr(begin, '\n', left));
        std::string_view text(begin, lf ? size_t(lf - begin) : left);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        return {text, lf ? size_t(lf - bytes_.data()) + 1 : bytes_.size(), lf != nullptr};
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
        position_.lines += line.ended ? 1 : 0;
        position_.offset = line.next;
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
    }
    return position_;
}

}  // namespace converter_n
