#pragma once
// The parts of the inputs that a shard converts. The inputs are taken one
// after another as a single run of bytes, so the shards' outputs, joined in
// order, are those of one run over all of them: a file may be split between
// shards, and a shard may convert the end of one file and the start of the
// next. An input that cannot be read falls to the shard whose range holds
// its place in the run, which tells the problem as a run would.

#include <stdexcept>
#include <string>
#include <vector>

#include "converter/inputFiles.h"
#include "converter/recordCuts.h"
#include "converter/shard.h"

namespace converter_n {

// The inputs cannot be split into byte ranges: standard input, or anything
// but a regular file. what() names the input and says why. A gzip file is
// not split: it goes whole to one shard.
class shardRefusal_c : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<inputPart_c> shardInputs(const std::vector<std::string>& files, const shard_c& shard,
                                     inputFormat_e format);

}  // namespace converter_n
