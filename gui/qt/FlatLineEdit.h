// TFlatLineEdit: a line edit drawn flat, with a one-pixel border in the window-frame colour
// instead of the style's sunken frame: the look of the calculator window's error line.
#pragma once

#include <QLineEdit>

namespace quenby {

class TFlatLineEdit final : public QLineEdit {
public:
    explicit TFlatLineEdit(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};

} // namespace quenby
