#include "Application.h"

#include "gui/qt/ProgramIcon.h"
#include "gui/qt/QtText.h"
#include "runtime/Exception.h"

#include <QMessageBox>

namespace quenby {

namespace {

const QString ProgramName = QStringLiteral("Quenby");

QString MessageOf(const std::exception& Failure)
{
    if (const auto* Own = dynamic_cast<const Exception*>(&Failure)) {
        return ToQString(Own->Message());
    }
    return QString::fromUtf8(Failure.what());
}

} // namespace

TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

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
    QMessageBox::critical(QApplication::activeWindow(), ProgramName, MessageOf(Failure));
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
