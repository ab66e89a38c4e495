// The verification program takes no settings: whatever the environment holds, it runs its
// suites, every test of them, once, in registration order. GoogleTest reads GTEST_* variables
// (and a few others) into its flags before main runs, and reads some more during a run; this
// puts its flags back to their built-in values and removes those variables.
#pragma once

namespace quenby {

// Call before InitGoogleTest, so that only the arguments it is given can change a flag.
void IgnoreGoogleTestEnvironment();

} // namespace quenby
