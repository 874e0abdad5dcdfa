#pragma once
// The Read window as the program loads it, with the Write window, on the
// real engine data in a fresh temporary HOME, opened from the Write
// window's library panels and driven like its user. The clock's date is
// fixed, so that the ages of saved Dialogues are known.
#include "core/dialogue_library/dialogue_library.h"
#include "core/folders/install_layout.h"
#include "core/reader_coupling.h"
#include "libraries/libraries.h"
#include "reader/read_window.h"
#include "tests/reader/read_access.h"
#include "tests/write/write_fixture.h"

#include <QListWidget>
#include <QScrollBar>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {

// Tuesday, March 10, 2026, noon.
inline constexpr LocalDateTime Today{2026, 3, 10, 12, 0, 0};

// A line of the Read window's state file without a mark: flag 0, mark -1.
inline const std::string NoMark = " 0            -1 \r\n";

// Drives the Read window and reads what it shows as the user sees it.
class ReadDriver : public WindowDriver {
public:
    using WindowDriver::WindowDriver;

    // Whether the window is on screen.
    bool Visible() const { return Find("frmRead").isVisible(); }
    bool Visible(const std::string& name) const { return Find(name).isVisibleTo(&Find("frmRead")); }
    bool Enabled(const std::string& name) const { return Find(name).isEnabled(); }
    // The Title Bar.
    std::string Title() const { return Utf8ToCp1252(Find("frmRead").windowTitle().toStdString()); }
    // A box's text or a panel's caption as the program holds it
    // (Windows-1252, lines ending in CR LF).
    std::string Shown(const std::string& name) const { return ToCrLfLines(Utf8ToCp1252(Text(name))); }
    // A panel: "" hidden, its caption when enabled, "(caption)" when
    // disabled.
    std::string Seen(const std::string& name) const
    {
        if (!Visible(name))
            return "";
        return Enabled(name) ? Shown(name) : "(" + Shown(name) + ")";
    }
    // The selection in a text box: where it begins and what it holds,
    // counted as the program counts its text (a line break is CR LF).
    int SelStart(const std::string& name) const
    {
        auto& box = Find<QPlainTextEdit>(name);
        return ProgramPosition(box, box.textCursor().selectionStart());
    }
    std::string SelText(const std::string& name) const
    {
        auto& box = Find<QPlainTextEdit>(name);
        const int start = SelStart(name), end = ProgramPosition(box, box.textCursor().selectionEnd());
        return Shown(name).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }

    // The Index box: its rows, the row chosen (-1 none) and the row at its
    // top.
    std::vector<std::string> Rows() const
    {
        auto& list = Find<QListWidget>("List1");
        std::vector<std::string> rows;
        for (int i = 0; i < list.count(); ++i)
            rows.push_back(Utf8ToCp1252(list.item(i)->text().toStdString()));
        return rows;
    }
    int RowCount() const { return Find<QListWidget>("List1").count(); }
    std::string Row(int row) const
    {
        const QListWidgetItem* item = Find<QListWidget>("List1").item(row);
        return item ? Utf8ToCp1252(item->text().toStdString()) : "";
    }
    int Chosen() const
    {
        auto& list = Find<QListWidget>("List1");
        const QList<QListWidgetItem*> chosen = list.selectedItems();
        return chosen.isEmpty() ? -1 : list.row(chosen.front());
    }
    int TopRow() const
    {
        auto& list = Find<QListWidget>("List1");
        list.doItemsLayout();
        return list.count() ? list.verticalScrollBar()->value() : 0;
    }
    // The user scrolls the Index box to show row at its top.
    void ScrollTo(int row) const
    {
        auto& list = Find<QListWidget>("List1");
        list.doItemsLayout();
        list.verticalScrollBar()->setValue(row);
    }
    // The user clicks a row of the Index box, with the left button unless
    // another is given.
    void ClickRow(int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        auto& list = Find<QListWidget>("List1");
        list.scrollToItem(list.item(row));
        QTest::mouseClick(list.viewport(), button, {}, list.visualItemRect(list.item(row)).center());
    }
    // The user closes the window with its close box.
    void CloseBox() const { Find("frmRead").close(); }

private:
    static int ProgramPosition(const QPlainTextEdit& box, int at)
    {
        const QString before = box.document()->toRawText().left(at);
        return at + static_cast<int>(before.count(QChar::ParagraphSeparator) + before.count(QChar::LineSeparator));
    }
};

class ReadWindowTest : public WriteWindowTest {
protected:
    void SetUp() override
    {
        WriteWindowTest::SetUp();
        // As the program's main function installs it.
        ReaderCoupling.LoadReader = [] { LoadReadWindow(); };
        SetNowSource([] { return Today; });
    }
    void TearDown() override
    {
        DestroyReadWindow();
        if (!savedPath.empty())
            setenv("PATH", savedPath.c_str(), 1);
        WriteWindowTest::TearDown();
    }

    // A later run of the program: the files stay as the last run left them,
    // every program-wide value is back at its start.
    void Restart()
    {
        DestroyReadWindow();
        DestroyWriteWindow();
        ResetProgramState();
        Settings.DisplaySize = 1;
        SetDisplayParameters();
        ReaderCoupling.LoadReader = [] { LoadReadWindow(); };
        SetNowSource([] { return Today; });
    }

    ReadWindow& R() { return *ReadWindowInstance(); }
    // The Read window as the program loaded it last.
    ReadDriver Reader() { return ReadDriver(&R().form, &boxes); }

    // The Read window's insides, through its test accessor: its state, which
    // the user does not see, and a control for what the driver cannot read.
    ReadWindowState& RS() { return ReadWindowTestAccess::State(R()); }
    Panel3D& RPanel(const std::string& name) { return ReadWindowTestAccess::Panel(R(), name); }
    TextBox& RBox(const std::string& name) { return ReadWindowTestAccess::Box(R(), name); }
    ListBox& RList() { return ReadWindowTestAccess::List(R()); }
    FormTimer& RHoverTimer() { return ReadWindowTestAccess::HoverTimer(R()); }
    // The help line the hover help gives for a panel: the mouse comes to it
    // from the Index box, and the hover timer ticks once.
    std::string Hint(const std::string& panel)
    {
        Reader().MoveMouse("List1");  // the highlight ends
        Reader().MoveMouse(panel);
        RHoverTimer().Tick();
        return Reader().Shown("txtNote");
    }

    // The Write window's panel opens its library: "cmdHelp", "cmdKnow",
    // "cmdRetrieve", or the right button's Advanced Knowledge on "cmdKnow".
    ReadWindow& OpenFrom(const std::string& panel, bool rightButton = false)
    {
        if (rightButton)
            D().RightClick(panel);
        else
            D().Click(panel);
        EXPECT_TRUE(Reader().Visible()) << panel;
        return R();
    }

    // A saved Dialogue pair, as the Write window's Save leaves it.
    void SaveDialogue(const std::string& name, const std::string& inspiration, const std::string& dialogue)
    {
        WriteFile(Install(InstallLayout::Isp + "/" + name), inspiration);
        WriteFile(Install(InstallLayout::Dlg + "/" + name), dialogue);
    }

    // Three saved Dialogues, of March 1, 5 and 8.
    void SaveThree()
    {
        SaveDialogue("76030109.150", "\tThe first Inspiration.", "\r\n\r\n\tFirst.");
        SaveDialogue("76030514.300", "\tThe second Inspiration.", "\r\n\r\n\tSecond.");
        SaveDialogue("76030820.450", "\tThe third Inspiration.", "\r\n\r\n\tThird.");
    }

    // The user clicks a row of the Index box.
    void ClickRow(int row) { Reader().ClickRow(row); }

    // The Knowledge Library made of these entries (heading, text), each text
    // padded with blanks as the library pads its own, and indexed. Its
    // tables hold no room past the last entry.
    void UseKnowLibrary(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        TextLibrary& lib = Libraries.KnowLibrary;
        lib = {};
        for (const auto& [head, text] : entries) {
            lib.EntryHead.push_back(head);
            lib.EntryText.push_back(text + "        ");
        }
        lib.EntryHead.shrink_to_fit();
        lib.EntryText.shrink_to_fit();
        lib.LastEntry = static_cast<std::int16_t>(entries.size() - 1);
        IndexKnowLibrary(Libraries);
    }

    // A stand-in for the desktop's opener, first on PATH: it copies the file
    // it is given to the path returned.
    std::string FakeOpener()
    {
        const std::string bin = home.Root() + "/bin", copy = home.Root() + "/opened.txt";
        std::filesystem::create_directories(bin);
        WriteFile(bin + "/xdg-open", "#!/bin/sh\ncp -- \"$1\" '" + copy + "'\n");
        std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
        return copy;
    }

    std::string savedPath;
};

}  // namespace kvr::test
