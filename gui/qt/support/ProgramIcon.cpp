#include "ProgramIcon.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace quenby {

namespace {

constexpr int IconSize = 32;
constexpr qsizetype IconBytes = qsizetype{IconSize} * IconSize * 4;

} // namespace

QIcon ProgramIcon()
{
    // The icon's pixels are compiled in unpacked: no file is read and no decoder runs.
    const QByteArray Pixels = QResource(QStringLiteral(":/icons/quenby.argb32")).uncompressedData();
    if (Pixels.size() != IconBytes) {
        return {};
    }
    // The image only borrows the pixels; the pixmap made from it owns a copy.
    const QImage Icon(reinterpret_cast<const uchar*>(Pixels.constData()), IconSize, IconSize, QImage::Format_ARGB32);
    return {QPixmap::fromImage(Icon)};
}

} // namespace quenby
