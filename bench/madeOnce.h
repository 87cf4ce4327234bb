#pragma once
// A value made once per name and kept for the process: benchmarks of one
// corpus share what loading it took, whichever of them runs first, and
// threads of one benchmark wait for the first to finish making it.

#include <map>
#include <mutex>
#include <string>

namespace bench_n {

template <class value_t, value_t (*make)(const std::string& name)>
const value_t& madeOnce(const std::string& name) {
    static std::mutex guard;
    static std::map<std::string, value_t> made;
    std::lock_guard<std::mutex> hold(guard);
    auto found = made.find(name);
    if (found == made.end()) found = made.emplace(name, make(name)).first;
    return found->second;
}

}  // namespace bench_n
