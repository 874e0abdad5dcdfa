// A window of forty controls written the way the big windows are written: a
// class with its controls as members, placed from one table of design
// positions in twips and scaled once, its keys previewed by the window.
#include "platform/qt/forms.h"
#include "tests/support/qt_app.h"
#include "tests/support/window_driver.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvr {
namespace {

// One row of the design table: a control and its unscaled left, top, width and height in twips,
// kept so the tests can compare the moved control against it.
struct Placement {
    Control* control;
    double Left, Top, Width, Height;
};

// A notebook: pages listed on the left, the page's title and body on the
// right, command panels above and below, tags along the side.
class NotebookWindow {
public:
    // Moves every control from the table, scaled by scale, then wires the command panels'
    // captions, clicks, hover and function keys.
    explicit NotebookWindow(double scale);
    const std::vector<Placement>& Placements() const { return placements_; }
    void Hover(Panel3D& panel);

    // form must stay the first member: members are built in declaration order and every control
    // below takes it.
    Form form{"frmNotebook"};
    Panel3D Panel1{form, "Panel1"};
    Panel3D cmdNew{form, "cmdNew"};
    Panel3D cmdOpen{form, "cmdOpen"};
    Panel3D cmdSave{form, "cmdSave"};
    Panel3D cmdPrint{form, "cmdPrint"};
    Panel3D cmdFind{form, "cmdFind"};
    Panel3D cmdHelp{form, "cmdHelp"};
    Label lblPages{form, "lblPages"};
    ListBox lstPages{form, "lstPages"};
    Label lblTitle{form, "lblTitle"};
    TextBox txtTitle{form, "txtTitle"};
    Label lblAuthor{form, "lblAuthor"};
    TextBox txtAuthor{form, "txtAuthor"};
    Label lblBody{form, "lblBody"};
    TextBox txtBody{form, "txtBody"};
    Panel3D lblCount{form, "lblCount"};
    Label lblNotes{form, "lblNotes"};
    TextBox txtNotes{form, "txtNotes"};
    Label lblSearch{form, "lblSearch"};
    TextBox txtSearch{form, "txtSearch"};
    TextBox txtCursor{form, "txtCursor"};
    Panel3D pnlTagWork{form, "pnlTagWork"};
    Panel3D pnlTagHome{form, "pnlTagHome"};
    Panel3D pnlTagIdeas{form, "pnlTagIdeas"};
    Panel3D pnlTagPeople{form, "pnlTagPeople"};
    Panel3D pnlTagPlaces{form, "pnlTagPlaces"};
    Panel3D pnlTagLater{form, "pnlTagLater"};
    Label lblCreated{form, "lblCreated"};
    Label lblChanged{form, "lblChanged"};
    Label lblWords{form, "lblWords"};
    Panel3D cmdUndo{form, "cmdUndo"};
    Panel3D cmdCut{form, "cmdCut"};
    Panel3D cmdCopy{form, "cmdCopy"};
    Panel3D cmdPaste{form, "cmdPaste"};
    Panel3D cmdBold{form, "cmdBold"};
    Panel3D cmdClose{form, "cmdClose"};
    Panel3D lblPage{form, "lblPage"};
    Panel3D txtNote{form, "txtNote"};
    Shape shpFrame{form, "shpFrame"};
    Label lblStatus{form, "lblStatus"};
    // The tests find both timers as QTimer children of the form under these names.
    FormTimer Tn{form, "Tn"};
    FormTimer tmrSave{form, "tmrSave"};

    // Starts at cmdNew, so the first hover over any other panel sets cmdNew to black and not
    // underlined.
    Panel3D* HoverPanel = &cmdNew;
    // The captions of clicked command panels, in click order.
    std::vector<std::string> Commands;

private:
    std::vector<Placement> placements_;
    // Pairs of key code and panel, one for each command with a nonzero key, in the order they are
    // listed; the first match handles the key.
    std::vector<std::pair<int, Panel3D*>> keys_;
};

NotebookWindow::NotebookWindow(double scale)
{
    // Forty rows, which the first test asserts; form and the two timers have no row.
    placements_ = {
        {&Panel1, 150, 150, 9195, 6075},       {&cmdNew, 480, 450, 1335, 375},
        {&cmdOpen, 1920, 450, 1335, 375},      {&cmdSave, 3360, 450, 1335, 375},
        {&cmdPrint, 4800, 450, 1335, 375},     {&cmdFind, 6240, 450, 1335, 375},
        {&cmdHelp, 7680, 450, 1335, 375},      {&lblPages, 480, 960, 2175, 255},
        {&lstPages, 480, 1215, 2175, 3495},    {&lblTitle, 2880, 960, 1095, 255},
        {&txtTitle, 3975, 960, 3135, 345},     {&lblAuthor, 7200, 960, 735, 255},
        {&txtAuthor, 7935, 960, 1080, 345},    {&lblBody, 2880, 1440, 1095, 255},
        {&txtBody, 2880, 1695, 5895, 2055},    {&lblCount, 8760, 3495, 255, 255},
        {&lblNotes, 2880, 3840, 1095, 255},    {&txtNotes, 2880, 4095, 6135, 615},
        {&lblSearch, 480, 4800, 1095, 255},    {&txtSearch, 1575, 4800, 2175, 345},
        {&txtCursor, 720, 2400, 615, 375},     {&pnlTagWork, 3960, 4800, 795, 255},
        {&pnlTagHome, 4800, 4800, 795, 255},   {&pnlTagIdeas, 5640, 4800, 795, 255},
        {&pnlTagPeople, 6480, 4800, 795, 255}, {&pnlTagPlaces, 7320, 4800, 795, 255},
        {&pnlTagLater, 8160, 4800, 855, 255},  {&lblCreated, 8880, 1440, 135, 255},
        {&lblChanged, 8880, 1695, 135, 255},   {&lblWords, 8880, 1950, 135, 255},
        {&cmdUndo, 480, 5280, 1335, 255},      {&cmdCut, 1920, 5280, 1335, 255},
        {&cmdCopy, 3360, 5280, 1335, 255},     {&cmdPaste, 4800, 5280, 1335, 255},
        {&cmdBold, 6240, 5280, 1335, 255},     {&cmdClose, 7680, 5280, 1335, 255},
        {&lblPage, 8760, 4440, 255, 255},      {&txtNote, 480, 5640, 8535, 285},
        {&shpFrame, 2820, 900, 6255, 3870},    {&lblStatus, 480, 5955, 8535, 195},
    };
    // Each control is moved once, every value multiplied by scale; at 1.21 cmdOpen's left of 1920
    // becomes 2323.2.
    for (const Placement& p : placements_)
        p.control->Move(p.Left * scale, p.Top * scale, p.Width * scale, p.Height * scale);
    form.SetBorderStyle(BorderStyle::FixedSingle);
    // At 1.21 the test expects 11470.05 by 7628.7, not the plain products 11488.95 and 7713.75.
    SizeTwips outer = ScaledOuterSize(9495, 6375, scale);
    form.Move(0, 0, outer.Width, outer.Height);
    form.SetCaption("Notebook");
    // Key preview lets form.KeyDown see a key before the focused box does, which the handler below
    // relies on.
    form.SetKeyPreview(true);

    struct Command {
        Panel3D* panel;
        const char* caption;
        int key;
    };
    // Twelve commands: Print, Undo, Cut, Copy, Paste and Bold get key 0 and so no key, which
    // leaves six keys, F1 + 3 among the unused.
    for (Command c : {Command{&cmdNew, "New", Key::F1}, Command{&cmdOpen, "Open", Key::F1 + 1},
                      Command{&cmdSave, "Save", Key::F1 + 2}, Command{&cmdPrint, "Print", 0},
                      Command{&cmdFind, "Find", Key::F1 + 4}, Command{&cmdHelp, "Help", Key::F1 + 5},
                      Command{&cmdUndo, "Undo", 0}, Command{&cmdCut, "Cut", 0}, Command{&cmdCopy, "Copy", 0},
                      Command{&cmdPaste, "Paste", 0}, Command{&cmdBold, "Bold", 0},
                      Command{&cmdClose, "Close", Key::F12}}) {
        c.panel->SetCaption(c.caption);
        // Each lambda holds its own copy of c, so it keeps its caption and panel after the loop
        // moves on.
        c.panel->Click = [this, c] { Commands.push_back(c.caption); };
        c.panel->MouseMove = [this, c](int, int, float, float) { Hover(*c.panel); };
        if (c.key)
            keys_.push_back({c.key, c.panel});
    }
    // The window's keys: function keys click their panels and never reach
    // the focused box.
    form.KeyDown = [this](int& code, int) {
        for (auto [key, panel] : keys_)
            if (code == key) {
                // code is passed by reference; setting it to 0 swallows the key even when the
                // panel is disabled, as the Save press in the second test shows.
                code = 0;
                if (panel->Enabled())
                    panel->Click();
                return;
            }
    };
    // The focus sink swallows what is typed; the body keeps line breaks.
    txtCursor.SetMaxLength(1);
    // Every character is set to 0, so txtCursor stays empty whatever is typed.
    txtCursor.KeyPress = [](int& ascii) { ascii = 0; };
    // txtCursor goes to the back first and Panel1 second, which leaves the full-window Panel1
    // behind everything, txtCursor included.
    txtCursor.SendToBack();
    Panel1.SendToBack();
    // Multiline keeps Enter as a line break: "Day one", CR LF and "Day two" make 7 + 2 + 7 = 16,
    // the SelStart the second test expects.
    txtBody.SetMultiLine(true);
    txtBody.SetVerticalScrollBar(true);
    txtNotes.SetMultiLine(true);
    Tn.SetInterval(1250);
}

// The hover highlight: the panel under the mouse turns blue and underlined,
// the one before back to black.
void NotebookWindow::Hover(Panel3D& panel)
{
    // A move over the panel already highlighted does nothing, unless that panel has been set back
    // to black, in which case it is highlighted again.
    if (&panel == HoverPanel && !(panel.ForeColor() == Rgb{0, 0, 0}))
        return;
    HoverPanel->SetForeColor({0, 0, 0});
    HoverPanel->SetFontUnderline(false);
    HoverPanel = &panel;
    panel.SetForeColor({0, 0, 192});
    panel.SetFontUnderline(true);
    // Each change of highlight enables Tn; the hover test checks that it is active.
    Tn.SetEnabled(true);
}

class BigWindow : public ::testing::Test {
protected:
    // Sets up the application before any test builds a widget.
    void SetUp() override { test::QtApp(); }
};

TEST_F(BigWindow, FortyControlsAreFoundByNameAndScaledOnce)
{
    NotebookWindow w(1.21);
    test::WindowDriver window(&w.form);
    ASSERT_EQ(w.Placements().size(), 40u);
    for (const Placement& p : w.Placements()) {
        std::string name = p.control->Widget()->objectName().toStdString();
        // Find by the control's object name must return that very widget.
        EXPECT_EQ(&window.Find(name), p.control->Widget());
        EXPECT_DOUBLE_EQ(p.control->Left(), p.Left * 1.21) << name;
        EXPECT_DOUBLE_EQ(p.control->Height(), p.Height * 1.21) << name;
    }
    EXPECT_NEAR(w.form.Width(), 11470.05, 1e-6);
    EXPECT_NEAR(w.form.Height(), 7628.7, 1e-6);
    EXPECT_NE(w.form.Widget()->findChild<QTimer*>("Tn"), nullptr);
    EXPECT_NE(w.form.Widget()->findChild<QTimer*>("tmrSave"), nullptr);
}

TEST_F(BigWindow, FunctionKeysClickPanelsBeforeTheFocusedBoxSeesThem)
{
    NotebookWindow w(1.0);
    test::WindowDriver window(&w.form);
    w.form.Show();
    w.txtCursor.SetFocus();
    // F1 + 1 clicks Open, and the "abc" typed afterwards is swallowed by txtCursor.
    window.PressKey(Key::F1 + 1);
    window.Type("abc");
    EXPECT_EQ(w.Commands, (std::vector<std::string>{"Open"}));
    EXPECT_EQ(w.txtCursor.Text(), "");

    w.txtBody.SetFocus();
    window.Type("Day one\nDay two");
    w.cmdSave.SetEnabled(false);
    window.PressKey(Key::F1 + 2);  // swallowed, though Save is off
    window.PressKey(Key::F12);
    EXPECT_EQ(w.txtBody.Text(), "Day one\r\nDay two");
    // The caret ends after the text as the program counts it, with CR LF counted as two.
    EXPECT_EQ(w.txtBody.SelStart(), 16);
    EXPECT_EQ(w.Commands, (std::vector<std::string>{"Open", "Close"}));
}

TEST_F(BigWindow, HoverHighlightMovesFromPanelToPanel)
{
    NotebookWindow w(1.0);
    w.form.Show();
    QTest::mouseMove(w.cmdFind.Widget());
    EXPECT_EQ(w.HoverPanel, &w.cmdFind);
    EXPECT_EQ(w.cmdFind.ForeColor(), (Rgb{0, 0, 192}));
    EXPECT_TRUE(w.cmdFind.Font().Underline);
    QTest::mouseMove(w.cmdBold.Widget());
    EXPECT_EQ(w.cmdFind.ForeColor(), (Rgb{0, 0, 0}));
    EXPECT_FALSE(w.cmdFind.Font().Underline);
    EXPECT_EQ(w.HoverPanel, &w.cmdBold);
    EXPECT_TRUE(w.form.Widget()->findChild<QTimer*>("Tn")->isActive());
}

}  // namespace
}  // namespace kvr
