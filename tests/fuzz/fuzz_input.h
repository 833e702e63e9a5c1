// What every fuzz target does around its reader: the input as text, and the log kept from growing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/log.h"

// Readers log one line per refused input; the lines are dropped so that memory stays flat across runs.
class FuzzInput {
  public:
    FuzzInput(const uint8_t* data, size_t size) : text_(reinterpret_cast<const char*>(data), size) {
        px::setLogEcho(false);
    }
    ~FuzzInput() { px::takeLogLines(); }
    FuzzInput(const FuzzInput&) = delete;
    FuzzInput& operator=(const FuzzInput&) = delete;

    std::string_view text() const { return text_; }

  private:
    std::string_view text_;
};
