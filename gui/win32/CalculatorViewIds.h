// The control identifiers of the calculator window, shared by its layout (CalculatorViewU.rc) and
// its code. None is IDOK or IDCANCEL: the window has no default and no cancel button, so Enter
// and Esc press nothing.
#pragma once

#define IDC_EDITFIRSTOP 101
#define IDC_EDITSECONDOP 102
#define IDC_COMBOOPERATORS 103
#define IDC_BUTTON1 104
#define IDC_LABEL2 105
#define IDC_EDITRESULT 106
#define IDC_EDITERROR 107
#define IDC_BUTTON2 108
