#pragma once
// The hidden probe window frmCheck: loaded, never shown; a face is set on it
// and then its italic style, and each step raises 380 when the face cannot
// be drawn as asked. The main program's fonts check and the installer's
// both probe through it.
#include "platform/qt/forms.h"

#include <string>

namespace kvr {

class FontProbe {
public:
    FontProbe();
    // Sets the face; refused when only an unrelated face would be drawn.
    void SetFontName(const std::string& face);
    // Italic on the face the last SetFontName left.
    void SetItalic();

private:
    Form form_{"frmCheck"};
    std::string family_;  // the family the probe draws with now
};

}  // namespace kvr
