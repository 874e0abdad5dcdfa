// The lower command panels the Dialogue cycle needs: Rewrite, Remove and
// Keep, Continue, Save, and the New panel's Finish, New and Cancel.
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "platform/base/msgbox.h"
#include "platform/qt/app.h"
#include "write/captions.h"
#include "write/write_colors.h"
#include "write/write_window.h"

namespace kvr {

void WriteWindow::RemoveClick()
{
    EndHoverHighlight();
    ReaderCoupling.HintTicks = HintTicksDone;
    if (cmdRemove.Caption() == caption::Continue) {
        s.FullView = false;
        for (Panel3D* p : {&cmdConverse, &cmdSuppose, &cmdNotate})
            SetPanelEnabled(*p, true);
        SetPanelEnabled(cmdPrint, false);
        SetPanelEnabled(cmdSave, false);
        cmdNew.SetCaption(std::string(caption::Finish));
        MethodClick(Method::Converse);
        return;
    }
    if (s.PairState == Pair::Added) {
        s.DialogueText = s.DialogueTextBefore;
        --s.CycleCount;
        cmdRemove.SetCaption(std::string(caption::Keep));
        s.PairState = Pair::NotAdded;
        txtResponse.SetBackColor(color::NotAdded);
        SetInstruction("Text was removed from the Dialogue. Click 'Keep' to retain it, before continuing. Press "
                       "'Enter' to continue.",
                       color::Purple);
    } else if (s.PairState == Pair::NotAdded) {
        s.DialogueText += s.PairBlock;
        ++s.CycleCount;
        cmdRemove.SetCaption(std::string(caption::Remove));
        s.PairState = Pair::Added;
        txtResponse.SetBackColor(color::Added);
        SetInstruction("Text was kept in the Dialogue. Click 'Remove' to erase it, before continuing. Press 'Enter' "
                       "to continue.",
                       color::Black);
    }
    const bool content = s.CycleCount > 0;
    SetPanelEnabled(cmdDisplay, content);
    cmdNew.SetCaption(std::string(content ? caption::Finish : caption::Cancel));
    ShowDialogueBox();
}

// A Save that fails shows why and leaves the Dialogue, its temporary files
// and the Save panel as they were: it never goes on to New.
void WriteWindow::SaveClick()
{
    SetPanelEnabled(cmdSave, false);
    SetHourglass(true);
    try {
        SaveToLibrary();
    } catch (const std::exception& e) {
        SetHourglass(false);
        SetPanelEnabled(cmdSave, true);
        ReportWriteFailure("Dialogue Not Saved", "The Dialogue could not be saved into the Dialogue Library", e,
                           "It is kept as it was: you may print or file it, or try 'Save' again.");
        return;
    }
    cmdNew.SetCaption(std::string(caption::New));
    NewClick();
    SetHourglass(false);
}

void WriteWindow::NewClick()
{
    EndHoverHighlight();
    ReaderCoupling.HintTicks = HintTicksDone;
    const std::string panel = cmdNew.Caption();
    if (panel == caption::Finish) {
        FinishDialogue();
    } else if (panel == caption::New) {
        if (!s.DialogueText.empty() && Settings.GuestMode != 1 && !s.DialogueSaved) {
            int reply = MsgBox(
                "When you click 'Save', your Dialogue is added to the Library, where you may read, print, file, or "
                "delete it anytime. You may also temporarily save the Dialogue and continue it later if you exit the "
                "program without clicking 'New'.\r\n\r\nDo you wish to add your Dialogue to the Library before "
                "beginning another?",
                Mb::YesNoCancel | Mb::Exclamation, "Save Finished Dialogue");
            if (reply != Mb::No)
                return;
        }
        s.DialogueSaved = false;
        DeleteTempDialogue();
        NewDialogue();
    } else if (panel == caption::Cancel) {
        if (!s.DialogueText.empty() && s.CurMethod != Method::Converse) {
            cmdNew.SetCaption(std::string(caption::Finish));
            MethodClick(Method::Converse);
        } else {
            NewDialogue();
        }
    }
}

}  // namespace kvr
