#pragma once
// The main settings file "exe/Corvex.ini" and the Read window's state file
// "exe/Read.ini": their values and the four procedures that read and write them.
#include "core/reader_coupling.h"
#include "core/values/values_file.h"

#include <array>
#include <cstdint>

namespace kvr {

// One instance, Settings. Owner: the settings procedures below, which read
// and write the file; afterwards each field is changed only by the window
// that sets it (the Write window its text size, the Read window its text
// size and window modes, the Display Size window the display size, which
// the start's width test also sets back to 0, the Library Options window the
// two limits and Guest Mode). The file holds Guest Mode as 1 or 0.
struct SettingsState {
    std::int16_t WriteWindowFontSize = 1;
    std::int16_t ReaderFontSize = 1;
    std::array<std::int16_t, LibraryCount + 1> LibWindowMode{};  // by LibraryId 1..LibraryCount; slot 0 unused
    GeneralValue Reserved1;                                      // kept as read, written back unchanged
    std::int16_t Reserved2 = 0;
    std::int16_t DisplaySize = 0;
    std::int16_t MaxDialogueDays = 21;
    std::int16_t MaxDialogueFiles = 30;
    bool GuestMode = false;
    // Not in the file: true for the whole run whose start replaced the
    // limits of a settings file that could not be read. The listing then
    // deletes nothing; the new limits first apply at the next start.
    bool LimitsHeld = false;
};
extern SettingsState Settings;

// The ranges of the two Library limits, as the Library Options window keeps
// them. The largest replace the limits of a settings file that cannot be
// read.
constexpr std::int16_t LeastDialogueFiles = 1, MostDialogueFiles = 99;
constexpr std::int16_t LeastDialogueDays = 3, MostDialogueDays = 99;

void ReadSettings();
void WriteSettings();
void ReadReaderSettings();
void WriteReaderSettings();

}  // namespace kvr
