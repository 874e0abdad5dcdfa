#pragma once
// Puts every program-wide value back to its starting state, as a fresh start
// of the program would find it, the folders initialised from the test's
// TempHome (left empty without one), and every seam back to the real thing
// (the clock, the files, the timers' speed ...). Every test fixture calls it
// before its test, after its TempHome; a fixture sets its seams after it. The
// seams held by the fixture's MsgBoxRecorder, EndRecorder and ScreenPixels
// are theirs: each puts its own back when it goes. The tests that link no
// window layer (kvr_test_logic) put back the values below it only.
namespace kvr::test {

void ResetProgramState();

}  // namespace kvr::test
