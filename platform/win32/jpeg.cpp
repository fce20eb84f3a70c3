#include "platform/win32/jpeg.h"

#include "platform/runtime.h"

#include <array>
#include <cstdio>
#include <utility>

#include <jpeglib.h>

namespace sumlark::win32 {
namespace {

// Left to itself, libjpeg would print to a console that isn't there and exit.
[[noreturn]] void ReportError(j_common_ptr decoder) {
    std::array<char, JMSG_LENGTH_MAX> reason{};
    decoder->err->format_message(decoder, reason.data());
    FatalRuntimeError(std::string{"无法读取图片："} + reason.data());
}

void IgnoreWarning(j_common_ptr /*decoder*/) {}

} // namespace

Picture DecodeJpeg(Bytes jpeg) {
    jpeg_error_mgr errors{};
    jpeg_decompress_struct decoder{};
    decoder.err = jpeg_std_error(&errors);
    errors.error_exit = ReportError;
    errors.output_message = IgnoreWarning;

    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(jpeg.data()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);

    const std::size_t rowBytes = std::size_t{decoder.output_width} * 3;
    const std::size_t stride = (rowBytes + 3) / 4 * 4;
    Picture picture{
        .width = static_cast<int>(decoder.output_width),
        .height = static_cast<int>(decoder.output_height),
        .pixels = std::vector<std::uint8_t>(stride * decoder.output_height),
    };
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = &picture.pixels[stride * decoder.output_scanline];
        jpeg_read_scanlines(&decoder, &row, 1);
        for (std::size_t red = 0; red < rowBytes; red += 3) {
            std::swap(row[red], row[red + 2]);
        }
    }
    jpeg_destroy_decompress(&decoder);
    return picture;
}

} // namespace sumlark::win32
