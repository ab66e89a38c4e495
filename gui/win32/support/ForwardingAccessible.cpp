/*
 * Wraps one IAccessible and passes calls on to it with arguments, results and output pointers
 * unchanged. QueryInterface is the exception: it keeps the basic interfaces on the wrapper, so
 * that a derived class's overrides are reached, and leaves other requests to the wrapped object.
 * FStandard is used without a null test from construction to destruction, so the constructor needs
 * a live object. Reference counting is left to the derived class.
 */
#include "ForwardingAccessible.h"

namespace quenby {

// Gives back the reference the constructor took over; a derived destructor runs before this, while
// FStandard can still be used.
TForwardingAccessible::~TForwardingAccessible() { FStandard->Release(); }

HRESULT STDMETHODCALLTYPE TForwardingAccessible::QueryInterface(REFIID Iid, void** Object)
{
    if (Object == nullptr) {
        return E_POINTER;
    }
    // COM tells objects apart by their IUnknown pointer, so the wrapper must answer for itself
    // here with the same pointer each time.
    if (IsEqualIID(Iid, IID_IUnknown) != FALSE || IsEqualIID(Iid, IID_IDispatch) != FALSE ||
        IsEqualIID(Iid, IID_IAccessible) != FALSE) {
        *Object = static_cast<IAccessible*>(this);
        // The caller owns the reference it receives, counted by the derived class and not by
        // FStandard.
        AddRef();
        return S_OK;
    }
    // An interface obtained here belongs to the wrapped object, so calls through it bypass the
    // overrides.
    return FStandard->QueryInterface(Iid, Object);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::GetTypeInfoCount(UINT* Count)
{
    return FStandard->GetTypeInfoCount(Count);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::GetTypeInfo(UINT Index, LCID Locale, ITypeInfo** Info)
{
    return FStandard->GetTypeInfo(Index, Locale, Info);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::GetIDsOfNames(REFIID Iid, LPOLESTR* Names, UINT Count, LCID Locale,
                                                               DISPID* Ids)
{
    return FStandard->GetIDsOfNames(Iid, Names, Count, Locale, Ids);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::Invoke(DISPID Id, REFIID Iid, LCID Locale, WORD Flags,
                                                        DISPPARAMS* Params, VARIANT* Result, EXCEPINFO* Exception,
                                                        UINT* ArgError)
{
    // Late-bound calls run on the wrapped object too: overriding get_accName, for example, does
    // not change what Invoke answers for the name.
    return FStandard->Invoke(Id, Iid, Locale, Flags, Params, Result, Exception, ArgError);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accParent(IDispatch** Parent)
{
    return FStandard->get_accParent(Parent);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accChildCount(LONG* Count)
{
    return FStandard->get_accChildCount(Count);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accChild(VARIANT Child, IDispatch** Object)
{
    // The child's object is handed out unwrapped, so a derived class's answers do not extend to
    // it.
    return FStandard->get_accChild(Child, Object);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accName(VARIANT Child, BSTR* Name)
{
    // The string passes straight to the caller, who frees it; no copy is kept here.
    return FStandard->get_accName(Child, Name);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accValue(VARIANT Child, BSTR* Value)
{
    return FStandard->get_accValue(Child, Value);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accDescription(VARIANT Child, BSTR* Text)
{
    return FStandard->get_accDescription(Child, Text);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accRole(VARIANT Child, VARIANT* Role)
{
    // Child goes on as it came, whether it means the object itself or one of its parts; an
    // override has to tell them apart.
    return FStandard->get_accRole(Child, Role);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accState(VARIANT Child, VARIANT* State)
{
    return FStandard->get_accState(Child, State);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accHelp(VARIANT Child, BSTR* Text)
{
    return FStandard->get_accHelp(Child, Text);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accHelpTopic(BSTR* File, VARIANT Child, LONG* Topic)
{
    return FStandard->get_accHelpTopic(File, Child, Topic);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accKeyboardShortcut(VARIANT Child, BSTR* Text)
{
    return FStandard->get_accKeyboardShortcut(Child, Text);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accFocus(VARIANT* Child) { return FStandard->get_accFocus(Child); }

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accSelection(VARIANT* Children)
{
    return FStandard->get_accSelection(Children);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::get_accDefaultAction(VARIANT Child, BSTR* Text)
{
    return FStandard->get_accDefaultAction(Child, Text);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::accSelect(LONG How, VARIANT Child)
{
    return FStandard->accSelect(How, Child);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::accLocation(LONG* Left, LONG* Top, LONG* Width, LONG* Height,
                                                             VARIANT Child)
{
    return FStandard->accLocation(Left, Top, Width, Height, Child);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::accNavigate(LONG Direction, VARIANT Start, VARIANT* End)
{
    return FStandard->accNavigate(Direction, Start, End);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::accHitTest(LONG Left, LONG Top, VARIANT* Child)
{
    return FStandard->accHitTest(Left, Top, Child);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::accDoDefaultAction(VARIANT Child)
{
    // Performs the wrapped object's action, even where an override of get_accDefaultAction
    // describes another.
    return FStandard->accDoDefaultAction(Child);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::put_accName(VARIANT Child, BSTR Name)
{
    return FStandard->put_accName(Child, Name);
}

HRESULT STDMETHODCALLTYPE TForwardingAccessible::put_accValue(VARIANT Child, BSTR Value)
{
    // Nothing is stored here, so a later get_accValue asks FStandard again.
    return FStandard->put_accValue(Child, Value);
}

} // namespace quenby
