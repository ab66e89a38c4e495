// A library planted beside a test program under the name of a system one (tests/runtime/
// CMakeLists.txt names it), as someone would plant it in a downloads folder; it tells itself
// apart by one export of its own.
extern "C" __declspec(dllexport) int QuenbyPlanted() { return 1; }
