// Win32 handles owned like any other resource: a std::unique_ptr per kind of handle, whose
// deleter gives it back to the system.
//
//     const TFont Font(CreateFontIndirectW(&Description));   // DeleteObject when it goes
//     SendMessageW(Edit, WM_SETFONT, reinterpret_cast<WPARAM>(Font.get()), TRUE);
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace quenby {

struct TGdiObjectDeleter {
    void operator()(HGDIOBJ Object) const noexcept { DeleteObject(Object); }
};
struct TIconDeleter {
    void operator()(HICON Icon) const noexcept { DestroyIcon(Icon); }
};
struct THandleDeleter {
    void operator()(HANDLE Handle) const noexcept { CloseHandle(Handle); }
};

using TFont = std::unique_ptr<std::remove_pointer_t<HFONT>, TGdiObjectDeleter>;
using TBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, TGdiObjectDeleter>;
using TIcon = std::unique_ptr<std::remove_pointer_t<HICON>, TIconDeleter>;
using THandle = std::unique_ptr<void, THandleDeleter>;

} // namespace quenby
