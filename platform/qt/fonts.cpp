/*
 * Asks fontconfig which family it would really draw for a face and compares it with the families
 * the face may fairly be served by, so a silent fall-back counts as missing. ServedFamily,
 * DesignSansFamily, ItalicAvailable and FaceFile first call FcInit and give "" or false when it
 * fails. Other calls list a family's fonts to find an italic style or the file of its face nearest
 * regular weight, and read a font file's own full name. Each fontconfig pattern, object set and
 * font set created here is destroyed before its function returns.
 */
#include "platform/qt/fonts.h"

#include <fontconfig/fontconfig.h>

#include "platform/base/errors.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <vector>

namespace kvr {
namespace {

// Family names compare without case in ASCII, as fontconfig compares them,
// whatever the user's locale.
std::string Lower(std::string s)
{
    // Adding 32 maps 'A'..'Z' onto 'a'..'z'. Every other byte, including the bytes of UTF-8
    // letters, is left unchanged.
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
    // The configuration's substitution rules append alias families to the pattern, each with a
    // binding. The face's own name at index 0 is always kept, and the loop stops at the first weak
    // family after it.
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
    // FcDefaultSubstitute fills in the defaults FcFontMatch needs. The match is the font
    // fontconfig would actually pick, and all of its family names are returned in lower case.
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
    // Gives the first family of the real match that is also an accepted family. Say accepted =
    // {"arial", "liberation sans"}: a match of "liberation sans" returns it, while a match of only
    // "dejavu sans" returns "".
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
    // The result is the matched font's first family, in lower case.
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
    // The loop stops at the first italic or oblique font; a font with no slant value does not
    // count.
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

std::string FaceFile(const std::string& family, bool italic)
{
    if (family.empty() || !FcInit())
        return "";
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // The slant goes into the pattern, so FcFontList lists only fonts of that slant.
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcObjectSet* os = FcObjectSetBuild(FC_FILE, FC_WEIGHT, nullptr);
    FcFontSet* set = FcFontList(nullptr, pat, os);
    // The face closest to the regular weight; among equals the first path,
    // so that the same fonts give the same file.
    std::string best;
    int bestDistance = INT_MAX;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        // A font with no weight value is treated as regular.
        int weight = FC_WEIGHT_REGULAR;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
        // Demibold and heavier fonts are skipped, so a family with only bold fonts gives "".
        if (weight >= FC_WEIGHT_DEMIBOLD)
            continue;
        std::string path = reinterpret_cast<const char*>(file);
        // A book font at 75 is 5 from regular (80) and beats a medium font at 100, which is 20
        // away.
        int distance = std::abs(weight - FC_WEIGHT_REGULAR);
        if (distance < bestDistance || (distance == bestDistance && path < best)) {
            best = path;
            bestDistance = distance;
        }
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return best;
}

namespace {

// The pattern's English value of a name (its first value when none is
// marked English).
std::string EnglishName(FcPattern* pat, const char* object, const char* langObject)
{
    std::string first;
    FcChar8* value = nullptr;
    // The i-th language value is paired with the i-th name. The prefix test accepts "en" as well
    // as "en-us".
    for (int i = 0; FcPatternGetString(pat, object, i, &value) == FcResultMatch; ++i) {
        std::string name = reinterpret_cast<const char*>(value);
        FcChar8* lang = nullptr;
        if (FcPatternGetString(pat, langObject, i, &lang) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(lang)).rfind("en", 0) == 0)
            return name;
        if (i == 0)
            first = name;
    }
    return first;
}

}  // namespace

std::string FontFaceName(const std::string& path)
{
    struct stat st = {};
    // The file's existence is checked first, so a missing file raises instead of reading as "no
    // font".
    if (::stat(path.c_str(), &st) != 0)
        Raise(Err::FileNotFound);
    int count = 0;
    // Index 0 reads only the first face of a collection file.
    FcPattern* pat = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
    if (!pat)
        return "";
    std::string name = EnglishName(pat, FC_FULLNAME, FC_FULLNAMELANG);
    FcPatternDestroy(pat);
    return name;
}

void ReloadFontConfiguration()
{
    FcInitReinitialize();
}

void WarmFontDatabase()
{
    // The returned list is thrown away: the call is made only to make Qt load its font database
    // now.
    QFontDatabase::families();
}

}  // namespace kvr
