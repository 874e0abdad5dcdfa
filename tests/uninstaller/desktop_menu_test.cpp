// The program group as the desktop's menu shows it: GNOME's menu library
// (gnome-menus, read from python3 through gi) loads the standard
// gnome-applications.menu under the test's own HOME, config and data
// folders, the system's folders searched after them as a desktop searches
// them. The built installer makes the group, the uninstaller removes it.
#include "core/folders/folders.h"
#include "platform/base/msgbox.h"
#include "tests/support/end_recorder.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/qt_app.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_home.h"
#include "tests/support/window_driver.h"
#include "uninstaller/uninstall_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace kvr {
namespace {

// Writes the menu's tree into the file named by its argument, one line an
// item: a folder as its path and '/', with its directory entry's file name
// in brackets; an entry as its folder's path and its name.
const char* const MenuTreeScript = R"(
import os
import sys
import gi
gi.require_version('GMenu', '3.0')
from gi.repository import GMenu

tree = GMenu.Tree.new('gnome-applications.menu', GMenu.TreeFlags.SHOW_EMPTY)
tree.load_sync()
lines = []

def walk(directory, path):
    items = directory.iter()
    while True:
        kind = items.next()
        if kind == GMenu.TreeItemType.INVALID:
            return
        if kind == GMenu.TreeItemType.DIRECTORY:
            sub = items.get_directory()
            named = os.path.basename(sub.get_desktop_file_path() or '')
            lines.append(path + sub.get_name() + '/ (' + named + ')')
            walk(sub, path + sub.get_name() + '/')
        elif kind == GMenu.TreeItemType.ENTRY:
            lines.append(path + items.get_entry().get_app_info().get_name())

walk(tree.get_root_directory(), '')
with open(sys.argv[1], 'w', encoding='utf-8') as out:
    out.write(''.join(line + '\n' for line in lines))
)";

// How long the installer or the menu reader may take: far more than a
// loaded machine needs, so that only a hang reaches it, and fails the test
// with the program's standard error long before the test runner's own
// time-out would end it.
constexpr double HangBound = 300;
const std::string StillRunning = "(a status of -1: still running after " + std::to_string(int(HangBound)) +
                                 " seconds)\n";

class DesktopMenu : public ::testing::Test {
protected:
    void SetUp() override { test::QtApp(); }

    // The test's own folders; the system's config and data folders as the
    // desktop has them.
    std::vector<std::string> Environment(const std::string& path) const
    {
        const std::string h = home.Home();
        std::vector<std::string> env = {"HOME=" + h, "XDG_DATA_HOME=" + h + "/.local/share",
                                        "XDG_CONFIG_HOME=" + h + "/.config", "XDG_RUNTIME_DIR=" + home.RuntimeDir(),
                                        "PATH=" + path};
        for (const char* name : {"XDG_CONFIG_DIRS", "XDG_DATA_DIRS"})
            if (const char* value = std::getenv(name))
                env.push_back(std::string(name) + "=" + value);
        return env;
    }

    // The menu's items that are the program's or name it.
    std::vector<std::string> OurMenuItems()
    {
        const std::string out = home.Root() + "/menu.txt";
        test::ChildProgram python({"/usr/bin/python3", "-c", MenuTreeScript, out}, home.Root(),
                                  Environment("/usr/bin:/bin"));
        EXPECT_EQ(python.Wait(HangBound), 0) << StillRunning << python.StandardError();
        std::istringstream lines(test::ReadFile(out));
        std::vector<std::string> ours;
        for (std::string line; std::getline(lines, line);)
            if (line.find("Corvane") != std::string::npos || line.find("Ismerel") != std::string::npos)
                ours.push_back(line);
        return ours;
    }

    test::TempHome home{false};
    test::MsgBoxRecorder boxes;
    test::EndRecorder ends;
};

TEST_F(DesktopMenu, TheProgramGroupIsAFolderOfTheMenuWithItsThreeEntriesUntilTheUninstall)
{
    const std::string setup = home.Root() + "/setup";
    test::LinkSetupFolder(setup);
    test::ChildProgram installer({setup + "/Kvrinst", "--non-interactive"}, setup, Environment("/nonexistent"));
    ASSERT_EQ(installer.Wait(HangBound), 0) << StillRunning << installer.StandardError();

    // The group's folder alone holds the entries: none of them is listed
    // anywhere else in the menu.
    EXPECT_THAT(OurMenuItems(), testing::UnorderedElementsAre("Corvane Technology/ (corvane-technology.directory)",
                                                              "Corvane Technology/Corvane Ismerel",
                                                              "Corvane Technology/Ismerel User's Manual",
                                                              "Corvane Technology/Uninstall Ismerel"));

    Folders = {};
    LoadUninstallWindow();
    boxes.QueueReply(Mb::Yes);
    test::WindowDriver(UninstallForm(), &boxes).Click("cmdUninstall");
    UnloadUninstallWindow();
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().Title, "Removal is Complete") << boxes.Boxes().back().Text;
    EXPECT_THAT(OurMenuItems(), testing::IsEmpty());
}

}  // namespace
}  // namespace kvr
