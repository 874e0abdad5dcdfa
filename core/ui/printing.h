#pragma once
// Printing one Dialogue on the default printer in a fixed page layout: a
// first page with heading, Inspiration, the first Dialogue lines and a
// footer, then continuation pages of 32 Dialogue lines each.
#include "platform/base/clock.h"

#include <string>
#include <vector>

namespace kvr {

class Printer;

// Prints and ends the job; reports its own failure and returns normally.
// Reads DialogueLibrary.DialogueDate for the date lines.
void PrintDialogue(const std::string& inspiration, const std::string& dialogueBody, const std::string& heading);
// The same with the date lines of date, a date of the caller's own (the Read
// window's shown Dialogue), leaving DialogueDate alone.
void PrintDialogue(const LocalDateTime& date, const std::string& inspiration, const std::string& dialogueBody,
                   const std::string& heading);

// Word wrap against the printer's measure (Times New Roman 14): breaks after
// a blank or hyphen, at every line feed, and inside a word only when the
// word alone is wider than the line. Tabs print as ten blanks.
std::vector<std::string> WrapPrintText(Printer& printer, const std::string& text);

}  // namespace kvr
