#pragma once
// Layout shared by the small settings windows: designed at one size, scaled
// by the display size from class 1 up, and centred a little above the middle.
#include "core/ui/design_table.h"
#include "platform/base/run_owned.h"
#include "platform/qt/forms.h"

#include <initializer_list>
#include <memory>

namespace kvr {

// The design font of the windows' buttons, labels and check boxes.
FontSpec SmallWindowFont(bool bold = true);

// Places the window (outer design size) and its controls. From display size
// 1 up every geometry is multiplied by DisplayScale (the frame keeps its
// size); then the window is centred horizontally and placed at 1/1.8 of the
// free height.
void LayOutSmallWindow(Form& form, double width, double height, std::initializer_list<DesignPlace> controls);

// From display size 1 up the controls' fonts take the given panel font size.
void ScaleFonts(std::initializer_list<Control*> controls, float panelFontSize, bool bold = true);

// A window kept for the whole run: built and loaded on first use, then only
// shown and hidden.
template <class Window>
Window& ShowLoaded(RunOwned<Window>& window)
{
    if (!window) {
        window = std::make_unique<Window>();
        window->Load();
    }
    window->form.Show();
    return *window;
}

template <class Window>
Form* FormOf(const RunOwned<Window>& window)
{
    return window ? &window->form : nullptr;
}

}  // namespace kvr
