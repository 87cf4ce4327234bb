// Messages between the tool and its workers: what is sent whole or gathered
// from separate texts arrives as the same bytes, however the socket splits it.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "converter/wire.h"

namespace {

struct socketPair_c {
    int ends[2] = {-1, -1};
    socketPair_c() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0); }
    ~socketPair_c() {
        for (int end : ends)
            if (end >= 0)
                close(end);
    }
};

std::vector<std::string> textsOfSizes(const std::vector<size_t>& sizes) {
    std::vector<std::string> texts;
    for (size_t size : sizes) {
        std::string text(size, '\0');
        for (size_t k = 0; k < size; ++k)
            text[k] = char('a' + (k * 7 + size) % 26);
        texts.push_back(text);
    }
    return texts;
}

// A message as the reader expects it: its length, then its bytes, written
// here without the tool's writer.
void sendWhole(int fd, const std::string& message) {
    const uint64_t length = message.size();
    std::string bytes(reinterpret_cast<const char*>(&length), sizeof length);
    bytes += message;
    for (size_t at = 0; at < bytes.size();) {
        const ssize_t wrote = write(fd, bytes.data() + at, bytes.size() - at);
        ASSERT_GT(wrote, 0);
        at += size_t(wrote);
    }
}

// Empty batches and texts, and megabytes that do not fit the socket's buffer,
// which the writer hands on while this thread reads.
TEST(WireTest, GatheredTextsArriveAsAWrittenMessage) {
    const std::vector<std::vector<size_t>> batches = {{}, {0}, {5, 0, 17}, {3 << 20, 1, 5 << 20}, {1000, 200000, 3}};
    for (const std::vector<size_t>& sizes : batches) {
        const std::vector<std::string> texts = textsOfSizes(sizes);
        std::vector<const std::string*> pointers;
        converter_n::wireWriter_c expected;
        expected.number(texts.size());
        for (const std::string& text : texts) {
            pointers.push_back(&text);
            expected.text(text);
        }
        socketPair_c pair;
        std::thread writer([&] {
            converter_n::sendTexts(pair.ends[0], pointers);
            sendWhole(pair.ends[0], expected.bytes());
            close(pair.ends[0]);
            pair.ends[0] = -1;
        });
        std::string gathered, whole, after;
        EXPECT_TRUE(converter_n::receiveMessage(pair.ends[1], gathered));
        EXPECT_TRUE(converter_n::receiveMessage(pair.ends[1], whole));
        EXPECT_FALSE(converter_n::receiveMessage(pair.ends[1], after)) << "the stream ends after two messages";
        writer.join();
        EXPECT_EQ(gathered, expected.bytes()) << sizes.size() << " texts";
        EXPECT_EQ(whole, expected.bytes()) << sizes.size() << " texts";
        converter_n::wireReader_c reader(gathered);
        ASSERT_EQ(reader.number(), texts.size());
        for (const std::string& text : texts)
            EXPECT_EQ(reader.text(), text);
    }
}

TEST(WireTest, AClosedPeerIsAnErrorNotASignal) {
    socketPair_c pair;
    close(pair.ends[1]);
    pair.ends[1] = -1;
    const std::string text(1000, 'x');
    EXPECT_THROW(converter_n::sendTexts(pair.ends[0], {&text}), converter_n::wireError_c);
}

}  // namespace
