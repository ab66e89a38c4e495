// Text across the Qt boundary, both ways, with every UTF-16 code unit kept, lone surrogates
// included: ToQString into Qt, FromQString out of it. (QString::fromStdU16String takes a leading
// U+FEFF for a byte order mark and drops it, which would change a text the program was given;
// toStdU16String, the way back, keeps every unit as it is.)
#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace quenby {

[[nodiscard]] inline QString ToQString(std::u16string_view Text) { return QStringView(Text).toString(); }

[[nodiscard]] inline std::u16string FromQString(const QString& Text) { return Text.toStdU16String(); }

} // namespace quenby
