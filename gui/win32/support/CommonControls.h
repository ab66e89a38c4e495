// InitializeCommonControls: the common controls of the program's manifest (version 6, in the
// system's visual style), made ready once before the first window of a program.
#pragma once

namespace quenby {

void InitializeCommonControls();

} // namespace quenby
