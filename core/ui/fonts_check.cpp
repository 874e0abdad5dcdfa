/*
 * Loads the regular and italic font face names from the font alias file into Fonts, then checks
 * through FontProbe that the regular face can be selected and set to italic. ReadFontNames lets no
 * error escape: a missing or unreadable file is reported and replaced by the usual Times New Roman
 * names, so CheckFonts always has names to probe. The two probe steps are tried separately, and
 * any failures are shown together in one message before the program is ended.
 */
#include "core/ui/fonts_check.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/ui/font_probe.h"
#include "core/values/values_file.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/terminate.h"

namespace kvr {

FontState Fonts;

namespace {

const std::string kAliasFile = InstallLayout::InExe(InstallLayout::FontAlias);
const std::string kUsualRegular = "Times New Roman";
const std::string kUsualItalic = "Times New Roman Italic";

std::string StepMessage(int n, const std::string& face, const char* file, const std::string& usual)
{
    // For n 5, face X and file times.ttf this gives "Error 5 accessing your font named {X}
    // associated with the file <times.ttf> usually named {Times New Roman}." followed by CrLf2.
    return "Error " + std::to_string(n) + " accessing your font named {" + face + "} associated with the file <" +
           file + "> usually named {" + usual + "}." + CrLf2;
}

}  // namespace

void ReadFontNames()
{
    try {
        ValueReader in(ReadAllBytes(InstallPath(kAliasFile)));
        // The file holds the regular face first and the italic face second, and they are read in
        // that order.
        Fonts.RegularFace = in.String();
        Fonts.ItalicFace = in.String();
    } catch (const std::exception& e) {
        std::string n = std::to_string(ErrorNumber(e));
        MsgBox("Error " + n + " loading file " + InstallPath(kAliasFile) +
                   ". This file is either missing or corrupted." + CrLf2 +
                   "To correct this problem, you must re-install the Corvane Ismerel. For now, a workaround will "
                   "be attempted by the program. If it does not work, then you must repair the font installation "
                   "to open the Corvane Ismerel.",
               Mb::OkOnly | Mb::Exclamation, "Error " + n + " Loading Font Names");
        Fonts.RegularFace = kUsualRegular;
        Fonts.ItalicFace = kUsualItalic;
    }
}

bool CheckFonts()
{
    ReadFontNames();
    FontProbe probe;
    std::string part1, part2;
    try {
        probe.SetFontName(Fonts.RegularFace);
    } catch (const KvrError& e) {
        // Each step has its own try, so a failed regular face still lets the italic step run and
        // both failures appear in the message.
        part1 = StepMessage(e.Number(), Fonts.RegularFace, "times.ttf", kUsualRegular);
    }
    try {
        probe.SetItalic();
    } catch (const KvrError& e) {
        part2 = StepMessage(e.Number(), Fonts.ItalicFace, "timesi.ttf", kUsualItalic);
    }
    if (part1.empty() && part2.empty())
        return true;
    MsgBox("The Corvane Ismerel font system is not functioning, probably because one or more fonts have been "
           "changed since installation." +
               CrLf2 + "These required font(s) cannot be accessed:" + CrLf2 + part1 + part2 +
               " Details on how to resolve font problems are given in the User's Manual.",
           Mb::OkOnly | Mb::Exclamation, "Fonts Not Functioning");
    EndProgram();
    return false;
}

}  // namespace kvr
