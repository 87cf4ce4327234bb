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
// What happens when a worker goes wrong is decided by failurePolicy.h; the
// pool reports it the facts and carries out the verdict. A worker shows in
// memory shared with the parent which request of its batch it is working on
// and since when, or since when it has been done with its batch, so the
// parent knows which request a worker's end concerns without a message per
// request, and, under a time limit, when a worker has gone too long without
// answering: the request it works on has overrun the limit, or, between
// requests, the worker is not answering (stopped, or starved) and is replaced.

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

#include "converter/failurePolicy.h"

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
    // reply; or, when the policy failed the request without a reply, with
    // failure telling why (the reply is then empty). notice, when not empty,
    // tells what befell the request's workers on the way (a second try, a
    // batch handed out again).
    using done_t = std::function<void(const std::string& request, const std::string& reply, const std::string& failure,
                                      const std::string& notice)>;

    // timeLimit: seconds one request's work may take, and a worker with a
    // batch may go without working on a request or answering; 0 for no limit.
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
        uint64_t handedAt = 0;        // when the batch was handed out, under a time limit
        std::atomic<uint64_t>* doing = nullptr;  // shared: see "What a worker shows" in workerPool.cpp
    };
    struct pending_c {
        std::string request;  // kept until done has run: a lost batch is handed out again
        size_t bytes = 0;     // of the request, counted while it is under way
        done_t done;
        std::string reply;
        std::string failure;
        std::string notice;    // told whatever the outcome
        std::string retried;   // why it had a second try; told when the policy did not fail it
        unsigned workerEnds = 0;       // workers that ended while working on it
        unsigned endsOutsideWork = 0;  // its batch's workers that ended or went silent outside any request's work
        bool answered = false;
    };

    void start(unsigned workers);
    void startWorker(worker_c& worker);
    void stop();
    void handOut(worker_c& worker);
    void workerEnded(worker_c& worker);
    void killUnanswering(worker_c& worker, uint64_t slotSeen);
    void judge(worker_c& worker, conversionFault_c fault, size_t place);
    void handOutAgain(worker_c& worker, size_t except);
    void killUnanswering();
    uint64_t deadline(const worker_c& worker, uint64_t slotSeen) const;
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
