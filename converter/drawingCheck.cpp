/*
 * Judges a 2D drawing by comparing each bond's length with the median and looking for pairs of
 * atoms too close together. visitFaults is the single walk over the faults: bonds off the median
 * first, then close pairs. drawingFault stops at the first fault and keeps its text.
 * drawingFaultCount visits them all and counts. The callback is given a describe function, so a
 * fault's text is formatted only when it is asked for.
 */
#include "converter/drawingCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "converter/pointGrid.h"

namespace converter_n {

namespace {

double distance(const point2d_c& a, const point2d_c& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Positions are shown from 1. snprintf cuts off text longer than the buffer.
std::string format(const char* pattern, size_t a, size_t b, double value, double median) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a + 1, b + 1, value, median);
    return text;
}

// Calls fault(describe) for each fault of the drawing until it returns
// false; describe() gives the fault's text.
template <class fault_t>
void visitFaults(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds, fault_t fault) {
    const double median = medianBondLength(points, bonds);
    for (const layoutBond_c& b : bonds) {
        const double length = distance(points[b.first], points[b.second]);
        // With a median of 1.5 the allowance is 0.15, so a bond 1.7 long (off by 0.2) is a fault.
        if (std::fabs(length - median) > bondTolerance * median &&
            !fault([&] { return format("bond %zu-%zu is %.3f long, the median %.3f", b.first, b.second, length, median); }))
            return;
    }
    const double closest = closestShare * median;
    // A median of zero leaves no spacing to test. This counts as one fault only when there are two
    // atoms or more, and the close-pair pass is skipped.
    if (!(closest > 0)) {
        if (points.size() > 1)
            fault([] { return std::string("every bond has length 0"); });
        return;
    }
    // forEachClosePair's callback returns nothing, so once fault returns false the later pairs are
    // simply not reported.
    bool going = true;
    forEachClosePair(points, closest, [&](size_t i, size_t j, double apart) {
        if (going)
            going = fault([&] {
                return format("atoms %zu and %zu are %.3f apart, the median bond %.3f", i, j, apart, median);
            });
    });
}

}  // namespace

double medianBondLength(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds) {
    if (bonds.empty())
        return layoutBondLength;
    std::vector<double> lengths;
    lengths.reserve(bonds.size());
    for (const layoutBond_c& b : bonds)
        lengths.push_back(distance(points[b.first], points[b.second]));
    // For an even count this takes the upper middle value: of four lengths, index 2.
    std::nth_element(lengths.begin(), lengths.begin() + long(lengths.size() / 2), lengths.end());
    return lengths[lengths.size() / 2];
}

std::string drawingFault(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds) {
    std::string first;
    visitFaults(points, bonds, [&](const auto& describe) {
        first = describe();
        return false;
    });
    return first;
}

size_t drawingFaultCount(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds) {
    size_t count = 0;
    visitFaults(points, bonds, [&](const auto&) {
        ++count;
        return true;
    });
    return count;
}

}  // namespace converter_n
