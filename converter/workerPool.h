#pragma once
// Worker processes for the record loop. The InChI driver serialises the InChI
// library inside one process, so the tool runs the records' conversions in
// forked copies of itself: the parent hands out requests in batches over
// socket pairs, takes the replies back, and runs each request's completion in
// the order the requests were submitted. A worker has one batch at a time,
// which it reads whole before it answers, so neither side can block the other
// for good. Memory stays bounded: submit waits while too many requests, or
// too many bytes of them, are under way.
//
// A request whose work ends its worker (a signal, an exit) or runs longer than
// the time limit (the worker is then killed) is answered as lost, with the
// reason, and a fresh worker takes the dead one's place; the other requests
// of its batch are handed out again. Each worker shows in memory shared with
// the parent which request of its batch it is working on and since when, so
// the parent knows which request to blame without a message per request.

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace converter_n {

// A worker could not be started, ended without answering, or its socket failed.
class workerPoolError_c : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class workerPool_c {
public:
    // Runs in a worker: one request in, its reply out. An exception ends the worker.
    using work_t = std::function<std::string(const std::string& request)>;
    // Runs in this process, in submission order, with the request and its
    // reply; or, when the request's work ended its worker or overran the time
    // limit, with lost telling how (the reply is then empty).
    using done_t = std::function<void(const std::string& request, const std::string& reply, const std::string& lost)>;

    // timeLimit: seconds one request's work may take; 0 for no limit.
    workerPool_c(unsigned workers, work_t work, double timeLimit = 0);
    // Closes the sockets, which ends the workers, and waits for each of them.
    ~workerPool_c();
    workerPool_c(const workerPool_c&) = delete;
    workerPool_c& operator=(const workerPool_c&) = delete;

    void submit(std::string request, done_t done);
    // Returns once every submitted request's done has run.
    void finish();

private:
    struct worker_c {
        pid_t pid = -1;
        int socket = -1;
        std::vector<uint64_t> batch;  // sequence numbers handed out and not answered
        std::atomic<uint64_t>* doing = nullptr;  // shared: see workSlot in workerPool.cpp
    };
    struct pending_c {
        std::string request;  // kept until done has run: a lost batch is handed out again
        size_t bytes = 0;     // of the request, counted while it is under way
        done_t done;
        std::string reply;
        std::string lost;
        unsigned endsOutsideWork = 0;  // its batch's workers that ended outside any request's work
        bool answered = false;
    };

    void start(unsigned workers);
    void startWorker(worker_c& worker);
    void stop();
    void lose(worker_c& worker, uint64_t slotValue, const std::string& reason);
    bool endedOutsideWorkTooOften(const worker_c& worker);
    void killOverrunning();
    int pollTimeout() const;
    size_t nextBatchRecords() const;
    void dispatch();
    void collect();
    void takeReadyAnswers();
    bool precedingBatchUnderWay() const;
    void receive(worker_c& worker);
    void runAnswered();
    bool tooMuchUnderWay() const;

    work_t work_;
    double timeLimit_;
    std::vector<worker_c> workers_;
    void* shared_ = nullptr;  // one slot per worker
    size_t sharedBytes_ = 0;
    std::map<uint64_t, pending_c> underWay_;  // submitted, done not run yet
    std::deque<uint64_t> waiting_;            // submitted, not handed out
    uint64_t nextSequence_ = 0;
    size_t bytesUnderWay_ = 0;
    // The last batch of replies, kept with its room for the next, so that no
    // batch allocates and clears a buffer of its own.
    std::string received_;
    std::string workerEnded_;        // how a worker ended, once one has; empty before
    uint64_t endedBatchStart_ = 0;   // the first record of the batch it left unanswered
};

// The processors this process may run on.
unsigned availableProcessors();

}  // namespace converter_n
