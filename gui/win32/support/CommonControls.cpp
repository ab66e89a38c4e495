#include "CommonControls.h"

#include <windows.h>

#include <commctrl.h>

namespace quenby {

void InitializeCommonControls()
{
    INITCOMMONCONTROLSEX Controls{};
    Controls.dwSize = sizeof Controls;
    Controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&Controls);
}

} // namespace quenby
