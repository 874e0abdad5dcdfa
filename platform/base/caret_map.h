#pragma once
// Caret positions in a text box. The program's texts break lines with CR LF
// and count the pair as two characters; the editor widget holds one
// character per line break. These functions convert texts and positions
// between the two counts. In a text set by the program a lone CR or LF is a
// line break as well; the box gives its text back with CR LF.
#include <string>
#include <string_view>

namespace kvr {

// The text as the editor holds it: each CR LF, lone CR or lone LF becomes LF.
std::string ToEditorLines(std::string_view text);
// The editor's text as the program holds it: each LF becomes CR LF.
std::string ToCrLfLines(std::string_view editorText);

// The editor's text as its lines: how many there are and where each starts.
// In the program's text a CR LF stands between two lines (one character to
// the editor, two to the program), so the positions below are found from
// the line starts alone, without the text.
class EditorLines {
public:
    virtual ~EditorLines() = default;
    // At least one line.
    virtual int Count() const = 0;
    // Editor position of the first character of line 0 .. Count() - 1.
    virtual int Start(int line) const = 0;
    // Editor position after the last character.
    virtual int End() const = 0;
};

// The length of the program's text.
int TextLength(const EditorLines& lines);
// A position in the program's text (CR LF counting two) as a position in the
// editor's text. A position between CR and LF falls before the break;
// positions outside the text are clamped to it.
int EditorPos(const EditorLines& lines, int pos);
// A position in the editor's text as a position in the program's text;
// positions outside the text are clamped to it.
int TextPos(const EditorLines& lines, int editorPos);

}  // namespace kvr
