// The Read window's mouse pointer: an open book, its spine at the picture's
// centre, where the pointer's hot spot is.
#include "reader/read_window.h"

namespace kvr {

// XPM image data in the standard layout: the first string gives width, height, colour count and
// characters per pixel (32 by 32, five colours, one character each); the next five strings map
// each character to a colour, None being transparent; then come 32 rows of 32 characters. The
// extern declaration in read_window.h gives this const array external linkage, so the constructor
// in read_window.cpp can use it.
const char* const ReadPointerXpm[] = {
    "32 32 5 1",
    "  c None",
    ". c #000000",
    "o c #000080",
    "+ c #FFFFE0",
    "- c #808080",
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
    "      .........  .........      ",
    "     .+++++++++oo+++++++++.     ",
    "     .+++++++++oo+++++++++.     ",
    "     .+-------+oo+-------+.     ",
    "     .+++++++++oo+++++++++.     ",
    "     .+-------+oo+-------+.     ",
    "     .+++++++++oo+++++++++.     ",
    "     .+-------+oo+-------+.     ",
    "     .+++++++++oo+++++++++.     ",
    "     .+-------+oo+-------+.     ",
    "     .+++++++++oo+++++++++.     ",
    "     ..........oo..........     ",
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
