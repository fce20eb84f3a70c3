#include "platform/win32/text.h"

namespace sumlark::win32 {

std::wstring ToWide(std::string_view gbk) {
    std::wstring wide(gbk.size(), L'\0');
    const int length = MultiByteToWideChar(gbkCodePage, 0, gbk.data(), static_cast<int>(gbk.size()),
                                           wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length));
    return wide;
}

std::string ToGbk(std::wstring_view wide) {
    std::string gbk(wide.size() * 2, '\0');
    const int length = WideCharToMultiByte(gbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                           static_cast<int>(wide.size()), gbk.data(),
                                           static_cast<int>(gbk.size()), nullptr, nullptr);
    gbk.resize(static_cast<std::size_t>(length));
    return gbk;
}

} // namespace sumlark::win32
