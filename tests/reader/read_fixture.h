#pragma once
// The Read window as the program loads it, with the Write window, on the
// real engine data in a fresh temporary HOME, opened from the Write
// window's library panels and driven like its user. The clock's date is
// fixed, so that the ages of saved Dialogues are known.
#include "core/dialogue_library/dialogue_library.h"
#include "core/reader_coupling.h"
#include "libraries/libraries.h"
#include "reader/read_window.h"
#include "tests/write/write_fixture.h"

#include <QListWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {

// Tuesday, March 10, 2026, noon.
inline constexpr LocalDateTime Today{2026, 3, 10, 12, 0, 0};

// A line of the Read window's state file without a mark: flag 0, mark -1.
inline const std::string NoMark = " 0            -1 \r\n";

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
    }

    ReadWindow& R() { return *ReadWindowInstance(); }
    WindowDriver& Reader() { return *reader; }

    // The Write window's panel opens its library: "cmdHelp", "cmdKnow",
    // "cmdRetrieve", or the right button's Advanced Knowledge on "cmdKnow".
    ReadWindow& OpenFrom(const std::string& panel, bool rightButton = false)
    {
        if (rightButton)
            D().RightClick(panel);
        else
            D().Click(panel);
        reader = std::make_unique<WindowDriver>(&R().form, &boxes);
        EXPECT_TRUE(R().form.Visible()) << panel;
        return R();
    }

    // A saved Dialogue pair, as the Write window's Save leaves it.
    void SaveDialogue(const std::string& name, const std::string& inspiration, const std::string& dialogue)
    {
        WriteFile(Install("/isp/" + name), inspiration);
        WriteFile(Install("/dlg/" + name), dialogue);
    }

    // Three saved Dialogues, of March 1, 5 and 8.
    void SaveThree()
    {
        SaveDialogue("76030109.150", "\tThe first Inspiration.", "\r\n\r\n\tFirst.");
        SaveDialogue("76030514.300", "\tThe second Inspiration.", "\r\n\r\n\tSecond.");
        SaveDialogue("76030820.450", "\tThe third Inspiration.", "\r\n\r\n\tThird.");
    }

    // The user clicks a row of the Index box.
    void ClickRow(int row)
    {
        auto& list = Reader().Find<QListWidget>("List1");
        list.scrollToItem(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }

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

    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < R().List1.ListCount(); ++i)
            rows.push_back(R().List1.List(i));
        return rows;
    }

    std::unique_ptr<WindowDriver> reader;
    std::string savedPath;
};

}  // namespace kvr::test
