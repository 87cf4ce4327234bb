#pragma once
// What every strict-host test asserts around a driver call: no breach of the
// host contract, and no core library block left live that the molecule does
// not own (the strict host keeps its own storage on operator new, so the
// blocks counted are the sets' alone).

#include <gtest/gtest.h>

#include "contractBreach.h"
#include "corelib/standInControl.h"

namespace strictHost_n {

class contractWatch_c {
public:
    contractWatch_c() : breaches_(contractBreaches()), blocks_(TavrStandInLiveBlocks()) {}

    long breaches() const { return contractBreaches() - breaches_; }
    long blocksLeft() const { return TavrStandInLiveBlocks() - blocks_; }

    void expectKept(const std::string& call) const {
        EXPECT_EQ(breaches(), 0) << call << " broke the host contract; latest: " << latestBreach();
        EXPECT_EQ(blocksLeft(), 0) << call << " left core library blocks live";
    }

private:
    long breaches_;
    long blocks_;
};

}  // namespace strictHost_n
