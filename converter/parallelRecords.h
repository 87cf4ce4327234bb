#pragma once
// The record loop's conversions in worker processes: records are still split
// and their outcomes still put on the output, with their failure messages, by
// this process, in input order, so the output, the messages and the exit
// status are those of a run in one process. A record the failure policy fails
// (it brought down two workers, or overran the time limit) keeps its place
// like any failed record; what befell a record's workers on the way is told
// with its number.

#include <istream>

#include "converter/inputFiles.h"
#include "converter/recordCommand.h"
#include "converter/recordSink.h"
#include "converter/workerPool.h"

namespace converter_n {

// Converts every record of one input in the pool's workers; returns once each
// outcome is in the sink.
void convertInWorkers(const recordCommand_c& command, std::istream& in, const inputPart_c& part,
                      const inputStreamBuffer_c* buffer, workerPool_c& pool, recordSink_c& sink);

}  // namespace converter_n
