/*
 * Counts every record split, both across the run in seen_ and per input in ofInput_. Only records
 * whose run-wide number the range holds are passed on.
 */
#include "converter/rangedCommand.h"

namespace converter_n {

void rangedCommand_c::split(std::istream& in, size_t recordsBefore, size_t linesBefore,
                            const std::function<void(recordJob_c&)>& take) const {
    ofInput_ = 0;
    command_.split(in, recordsBefore, linesBefore, [&](recordJob_c& job) {
        ++ofInput_;
        // seen_ is raised before the test, so the run's first record is number 1.
        if (range_.holds(++seen_))
            take(job);
    });
}

}  // namespace converter_n
