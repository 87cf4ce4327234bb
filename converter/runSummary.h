#pragma once
// The line that ends every run on standard error, as the reference InChI
// executable ends its runs: records read, converted and failed, those the
// InChI library warned of when a log was kept, and the time taken.

#include <cstddef>
#include <string>

namespace converter_n {

struct runFigures_c {
    size_t records = 0;  // read, converted or not
    size_t failed = 0;
    size_t warned = 0;             // converted with the library's warnings
    bool warningsCounted = false;  // only a log keeps the warnings
};

// "150 records read, 148 converted, 2 failed, 11 with warnings, in 0.42 s",
// without the tool's name.
std::string summaryText(const runFigures_c& figures, double seconds);

// The figures as a runner that joins shards takes them (--figures FILE):
// "records 150 failed 2 warned 11", warned only when counted.
std::string figuresText(const runFigures_c& figures);

}  // namespace converter_n
