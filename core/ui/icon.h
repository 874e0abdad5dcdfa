#pragma once
// The program's icon: a hand mirror of navy glass in a silver frame, drawn
// in the left half of its 32 x 32 picture.
namespace kvr {
extern const char* const ProgramIconXpm[];
}
