#pragma once
// The process's heap, set up for converting one record after another.

namespace converter_n {

// GetINCHI allocates and frees large working arrays for every structure. With
// glibc's default thresholds the top of the heap would go back to the system
// after nearly every record and be faulted in again, page by page, for the
// next; the heap keeps that room between records instead.
void keepHeapBetweenRecords();

}  // namespace converter_n
