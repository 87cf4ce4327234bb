/*
 * Formats a run's figures two ways: a sentence for people and a keyword line for tools. Both add
 * the warned count only when warnings were counted.
 */
#include "converter/runSummary.h"

#include <cstdio>

namespace converter_n {

std::string summaryText(const runFigures_c& figures, double seconds) {
    // The converted count is records minus failed, and the word "record" is singular only for
    // exactly one.
    std::string text = std::to_string(figures.records) + (figures.records == 1 ? " record" : " records") + " read, " +
                       std::to_string(figures.records - figures.failed) + " converted, " +
                       std::to_string(figures.failed) + " failed";
    if (figures.warningsCounted)
        text += ", " + std::to_string(figures.warned) + " with warnings";
    char time[32];
    // The time is printed with two decimals.
    std::snprintf(time, sizeof time, ", in %.2f s", seconds);
    return text + time;
}

std::string figuresText(const runFigures_c& figures) {
    std::string text = "records " + std::to_string(figures.records) + " failed " + std::to_string(figures.failed);
    if (figures.warningsCounted)
        text += " warned " + std::to_string(figures.warned);
    return text + "\n";
}

}  // namespace converter_n
