// The object store behind a molecule: objects keep their addresses and values
// across the blocks it takes, an over-aligned type gets its alignment, and
// every object is destroyed once with the store.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "refhost/chunkedStore.h"

namespace {

int liveObjects = 0;

template <size_t Alignment>
struct alignas(Alignment) counted_c {
    explicit counted_c(uint32_t v) : value(v) { ++liveObjects; }
    ~counted_c() { --liveObjects; }
    uint32_t value;
    char payload[40];
};

template <class T>
class chunkedStoreTest : public ::testing::Test {};

using storedTypes = ::testing::Types<counted_c<4>, counted_c<16>, counted_c<64>, counted_c<256>>;
TYPED_TEST_SUITE(chunkedStoreTest, storedTypes);

// 300 objects span the blocks of 32, 64, 128 and part of 256.
TYPED_TEST(chunkedStoreTest, objectsStayPutAlignedAndAreDestroyedOnce)
{
    liveObjects = 0;
    {
        refhost::chunkedStore_c<TypeParam> store;
        std::vector<TypeParam*> made;
        for (uint32_t i = 0; i < 300; ++i) {
            TypeParam& object = store.emplace(i);
            // Fill the whole object, so that a block too small for its objects
            // shows under the address sanitizer.
            for (char& c : object.payload) c = static_cast<char>(i);
            made.push_back(&object);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(&object) % alignof(TypeParam), 0u) << "object " << i;
        }
        EXPECT_EQ(store.size(), 300u);
        EXPECT_EQ(liveObjects, 300);
        for (uint32_t i = 0; i < 300; ++i) {
            EXPECT_EQ(made[i]->value, i);
            EXPECT_EQ(made[i]->payload[39], static_cast<char>(i));
        }
    }
    EXPECT_EQ(liveObjects, 0);
}

}  // namespace
