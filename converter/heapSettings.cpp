#include "converter/heapSettings.h"

#include <malloc.h>

namespace converter_n {

namespace {
// Far above what one structure's working arrays take, far below what costs
// a machine anything.
constexpr int keptTop = 16 * 1024 * 1024;
constexpr int topPad = 1024 * 1024;
}  // namespace

void keepHeapBetweenRecords() {
    // Best effort: a heap that ignores the settings converts the same, only slower.
    mallopt(M_TRIM_THRESHOLD, keptTop);
    mallopt(M_TOP_PAD, topPad);
}

}  // namespace converter_n
