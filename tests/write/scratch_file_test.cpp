// The engine's scratch file in the program folder, which every Inspiration
// and every response passes through: whatever stands at its name, the
// Ismerel still answers.
#include "core/folders/install_layout.h"
#include "tests/support/bound_by_permissions.h"
#include "tests/write/write_fixture.h"

#include <functional>

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

using EngineScratchFile = WriteWindowTest;

// A folder at the scratch file's name is set aside whole beside it, with
// what it holds, at the first Inspiration; the Inspiration and the
// responses then come without an error box.
TEST_F(EngineScratchFile, AFolderAtItsNameIsSetAsideAndTheIsmerelAnswers)
{
    SetNowSource([] { return LocalDateTime{2026, 6, 15, 12, 0, 0}; });
    const std::string scratch = ExeFile(InstallLayout::SeqScratch);
    WriteFile(scratch + "/notes", "the user's own");

    Load();
    const std::string inspiration = Text("txtResponse");
    const std::string heading = "Inspiration\r\n\t";
    EXPECT_TRUE(inspiration.size() > heading.size() + 1 && inspiration.rfind(heading, 0) == 0 &&
                inspiration.back() == '.')
        << inspiration;
    EXPECT_EQ(ReadFile(scratch + " set aside 2026-06-15 12.00.00/" + InstallLayout::SeqScratch + "/notes"),
              "the user's own");
    EXPECT_TRUE(fs::is_regular_file(scratch));

    D().Click("cmdConverse");
    ConversePair("why am I afraid of the dark?");
    for (const ShownBox& box : boxes.Boxes())
        ADD_FAILURE() << box.Title << ": " << box.Text;
}

// A link at the scratch file's name is never written through: the file it
// points to keeps its bytes, and a file of the program's own takes the
// link's place.
TEST_F(EngineScratchFile, ALinkAtItsNameIsNotWrittenThrough)
{
    const std::string scratch = ExeFile(InstallLayout::SeqScratch);
    const std::string own = home.Root() + "/notes.txt";
    WriteFile(own, "the user's own");
    fs::create_symlink(own, scratch);

    Load();
    D().Click("cmdConverse");
    ConversePair("why am I afraid of the dark?");
    EXPECT_EQ(ReadFile(own), "the user's own");
    EXPECT_FALSE(fs::is_symlink(scratch));
    EXPECT_TRUE(fs::is_regular_file(scratch));
    for (const ShownBox& box : boxes.Boxes())
        ADD_FAILURE() << box.Title << ": " << box.Text;
}

// Whatever stands at the scratch file's name that the program cannot use as
// a file of its own (one it may not write, a folder it may not move into
// another, a second name of the user's file) is set aside or removed, never
// written through, and composing goes on: the Inspiration and the responses
// come without an error box. Run as a user whom file modes bind.
TEST_F(EngineScratchFile, WhatItCannotUseAsItsOwnFileIsClearedAndTheIsmerelAnswers)
{
    SetNowSource([] { return LocalDateTime{2026, 6, 15, 12, 0, 0}; });
    const std::string scratch = ExeFile(InstallLayout::SeqScratch);
    const std::string own = home.Root() + "/notes.txt";
    const std::string setAside = scratch + " set aside 2026-06-15 12.00.00";
    auto unwritable = [&](fs::perms mode) {
        return [&scratch, mode] {
            WriteFile(scratch, "1, 2\r\n");
            fs::permissions(scratch, mode);
        };
    };
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::function<void()> kept;  // what must stand afterwards besides the scratch file
    };
    const Case cases[] = {
        {"a file of mode 400", unwritable(fs::perms::owner_read), [] {}},
        {"a file of mode 000", unwritable(fs::perms::none), [] {}},
        {"a folder of mode 500",
         [&] {
             WriteFile(scratch + "/notes", "the user's own");
             fs::permissions(scratch, fs::perms::owner_read | fs::perms::owner_exec);
         },
         [&] { EXPECT_EQ(ReadFile(setAside + "/notes"), "the user's own"); }},
        {"a hard link to the user's file",
         [&] {
             WriteFile(own, "the user's own");
             fs::create_hard_link(own, scratch);
         },
         [&] {
             EXPECT_EQ(ReadFile(own), "the user's own");
             EXPECT_EQ(fs::hard_link_count(own), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetKeptDialogue();
        c.plant();
        const std::size_t before = boxes.Boxes().size();
        {
            BoundByPermissions user(home.Root());
            Load();
            const std::string inspiration = Text("txtResponse");
            EXPECT_EQ(inspiration.rfind("Inspiration\r\n\t", 0), 0u) << inspiration;
            D().Click("cmdConverse");
            ConversePair("why am I afraid of the dark?");
        }
        for (std::size_t i = before; i < boxes.Boxes().size(); ++i)
            ADD_FAILURE() << boxes.Boxes()[i].Title << ": " << boxes.Boxes()[i].Text;
        c.kept();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(scratch)));
        EXPECT_EQ(fs::hard_link_count(scratch), 1u);
        fs::remove_all(scratch);
    }
}

}  // namespace
}  // namespace kvr::test
