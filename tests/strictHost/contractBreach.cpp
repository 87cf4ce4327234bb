/*
 * Counts each reported breach, keeps the latest text under a mutex and hands each report to the
 * installed handler; counter and handler are atomics, so any thread may report.
 */
#include "contractBreach.h"

#include <atomic>
#include <mutex>

namespace strictHost_n {

namespace {

std::atomic<long> breaches{0};
std::atomic<breachHandler_t> handler{nullptr};
std::mutex latestGuard;
std::string latest;

}  // namespace

void setBreachHandler(breachHandler_t replacement) { handler = replacement; }

long contractBreaches() { return breaches.load(); }

std::string latestBreach()
{
    std::lock_guard<std::mutex> hold(latestGuard);
    return latest;
}

void reportBreach(const std::string& what)
{
    breaches.fetch_add(1);
    {
        std::lock_guard<std::mutex> hold(latestGuard);
        latest = what;
    }
    // The handler is loaded once, so the null test and the call see the same pointer.
    if (const breachHandler_t current = handler.load()) current(what);
}

}  // namespace strictHost_n
