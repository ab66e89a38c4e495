// TForwardingAccessible: an accessible object that hands every question to the system's own
// object for a control (CreateStdAccessibleObject), whose one reference it holds. A class derived
// from it answers only what it changes and counts its own references:
//
//     HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override
//     {
//         if (!IsSelf(Child)) { return TForwardingAccessible::get_accRole(Child, Role); }
//         ...
//     }
#pragma once

#include <windows.h>

#include <oleacc.h>

namespace quenby {

// COM interfaces have no virtual destructor: Release deletes the object through its own class.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

class TForwardingAccessible : public IAccessible {
public:
    TForwardingAccessible(const TForwardingAccessible&) = delete;
    TForwardingAccessible& operator=(const TForwardingAccessible&) = delete;
    TForwardingAccessible(TForwardingAccessible&&) = delete;
    TForwardingAccessible& operator=(TForwardingAccessible&&) = delete;

    // This object for IUnknown, IDispatch and IAccessible; whatever else the system's object has
    // (the control's window, the enumeration of its parts) is the system object's to tell.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Iid, void** Object) override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT Index, LCID Locale, ITypeInfo** Info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID Iid, LPOLESTR* Names, UINT Count, LCID Locale, DISPID* Ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID Id, REFIID Iid, LCID Locale, WORD Flags, DISPPARAMS* Params,
                                     VARIANT* Result, EXCEPINFO* Exception, UINT* ArgError) override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* Count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR* Text) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT Child, BSTR* Text) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT Child, LONG* Topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR* Text) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Text) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG How, VARIANT Child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* Left, LONG* Top, LONG* Width, LONG* Height, VARIANT Child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG Direction, VARIANT Start, VARIANT* End) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG Left, LONG Top, VARIANT* Child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT Child, BSTR Name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT Child, BSTR Value) override;

protected:
    // Takes over the caller's reference to Standard.
    explicit TForwardingAccessible(IAccessible* Standard) noexcept : FStandard(Standard) {}
    ~TForwardingAccessible();

private:
    IAccessible* FStandard;
};

#pragma GCC diagnostic pop

} // namespace quenby
