#include "converter/recordLoop.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <ostream>

#include "converter/commands.h"
#include "converter/failurePolicy.h"
#include "converter/inputFiles.h"
#include "converter/parallelRecords.h"
#include "converter/rangedCommand.h"
#include "converter/recordCodec.h"
#include "converter/recordSink.h"
#include "converter/runSummary.h"
#include "converter/stopSignals.h"
#include "converter/workerPool.h"

namespace converter_n {

namespace {

void convertHere(const recordCommand_c& command, std::istream& in, const inputPart_c& part,
                 const inputStreamBuffer_c* buffer, recordSink_c& sink) {
    command.split(in, part.recordsBefore, part.linesBefore, [&](recordJob_c& job) {
        sink.setBytesRead(bytesRead(buffer));
        sink.put(job.number, job.label, job.request, convertRecord(command, job.request));
    });
}

// The end of a run that a stop signal cut short: what was written is kept.
int stopped(recordSink_c& sink, progress_c& progress) {
    progress.clear();
    try {
        sink.finish();
    } catch (const outputError_c& error) {
        tell(error.what());
    }
    const int signal = stopSignal();
    tell("stopped by signal " + std::to_string(signal) + " (" + strsignal(signal) + "); " + sink.whereOutputStops());
    return stoppedExitStatus(signal);
}

// The end of a run that got under way: its summary line on standard error
// in place of the progress line, or its figures in the file a runner of
// shards reads. False when that file cannot be written, which is told.
bool summarise(const recordSink_c& sink, progress_c& progress, const runSettings_c& settings,
               std::chrono::steady_clock::time_point start) {
    if (!settings.figuresPath.empty()) {
        std::ofstream figures(settings.figuresPath, std::ios::binary | std::ios::trunc);
        if (figures << figuresText(sink.figures()) && figures.flush())
            return true;
        tell("cannot write " + settings.figuresPath);
        return false;
    }
    progress.clear();
    tell(summaryText(sink.figures(),
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
    return true;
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
    catchStopSignals();
    const auto start = std::chrono::steady_clock::now();
    progress_c progress(stderr, inputBytes(inputs));
    std::unique_ptr<recordSink_c> sink;
    try {
        sink = std::make_unique<recordSink_c>(command, out, progress, settings.failedPath, settings.logPath);
    } catch (const outputError_c& error) {
        tell(error.what());
        return exitUsageOrIo;
    }
    std::optional<rangedCommand_c> ranged;
    if (settings.records)
        ranged.emplace(command, *settings.records);
    const recordCommand_c& splitting = ranged ? static_cast<const recordCommand_c&>(*ranged) : command;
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
            [&](std::istream& in, const std::string& name, const inputPart_c& part, const inputStreamBuffer_c* buffer) {
                sink->startInput(name, bytesBefore);
                splitting.startInput(name);
                if (pool)
                    convertInWorkers(splitting, in, part, buffer, *pool, *sink);
                else
                    convertHere(splitting, in, part, buffer, *sink);
                stopIfAsked();
                bytesBefore += bytesRead(buffer);
                // A shard's later part of an input may rightly hold no record.
                if ((ranged ? ranged->recordsOfInput() : sink->inputRecords()) == 0 && part.first) {
                    progress.clear();
                    tell(name + ": no records");
                    someFailed = true;
                }
            },
            [&](const std::string& name, const std::string& reason, bool whileReading) {
                // An open or a read the signal cut short is no fault of the input.
                stopIfAsked();
                progress.clear();
                tell(name + ": " + reason + (whileReading ? "; " + sink->whereReadingStopped() : std::string()));
            });
        stopIfAsked();
        sink->finish();
        const std::string note = command.closingNote();
        if (!note.empty()) {
            progress.clear();
            tell(note);
        }
    } catch (const runStopped_c&) {
        return stopped(*sink, progress);
    } catch (const workerPoolError_c& error) {
        progress.clear();
        tell(std::string(error.what()) + "; " + sink->whereOutputStops());
        try {
            sink->finish();
        } catch (const outputError_c&) {
        }
        summarise(*sink, progress, settings, start);
        return exitUsageOrIo;
    } catch (const outputError_c& error) {
        progress.clear();
        tell(error.what());
        summarise(*sink, progress, settings, start);
        return exitUsageOrIo;
    } catch (const std::bad_alloc&) {
        // Conversions fail alone when they run out (convertRecord); this is
        // the reading of an input, which cannot go on past a record it could
        // not hold.
        progress.clear();
        tell("out of memory while reading the input; " + sink->whereOutputStops());
        try {
            sink->finish();
        } catch (const outputError_c&) {
        }
        return exitUsageOrIo;
    }
    if (!summarise(*sink, progress, settings, start) || !inputsRead)
        return exitUsageOrIo;
    return someFailed || sink->failed() > 0 ? exitSomeFailed : exitConverted;
}

}  // namespace converter_n
