#pragma once
// Caret positions in a text box. The program's texts break lines with CR LF
// and count the pair as two characters; the editor widget holds one
// character per line break. These functions convert texts and positions
// between the two counts. A lone CR or LF is a line break as well.
#include <string>
#include <string_view>

namespace kvr {

// The text as the editor holds it: each CR LF, lone CR or lone LF becomes LF.
std::string ToEditorLines(std::string_view text);
// The editor's text as the program holds it: each LF becomes CR LF.
std::string ToCrLfLines(std::string_view editorText);

// A position in the program's text (CR LF counting two) as a position in the
// editor's text. A position between CR and LF falls before the break;
// positions outside the text are clamped to it.
int EditorPos(std::string_view text, int pos);
// A position in the editor's text as a position in the program's text, where
// text is the program's text (CR LF lines).
int TextPos(std::string_view text, int editorPos);

}  // namespace kvr
