/*
 * Copies text unit by unit and sizes window text before reading it.
 */
#include "Win32Text.h"

namespace quenby {

std::wstring WideText(std::u16string_view Text) { return {Text.begin(), Text.end()}; }

std::u16string U16Text(std::wstring_view Text) { return {Text.begin(), Text.end()}; }

std::u16string ReadWindowText(HWND Window)
{
    const int Length = GetWindowTextLengthW(Window);
    if (Length <= 0) {
        return {};
    }
    // One more for the NUL that GetWindowTextW writes: 5 characters need 6 places.
    std::wstring Text(static_cast<std::size_t>(Length) + 1, L'\0');
    const int Copied = GetWindowTextW(Window, Text.data(), Length + 1);
    // Drops the NUL and any excess, since the length asked for can exceed what is copied.
    Text.resize(static_cast<std::size_t>(Copied > 0 ? Copied : 0));
    return U16Text(Text);
}

void WriteWindowText(HWND Window, std::u16string_view Text) { SetWindowTextW(Window, WideText(Text).c_str()); }

} // namespace quenby
