#include "platform/qt/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <vector>

namespace kvr {
namespace {

// Family names compare without case in ASCII, as fontconfig compares them,
// whatever the user's locale.
std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
    return s;
}

// The face's own name and the families bound to it strongly (the metric
// aliases); the weak ones that follow are generic fall-backs.
std::vector<std::string> AcceptedFamilies(const std::string& face)
{
    std::vector<std::string> out;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcValue v;
    FcValueBinding binding;
    for (int i = 0; FcPatternGetWithBinding(pat, FC_FAMILY, i, &v, &binding) == FcResultMatch; ++i) {
        if (v.type != FcTypeString)
            continue;
        std::string family = reinterpret_cast<const char*>(v.u.s);
        if (i > 0 && binding == FcValueBindingWeak)
            break;
        out.push_back(Lower(family));
    }
    FcPatternDestroy(pat);
    return out;
}

std::vector<std::string> MatchedFamilies(const std::string& face)
{
    std::vector<std::string> out;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
        FcChar8* fam = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
            out.push_back(Lower(reinterpret_cast<const char*>(fam)));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return out;
}

}  // namespace

std::string ServedFamily(const std::string& face)
{
    if (face.empty() || !FcInit())
        return "";
    auto accepted = AcceptedFamilies(face);
    for (const auto& m : MatchedFamilies(face))
        if (std::find(accepted.begin(), accepted.end(), m) != accepted.end())
            return m;
    return "";
}

std::string DesignSansFamily()
{
    if (!FcInit())
        return "";
    auto matched = MatchedFamilies("Liberation Sans");
    return matched.empty() ? "" : matched.front();
}

bool FaceAvailable(const std::string& face)
{
    return !ServedFamily(face).empty();
}

bool ItalicAvailable(const std::string& family)
{
    if (family.empty() || !FcInit())
        return false;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* os = FcObjectSetBuild(FC_SLANT, nullptr);
    FcFontSet* set = FcFontList(nullptr, pat, os);
    bool italic = false;
    for (int i = 0; set && i < set->nfont && !italic; ++i) {
        int slant = 0;
        if (FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant) == FcResultMatch)
            italic = slant == FC_SLANT_ITALIC || slant == FC_SLANT_OBLIQUE;
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return italic;
}

}  // namespace kvr
