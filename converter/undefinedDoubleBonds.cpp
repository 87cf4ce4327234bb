#include "converter/undefinedDoubleBonds.h"

#include <cctype>
#include <cstdlib>
#include <set>

namespace converter_n {

namespace {

// The atom pairs of every /b layer: "b5-3+,6-4-" gives (5,3) and (6,4);
// a layer of several components may repeat with "2*" and ";" separators.
std::set<std::pair<size_t, size_t>> statedPairs(const std::string& inchi) {
    std::set<std::pair<size_t, size_t>> pairs;
    size_t start = inchi.find("/b");
    while (start != std::string::npos) {
        const size_t end = inchi.find('/', start + 1);
        const std::string layer = inchi.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2);
        size_t at = 0;
        while (at < layer.size()) {
            const size_t item = layer.find_first_of("0123456789", at);
            if (item == std::string::npos)
                break;
            char* after = nullptr;
            const unsigned long first = std::strtoul(layer.c_str() + item, &after, 10);
            size_t next = size_t(after - layer.c_str());
            if (next < layer.size() && layer[next] == '*') {
                at = next + 1;
                continue;
            }
            if (next < layer.size() && layer[next] == '-' && next + 1 < layer.size() &&
                std::isdigit(static_cast<unsigned char>(layer[next + 1]))) {
                const unsigned long second = std::strtoul(layer.c_str() + next + 1, &after, 10);
                pairs.insert({size_t(first), size_t(second)});
                next = size_t(after - layer.c_str());
            }
            at = next + 1;
        }
        start = inchi.find("/b", start + 2);
    }
    return pairs;
}

}  // namespace

std::vector<std::pair<size_t, size_t>> undefinedDoubleBonds(const std::string& original, const std::string& written) {
    const std::set<std::pair<size_t, size_t>> stated = statedPairs(original);
    std::vector<std::pair<size_t, size_t>> extra;
    for (const auto& pair : statedPairs(written))
        if (!stated.count(pair))
            extra.push_back(pair);
    return extra;
}

}  // namespace converter_n
