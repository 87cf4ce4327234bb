#pragma once
// The strict host's streams and attribute set. Each notes a call made while
// the calling thread holds the library lock as a breach: stream input and
// output and declarations run outside it.

#include <cstdint>
#include <string>
#include <vector>

#include "host/attributes_c.h"
#include "host/streams.h"

namespace strictHost_n {

class strictInStream_c final : public inStream_c {
public:
    explicit strictInStream_c(std::string text) : text_(std::move(text)) {}
    uint32_t read(void* buffer, uint32_t n) override;
    uint32_t size() override;
    int32_t rewind() override;

private:
    std::string text_;
    size_t position_ = 0;
};

class strictOutStream_c final : public outStream_c {
public:
    int32_t writeLine(const char* text) override;
    int32_t write(const char* text) override;
    const std::string& text() const { return text_; }
    int calls() const { return calls_; }

private:
    std::string text_;
    int calls_ = 0;
};

// Keeps the declarations as text ("g10 v2561=1"); every status is a success.
class strictAttributes_c final : public attributes_c {
public:
    uint32_t openGroup(int32_t group) override;
    uint32_t setValue(int32_t key, int32_t truth) override;
    uint32_t setProperty(int32_t key, int32_t value) override;
    const std::string& text() const { return text_; }

private:
    void keep(const std::string& call);
    std::string text_;
};

}  // namespace strictHost_n
