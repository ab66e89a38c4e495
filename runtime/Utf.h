// Conversions between the program's UTF-16 text and UTF-8, used only at the edges: what(),
// standard streams and file names. A lone surrogate becomes U+FFFD on the way out.
#pragma once

#include <string>
#include <string_view>

namespace quenby {

[[nodiscard]] std::string ToUtf8(std::u16string_view Text);
[[nodiscard]] std::u16string FromUtf8(std::string_view Text);

} // namespace quenby
