// Text between the program's std::u16string and Win32's wchar_t. Both are UTF-16 code units on
// Windows, so every unit crosses unchanged, lone surrogates included. What does not survive is
// decided by the controls: an edit box ends its text at the first NUL.
//
//     WriteWindowText(Edit, Value);                  // SetWindowTextW(Edit, WideText(Value).c_str())
//     const std::u16string Typed = ReadWindowText(Edit);
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace quenby {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 text is UTF-16");

// The one crossing in each direction.
[[nodiscard]] std::wstring WideText(std::u16string_view Text);
[[nodiscard]] std::u16string U16Text(std::wstring_view Text);

// The whole text of a window or control, however long.
[[nodiscard]] std::u16string ReadWindowText(HWND Window);
void WriteWindowText(HWND Window, std::u16string_view Text);

} // namespace quenby
