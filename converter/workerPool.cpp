#include "converter/workerPool.h"

#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "converter/wire.h"

namespace converter_n {

namespace {

// A worker waits idle from its answer until its next batch arrives, which on
// a machine with no core to spare for the parent is a wake-up of the parent
// and one of the worker again: batches of many records keep that small
// against their conversion. Under way are a few batches per worker.
constexpr size_t batchRecords = 64;
constexpr size_t batchBytes = size_t(1) << 20;
constexpr size_t recordsPerWorker = 4 * batchRecords;
constexpr size_t maxBytesUnderWay = size_t(64) << 20;

// What a worker shows in its shared slot: 0 before its first batch; while it
// works on a request, the monotonic clock in milliseconds when it began it
// and, in the low bits, that request's place in its batch plus one; once done
// with a batch, the clock then, with the low bits 0. One word, so that the
// parent never sees the time of one request with the place of another.
constexpr unsigned placeBits = 16;
constexpr uint64_t placeMask = (uint64_t(1) << placeBits) - 1;
static_assert(batchRecords < placeMask, "a batch place fits its bits");
constexpr size_t noPlace = size_t(-1);

uint64_t monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint64_t(now.tv_sec) * 1000 + uint64_t(now.tv_nsec) / 1000000;
}

uint64_t slotValue(size_t place) { return (monotonicMilliseconds() << placeBits) | (place + 1); }
uint64_t doneSlotValue() { return monotonicMilliseconds() << placeBits; }
uint64_t slotStart(uint64_t value) { return value >> placeBits; }
bool slotWorking(uint64_t value) { return (value & placeMask) != 0; }
size_t slotPlace(uint64_t value) { return size_t(value & placeMask) - 1; }

[[noreturn]] void serve(int socket, const workerPool_c::work_t& work, std::atomic<uint64_t>& doing) {
    int status = 0;
    try {
        std::string message;
        while (receiveMessage(socket, message)) {
            wireReader_c batch(message);
            const uint64_t count = batch.number();
            std::vector<std::string> replies;
            for (uint64_t i = 0; i < count; ++i) {
                std::string request = batch.text();
                doing.store(slotValue(size_t(i)), std::memory_order_relaxed);
                replies.push_back(work(request));
            }
            doing.store(doneSlotValue(), std::memory_order_relaxed);
            std::vector<const std::string*> texts;
            for (const std::string& reply : replies)
                texts.push_back(&reply);
            sendTexts(socket, texts);
        }
    } catch (...) {
        status = 3;
    }
    // Nothing of the parent's (buffered output, exit handlers) may run here.
    _exit(status);
}

// Waits for a worker to end. One that is stopped (kill -STOP) would never end
// by itself, and this process only waits for workers it has no more use for:
// it is killed.
int waitFor(pid_t pid) {
    int status = 0;
    for (;;) {
        if (waitpid(pid, &status, WUNTRACED) < 0) {
            if (errno == EINTR)
                continue;
            return status;
        }
        if (!WIFSTOPPED(status))
            return status;
        kill(pid, SIGKILL);
    }
}

timeval socketTimeout(double seconds) {
    timeval limit{};
    limit.tv_sec = time_t(seconds);
    limit.tv_usec = suseconds_t((seconds - double(limit.tv_sec)) * 1e6);
    if (limit.tv_sec == 0 && limit.tv_usec == 0)
        limit.tv_usec = 1;
    return limit;
}

}  // namespace

unsigned availableProcessors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return unsigned(CPU_COUNT(&set));
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? unsigned(online) : 1;
}

workerPool_c::workerPool_c(unsigned workers, work_t work, double timeLimit)
    : work_(std::move(work)), timeLimit_(timeLimit) {
    sharedBytes_ = std::max<size_t>(1, workers) * sizeof(std::atomic<uint64_t>);
    shared_ = mmap(nullptr, sharedBytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared_ == MAP_FAILED)
        throw workerPoolError_c(std::string("cannot start the worker processes: ") + std::strerror(errno));
    try {
        start(workers);
    } catch (...) {
        stop();
        munmap(shared_, sharedBytes_);
        throw;
    }
}

workerPool_c::~workerPool_c() {
    stop();
    munmap(shared_, sharedBytes_);
}

void workerPool_c::start(unsigned workers) {
    workers_.resize(workers);
    for (unsigned k = 0; k < workers; ++k) {
        workers_[k].doing = new (static_cast<std::atomic<uint64_t>*>(shared_) + k) std::atomic<uint64_t>(0);
        startWorker(workers_[k]);
    }
}

void workerPool_c::startWorker(worker_c& worker) {
    worker.doing->store(0);
    {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw workerPoolError_c(std::string("cannot start a worker process: ") + std::strerror(errno));
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid < 0) {
            const int error = errno;
            close(ends[0]);
            close(ends[1]);
            throw workerPoolError_c(std::string("cannot start a worker process: ") + std::strerror(error));
        }
        if (pid == 0) {
            // A worker that kept another worker's socket open would keep that
            // worker from seeing the end of its requests.
            close(ends[0]);
            for (const worker_c& other : workers_) {
                if (other.socket >= 0)
                    close(other.socket);
            }
            // A conversion that never ends would outlive a parent that was
            // ended (a closed output pipe, an interrupt) without the kill.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(0);
            serve(ends[1], work_, *worker.doing);
        }
        close(ends[1]);
        worker.pid = pid;
        worker.socket = ends[0];
        worker.handedAt = 0;
    }
    // A worker that stops taking its batch, or stops part way through its
    // answer, does not hold this process longer than the time limit.
    if (timeLimit_ > 0) {
        const timeval limit = socketTimeout(timeLimit_);
        setsockopt(worker.socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        setsockopt(worker.socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
}

void workerPool_c::stop() {
    for (worker_c& worker : workers_) {
        // A batch no one will take the answers of is not waited for: its work
        // might never end.
        if (worker.pid > 0 && !worker.batch.empty())
            kill(worker.pid, SIGKILL);
        if (worker.socket >= 0)
            close(worker.socket);
        worker.socket = -1;
    }
    for (worker_c& worker : workers_) {
        if (worker.pid > 0)
            waitFor(worker.pid);
        worker.pid = -1;
    }
}

void workerPool_c::submit(std::string request, done_t done) {
    const uint64_t sequence = nextSequence_++;
    bytesUnderWay_ += request.size();
    pending_c pending;
    pending.bytes = request.size();
    pending.request = std::move(request);
    pending.done = std::move(done);
    underWay_.emplace(sequence, std::move(pending));
    waiting_.push_back(sequence);
    dispatch();
    while (tooMuchUnderWay()) {
        collect();
        runAnswered();
        dispatch();
    }
}

void workerPool_c::finish() {
    runAnswered();
    while (!underWay_.empty()) {
        dispatch();
        collect();
        runAnswered();
    }
}

bool workerPool_c::tooMuchUnderWay() const {
    if (underWay_.size() > workers_.size() * recordsPerWorker)
        return true;
    return underWay_.size() > 1 && bytesUnderWay_ > maxBytesUnderWay;
}

// Records for one batch out of those waiting: batchRecords while many wait,
// fewer toward the end of the input, so that no worker is left with a long
// batch while the others have run out of work.
size_t workerPool_c::nextBatchRecords() const {
    const size_t perWorker = 2 * workers_.size();
    const size_t share = (waiting_.size() + perWorker - 1) / perWorker;
    return std::min(batchRecords, std::max<size_t>(share, 1));
}

// Every idle worker gets the oldest waiting requests as one batch. A request
// that has ended a worker before goes alone, so that another end is its own.
void workerPool_c::dispatch() {
    for (worker_c& worker : workers_) {
        if (waiting_.empty())
            return;
        if (!worker.batch.empty() || worker.socket < 0)
            continue;
        const size_t records = nextBatchRecords();
        size_t bytes = 0;
        while (!waiting_.empty() && worker.batch.size() < records && bytes < batchBytes) {
            const pending_c& next = underWay_.at(waiting_.front());
            if (next.workerEnds > 0 && !worker.batch.empty())
                break;
            bytes += next.request.size();
            worker.batch.push_back(waiting_.front());
            waiting_.pop_front();
            if (next.workerEnds > 0)
                break;
        }
        handOut(worker);
    }
}

void workerPool_c::handOut(worker_c& worker) {
    std::vector<const std::string*> requests;
    for (uint64_t sequence : worker.batch)
        requests.push_back(&underWay_.at(sequence).request);
    if (timeLimit_ > 0)
        worker.handedAt = monotonicMilliseconds();
    try {
        sendTexts(worker.socket, requests);
    } catch (const wireTimeout_c&) {
        killUnanswering(worker, worker.doing->load());
    } catch (const wireError_c&) {
        workerEnded(worker);
    }
}

// Waits until some worker with a batch answers, and takes every answer ready.
// When a worker has ended the run, the records before its batch still go out:
// the other workers' batches that precede it are waited for and every
// answered record is handed on before the run ends with the worker's fate.
void workerPool_c::collect() {
    takeReadyAnswers();
    if (workerEnded_.empty())
        return;
    while (precedingBatchUnderWay())
        takeReadyAnswers();
    runAnswered();
    throw workerPoolError_c(workerEnded_);
}

bool workerPool_c::precedingBatchUnderWay() const {
    for (const worker_c& worker : workers_) {
        if (worker.socket >= 0 && !worker.batch.empty() && worker.batch.front() < endedBatchStart_)
            return true;
    }
    return false;
}

void workerPool_c::takeReadyAnswers() {
    std::vector<pollfd> watched;
    std::vector<worker_c*> busy;
    for (worker_c& worker : workers_) {
        if (worker.batch.empty() || worker.socket < 0)
            continue;
        watched.push_back(pollfd{worker.socket, POLLIN, 0});
        busy.push_back(&worker);
    }
    if (watched.empty())
        return;
    int ready = 0;
    while ((ready = poll(watched.data(), watched.size(), pollTimeout())) < 0) {
        if (errno != EINTR)
            throw workerPoolError_c(std::string("cannot wait for the worker processes: ") + std::strerror(errno));
    }
    for (size_t i = 0; i < watched.size(); ++i) {
        if (watched[i].revents != 0)
            receive(*busy[i]);
    }
    if (timeLimit_ > 0)
        killUnanswering();
}

// When a worker with a batch has gone too long without answering: the limit
// after it began its current request, or, between requests, after it was
// handed the batch or was done with its last.
uint64_t workerPool_c::deadline(const worker_c& worker, uint64_t slotSeen) const {
    const uint64_t since =
        slotWorking(slotSeen) ? slotStart(slotSeen) : std::max(worker.handedAt, slotStart(slotSeen));
    return since + uint64_t(timeLimit_ * 1000);
}

// Milliseconds until the first worker with a batch reaches its deadline.
int workerPool_c::pollTimeout() const {
    if (timeLimit_ <= 0)
        return -1;
    const uint64_t now = monotonicMilliseconds();
    uint64_t wait = uint64_t(timeLimit_ * 1000);
    for (const worker_c& worker : workers_) {
        if (worker.socket < 0 || worker.batch.empty())
            continue;
        const uint64_t at = deadline(worker, worker.doing->load());
        wait = std::min(wait, at > now ? at - now : 0);
    }
    return int(std::min<uint64_t>(wait + 1, uint64_t(1) << 30));
}

void workerPool_c::killUnanswering() {
    const uint64_t now = monotonicMilliseconds();
    for (worker_c& worker : workers_) {
        if (worker.socket < 0 || worker.batch.empty())
            continue;
        const uint64_t seen = worker.doing->load();
        if (now > deadline(worker, seen))
            killUnanswering(worker, seen);
    }
}

// The worker is alive with its batch unanswered for the time limit: it is
// killed, and what it was doing when last seen tells what the policy hears.
void workerPool_c::killUnanswering(worker_c& worker, uint64_t slotSeen) {
    kill(worker.pid, SIGKILL);
    waitFor(worker.pid);
    worker.pid = -1;
    close(worker.socket);
    worker.socket = -1;
    conversionFault_c fault;
    fault.timeLimit = timeLimit_;
    if (!slotWorking(slotSeen)) {
        fault.kind = fault_e::unanswered;
        judge(worker, fault, noPlace);
    } else if (worker.doing->load() == slotSeen) {
        fault.kind = fault_e::overran;
        judge(worker, fault, slotPlace(slotSeen));
    } else {
        // The request ended just before the kill and the next began: none is
        // to blame, and the batch is handed out again.
        handOutAgain(worker, noPlace);
    }
}

// The worker's socket has closed: it has ended, and whether it was working on
// a request then tells what the policy hears.
void workerPool_c::workerEnded(worker_c& worker) {
    close(worker.socket);
    worker.socket = -1;
    conversionFault_c fault;
    fault.waitStatus = waitFor(worker.pid);
    worker.pid = -1;
    const uint64_t value = worker.doing->load();
    if (slotWorking(value)) {
        fault.kind = fault_e::workerEnded;
        judge(worker, fault, slotPlace(value));
    } else {
        fault.kind = fault_e::endedIdle;
        judge(worker, fault, noPlace);
    }
}

// The worker has ended with its batch unanswered. The policy hears how often
// this has happened to the request at place (or, with none, to the batch),
// and its verdict is carried out.
void workerPool_c::judge(worker_c& worker, conversionFault_c fault, size_t place) {
    if (place != noPlace) {
        fault.times = ++underWay_.at(worker.batch.at(place)).workerEnds;
    } else {
        fault.times = 0;
        for (uint64_t sequence : worker.batch)
            fault.times = std::max(fault.times, ++underWay_.at(sequence).endsOutsideWork);
        // Once a worker has ended the run, no batch is handed out again: as
        // if this one had been left unanswered too often.
        if (!workerEnded_.empty())
            fault.times = std::numeric_limits<unsigned>::max();
    }
    const faultVerdict_c verdict = judgeFault(fault);
    switch (verdict.action) {
    case verdict_e::failRecord: {
        pending_c& pending = underWay_.at(worker.batch.at(place));
        pending.failure = verdict.text;
        pending.answered = true;
        handOutAgain(worker, place);
        return;
    }
    case verdict_e::retryAlone: {
        const uint64_t sequence = worker.batch.at(place);
        underWay_.at(sequence).retried = verdict.text;
        handOutAgain(worker, place);
        worker.batch.push_back(sequence);
        handOut(worker);
        return;
    }
    case verdict_e::handOutAgain:
        if (!verdict.text.empty()) {
            std::string& notice = underWay_.at(worker.batch.front()).notice;
            notice += (notice.empty() ? "" : "; ") + verdict.text;
        }
        handOutAgain(worker, noPlace);
        return;
    case verdict_e::endRun:
        // The first batch to go unanswered is the one the run stops before.
        if (workerEnded_.empty() || worker.batch.front() < endedBatchStart_) {
            workerEnded_ = verdict.text;
            endedBatchStart_ = worker.batch.front();
        }
        return;
    }
}

// Every request of the worker's batch but the one at except waits to be handed
// out again, before every request not handed out yet, and a fresh worker
// takes the ended one's place.
void workerPool_c::handOutAgain(worker_c& worker, size_t except) {
    std::vector<uint64_t> again;
    for (size_t place = 0; place < worker.batch.size(); ++place) {
        if (place != except)
            again.push_back(worker.batch[place]);
    }
    waiting_.insert(waiting_.begin(), again.begin(), again.end());
    worker.batch.clear();
    startWorker(worker);
}

void workerPool_c::receive(worker_c& worker) {
    bool answered = false;
    try {
        answered = receiveMessage(worker.socket, received_);
    } catch (const wireTimeout_c&) {
        killUnanswering(worker, worker.doing->load());
        return;
    } catch (const wireError_c&) {
        answered = false;
    }
    if (!answered) {
        workerEnded(worker);
        return;
    }
    try {
        wireReader_c replies(received_);
        if (replies.number() != worker.batch.size())
            throw wireError_c("a worker answered a different number of records");
        for (uint64_t sequence : worker.batch) {
            pending_c& pending = underWay_.at(sequence);
            pending.reply = replies.text();
            pending.answered = true;
        }
    } catch (const wireError_c& error) {
        throw workerPoolError_c(error.what());
    }
    worker.batch.clear();
}

// The done of every answered request that no unanswered one precedes.
void workerPool_c::runAnswered() {
    while (!underWay_.empty() && underWay_.begin()->second.answered) {
        pending_c pending = std::move(underWay_.begin()->second);
        underWay_.erase(underWay_.begin());
        bytesUnderWay_ -= pending.bytes;
        std::string notice = std::move(pending.notice);
        if (pending.failure.empty() && !pending.retried.empty())
            notice += (notice.empty() ? "" : "; ") + pending.retried;
        pending.done(pending.request, pending.reply, pending.failure, notice);
    }
}

}  // namespace converter_n
