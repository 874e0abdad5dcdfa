// The Write window's mouse pointer: a navy pen with a silver stripe, its
// tip at the picture's centre, where the pointer's hot spot is.
#include "write/write_window.h"

namespace kvr {

// The picture follows the XPM text format. Its first row gives the width, height, colour count and
// characters per pixel. The next four rows each map one character to a colour, with the space
// mapped to None, which is transparent. The remaining 32 rows hold 32 characters each, one per
// pixel.
const char* const WritePointerXpm[] = {
    "32 32 4 1",
    "  c None",
    ". c #000000",
    "o c #000080",
    "+ c #C0C0C0",
    "                                ",
    "                            .o  ",
    "                           .oo+ ",
    "                          .oo+o.",
    "                         .oo+o..",
    "                        .oo+oo. ",
    "                       .oo+o..  ",
    "                      .oo+oo.   ",
    "                     .oo+o..    ",
    "                    .oo+oo.     ",
    "                   .oo+oo.      ",
    "                  .oo+oo.       ",
    "                 .oo+oo.        ",
    "                 .o+oo.         ",
    "                ..+oo.          ",
    "               ..o...           ",
    "                ...             ",
    "                 .              ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
};

}  // namespace kvr
