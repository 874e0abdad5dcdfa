#pragma once
// The program's icon: a navy mirror in a silver frame, 32 x 32.
namespace kvr {
extern const char* const ProgramIconXpm[];
}
