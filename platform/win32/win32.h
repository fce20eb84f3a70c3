#pragma once

#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <memory>
#include <type_traits>

namespace sumlark::win32 {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class Handle, auto release>
using Owner = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<release>>;

inline void ReleaseInterface(IUnknown* object) {
    object->Release();
}

using OwnedHandle = Owner<HANDLE, CloseHandle>;
using OwnedKey = Owner<HKEY, RegCloseKey>;
using OwnedFont = Owner<HFONT, DeleteObject>;
using OwnedBrush = Owner<HBRUSH, DeleteObject>;
using OwnedIcon = Owner<HICON, DestroyIcon>;
using OwnedString = Owner<BSTR, SysFreeString>;
template <class Interface>
using OwnedInterface = Owner<Interface*, ReleaseInterface>;

} // namespace sumlark::win32
