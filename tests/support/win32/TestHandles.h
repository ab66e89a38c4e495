// The handles only the tests own, in the manner of gui/win32/support/Handles.h: a scratch window that
// hosts a control.
#pragma once

#include "gui/win32/support/Handles.h"

#include <windows.h>

#include <memory>
#include <type_traits>

namespace quenby::test {

struct TWindowDeleter {
    void operator()(HWND Window) const noexcept { DestroyWindow(Window); }
};

using TWindowHandle = std::unique_ptr<std::remove_pointer_t<HWND>, TWindowDeleter>;

} // namespace quenby::test
