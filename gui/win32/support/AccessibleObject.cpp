#include "AccessibleObject.h"

#include "gui/win32/support/AccessibilityLibrary.h"
#include "gui/win32/support/AccessibleStates.h"

#include <utility>

namespace quenby {

namespace {

bool IsSelf(const VARIANT& Child) { return Child.vt == VT_I4 && Child.lVal == CHILDID_SELF; }

// The focus of the control's thread: a client's calls may arrive on another thread, whose own
// GetFocus knows nothing of the window.
HWND FocusOf(HWND Control)
{
    GUITHREADINFO Info{};
    Info.cbSize = sizeof Info;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(Control, nullptr), &Info) == FALSE) {
        return nullptr;
    }
    return Info.hwndFocus;
}

} // namespace

IAccessible* TAccessibleObject::Create(HWND Control, const std::wstring& Name, LONG Role) noexcept
{
    IAccessible* Standard = nullptr;
    if (FAILED(AccessibilityLibrary().CreateStdAccessibleObject(Control, OBJID_CLIENT, IID_IAccessible,
                                                                reinterpret_cast<void**>(&Standard)))) {
        return nullptr;
    }
    try {
        return new TAccessibleObject(Control, Name, Role, Standard);
    } catch (...) {
        Standard->Release();
        return nullptr;
    }
}

TAccessibleObject::TAccessibleObject(HWND Control, std::wstring Name, LONG Role, IAccessible* Standard)
    : TForwardingAccessible(Standard), FControl(Control), FName(std::move(Name)), FRole(Role)
{}

ULONG STDMETHODCALLTYPE TAccessibleObject::AddRef() { return ++FCount; }

ULONG STDMETHODCALLTYPE TAccessibleObject::Release()
{
    const ULONG Left = --FCount;
    if (Left == 0) {
        delete this;
    }
    return Left;
}

HRESULT STDMETHODCALLTYPE TAccessibleObject::get_accName(VARIANT Child, BSTR* Name)
{
    if (!IsSelf(Child) || Name == nullptr || FName.empty()) {
        return TForwardingAccessible::get_accName(Child, Name);
    }
    *Name = AccessibilityLibrary().SysAllocString(FName.c_str());
    return *Name != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT STDMETHODCALLTYPE TAccessibleObject::get_accRole(VARIANT Child, VARIANT* Role)
{
    if (!IsSelf(Child) || Role == nullptr) {
        return TForwardingAccessible::get_accRole(Child, Role);
    }
    Role->vt = VT_I4;
    Role->lVal = FRole;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TAccessibleObject::get_accValue(VARIANT Child, BSTR* Value)
{
    if (!IsSelf(Child) || Value == nullptr ||
        (FRole != ROLE_SYSTEM_TEXT && FRole != ROLE_SYSTEM_COMBOBOX && FRole != ROLE_SYSTEM_STATICTEXT)) {
        return TForwardingAccessible::get_accValue(Child, Value);
    }
    if (IsWindow(FControl) == FALSE) {
        return E_FAIL;
    }
    const int Length = GetWindowTextLengthW(FControl);
    *Value = AccessibilityLibrary().SysAllocStringLen(nullptr, static_cast<UINT>(Length));
    if (*Value == nullptr) {
        return E_OUTOFMEMORY;
    }
    GetWindowTextW(FControl, *Value, Length + 1);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TAccessibleObject::get_accState(VARIANT Child, VARIANT* State)
{
    const HRESULT Standard = TForwardingAccessible::get_accState(Child, State);
    if (!IsSelf(Child) || State == nullptr || IsWindow(FControl) == FALSE) {
        return Standard;
    }
    const LONG SystemStates = SUCCEEDED(Standard) && State->vt == VT_I4 ? State->lVal : 0;
    State->vt = VT_I4;
    State->lVal = ShownStates(SystemStates, {FRole, static_cast<DWORD>(GetWindowLongW(FControl, GWL_STYLE)),
                                             IsWindowEnabled(FControl) != FALSE, IsWindowVisible(FControl) != FALSE,
                                             FocusOf(FControl) == FControl});
    return S_OK;
}

} // namespace quenby
