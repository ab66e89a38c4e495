// TGUIEdit: the IGUIEdit adapter over one single-line edit control. A thin pass-through with no
// state of its own; the number readers and writer come from TGUIEditNumbers, over its text.
#pragma once

#include "gui/GUIEditNumbers.h"

class QLineEdit;

namespace quenby {

class TGUIEdit final : public TGUIEditNumbers {
public:
    // Does not own the control and changes nothing on it.
    explicit TGUIEdit(QLineEdit* AEdit);

private:
    void SetText(const std::u16string& Text) override;
    std::u16string GetText() override;
    void SetReadOnly(bool ReadOnly) override;
    void SetVisible(bool Visible) override;

    QLineEdit* const FEdit;
};

} // namespace quenby
