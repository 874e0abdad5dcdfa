#include "core/ui/icon.h"

namespace kvr {

// clang-format off
const char* const ProgramIconXpm[] = {
    "32 32 5 1",
    ". c None",
    "s c #C0C0C8",
    "d c #606070",
    "n c #000080",
    "h c #8080C0",
    "................................",
    ".............ssssss.............",
    "..........ssssssssssss..........",
    ".........ssssssssssssss.........",
    ".......ssssssddddddssssss.......",
    "......sssssdddnnnndddsssss......",
    "......sssddhhhnnnnnnnddsss......",
    ".....sssddhhhhnnnnnnnnddsss.....",
    "....ssssdhhhhhnnnnnnnnndssss....",
    "....sssdhhhhhhnnnnnnnnnndsss....",
    "...sssddhhhhhhnnnnnnnnnnddsss...",
    "...sssdhhhhhhhnnnnnnnnnnndsss...",
    "...sssdhhhhhhhnnnnnnnnnnndsss...",
    "...ssddnhhhhhnnnnnnnnnnnnddss...",
    "...ssdnnhhhhhnnnnnnnnnnnnndss...",
    "...ssdnnnnnnnnnnnnnnnnnnnndss...",
    "...ssdnnnnnnnnnnnnnnnnnnnndss...",
    "...ssdnnnnnnnnnnnnnnnnnnnndss...",
    "...ssddnnnnnnnnnnnnnnnnnnddss...",
    "...sssdnnnnnnnnnnnnnnnnnndsss...",
    "...sssdnnnnnnnnnnnnnnnnnndsss...",
    "...sssddnnnnnnnnnnnnnnnnddsss...",
    "....sssdnnnnnnnnnnnnnnnndsss....",
    "....ssssdnnnnnnnnnnnnnndssss....",
    ".....sssddnnnnnnnnnnnnddsss.....",
    "......sssddnnnnnnnnnnddsss......",
    "......sssssdddnnnndddsssss......",
    ".......ssssssddddddssssss.......",
    ".........ssssssssssssss.........",
    "..........ssssssssssss..........",
    ".............ssssss.............",
    "................................"
};
// clang-format on

}  // namespace kvr
