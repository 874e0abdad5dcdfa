/*
 * Tests whether a face can be drawn. SetFontName accepts a face only when ServedFamily names a
 * family for it, and SetItalic checks italic on that recorded family; either refusal raises
 * InvalidPropertyValue.
 */
#include "core/ui/font_probe.h"

#include "platform/base/errors.h"
#include "platform/qt/fonts.h"

namespace kvr {

FontProbe::FontProbe()
{
    form_.SetEnabled(false);
    form_.SetBackColor({128, 128, 128});
    form_.SetFont({"MS Sans Serif", 8.25f, true, false});
    family_ = DesignSansFamily();
}

void FontProbe::SetFontName(const std::string& face)
{
    std::string served = ServedFamily(face);
    if (served.empty())
        Raise(Err::InvalidPropertyValue);
    family_ = served;
    form_.SetFont({face, 8.25f, true, false});
}

void FontProbe::SetItalic()
{
    if (!ItalicAvailable(family_))
        Raise(Err::InvalidPropertyValue);
}

}  // namespace kvr
