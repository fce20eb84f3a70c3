#pragma once

#include "platform/files.h"

#include <cstdint>
#include <vector>

namespace sumlark::win32 {

// As a 24-bit bitmap has it: blue, green, red, with each row padded to four bytes. Top row first.
struct Picture {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

// A picture that can't be decoded is a fatal error.
Picture DecodeJpeg(Bytes jpeg);

} // namespace sumlark::win32
