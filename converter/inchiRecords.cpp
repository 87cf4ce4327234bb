/*
 * Groups lines of InChI input into records. classifyInchiLine types each line, and inchiLines_c
 * turns the types into events while it tracks whether a plain record awaits its AuxInfo and how
 * many empty lines mark a kept place. inchiRecordReader_c reads through in_, keeps texts within
 * the byte limit and assembles records. A line read ahead that belongs to the next record is held
 * as pending.
 */
#include "converter/inchiRecords.h"

namespace converter_n {

namespace {

// What a record past the limit keeps of each of its texts: enough for the
// messages and the file of failed records to show what it was.
constexpr size_t keptBytesPastLimit = 1024;

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

inchiLine_e classifyInchiLine(std::string_view line) {
    // The order of tests matters: any tab makes a record, so a line of only tabs is a record, and
    // only lines of spaces are skipped.
    if (startsWith(line, "InChI=") || line.find('\t') != std::string_view::npos)
        return inchiLine_e::record;
    if (startsWith(line, "AuxInfo="))
        return inchiLine_e::auxInfo;
    if (startsWith(line, "InChIKey="))
        return inchiLine_e::key;
    if (line.empty())
        return inchiLine_e::empty;
    if (isBlank(line))
        return inchiLine_e::skipped;
    return inchiLine_e::other;
}

inchiLines_c::event_e inchiLines_c::take(std::string_view line) {
    const inchiLine_e kind = classifyInchiLine(line);
    if (inRecord_) {
        if (kind == inchiLine_e::auxInfo) {
            inRecord_ = false;
            afterAuxInfo_ = true;
            recordLines_ = 2;
            return event_e::auxInfo;
        }
        // While a plain record waits for its AuxInfo, InChIKey, empty and blank lines are passed
        // over. Any other line ends the wait and is then taken as a line of its own.
        if (kind == inchiLine_e::key || kind == inchiLine_e::empty || kind == inchiLine_e::skipped)
            return event_e::none;
        inRecord_ = false;
    }
    const bool afterAuxInfo = afterAuxInfo_;
    afterAuxInfo_ = false;
    if (kind == inchiLine_e::empty) {
        // A kept place is a run of as many empty lines as a record took: with recordLines_ 2, the
        // second empty line yields keptPlace. It becomes 3 once an InChIKey line directly follows
        // an AuxInfo.
        if (++emptyRun_ < recordLines_)
            return event_e::none;
        emptyRun_ = 0;
        return event_e::keptPlace;
    }
    emptyRun_ = 0;
    switch (kind) {
    case inchiLine_e::key:
        if (afterAuxInfo)
            recordLines_ = 3;
        return event_e::none;
    case inchiLine_e::other:
        return event_e::title;
    case inchiLine_e::record:
        if (line.find('\t') != std::string_view::npos)
            return event_e::tabbedRecord;
        inRecord_ = true;
        return event_e::plainRecord;
    default:
        return event_e::none;
    }
}

std::string inchiRecordText(const inchiRecord_c& record) {
    if (record.tabbed) {
        std::string row = record.title + '\t' + record.inchi;
        if (!record.auxInfo.empty())
            row += '\t' + record.auxInfo;
        return row + '\n';
    }
    std::string text = record.title.empty() ? std::string() : record.title + '\n';
    // A record without an InChI ends in two empty lines, which keep its place in the output.
    if (record.inchi.empty())
        return text + "\n\n";
    text += record.inchi + '\n';
    if (!record.auxInfo.empty())
        text += record.auxInfo + '\n';
    return text;
}

inchiRecordReader_c::inchiRecordReader_c(std::istream& in, size_t limit) : limit_(limit), in_(in, limit) {}

void inchiRecordReader_c::startAfter(size_t records, size_t lines) {
    records_ = records;
    line_ = lines;
}

bool inchiRecordReader_c::readLine(std::string& line, inchiLines_c::event_e& event) {
    std::string_view text;
    if (!in_.next(text))
        return false;
    ++line_;
    event = lines_.take(text);
    lineOverLimit_ = in_.overLimit();
    // The event is taken from the whole line, before the line is cut to keptBytesPastLimit.
    line.assign(text.substr(0, lineOverLimit_ ? keptBytesPastLimit : std::string_view::npos));
    return true;
}

void inchiRecordReader_c::keepToLimit(inchiRecord_c& record, size_t lineNumber) const {
    // Only the first line at which the record passed the limit is recorded. E.g. with a limit of
    // 1000, a 10-byte title and a 995-byte InChI pass it; then each text longer than 1024 bytes is
    // cut.
    if (record.overLimitLine == 0 &&
        (lineOverLimit_ || record.title.size() + record.inchi.size() + record.auxInfo.size() > limit_))
        record.overLimitLine = lineNumber;
    if (record.overLimitLine == 0)
        return;
    for (std::string* text : {&record.title, &record.inchi, &record.auxInfo}) {
        if (text->size() > keptBytesPastLimit) {
            text->resize(keptBytesPastLimit);
            text->shrink_to_fit();
        }
    }
}

void inchiRecordReader_c::splitTabbed(const std::string& line, inchiRecord_c& record) {
    record.tabbed = true;
    size_t start = 0;
    for (size_t field = 0; start <= line.size(); ++field) {
        size_t end = line.find('\t', start);
        std::string text = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A later InChI= or AuxInfo= field replaces an earlier one; the first field is the title
        // only when it has neither prefix.
        if (startsWith(text, "InChI="))
            record.inchi = text;
        else if (startsWith(text, "AuxInfo="))
            record.auxInfo = text;
        else if (field == 0)
            record.title = text;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

// A record's title is the last other line since the record before it, so a
// reader that starts after any record reads the same titles as one that
// started at the beginning.
bool inchiRecordReader_c::next(inchiRecord_c& record) {
    using event_e = inchiLines_c::event_e;
    record = inchiRecord_c();
    std::string line;
    size_t lineNumber = 0;
    event_e event = event_e::none;
    for (;;) {
        // A line read ahead by the previous call is handled before any new one, with the
        // over-limit state it had.
        if (hasPending_) {
            line = std::move(pending_);
            lineNumber = pendingLine_;
            event = pendingEvent_;
            lineOverLimit_ = pendingOverLimit_;
            hasPending_ = false;
        } else if (readLine(line, event)) {
            lineNumber = line_;
        } else {
            return false;
        }
        if (event == event_e::title) {
            lastOther_ = line;
            lastOtherOverLimit_ = lineOverLimit_ ? lineNumber : 0;
        }
        if (event == event_e::plainRecord || event == event_e::tabbedRecord || event == event_e::keptPlace)
            break;
    }
    record.number = ++records_;
    if (event == event_e::tabbedRecord) {
        splitTabbed(line, record);
        record.line = record.auxLine = lineNumber;
        keepToLimit(record, lineNumber);
        // A tabbed row carries its own title, so a title line before it is dropped rather than
        // lent to the next record.
        lastOther_.clear();
        lastOtherOverLimit_ = 0;
        return true;
    }
    record.title = std::move(lastOther_);
    record.overLimitLine = lastOtherOverLimit_;
    lastOther_.clear();
    lastOtherOverLimit_ = 0;
    if (event == event_e::keptPlace) {
        record.line = record.auxLine = lineNumber + 1 - lines_.keptPlaceLines();
        return true;
    }
    record.inchi = line;
    record.line = lineNumber;
    keepToLimit(record, lineNumber);
    // The AuxInfo line follows, maybe after blank and InChIKey lines; any
    // other line starts the next record.
    while (lines_.inRecord() && readLine(line, event)) {
        if (event == event_e::auxInfo) {
            record.auxInfo = line;
            record.auxLine = line_;
            keepToLimit(record, line_);
            break;
        }
        if (event == event_e::none && lines_.inRecord())
            continue;
        // A line that is not an AuxInfo line ends this record and begins the next, so it is kept
        // with its event for the next call.
        pending_ = std::move(line);
        pendingLine_ = line_;
        pendingEvent_ = event;
        pendingOverLimit_ = lineOverLimit_;
        hasPending_ = true;
        break;
    }
    return true;
}

}  // namespace converter_n
