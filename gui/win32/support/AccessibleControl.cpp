#include "AccessibleControl.h"

#include "gui/win32/support/SystemFunction.h"

#include <objbase.h>
#include <oleacc.h>

#include <atomic>

namespace quenby {

namespace {

// What a control's object needs of the accessibility and COM libraries, looked up when a client
// first asks for an object rather than imported: a program that no screen reader reads never
// loads them, which keeps them out of its start-up, and loaded after start-up they come from the
// system folder only. Complete when every one was found.
struct TAccessibilityFunctions {
    decltype(&::CoInitializeEx) CoInitializeEx;
    decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject;
    decltype(&::LresultFromObject) LresultFromObject;
    decltype(&::SysAllocString) SysAllocString;
    decltype(&::SysAllocStringLen) SysAllocStringLen;
    bool Complete;
};

TAccessibilityFunctions LoadAccessibility()
{
    const HMODULE Com = LoadLibraryW(L"ole32.dll");
    const HMODULE OleAcc = LoadLibraryW(L"oleacc.dll");
    const HMODULE Automation = LoadLibraryW(L"oleaut32.dll");
    auto* const Join = SystemFunction<decltype(::CoInitializeEx)>(Com, "CoInitializeEx");
    auto* const Standard = SystemFunction<decltype(::CreateStdAccessibleObject)>(OleAcc, "CreateStdAccessibleObject");
    auto* const HandOver = SystemFunction<decltype(::LresultFromObject)>(OleAcc, "LresultFromObject");
    auto* const Text = SystemFunction<decltype(::SysAllocString)>(Automation, "SysAllocString");
    auto* const Room = SystemFunction<decltype(::SysAllocStringLen)>(Automation, "SysAllocStringLen");
    const bool Complete =
        Join != nullptr && Standard != nullptr && HandOver != nullptr && Text != nullptr && Room != nullptr;
    return {Join, Standard, HandOver, Text, Room, Complete};
}

// Loaded once, for the rest of the program.
const TAccessibilityFunctions& Accessibility()
{
    static const TAccessibilityFunctions Functions = LoadAccessibility();
    return Functions;
}

// Handing an object to a client in another process marshals it, which needs the thread in a COM
// apartment; the window's thread joins one on the first request and stays in it.
void JoinApartment()
{
    static thread_local const HRESULT Joined = Accessibility().CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)Joined;
}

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

// COM interfaces have no virtual destructor: Release deletes the object through its own class.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The system's own object for a control, with our name, role, value and states in front of it.
// It holds the control by its handle only, so that a client keeping it longer than the control
// lives is answered by the system's object, which knows the window is gone.
class TAccessible final : public IAccessible {
public:
    // The new object, with one reference for the caller; empty when the system's own cannot be made.
    static IAccessible* Create(HWND Control, const std::wstring& Name, LONG Role) noexcept
    {
        IAccessible* Standard = nullptr;
        if (FAILED(Accessibility().CreateStdAccessibleObject(Control, OBJID_CLIENT, IID_IAccessible,
                                                             reinterpret_cast<void**>(&Standard)))) {
            return nullptr;
        }
        try {
            return new TAccessible(Control, Name, Role, Standard);
        } catch (...) {
            Standard->Release();
            return nullptr;
        }
    }

    TAccessible(const TAccessible&) = delete;
    TAccessible& operator=(const TAccessible&) = delete;
    TAccessible(TAccessible&&) = delete;
    TAccessible& operator=(TAccessible&&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Iid, void** Object) override
    {
        if (Object == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(Iid, IID_IUnknown) != FALSE || IsEqualIID(Iid, IID_IDispatch) != FALSE ||
            IsEqualIID(Iid, IID_IAccessible) != FALSE) {
            *Object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // The control's window and the enumeration of its parts are the system object's to tell.
        return FStandard->QueryInterface(Iid, Object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++FCount; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG Left = --FCount;
        if (Left == 0) {
            delete this;
        }
        return Left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override { return FStandard->GetTypeInfoCount(Count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT Index, LCID Locale, ITypeInfo** Info) override
    {
        return FStandard->GetTypeInfo(Index, Locale, Info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID Iid, LPOLESTR* Names, UINT Count, LCID Locale, DISPID* Ids) override
    {
        return FStandard->GetIDsOfNames(Iid, Names, Count, Locale, Ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID Id, REFIID Iid, LCID Locale, WORD Flags, DISPPARAMS* Params,
                                     VARIANT* Result, EXCEPINFO* Exception, UINT* ArgError) override
    {
        return FStandard->Invoke(Id, Iid, Locale, Flags, Params, Result, Exception, ArgError);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override
    {
        if (!IsSelf(Child) || Name == nullptr || FName.empty()) {
            return FStandard->get_accName(Child, Name);
        }
        *Name = Accessibility().SysAllocString(FName.c_str());
        return *Name != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override
    {
        if (!IsSelf(Child) || Role == nullptr) {
            return FStandard->get_accRole(Child, Role);
        }
        Role->vt = VT_I4;
        Role->lVal = FRole;
        return S_OK;
    }

    // A box's, a list's and a label's value is the text they show.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Value) override
    {
        if (!IsSelf(Child) || Value == nullptr ||
            (FRole != ROLE_SYSTEM_TEXT && FRole != ROLE_SYSTEM_COMBOBOX && FRole != ROLE_SYSTEM_STATICTEXT)) {
            return FStandard->get_accValue(Child, Value);
        }
        if (IsWindow(FControl) == FALSE) {
            return E_FAIL;
        }
        const int Length = GetWindowTextLengthW(FControl);
        *Value = Accessibility().SysAllocStringLen(nullptr, static_cast<UINT>(Length));
        if (*Value == nullptr) {
            return E_OUTOFMEMORY;
        }
        GetWindowTextW(FControl, *Value, Length + 1);
        return S_OK;
    }

    // The states as the window shows them now, whatever the system's object makes of them.
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override
    {
        const HRESULT Standard = FStandard->get_accState(Child, State);
        if (!IsSelf(Child) || State == nullptr || IsWindow(FControl) == FALSE) {
            return Standard;
        }
        LONG Flags = SUCCEEDED(Standard) && State->vt == VT_I4 ? State->lVal : 0;
        const auto Style = static_cast<DWORD>(GetWindowLongW(FControl, GWL_STYLE));
        const auto Set = [&Flags](LONG Flag, bool On) { Flags = On ? (Flags | Flag) : (Flags & ~Flag); };
        const bool Enabled = IsWindowEnabled(FControl) != FALSE;
        const bool Visible = IsWindowVisible(FControl) != FALSE;
        Set(STATE_SYSTEM_INVISIBLE, !Visible);
        Set(STATE_SYSTEM_UNAVAILABLE, !Enabled);
        Set(STATE_SYSTEM_FOCUSABLE, Enabled && Visible && (Style & WS_TABSTOP) != 0);
        Set(STATE_SYSTEM_FOCUSED, FocusOf(FControl) == FControl);
        if (FRole == ROLE_SYSTEM_TEXT) {
            Set(STATE_SYSTEM_READONLY, (Style & ES_READONLY) != 0);
        }
        if (FRole == ROLE_SYSTEM_PUSHBUTTON) {
            Set(STATE_SYSTEM_DEFAULT, (Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        }
        State->vt = VT_I4;
        State->lVal = Flags;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override { return FStandard->get_accParent(Parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* Count) override { return FStandard->get_accChildCount(Count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Object) override
    {
        return FStandard->get_accChild(Child, Object);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR* Text) override
    {
        return FStandard->get_accDescription(Child, Text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT Child, BSTR* Text) override
    {
        return FStandard->get_accHelp(Child, Text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT Child, LONG* Topic) override
    {
        return FStandard->get_accHelpTopic(File, Child, Topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR* Text) override
    {
        return FStandard->get_accKeyboardShortcut(Child, Text);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Child) override { return FStandard->get_accFocus(Child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Children) override
    {
        return FStandard->get_accSelection(Children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Text) override
    {
        return FStandard->get_accDefaultAction(Child, Text);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG How, VARIANT Child) override { return FStandard->accSelect(How, Child); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* Left, LONG* Top, LONG* Width, LONG* Height, VARIANT Child) override
    {
        return FStandard->accLocation(Left, Top, Width, Height, Child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG Direction, VARIANT Start, VARIANT* End) override
    {
        return FStandard->accNavigate(Direction, Start, End);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG Left, LONG Top, VARIANT* Child) override
    {
        return FStandard->accHitTest(Left, Top, Child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override
    {
        return FStandard->accDoDefaultAction(Child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT Child, BSTR Name) override
    {
        return FStandard->put_accName(Child, Name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT Child, BSTR Value) override
    {
        return FStandard->put_accValue(Child, Value);
    }

private:
    TAccessible(HWND Control, std::wstring Name, LONG Role, IAccessible* Standard)
        : FControl(Control), FName(std::move(Name)), FRole(Role), FStandard(Standard)
    {}
    ~TAccessible() { FStandard->Release(); }

    HWND FControl;
    std::wstring FName;
    LONG FRole;
    IAccessible* FStandard;
    std::atomic<ULONG> FCount{1};
};

#pragma GCC diagnostic pop

} // namespace

// The control's own procedure is replaced and called on, instead of being chained through
// SetWindowSubclass: that looks the chain up in the control's properties for every message, which
// under Wine is a round trip to the wineserver each, some milliseconds of the program's start.
TAccessibleControl::TAccessibleControl(HWND Control, std::wstring Name, LONG Role)
    : FControl(Control), FName(std::move(Name)), FRole(Role), FPrevious(TakeOver(Control, this))
{}

WNDPROC TAccessibleControl::TakeOver(HWND Control, TAccessibleControl* Self) noexcept
{
    // The owner first, so that the first message to the new procedure finds it.
    SetWindowLongPtrW(Control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Self));
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TAccessibleControl::ControlProc)));
}

TAccessibleControl::~TAccessibleControl()
{
    if (IsWindow(FControl) != FALSE && Of(FControl) == this) {
        GiveBack(FControl);
    }
}

TAccessibleControl* TAccessibleControl::Of(HWND Control) noexcept
{
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(Control, GWLP_WNDPROC)) != &TAccessibleControl::ControlProc) {
        return nullptr;
    }
    return reinterpret_cast<TAccessibleControl*>(GetWindowLongPtrW(Control, GWLP_USERDATA));
}

void TAccessibleControl::GiveBack(HWND Control) noexcept
{
    SetWindowLongPtrW(Control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FPrevious));
    SetWindowLongPtrW(Control, GWLP_USERDATA, 0);
}

LRESULT CALLBACK TAccessibleControl::ControlProc(HWND Control, UINT Message, WPARAM WParam, LPARAM LParam) noexcept
{
    TAccessibleControl* const Owner = Of(Control);
    if (Owner == nullptr) {
        return DefWindowProcW(Control, Message, WParam, LParam);
    }
    const WNDPROC Previous = Owner->FPrevious;
    if (Message == WM_NCDESTROY) {
        Owner->GiveBack(Control);
    } else if (Message == WM_GETOBJECT && static_cast<LONG>(LParam) == OBJID_CLIENT) {
        // Without the libraries the system's own object answers.
        IAccessible* Object = nullptr;
        if (Accessibility().Complete) {
            JoinApartment();
            Object = TAccessible::Create(Control, Owner->FName, Owner->FRole);
        }
        if (Object != nullptr) {
            const LRESULT Result = Accessibility().LresultFromObject(IID_IAccessible, WParam, Object);
            // The client holds its own reference now, or none if handing it over failed.
            Object->Release();
            if (SUCCEEDED(Result)) {
                return Result;
            }
        }
    }
    return CallWindowProcW(Previous, Control, Message, WParam, LParam);
}

} // namespace quenby
