#pragma once
// The process's heap, set up for converting one record after another.

namespace converter_n {

// GetINCHI allocates and frees large working arrays for every structure. With
// glibc's default thresholds the top of the heap is handed back to the system
// after nearly every record and faulted in again, page by page, for the next:
// about a twentieth of a run. The heap now keeps that room between records.
void keepHeapBetweenRecords();

}  // namespace converter_n
