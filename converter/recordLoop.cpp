#include "converter/recordLoop.h"

#include <memory>
#include <new>
#include <ostream>

#include "converter/commands.h"
#include "converter/failurePolicy.h"
#include "converter/inputFiles.h"
#include "converter/parallelRecords.h"
#include "converter/recordCodec.h"
#include "converter/recordSink.h"
#include "converter/workerPool.h"

namespace converter_n {

namespace {

void convertHere(const recordCommand_c& command, std::istream& in, const inputPart_c& part,
                 const inputBuffer_c* buffer, recordSink_c& sink) {
    command.split(in, part.recordsBefore, part.linesBefore, [&](recordJob_c& job) {
        sink.setBytesRead(bytesRead(buffer));
        sink.put(job.number, job.label, job.request, convertRecord(command, job.request));
    });
}

recordOutcome_c failedOutcome(const recordCommand_c& command, const std::string& request,
                              fault_e kind, const std::string& message = std::string()) {
    conversionFault_c fault;
    fault.kind = kind;
    fault.message = message;
    return recordOutcome_c{command.placeholder(request), judgeFault(fault).text};
}

}  // namespace

recordOutcome_c convertRecord(const recordCommand_c& command, const std::string& request) {
    try {
        return command.convert(request);
    } catch (const std::bad_alloc&) {
        return failedOutcome(command, request, fault_e::outOfMemory);
    } catch (const std::exception& error) {
        return failedOutcome(command, request, fault_e::thrown, error.what());
    } catch (...) {
        return failedOutcome(command, request, fault_e::thrown);
    }
}

int runCommand(const recordCommand_c& command, const std::vector<inputPart_c>& inputs, std::ostream& out,
               const runSettings_c& settings) {
    // Creating the file of failed records empties it: it must not be an input.
    if (!settings.failedPath.empty() && isAnInput(settings.failedPath, inputs)) {
        tell("--failed " + settings.failedPath + " is an input; give another file");
        return exitUsageOrIo;
    }
    progress_c progress(stderr, inputBytes(inputs));
    std::unique_ptr<recordSink_c> sink;
    try {
        sink = std::make_unique<recordSink_c>(command, out, progress, settings.failedPath);
    } catch (const outputError_c& error) {
        tell(error.what());
        return exitUsageOrIo;
    }
    bool someFailed = false;
    bool inputsRead = true;
    uint64_t bytesBefore = 0;
    try {
        // A time limit needs a process to kill: one worker when no more are asked.
        std::unique_ptr<workerPool_c> pool;
        if (settings.jobs > 1 || settings.timeLimit > 0)
            pool = std::make_unique<workerPool_c>(
                settings.jobs,
                [&](const std::string& request) { return encodeOutcome(convertRecord(command, request)); },
                settings.timeLimit);
        inputsRead = forEachInput(
            inputs,
            [&](std::istream& in, const std::string& name, const inputPart_c& part, const inputBuffer_c* buffer) {
                sink->startInput(name, bytesBefore);
                if (pool)
                    convertInWorkers(command, in, part, buffer, *pool, *sink);
                else
                    convertHere(command, in, part, buffer, *sink);
                bytesBefore += bytesRead(buffer);
                // A shard's later part of an input may rightly hold no record.
                if (sink->inputRecords() == 0 && part.first) {
                    progress.clear();
                    tell(name + ": no records");
                    someFailed = true;
                }
            },
            [&](const std::string& name, const std::string& reason) {
                progress.clear();
                tell(name + ": " + reason);
            });
        sink->finish();
    } catch (const workerPoolError_c& error) {
        progress.clear();
        tell(std::string(error.what()) + "; " + sink->whereOutputStops());
        try {
            sink->finish();
        } catch (const outputError_c&) {
        }
        return exitUsageOrIo;
    } catch (const outputError_c& error) {
        progress.clear();
        tell(error.what());
        return exitUsageOrIo;
    }
    if (!inputsRead)
        return exitUsageOrIo;
    return someFailed || sink->failed() > 0 ? exitSomeFailed : exitConverted;
}

}  // namespace converter_n
