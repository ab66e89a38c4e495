// Text into Qt with every UTF-16 code unit kept, lone surrogates included. (QString::
// fromStdU16String takes a leading U+FEFF for a byte order mark and drops it, which would change
// a text the program was given; toStdU16String, the way back, keeps every unit as it is.)
#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace quenby {

[[nodiscard]] inline QString ToQString(std::u16string_view Text) { return QStringView(Text).toString(); }

} // namespace quenby
