#pragma once
// The names the library texts and the Suggestions quote in single
// typographic quotes, and the names of the windows' panels, keys and
// buttons they may quote.
#include <set>
#include <string>
#include <vector>

namespace kvr::test {

// Every name a text (Windows-1252) holds in single typographic quotes, a list
// of names split at ", ". An apostrophe stands between letters; a closing
// quote does not.
std::vector<std::string> QuotedNames(const std::string& text);

// The names a text may quote for a control: the captions the windows show
// as they open (tests/support/quoted_controls.h, which the windows' tests
// read back), the captions of the Write and Read windows' panels that their
// handlers set (as the texts name them, and as they stand where two share a
// name), the installer's button on its agreement page, and the keys: every
// caption from the constant its window sets it from.
const std::set<std::string>& ControlNames();

// The quoted names of a text that are neither a control's nor one of the
// words the text may quote as words, each as "‘name’" in UTF-8.
std::vector<std::string> UnknownQuotedNames(const std::string& text, const std::set<std::string>& words = {});

}  // namespace kvr::test
