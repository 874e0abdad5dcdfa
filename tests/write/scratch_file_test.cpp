// The engine's scratch file in the program folder, which every Inspiration
// and every response passes through: whatever stands at its name, the
// Ismerel still answers.
#include "core/folders/install_layout.h"
#include "tests/write/write_fixture.h"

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

}  // namespace
}  // namespace kvr::test
