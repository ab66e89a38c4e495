// ProgramIcon: Quenby's icon, as every window of the Qt programs shows it.
#pragma once

#include <QIcon>

namespace quenby {

// Empty when the compiled-in pixels are missing.
[[nodiscard]] QIcon ProgramIcon();

} // namespace quenby
