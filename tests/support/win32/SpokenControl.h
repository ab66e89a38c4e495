// What a screen reader reads of a control, through oleacc's AccessibleObjectFromWindow and
// IAccessible: its name, role, value and states. Reports through no test framework, so the
// in-process tests and the probe that drives the program from outside read alike.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <optional>
#include <string>

namespace quenby::test {

struct TSpoken {
    std::wstring Name;
    LONG Role = 0;
    std::wstring Value;
    LONG State = 0;
};

namespace detail {

inline std::wstring Taken(BSTR Text)
{
    std::wstring Copy = Text != nullptr ? std::wstring(Text, SysStringLen(Text)) : std::wstring();
    SysFreeString(Text);
    return Copy;
}

} // namespace detail

// Nothing when the control has no accessible object; a property it does not give stays empty.
inline std::optional<TSpoken> ReadSpoken(HWND Control)
{
    IAccessible* Object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(Control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&Object))) ||
        Object == nullptr) {
        return std::nullopt;
    }
    TSpoken Spoken;
    VARIANT Self{};
    Self.vt = VT_I4;
    Self.lVal = CHILDID_SELF;
    BSTR Said = nullptr;
    if (SUCCEEDED(Object->get_accName(Self, &Said))) {
        Spoken.Name = detail::Taken(Said);
    }
    Said = nullptr;
    if (SUCCEEDED(Object->get_accValue(Self, &Said))) {
        Spoken.Value = detail::Taken(Said);
    }
    VARIANT Answer{};
    if (SUCCEEDED(Object->get_accRole(Self, &Answer)) && Answer.vt == VT_I4) {
        Spoken.Role = Answer.lVal;
    }
    VariantInit(&Answer);
    if (SUCCEEDED(Object->get_accState(Self, &Answer)) && Answer.vt == VT_I4) {
        Spoken.State = Answer.lVal;
    }
    Object->Release();
    return Spoken;
}

} // namespace quenby::test
