// The control identifiers of the runner window, shared by its layout (GUITestRunner.rc), its code
// and its tests. None is IDOK or IDCANCEL: Enter and Esc press nothing.
#pragma once

#define IDC_TESTS 201
#define IDC_RUN 202
#define IDC_RUNALL 203
#define IDC_PROGRESS 204
#define IDC_COUNTS 205
#define IDC_REPORT 206
#define IDC_RUNFAILED 207
#define IDC_STOP 208
