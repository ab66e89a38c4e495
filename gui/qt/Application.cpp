#include "Application.h"

#include "gui/FailureMessage.h"
#include "gui/qt/support/ProgramIcon.h"
#include "gui/qt/support/QtText.h"

#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>

namespace quenby {

namespace {

const QString ProgramName = QStringLiteral("Quenby");

// The calculator windows' designed font, "Tahoma" 8 pt; where Tahoma is not installed, DejaVu
// Sans Condensed, whose letters are as wide within a pixel or two, so that every caption and
// message fits its control as designed. The list holds only the families installed: Qt looks up
// a missing family with a fontconfig match of its own, which slows the first window. It is the
// application's font from the start, so every control is made in it (CalculatorViewU.ui gives
// sizes and the error line's bold only) and no other face is loaded for a control's first
// layout.
QFont DesignedFont()
{
    QFont Font;
    const QStringList Installed = QFontDatabase::families();
    QStringList Families;
    for (const QString& Family : {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")}) {
        if (Installed.contains(Family)) {
            Families.append(Family);
        }
    }
    Font.setFamilies(Families);
    Font.setPointSize(8);
    return Font;
}

} // namespace

TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) { setFont(DesignedFont()); }

TApplication::~TApplication() { Teardown(); }

void TApplication::Initialize()
{
    setApplicationName(ProgramName);
    setWindowIcon(ProgramIcon());
}

void TApplication::SetMainFormOnTaskBar(bool Value)
{
    // Desktops group windows under the entry this names (packaging/org.quenby.quenby.desktop)
    // and label the taskbar button from the window's own title.
    setDesktopFileName(Value ? QStringLiteral("org.quenby.quenby") : QString());
}

void TApplication::Adopt(std::unique_ptr<QWidget> Form) { FForms.push_back(std::move(Form)); }

int TApplication::Run()
{
    if (!FForms.empty()) {
        FForms.front()->show();
    }
    return exec();
}

void TApplication::Teardown()
{
    while (!FForms.empty()) {
        FForms.pop_back();
    }
}

void TApplication::HandleException(const std::exception& Failure)
{
    QMessageBox Box(QMessageBox::Critical, ProgramName, ToQString(FailureMessage(Failure)), QMessageBox::Ok,
                    QApplication::activeWindow());
    // The error box is the platform's, in the system's font, not a calculator window.
    Box.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    Box.exec();
}

bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Failure) {
        HandleException(Failure);
        return false;
    }
}

} // namespace quenby
