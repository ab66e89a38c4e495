#include "Application.h"

#include "gui/qt/QtText.h"
#include "runtime/Exception.h"

#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QResource>

namespace quenby {

namespace {

const QString ProgramName = QStringLiteral("Quenby");
constexpr int IconSize = 32;
constexpr qsizetype IconBytes = qsizetype{IconSize} * IconSize * 4;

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
    // The icon's pixels are compiled in unpacked: no file is read and no decoder runs.
    const QByteArray Pixels = QResource(QStringLiteral(":/icons/quenby.argb32")).uncompressedData();
    if (Pixels.size() == IconBytes) {
        const QImage Icon(reinterpret_cast<const uchar*>(Pixels.constData()), IconSize, IconSize,
                          QImage::Format_ARGB32);
        setWindowIcon(QIcon(QPixmap::fromImage(Icon)));
    }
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
