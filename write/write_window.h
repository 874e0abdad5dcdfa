#pragma once
// The Write window frmMirror: the main window, where the user holds a
// Dialogue. Its controls are private members named as the window designer
// named them (the names are also their Qt object names, by which tests drive
// them); its shared values are one private WriteWindowState. The procedures
// live one concern a file: write_window.cpp (layout, colours, font size,
// limits), lifecycle.cpp (load, start timer, resize, unload), dialogue.cpp
// (the Dialogue from start to save), entry_processing.cpp (judging and
// answering an entry), methods.cpp (the method panels and Comments),
// entry_box.cpp (typing), ideas.cpp (a Supposition's idea list),
// commands.cpp (the lower command panels), hover.cpp (hover help),
// function_keys.cpp, library_panels.cpp, display_boxes.cpp (the Response
// and Dialogue boxes) and pointer.cpp (the window's own mouse pointer).
// Beside them: write_state.h (the shared values), captions.h (the captions
// handlers compare), write_colors.h (the window's colours) and
// entry_text.h/.cpp (small text steps of the dialogue cycle on the entry).
#include "core/ui/hover_help.h"
#include "core/ui/window_parts.h"
#include "platform/qt/forms.h"
#include "write/write_state.h"

#include <functional>
#include <optional>
#include <string>

namespace kvr {

struct BankPreload;
struct LengthInstructions;
struct LibraryPreload;

// Where the Write window's boxes stand in its views, beside the design
// places (which are those of an entry above its response).
enum class BoxLayout {
    NewDialogue,  // the Inspiration above the Suggestion and the library status
    Typing,       // the Direction above the entry being typed
    Answer,       // the entry above its response
    FullView,     // the Dialogue box over the middle of the window
    DialogueBox,  // the Dialogue box below the response
};

class WriteWindow {
public:
    WriteWindow();
    WriteWindow(const WriteWindow&) = delete;
    WriteWindow& operator=(const WriteWindow&) = delete;
    ~WriteWindow();

    // The window itself. Its controls are private; tests and benches find
    // them in it by their names.
    Form form{"frmMirror"};

    // Layout, colours, text size and limits.
    void ScaleWriteWindow();
    void PlaceBoxes(BoxLayout layout);
    void SetWriteColors();
    void ToggleFontSize();
    void SetEntryLimits(EntryKind kind);

    // Load, start, resize and unload.
    void Load(BankPreload* banks, LibraryPreload* libraries);
    void StartTimerTick();
    void FormResize();
    bool FormQueryUnload();

    // The Dialogue from start to save.
    void NewDialogue();
    void ShowPriorDialogue();
    void ReadTempDialogue();
    void WriteTempDialogue();
    void KeepDialogue();
    void SetAsideUnreadableDialogue();
    void DeleteTempDialogue();
    void SaveToLibrary();
    void FinishDialogue();
    void NewInspiration();
    void UpdateCaption();
    void ShowFullView();
    void EndFullView();
    void GenLibStatus();

    // Judging and answering an entry.
    void ProcessEntry();
    void PrepareEntry(Method method);
    void ValidateEntry();
    void CheckDialogueLength();

    // A Supposition's idea list.
    void IdeaKeyDown(Key& keyCode, ShiftKey shift);
    void IdeaKeyPress(int& keyAscii);
    void IdeaListClick();
    void PromptNextIdea(std::int16_t n);
    void StoreIdea(std::int16_t& n);
    void ShowIdeaLengthError(const std::string& idea);
    void RankIdeas();
    void AnswerSupposition(bool select);

    // Methods and Comments.
    void MethodClick(Method method);
    void MethodMouseDown(Method method);
    void StartMethod(Method method);
    void CommitComment();

    // The Entry box.
    void EntryKeyDown(Key& keyCode, ShiftKey shift);
    void EntryKeyPress(int& keyAscii);
    void EntryClick();

    // The lower command panels.
    void RewriteClick();
    void RemoveClick();
    void SaveClick();
    void DisplayClick();
    void PrintClick();
    void NewClick();

    // Hover help, the window's keys, the library panels and the two
    // display boxes.
    void ResponseMouseMove();
    void FormKeyDown(Key& keyCode, ShiftKey shift);
    void LibraryClick(LibraryId library);
    void ResponseClick();
    void DialogueBoxClick();

private:
    // Tests reach the state and the controls through this one accessor,
    // defined beside them (tests/write/write_access.h); nothing else does.
    friend struct WriteWindowTestAccess;

    Panel3D Panel1{form, "Panel1"};
    Panel3D cmdConverse{form, "cmdConverse"};
    Panel3D cmdSuppose{form, "cmdSuppose"};
    Panel3D cmdNotate{form, "cmdNotate"};
    Panel3D cmdRetrieve{form, "cmdRetrieve"};
    Panel3D cmdKnow{form, "cmdKnow"};
    Panel3D cmdHelp{form, "cmdHelp"};
    TextBox txtMirror{form, "txtMirror"};
    Panel3D lblRem{form, "lblRem"};
    TextBox txtResponse{form, "txtResponse"};
    TextBox txtSaved{form, "txtSaved"};
    // Made after the Dialogue box, so that it covers it while shown.
    TextBox txtAnalyze{form, "txtAnalyze"};
    Panel3D lblRemS{form, "lblRemS"};
    Panel3D cmdClear{form, "cmdClear"};
    Panel3D cmdRemove{form, "cmdRemove"};
    Panel3D cmdSave{form, "cmdSave"};
    Panel3D cmdDisplay{form, "cmdDisplay"};
    Panel3D cmdPrint{form, "cmdPrint"};
    Panel3D cmdNew{form, "cmdNew"};
    Panel3D txtNote{form, "txtNote"};
    FormTimer Tn{form, "Tn"};
    FormTimer Timer1{form, "Timer1"};

    WriteWindowState s;
    HoverHelp hover{txtNote, Tn, s.InstructionText, s.InstructionColor};

    void PlaceDesign(double scale);
    void BuildTexts();
    void ConnectHandlers();
    void SetInstruction(const std::string& text, Rgb color);
    void SetMethodBevels(Bevel converse, Bevel suppose, Bevel comment);
    void ShowDialogueBox();
    void PlaceTypingBoxes();
    void PlaceAnswerBoxes();
    void OfferPair(bool added);
    void ClearEntryType();
    void RefuseForLength();
    void ShowCorrection(const std::string& correction);
    void ShowLengthCorrection(bool tooShort);
    bool KeepUnfinishedDialogue();
    bool CloseKeepsDialogue() const;
    WriteWindowState::KeptSet KeptSetNow() const;
    void ProcessEntryBody();
    void OpenIdeaList();
    void ReopenIdeaList();
    void ConnectIdeaList();
    void TypingKeyDown(TextBox& box, int start, Key& keyCode, ShiftKey shift);
    void ShowLengthStatus(int& c, Panel3D& remainder, const LengthInstructions& texts);
    void ConnectHoverHelp();
    void ConnectLibraryPanels();
    void ConnectDisplayBoxes();
    void OfferFontSize(Mouse button);
    std::optional<std::string> HoverTextOf(const Panel3D& panel) const;
    std::optional<std::string> MethodHoverText(const Panel3D& panel, const std::string& raised,
                                               const std::string& cancel) const;
    void FileDialogue();
    void OpenFullView();
    void CloseFullView();
    std::string FullViewText() const;
    void RenewFullViewText();
    void PressPanel(Panel3D& panel, Mouse button);
    void SetLibraryBevels(Panel3D& pressed);
    void OpenSettingsWindow(Panel3D& panel);
    std::string PageText() const;
    std::string TitleBar(const std::string& phase) const;

    // The Esc that KeyDown acted on: its character goes no further.
    bool escSwallowed_ = false;
    // The last press on Help or Retrieve was the right button's.
    bool settingsClick_ = false;
};

// The window's own mouse pointer (XPM image data).
extern const char* const WritePointerXpm[];

// Loads the Write window (the last step of start-up): scales and centres it,
// loads the engine, the libraries, the Read window and the Dialogue Library
// listing, and arms the start timer that shows it. The main program hands it
// the preloads of the banks and the libraries it started; without them the
// banks and libraries are built here.
void LoadWriteWindow(BankPreload* banks = nullptr, LibraryPreload* libraries = nullptr);
// The loaded Write window, or nullptr.
WriteWindow* WriteWindowInstance();
// Destroys the window without its close handling (tests).
void DestroyWriteWindow();

// Interval of the start timer: about three seconds after the load began
// (t0 and now are the clock's seconds since midnight).
int StartTimerInterval(float t0, float now);

}  // namespace kvr
