/*
 * Converts one input's records in the worker pool while this process keeps their order: the
 * command splits the records, each request goes to a worker, and the worker's callback puts the
 * decoded reply, or the command's placeholder with the failure, into the sink under the record's
 * number.
 */
#include "converter/parallelRecords.h"

#include "converter/recordCodec.h"

namespace converter_n {

void convertInWorkers(const recordCommand_c& command, std::istream& in, const inputPart_c& part,
                      const inputStreamBuffer_c* buffer, workerPool_c& pool, recordSink_c& sink) {
    command.split(in, part.recordsBefore, part.linesBefore, [&](recordJob_c& job) {
        sink.setBytesRead(bytesRead(buffer));
        // The label is moved out of the job, which split only lends for this call; the number and
        // label are held in the callback until the worker replies.
        pool.submit(std::move(job.request), [&command, &sink, number = job.number, label = std::move(job.label)](
                                                const std::string& request, const std::string& reply,
                                                const std::string& failure, const std::string& notice) {
            if (!notice.empty())
                sink.note(number, label, notice);
            sink.put(number, label, request,
                     failure.empty() ? decodeOutcome(reply) : recordOutcome_c{command.placeholder(request), failure});
        });
    });
    pool.finish();
}

}  // namespace converter_n
