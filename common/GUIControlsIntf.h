// The widget contracts: adapters through which the presenter drives an edit box and a
// selectable list without knowing the toolkit.
#pragma once

#include "common/CommonTypes.h"
#include "runtime/Interface.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <string>

namespace quenby {

// The common base of the widget adapters. Adapters do not answer for it when queried.
class IGUIBaseInterface : public IInterface {
public:
    static constexpr TGUID IID = "{F0B7F031-9302-415E-8545-1FE20A365840}"_guid;

protected:
    ~IGUIBaseInterface() = default;
};

// One single-line text box.
class IGUIEdit : public IGUIBaseInterface {
public:
    static constexpr TGUID IID = "{FE2D56FB-0CFB-4B33-9B56-0A523B235D37}"_guid;

    virtual void SetText(const std::u16string& Text) = 0;
    virtual std::u16string GetText() = 0;
    virtual int32_t GetAsInteger() = 0;
    virtual long double GetAsFloat() = 0;
    virtual void SetReadOnly(bool ReadOnly) = 0;
    virtual void SetVisible(bool Visible) = 0;
    virtual int32_t GetTextAsInteger() = 0;
    virtual void SetTextAsinteger(int32_t Value) = 0;
    virtual long double GetTextAsFloat() = 0;

protected:
    ~IGUIEdit() = default;
};

// A single-selection list whose entries are key/value pairs. It shows each pair's value; the key
// identifies it. In these names Text is the shown value and Value is the key.
class IGUISelectableList : public IGUIBaseInterface {
public:
    static constexpr TGUID IID = "{EEFE5C52-94C3-464B-80F2-05E443B0F0F6}"_guid;

    virtual void SetText(const std::u16string& Text) = 0;
    virtual std::u16string GetText() = 0;
    virtual void SetValue(const std::u16string& Value) = 0;
    virtual std::u16string GetValue() = 0;
    virtual Ref<ISSKeyValue> GetSelected() = 0;
    virtual void AddPair(const std::u16string& Key, const std::u16string& Value) = 0;
    virtual void Clear() = 0;

protected:
    ~IGUISelectableList() = default;
};

} // namespace quenby
