// The Write window's controls and layout, its colours, its two text sizes
// and the entry limits.
#include "write/write_window.h"
#include "write/write_colors.h"

#include "core/display/display.h"
#include "core/program.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "core/ui/design_table.h"
#include "engine/seeds.h"
#include "platform/base/errors.h"
#include "platform/base/run_owned.h"
#include "platform/qt/end_request.h"
#include "write/captions.h"

#include <memory>

namespace kvr {
namespace {

RunOwned<WriteWindow> window;

// Design size of the window (outer, twips).
constexpr double kDesignWidth = 9495, kDesignHeight = 6375;
// lblRemS stands this far (unscaled) left of the scaled lblRem.
constexpr double kStatusBoxGap = 240;

const FontSpec kTextFont{"Times New Roman", 13.5f};
const FontSpec kDialogueFont{"Times New Roman", 8.25f};

}  // namespace

WriteWindow::WriteWindow()
{
    form.SetBorderStyle(BorderStyle::FixedSingle);
    // Key preview lets form.KeyDown and form.KeyPress, wired in ConnectHandlers, see each key
    // before the box that has the focus does; the Esc check and the key history rely on seeing it
    // first.
    form.SetKeyPreview(true);

    // The window first takes its design size at the origin, and PlaceDesign(1.0) gives each
    // control its design place; ScaleWriteWindow later replaces both with the values scaled by
    // Display.DisplayScale.
    form.Move(0, 0, kDesignWidth, kDesignHeight);
    PlaceDesign(1.0);

    const FontSpec upper{"MS Sans Serif", 9.75f};
    const FontSpec lower{"MS Sans Serif", 8.25f};
    // The six upper panels get the larger 9.75 size and the six lower ones 8.25; ScaleWriteWindow
    // later replaces these with PanelFontSize2 and PanelFontSize1.
    DesignPanels({{&cmdConverse, caption::Converse, &upper},
                  {&cmdSuppose, caption::Suppose, &upper},
                  {&cmdNotate, caption::Comment, &upper},
                  {&cmdRetrieve, caption::Retrieve, &upper},
                  {&cmdKnow, caption::Know, &upper},
                  {&cmdHelp, caption::Help, &upper},
                  {&cmdClear, caption::Rewrite, &lower},
                  {&cmdRemove, caption::Remove, &lower},
                  {&cmdSave, caption::Save, &lower},
                  {&cmdDisplay, caption::Show, &lower},
                  {&cmdPrint, caption::Print, &lower},
                  {&cmdNew, caption::Finish, &lower}});
    Panel1.SetFont(lower);
    txtNote.SetFont(lower);
    // The two status boxes share one bold font and light text on blue; ScaleWriteWindow and
    // PlaceTypingBoxes set the same bold font again at the scaled size.
    for (Panel3D* status : {&lblRem, &lblRemS}) {
        status->SetFont({"MS Sans Serif", 8.25f, true});
        status->SetForeColor({255, 255, 224});
        status->SetBackColor({128, 128, 255});
    }

    // Box pairs each text box with its background and font, so that one loop can set up all four
    // boxes.
    struct Box {
        TextBox* box;
        Rgb ground;
        const FontSpec* font;
    };
    for (Box b : {Box{&txtMirror, {192, 192, 192}, &kTextFont},
                  {&txtResponse, {192, 255, 255}, &kTextFont},
                  {&txtAnalyze, {224, 224, 224}, &kTextFont},
                  {&txtSaved, {224, 224, 224}, &kDialogueFont}}) {
        b.box->SetMultiLine(true);
        b.box->SetBackColor(b.ground);
        b.box->SetForeColor({0, 0, 0});
        b.box->SetFont(*b.font);
    }
    // The box's hard cap of 300 characters lies above every EntryMax that SetEntryLimits sets (140
    // or 280).
    txtMirror.SetMaxLength(300);
    // The Response box and the Dialogue box are read-only, and the Analyze box stays editable; the
    // Analyze box and the Dialogue box scroll.
    txtResponse.SetReadOnly(true);
    txtAnalyze.SetVerticalScrollBar(true);
    txtSaved.SetVerticalScrollBar(true);
    txtSaved.SetReadOnly(true);

    // The start timer shows the panels, the Entry box and the Response box.
    for (Control* c :
         std::initializer_list<Control*>{&Panel1, &cmdConverse, &cmdSuppose, &cmdNotate, &cmdRetrieve, &cmdKnow,
                                         &cmdHelp, &txtMirror, &lblRem, &txtResponse, &txtAnalyze, &lblRemS, &cmdClear,
                                         &cmdRemove, &cmdSave, &cmdDisplay, &cmdPrint, &cmdNew, &txtNote})
        c->SetVisible(false);

    // The window's own pointer over its four text boxes. (Set on the form,
    // the layer would give it to every panel as well.)
    for (Control* c : std::initializer_list<Control*>{&txtMirror, &txtResponse, &txtAnalyze, &txtSaved})
        c->SetMouseIcon(WritePointerXpm);

    // Load runs after construction and sets the start timer's real interval (see
    // StartTimerInterval).
    Timer1.SetInterval(0);
    // Handlers are connected only after every control has its place, font, colours and visibility.
    ConnectHandlers();
}

WriteWindow::~WriteWindow()
{
    // Clears the end-request handler, so that no end request reaches a window that is being
    // destroyed.
    SetEndRequestHandler(nullptr);
}

// The design table: every control's place at display size 1.
void WriteWindow::PlaceDesign(double scale)
{
    // clang-format off
    PlaceControls({{&Panel1, 150, 150, 9195, 6075},
                   {&cmdConverse, 480, 450, 1335, 375},
                   {&cmdSuppose, 1920, 450, 1335, 375},
                   {&cmdNotate, 3360, 450, 1335, 375},
                   {&cmdRetrieve, 4800, 450, 1335, 375},
                   {&cmdKnow, 6240, 450, 1335, 375},
                   {&cmdHelp, 7680, 450, 1335, 375},
                   {&txtMirror, 480, 960, 8535, 740},
                   {&lblRem, 8760, 1440, 255, 255},
                   {&txtResponse, 480, 1680, 8535, 1335},
                   {&txtAnalyze, 480, 2280, 8535, 2895},
                   {&txtSaved, 480, 3000, 8535, 2175},
                   {&lblRemS, 8520, 4925, 255, 255},
                   {&cmdClear, 480, 5280, 1335, 255},
                   {&cmdRemove, 1920, 5280, 1335, 255},
                   {&cmdSave, 3360, 5280, 1335, 255},
                   {&cmdDisplay, 4800, 5280, 1335, 255},
                   {&cmdPrint, 6240, 5280, 1335, 255},
                   {&cmdNew, 7680, 5280, 1335, 255},
                   {&txtNote, 480, 5640, 8535, 285}},
                  scale);
    // clang-format on
}

// The boxes move up and down between the views; their width and left edge
// stay those of the design.
void WriteWindow::PlaceBoxes(BoxLayout layout)
{
    // K (KeepPlace) leaves a coordinate as it stands; only the tops and heights change, given in
    // design twips and multiplied by S. The Answer places are those of the design table (txtMirror
    // 960, lblRem 1440, txtResponse 1680 high 1335), and Typing swaps them, with txtResponse at
    // 960 and txtMirror at 2280.
    constexpr double K = KeepPlace;
    const double S = Display.DisplayScale;
    switch (layout) {
    case BoxLayout::NewDialogue:
        PlaceControls({{&txtMirror, K, 2480, K, K}, {&txtResponse, K, 960, K, 1820}, {&txtSaved, K, 2760, K, 2745}}, S);
        break;
    case BoxLayout::Typing:
        PlaceControls({{&txtResponse, K, 960, K, 1335}, {&txtMirror, K, 2280, K, K}, {&lblRem, K, 2760, K, K}}, S);
        break;
    case BoxLayout::Answer:
        PlaceControls({{&txtMirror, K, 960, K, K}, {&lblRem, K, 1440, K, K}, {&txtResponse, K, 1680, K, 1335}}, S);
        break;
    // In both Dialogue box places the bottom edge stays at 5175 design twips: 960 + 4215 for the
    // full view and 3000 + 2175 for the box below the response, the same bottom as txtAnalyze
    // (2280 + 2895).
    case BoxLayout::FullView: PlaceControls({{&txtSaved, K, 960, K, 4215}}, S); break;
    case BoxLayout::DialogueBox: PlaceControls({{&txtSaved, K, 3000, K, 2175}}, S); break;
    }
}

void WriteWindow::ScaleWriteWindow()
{
    const double S = Display.DisplayScale;
    // ScaledOuterSize scales the outer design size by S; the window keeps its left and top and
    // changes only its size, and PlaceDesign(S) then moves every control.
    SizeTwips outer = ScaledOuterSize(kDesignWidth, kDesignHeight, S);
    form.Move(form.Left(), form.Top(), outer.Width, outer.Height);
    PlaceDesign(S);
    // The gap is subtracted after scaling. At S = 1, 8760 − 240 = 8520, which is lblRemS's design
    // left; at S = 1.5, lblRem stands at 13140 and lblRemS at 12900.
    lblRemS.Move(lblRem.Left() - kStatusBoxGap, lblRemS.Top(), lblRemS.Width(), lblRemS.Height());

    // The lower panels and the note line use PanelFontSize1, the status boxes use the same size in
    // bold, and the upper method panels use PanelFontSize2.
    for (Panel3D* p : {&cmdClear, &cmdRemove, &cmdSave, &cmdDisplay, &cmdPrint, &cmdNew, &txtNote})
        p->SetFont({"MS Sans Serif", Display.PanelFontSize1});
    for (Panel3D* p : {&lblRem, &lblRemS})
        p->SetFont({"MS Sans Serif", Display.PanelFontSize1, true});
    for (Panel3D* p : {&cmdConverse, &cmdSuppose, &cmdNotate, &cmdRetrieve, &cmdKnow, &cmdHelp})
        p->SetFont({"MS Sans Serif", Display.PanelFontSize2});
}

void WriteWindow::SetWriteColors()
{
    // The form and the twelve command panels share one grey, and Panel1 behind them is darker. The
    // status boxes keep the colours the constructor gave them, and the text boxes are not touched
    // here.
    form.SetBackColor({190, 190, 196});
    Panel1.SetBackColor({172, 172, 172});
    for (Panel3D* p : {&txtNote, &cmdConverse, &cmdSuppose, &cmdNotate, &cmdRetrieve, &cmdKnow, &cmdHelp, &cmdClear,
                       &cmdRemove, &cmdSave, &cmdDisplay, &cmdPrint, &cmdNew})
        p->SetBackColor({190, 190, 196});
}

void WriteWindow::ToggleFontSize()
{
    // The next size, after the last the first; a size out of range stays.
    const std::int16_t size = Settings.WriteWindowFontSize;
    // An out-of-range setting changes neither the boxes nor the setting.
    if (size < 1 || size > WriteTextSizes)
        return;
    // Sizes are numbered from 1 and wrap. If WriteTextSizes is 2, size 1 gives 1 % 2 + 1 = 2 and
    // size 2 gives 0 + 1 = 1. The number also indexes Display.TextFontSize and
    // Display.TextFontBold.
    const auto to = static_cast<std::int16_t>(size % WriteTextSizes + 1);
    for (TextBox* b : {&txtMirror, &txtResponse, &txtAnalyze, &txtSaved})
        b->SetFont({"Times New Roman", Display.TextFontSize[to], Display.TextFontBold[to]});
    // The new size is stored only after all four boxes use it.
    Settings.WriteWindowFontSize = to;
}

void WriteWindow::SetEntryLimits(EntryKind kind)
{
    // Each kind sets a minimum, a warning length and a maximum. Entry and Idea share 90/140 and
    // differ only in the minimum (17 against 3), while Comment allows 4/200/280. Any other kind
    // keeps the limits already set.
    switch (kind) {
    case EntryKind::Entry: s.EntryMin = 17, s.EntryWarn = 90, s.EntryMax = 140; break;
    case EntryKind::Comment: s.EntryMin = 4, s.EntryWarn = 200, s.EntryMax = 280; break;
    case EntryKind::Idea: s.EntryMin = 3, s.EntryWarn = 90, s.EntryMax = 140; break;
    default: break;
    }
}

void WriteWindow::BuildTexts()
{
    // Each direction reads as its heading, a CR LF line break and a tab-indented text, for example
    // "Direction for Conversation\r\n\tAsk any question…".
    auto direction = [](const std::string& heading, const std::string& text) { return heading + "\r\n\t" + text; };
    s.ConversationDirection = direction(
        "Direction for Conversation",
        "Ask any question or make any statement for an Ismerel response. Click this text to review the Inspiration "
        "or Suggestion. After you have typed your entry, press 'Enter'. You may click 'Suppose' or 'Comment' "
        "anytime.");
    s.SuppositionDirection = direction(
        "Direction for Supposition",
        "Enter the question you will answer yourself. If your question is valid, you will enter your list of "
        "possible, supposed answers. After you enter at least two suppositions, click 'Select' to complete the "
        "Supposition.");
    s.BeginningNotationDirection = direction(
        "Direction for Beginning Notation",
        "Compose an opening comment that reveals what you intend to explore in your Dialogue. It can be a short "
        "paragraph with statements and/or rhetorical questions. Then press 'Enter'. You will begin in the Converse "
        "method.");
    s.NotationDirection = direction(
        "Direction for Notation",
        "Compose a comment that reveals your thoughts and feelings from the conversation in this moment. You may "
        "use statements and/or rhetorical questions. Then press 'Enter'. You will return to the Converse method.");
    s.DirectionToggleHint = "Click the text to toggle between the Direction, Inspiration, and Suggestion.";
    s.QuestionToggleHint = "Click the text to toggle between the Question, Inspiration, and Suggestion.";
    s.FunctionKeyHint =
        "F1=Help F2=Know F3=Retrieve F4=Aknow F5=Converse F6=Suppose F7=Comment F9=Rewrite F10=Edit F11=Display";
}

void WriteWindow::ConnectHandlers()
{
    // The form's unload answer is whatever FormQueryUnload returns.
    form.QueryUnload = [this] { return FormQueryUnload(); };
    form.Resize = [this] { FormResize(); };
    form.KeyDown = [this](Key& keyCode, ShiftKey shift) { FormKeyDown(keyCode, shift); };
    // Every typed character passes the key history first; while no method
    // runs (or the full view is shown) it goes no further. The Esc that
    // acted at KeyDown types nothing into the box that has the focus.
    form.KeyPress = [this](int& c) {
        // The Esc is dropped only once: the flag is cleared here, so a later Esc that FormKeyDown
        // did not act on types as usual.
        if (c == Typed::Escape && escSwallowed_) {
            escSwallowed_ = false;
            c = 0;
            return;
        }
        if (!RecordTypedKey(c, MethodRuns(s.CurMethod) && !s.FullView))
            c = 0;
    };
    Timer1.Tick = [this] { StartTimerTick(); };

    struct MethodPanel {
        Panel3D* panel;
        Method method;
    };
    // Three of the six upper panels are method panels; each lambda captures m by value, so that it
    // keeps its own panel and Method after the loop.
    for (MethodPanel m : {MethodPanel{&cmdConverse, Method::Converse},
                          {&cmdSuppose, Method::Supposition},
                          {&cmdNotate, Method::Notation}}) {
        m.panel->Click = [this, m] { MethodClick(m.method); };
        m.panel->MouseDown = [this, m](Mouse, ShiftKey, float, float) { MethodMouseDown(m.method); };
    }
    // cmdNotate alone is raised again here when the button is released.
    cmdNotate.MouseUp = [this](Mouse, ShiftKey, float, float) { cmdNotate.SetBevelOuter(Bevel::Raised); };
    ConnectLibraryPanels();
    ConnectIdeaList();
    ConnectDisplayBoxes();
    ConnectHoverHelp();

    txtMirror.KeyDown = [this](Key& keyCode, ShiftKey shift) { EntryKeyDown(keyCode, shift); };
    txtMirror.KeyPress = [this](int& c) { EntryKeyPress(c); };
    // The pressed button goes to OfferFontSize.
    txtMirror.MouseDown = [this](Mouse button, ShiftKey, float, float) { OfferFontSize(button); };
    txtMirror.Click = [this] { EntryClick(); };
    // Releasing the mouse drops any selection the press made in the entry.
    txtMirror.MouseUp = [this](Mouse, ShiftKey, float, float) { txtMirror.SetSelLength(0); };
    // An entry is typed key by key, counted against its limits as it grows;
    // a paste would bring in line breaks and length unseen.
    txtMirror.Paste = [](const std::string&) { return false; };
    // Moving over the entry ends a shown hint at once.
    txtMirror.MouseMove = [this](Mouse, ShiftKey, float, float) { hover.EndHintNow(); };
    // The entry takes the focus back unless the program is closing, the entry is disabled or the
    // focus went to another window, so that typing in this window keeps going to the entry.
    txtMirror.LostFocus = [this] {
        if (Program.RunState != Run::Closing && txtMirror.Enabled() && !txtMirror.FocusLeftWindow())
            txtMirror.SetFocus();
    };

    cmdClear.Click = [this] { RewriteClick(); };
    cmdRemove.Click = [this] { RemoveClick(); };
    cmdSave.Click = [this] { SaveClick(); };
    cmdDisplay.Click = [this] { DisplayClick(); };
    cmdPrint.Click = [this] { PrintClick(); };
    cmdNew.Click = [this] { NewClick(); };
    // The pressed look of the lower panels.
    for (Panel3D* p : {&cmdClear, &cmdRemove, &cmdSave, &cmdDisplay, &cmdPrint, &cmdNew}) {
        // Each lambda captures its own panel, so a press insets only the panel that was pressed,
        // and the release raises it again.
        p->MouseDown = [p](Mouse, ShiftKey, float, float) { p->SetBevelOuter(Bevel::Inset); };
        p->MouseUp = [p](Mouse, ShiftKey, float, float) { p->SetBevelOuter(Bevel::Raised); };
    }
}

// Helpers the window's procedures share.

void WriteWindow::SetInstruction(const std::string& text, Rgb color)
{
    // hover was built over these two state values, and it is told to show the instruction only
    // after both have been set.
    s.InstructionText = text;
    s.InstructionColor = color;
    hover.ShowInstruction();
}

void WriteWindow::SetMethodBevels(Bevel converse, Bevel suppose, Bevel comment)
{
    cmdConverse.SetBevelOuter(converse);
    cmdSuppose.SetBevelOuter(suppose);
    cmdNotate.SetBevelOuter(comment);
}

// The Dialogue box shows the Dialogue with its end in view.
void WriteWindow::ShowDialogueBox()
{
    // The text begins with the word "Dialogue" and is followed at once by s.DialogueText.
    txtSaved.SetText("Dialogue" + s.DialogueText);
    // A caret at the last character brings the end into view; with a text of 500 characters,
    // SelStart becomes 500.
    txtSaved.SetSelStart(static_cast<int>(txtSaved.Text().size()));
}

// The typing places: the Direction stands above the entry.
void WriteWindow::PlaceTypingBoxes()
{
    PlaceBoxes(BoxLayout::Typing);
    // After the move, lblRem takes the same bold PanelFontSize1 font that ScaleWriteWindow gives
    // it.
    lblRem.SetFont({"MS Sans Serif", Display.PanelFontSize1, true});
}

// The answer places: the entry stands above its response.
void WriteWindow::PlaceAnswerBoxes()
{
    PlaceBoxes(BoxLayout::Answer);
}

// The window's one instance.

WriteWindow* WriteWindowInstance()
{
    return window.get();
}

void LoadWriteWindow(BankPreload* banks, LibraryPreload* libraries)
{
    // The window is built, with every control set up and connected, before Load runs. banks and
    // libraries may be null; Load then builds the banks and libraries itself.
    window = std::make_unique<WriteWindow>();
    window->Load(banks, libraries);
}

void DestroyWriteWindow()
{
    // Drops the window without asking FormQueryUnload; its destructor still clears the end-request
    // handler.
    window.reset();
}

}  // namespace kvr
