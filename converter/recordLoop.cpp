#include "converter/recordLoop.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <new>
#include <ostream>

#include "converter/commands.h"
#include "converter/inputFiles.h"
#include "converter/parallelRecords.h"
#include "converter/recordCodec.h"
#include "converter/recordSink.h"
#include "converter/runSummary.h"
#include "converter/workerPool.h"

namespace converter_n {

namespace {

recordOutcome_c failedOutcome(const recordCommand_c& command, const std::string& request, const std::string& reason) {
    return recordOutcome_c{command.placeholder(request), reason};
}

void convertHere(const recordCommand_c& command, std::istream& in, const inputPart_c& part,
                 const inputBuffer_c* buffer, recordSink_c& sink) {
    command.split(in, part.recordsBefore, part.linesBefore, [&](recordJob_c& job) {
        sink.setBytesRead(bytesRead(buffer));
        sink.put(job.number, job.label, job.request, convertRecord(command, job.request));
    });
}

// Creating an output empties it: none may be an input. True when one is,
// which is told.
bool outputIsAnInput(const runSettings_c& settings, const std::vector<inputPart_c>& inputs) {
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--failed", &settings.failedPath}, {"--log", &settings.logPath}, {"--figures", &settings.figuresPath}};
    for (const auto& [option, path] : outputs)
        if (!path->empty() && isAnInput(*path, inputs)) {
            tell(std::string(option) + " " + *path + " is an input; give another file");
            return true;
        }
    return false;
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

}  // namespace

recordOutcome_c convertRecord(const recordCommand_c& command, const std::string& request) {
    try {
        return command.convert(request);
    } catch (const std::bad_alloc&) {
        return failedOutcome(command, request, "the conversion ran out of memory");
    } catch (const std::exception& error) {
        return failedOutcome(command, request, std::string("the conversion failed: ") + error.what());
    } catch (...) {
        return failedOutcome(command, request, "the conversion failed with an unknown exception");
    }
}

int runCommand(const recordCommand_c& command, const std::vector<inputPart_c>& inputs, std::ostream& out,
               const runSettings_c& settings) {
    const auto start = std::chrono::steady_clock::now();
    if (outputIsAnInput(settings, inputs))
        return exitUsageOrIo;
    progress_c progress(stderr, inputBytes(inputs));
    std::unique_ptr<recordSink_c> sink;
    try {
        sink = std::make_unique<recordSink_c>(command, out, progress, settings.failedPath, settings.logPath);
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
        summarise(*sink, progress, settings, start);
        return exitUsageOrIo;
    } catch (const outputError_c& error) {
        progress.clear();
        tell(error.what());
        summarise(*sink, progress, settings, start);
        return exitUsageOrIo;
    }
    if (!summarise(*sink, progress, settings, start) || !inputsRead)
        return exitUsageOrIo;
    return someFailed || sink->failed() > 0 ? exitSomeFailed : exitConverted;
}

}  // namespace converter_n
