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

// What a worker shows in its shared slot: 0 while it is not working on a
// request; else the monotonic clock in milliseconds when it began one, and
// in the low bits that request's place in its batch, plus one. One word, so
// that the parent never sees the time of one request with the place of another.
constexpr unsigned placeBits = 16;
static_assert(batchRecords < (uint64_t(1) << placeBits), "a batch place fits its bits");

uint64_t monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint64_t(now.tv_sec) * 1000 + uint64_t(now.tv_nsec) / 1000000;
}

uint64_t slotValue(size_t place) { return (monotonicMilliseconds() << placeBits) | (place + 1); }
uint64_t slotStart(uint64_t value) { return value >> placeBits; }
size_t slotPlace(uint64_t value) { return size_t(value & ((uint64_t(1) << placeBits) - 1)) - 1; }

// How often a request's batch may be left unanswered by a worker that ended
// outside any request's work (killed from outside, or unable to take or
// answer the batch) before the run gives up.
constexpr unsigned maxEndsOutsideWork = 3;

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
            doing.store(0, std::memory_order_relaxed);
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

std::string endedHow(int status) {
    if (WIFSIGNALED(status))
        return "was ended by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status))
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    return "stopped";
}

// Why a request failed whose work ended its worker.
std::string crashReason(int status) {
    if (WIFSIGNALED(status))
        return "the conversion crashed: signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    if (WIFEXITED(status))
        return "the conversion ended its worker process with status " + std::to_string(WEXITSTATUS(status));
    return "the conversion stopped its worker process";
}

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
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

// Every idle worker gets the oldest waiting requests as one batch.
void workerPool_c::dispatch() {
    for (worker_c& worker : workers_) {
        if (waiting_.empty())
            return;
        if (!worker.batch.empty())
            continue;
        const size_t records = nextBatchRecords();
        size_t bytes = 0;
        while (!waiting_.empty() && worker.batch.size() < records && bytes < batchBytes) {
            bytes += underWay_.at(waiting_.front()).request.size();
            worker.batch.push_back(waiting_.front());
            waiting_.pop_front();
        }
        std::vector<const std::string*> requests;
        for (uint64_t sequence : worker.batch)
            requests.push_back(&underWay_.at(sequence).request);
        try {
            sendTexts(worker.socket, requests);
        } catch (const wireError_c& error) {
            throw workerPoolError_c(std::string("a worker process stopped taking records: ") + error.what());
        }
    }
}

// Waits until some worker with a batch answers, and takes every answer ready.
// When a worker has ended, the records before its batch still go out: the
// other workers' batches that precede it are waited for and every answered
// record is handed on before the run ends with the worker's fate.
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
        killOverrunning();
}

// Milliseconds until the first request under way overruns the time limit;
// a worker that has not begun one may begin it now, so never more than the limit.
int workerPool_c::pollTimeout() const {
    if (timeLimit_ <= 0)
        return -1;
    const uint64_t limit = uint64_t(timeLimit_ * 1000);
    const uint64_t now = monotonicMilliseconds();
    uint64_t wait = limit;
    for (const worker_c& worker : workers_) {
        const uint64_t value = worker.socket >= 0 && !worker.batch.empty() ? worker.doing->load() : 0;
        if (value == 0)
            continue;
        const uint64_t deadline = slotStart(value) + limit;
        wait = std::min(wait, deadline > now ? deadline - now : 0);
    }
    return int(std::min<uint64_t>(wait + 1, uint64_t(1) << 30));
}

void workerPool_c::killOverrunning() {
    const uint64_t limit = uint64_t(timeLimit_ * 1000);
    const uint64_t now = monotonicMilliseconds();
    for (worker_c& worker : workers_) {
        if (worker.socket < 0 || worker.batch.empty())
            continue;
        const uint64_t value = worker.doing->load();
        if (value == 0 || now - slotStart(value) <= limit)
            continue;
        kill(worker.pid, SIGKILL);
        waitFor(worker.pid);
        worker.pid = -1;
        close(worker.socket);
        worker.socket = -1;
        // The request may have ended just before the kill and the next begun:
        // then none is to blame, and the batch is handed out again.
        const uint64_t blamed = worker.doing->load() == value ? value : 0;
        lose(worker, blamed, "took more than " + secondsText(timeLimit_) + " s");
    }
}

// The worker has ended with its batch unanswered: the request it was working
// on, if any, is answered as lost for reason, the others wait to be handed out
// again, before every request not handed out yet, and a fresh worker starts.
void workerPool_c::lose(worker_c& worker, uint64_t slotValue, const std::string& reason) {
    std::vector<uint64_t> again;
    for (size_t place = 0; place < worker.batch.size(); ++place) {
        pending_c& pending = underWay_.at(worker.batch[place]);
        if (slotValue != 0 && place == slotPlace(slotValue)) {
            pending.lost = reason;
            pending.answered = true;
        } else {
            again.push_back(worker.batch[place]);
        }
    }
    waiting_.insert(waiting_.begin(), again.begin(), again.end());
    worker.batch.clear();
    startWorker(worker);
}

void workerPool_c::receive(worker_c& worker) {
    bool answered = false;
    try {
        answered = receiveMessage(worker.socket, received_);
    } catch (const wireError_c&) {
        answered = false;
    }
    if (!answered) {
        close(worker.socket);
        worker.socket = -1;
        const int status = waitFor(worker.pid);
        worker.pid = -1;
        const uint64_t value = worker.doing->load();
        if (value != 0) {
            lose(worker, value, crashReason(status));
            return;
        }
        if (!endedOutsideWorkTooOften(worker) && workerEnded_.empty()) {
            lose(worker, 0, std::string());
            return;
        }
        // The first batch to go unanswered is the one the run stops before.
        if (workerEnded_.empty() || worker.batch.front() < endedBatchStart_) {
            workerEnded_ = "a worker process " + endedHow(status) + " while converting records";
            endedBatchStart_ = worker.batch.front();
        }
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

bool workerPool_c::endedOutsideWorkTooOften(const worker_c& worker) {
    bool tooOften = false;
    for (uint64_t sequence : worker.batch)
        tooOften = ++underWay_.at(sequence).endsOutsideWork >= maxEndsOutsideWork || tooOften;
    return tooOften;
}

// The done of every answered request that no unanswered one precedes.
void workerPool_c::runAnswered() {
    while (!underWay_.empty() && underWay_.begin()->second.answered) {
        pending_c pending = std::move(underWay_.begin()->second);
        underWay_.erase(underWay_.begin());
        bytesUnderWay_ -= pending.bytes;
        pending.done(pending.request, pending.reply, pending.lost);
    }
}

}  // namespace converter_n
