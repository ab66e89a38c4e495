// TGUIEdit: the IGUIEdit adapter over one <input> of the page. A thin pass-through with no state
// of its own; the number readers and writer come from TGUIEditNumbers, over its text. Given a
// live region, it says there what the box shows whenever the box is shown or its text changes
// while shown, so that a screen reader announces the error line.
#pragma once

#include "gui/GUIEditNumbers.h"

namespace quenby {

class TDomElement;

class TGUIEdit final : public TGUIEditNumbers {
public:
    // Owns neither element and changes nothing on them.
    explicit TGUIEdit(const TDomElement& AEdit, const TDomElement* AAnnouncer = nullptr);

private:
    void SetText(const std::u16string& Text) override;
    std::u16string GetText() override;
    void SetReadOnly(bool ReadOnly) override;
    void SetVisible(bool Visible) override;

    void Announce(const std::u16string& Text);

    const TDomElement& FEdit;
    const TDomElement* const FAnnouncer;
    bool FVisible = true;
};

} // namespace quenby
