#pragma once
// The Read window frmRead ("Reader"): the Dialogue Library and the three
// built-in libraries, browsed by their index. Its controls are private
// members named as the window designer named them (the names are also their
// Qt object names, by which tests drive them); its shared values are one
// private ReadWindowState (read_state.h). The procedures live one concern a
// file: read_window.cpp (controls and handlers), opening.cpp (load, opening
// a library, closing, marks, text size), layout.cpp (scaling, colours,
// window modes, the Window command), view_states.cpp (the panels of each
// view state), dialogue_view.cpp (the Dialogue Library), library_views.cpp
// (the built-in libraries and the navigation all four share), commands.cpp
// (Print, Merge, File and Delete), search.cpp (the Search panel and box),
// keys.cpp (the key table and the panels' mouse buttons), hover.cpp (the
// help lines of the panels) and pointer.cpp (the window's mouse pointer).
// Its captions are in captions.h, its colours in read_colors.h.
#include "core/ui/hover_help.h"
#include "platform/qt/forms.h"
#include "reader/read_colors.h"
#include "reader/read_state.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kvr {

struct TextLibrary;

class ReadWindow {
public:
    ReadWindow();
    ReadWindow(const ReadWindow&) = delete;
    ReadWindow& operator=(const ReadWindow&) = delete;
    ~ReadWindow();

    // The window itself. Its controls are private; tests and benches find
    // them in it by their names.
    Form form{"frmRead"};

    // Load, opening a library, closing, marks and text size.
    void Load();
    void SetReader();
    void OpenLibrary();
    void CloseReader();
    void MarkExitClick();
    void CycleFontSize();

    // Scaling, colours and window modes.
    void ScaleReadWindow();
    void SetReadColors();
    void ApplyWindowMode(WindowMode mode);
    void SetSplitTextLayout();
    void SetExpandedTextLayout();
    void WindowClick();
    void TextClick();
    void TextMouseDown(Mouse button);

    // The panels of a view state, and the Search panel and box.
    void SetViewState(ViewState state);
    void SetSearchMode(bool on);
    void SetSearchButton(bool on);

    // The Dialogue Library. Positions are 1-based Index box rows.
    void BuildDialogueLines();
    void ShowDialogueIndex();
    // False when a file failed to load (and was reported).
    bool LoadDialogue(int position);
    void ShowDialogue(int position);

    // The built-in libraries, and the navigation all four libraries share.
    void ShowHelpIndex();
    void ShowKnowIndex();
    void ShowAknowIndex();
    void SetStepButtons(bool on);
    void ListClick();
    void NextClick();
    void PriorClick();
    void SelectClick();

    // Print (or Merge), File and Delete.
    void PrintClick();
    void FileClick();
    void DeleteClick();

    // Search.
    void SearchClick();
    void EnterSearchMode();
    void SearchStep();
    void SearchBoxChange();
    void SearchBoxClick();
    void SearchBoxKeyPress(int& keyAscii);
    void SearchBoxMouseDown(Mouse button);

    // Keys.
    void FormKeyDown(Key& keyCode, ShiftKey shift);

private:
    // Tests reach the state and the controls through this one accessor,
    // defined beside them (tests/reader/read_access.h); nothing else does.
    friend struct ReadWindowTestAccess;

    Panel3D Panel1{form, "Panel1"};
    // The key sink: made before the boxes, so that they cover it.
    TextBox txtCursor{form, "txtCursor"};
    Panel3D cmdPrint{form, "cmdPrint"};
    Panel3D cmdFile{form, "cmdFile"};
    Panel3D cmdSearch{form, "cmdSearch"};
    TextBox txtSearch{form, "txtSearch"};
    Panel3D cmdExitM{form, "cmdExitM"};
    ListBox List1{form, "List1"};
    TextBox txtSpin{form, "txtSpin"};
    Panel3D cmdWindow{form, "cmdWindow"};
    Panel3D cmdPrior{form, "cmdPrior"};
    Panel3D cmdSelect{form, "cmdSelect"};
    Panel3D cmdNext{form, "cmdNext"};
    Panel3D cmdDelete{form, "cmdDelete"};
    Panel3D txtNote{form, "txtNote"};
    FormTimer Tn{form, "Tn"};

    ReadWindowState s;
    HoverHelp hover{txtNote, Tn, s.NoteText, read_color::Black};

    void PlaceDesign(double scale);
    void ConnectHandlers();
    void KeepFocusInSink();
    void ReadMarks();
    void WriteMarks();
    void ForgetLostDialogueMark();
    bool IsIndexShown() const;
    bool IsSplitLayout() const;
    void DialogueListClick(int row);
    std::int16_t ShownRow() const;
    void KeepShownRowChosen();
    void LibraryListClick(int row);
    void ShowEntryTitle(int entry);
    void ShowLibraryIndex(LibraryId library);
    std::int16_t& CurrentPosition();
    void FillLibraryIndex(const TextLibrary& library);
    void FillDialogueIndex();
    void ScrollIndex();
    void StepIndex(int step);
    std::string DialogueShownText() const;
    void PrintShownDialogue();
    void MergeSection();
    void RefuseMerge();
    bool SearchShownDialogue();
    bool SearchAllDialogues();
    bool SearchLibrary();
    void SearchFound();
    void SearchComplete();
    // The panels' mouse buttons and their hover help: the help line of a
    // panel for its caption and the window's state; none keeps the line
    // queued before.
    void PanelMouseDown(Panel3D& panel, Mouse button);
    std::optional<std::string> HoverTextOf(const Panel3D& panel) const;
    std::optional<std::string> WindowHoverText() const;
    std::optional<std::string> SearchHoverText() const;
};

// The Text box's instructions over an index: the heading, then each
// paragraph after CR LF and a Tab. Written in UTF-8, made Windows-1252 here.
std::string InstructionText(std::string_view heading, std::initializer_list<std::string_view> paragraphs);

// The window mode the settings keep for a library: Split or Expanded.
WindowMode LibraryWindowMode(LibraryId library);
// The built-in library of Information, Knowledge or AdvancedKnowledge.
const TextLibrary& TextLibraryOf(LibraryId library);
// An entry's heading as the Title Bar and the Text box show it: without the
// blanks around it and without the Tabs that indent it.
std::string ShownHeading(const std::string& head);
// An entry's text without the blanks that pad it to the library's width.
std::string WithoutPadding(const std::string& text);
// An entry as the Text box shows it: its heading, a blank line, its text.
std::string EntryShownText(const TextLibrary& library, int entry);

// The window's own mouse pointer (XPM image data).
extern const char* const ReadPointerXpm[];

// Loads the Read window, hidden, and installs its operations in
// ReaderCoupling (the program's main function installs this as
// ReaderCoupling.LoadReader, which the Write window's load runs).
void LoadReadWindow();
// The loaded Read window, or nullptr.
ReadWindow* ReadWindowInstance();
// Destroys the window without its close handling (tests).
void DestroyReadWindow();

}  // namespace kvr
