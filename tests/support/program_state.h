#pragma once
// Puts every program-wide value back to its starting state, as a fresh start
// of the program would find it. Every test fixture calls it before its test
// (after its TempHome, whose folders it leaves alone). The tests that link no
// window layer (kvr_test_logic) put back the values below it only.
namespace kvr::test {

void ResetProgramState();

}  // namespace kvr::test
