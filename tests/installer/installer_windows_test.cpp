// The installer's windows over its background: each is owned by it (and a
// box by the window it comes from), the background is maximised inside the
// work area with the no-drop pointer, and every path a window shows reads as
// it is written. What a window manager makes of the owners is tested on a
// real one, in tests/window_manager.
#include "tests/installer/locator_fixture.h"

#include "core/folders/install_layout.h"
#include "installer/background_window.h"
#include "installer/install_window.h"
#include "installer/installer_state.h"
#include "installer/path_window.h"
#include "platform/base/msgbox.h"
#include "platform/qt/app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace kvr {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;

// The installer's window or message box that a window of the screen is:
// a window by its name, a box by its title.
std::string NameOf(const QWindow* window)
{
    if (!window)
        return "(none)";
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() != window)
            continue;
        if (qobject_cast<QMessageBox*>(w))
            return w->windowTitle().toStdString();
        return w->objectName().toStdString();
    }
    return "(not the installer's)";
}

// The window that a window stays in front of.
std::string OwnerOf(const QWidget* w)
{
    return NameOf(w->windowHandle() ? w->windowHandle()->transientParent() : nullptr);
}

// Runs an action on each window that waits for the user (a message box, the
// locator) once it is up, inside its modal loop, until it goes.
class EachWaitingWindow : public QObject {
public:
    explicit EachWaitingWindow(std::function<void(QWidget*)> action) : action_(std::move(action))
    {
        qApp->installEventFilter(this);
    }
    ~EachWaitingWindow() override { qApp->removeEventFilter(this); }

private:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Show && w && w->isWindow() && w->isModal())
            QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(w)] {
                if (window)
                    action_(window);
            });
        return false;
    }
    std::function<void(QWidget*)> action_;
};

class InstallerWindows : public test::LocatorTest {
protected:
    // Runs the installer with a home of this name, its folders made.
    void UseHome(const std::string& userHome)
    {
        setenv("HOME", userHome.c_str(), 1);
        setenv("XDG_DATA_HOME", (userHome + "/.local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (userHome + "/.config").c_str(), 1);
        fs::create_directories(userHome + "/Desktop");
    }
    // Starts the installer from a folder without the setup files.
    void StartElsewhere()
    {
        const std::string elsewhere = home.Root() + "/elsewhere";
        fs::create_directories(elsewhere);
        fs::current_path(elsewhere);
    }
};

// Under a window manager a click on the background would bring it over a
// window that is not held in front of it. Each window the installer shows
// is: the locator and the wizard in front of the background, a message box
// in front of the window it comes from.
TEST_F(InstallerWindows, EachWindowStaysInFrontOfTheBackgroundAndOfTheWindowItComesFrom)
{
    SetMsgBoxHandler(ShowMessageBox);  // the real boxes, answered below
    StartElsewhere();
    const std::map<std::string, QMessageBox::StandardButton> answers = {
        {"Open Windows Programs Must Be Closed", QMessageBox::Ok},
        {"Terminate Installation", QMessageBox::Cancel},
        {"Cannot Load Eula", QMessageBox::Ok}};
    struct Seen {
        std::string window, inFrontOf;
    };
    std::vector<Seen> seen;
    EachWaitingWindow waiting([&](QWidget* window) {
        seen.push_back({NameOf(window->windowHandle()), OwnerOf(window)});
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            QTest::mouseClick(box->button(answers.at(box->windowTitle().toStdString())), Qt::LeftButton);
            return;
        }
        test::WindowDriver w(PathForm());
        w.Click("cmdCancel");  // the box it asks, answered Cancel
        OpenPath(w, SetupPath(""));
        w.PressKey(Key::Return);
    });
    RunMain();
    ASSERT_NE(InstallForm(), nullptr);
    seen.push_back({"frmInstall", OwnerOf(InstallForm()->Widget())});
    // The agreement is gone by the time the user reads it.
    fs::remove(SetupPath(InstallLayout::Agreement));
    Wizard().Click("cmdInstall");
    EXPECT_EQ(ends.Count(), 1);

    const std::vector<Seen> expected = {{"Open Windows Programs Must Be Closed", "frmBackGround"},
                                        {"frmPath", "frmBackGround"},
                                        {"Terminate Installation", "frmPath"},
                                        {"frmInstall", "frmBackGround"},
                                        {"Cannot Load Eula", "frmInstall"}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].window, expected[i].window) << i;
        EXPECT_EQ(seen[i].inFrontOf, expected[i].inFrontOf) << seen[i].window;
    }
}

// The background is maximised, its frame on the screen; over it, disabled
// under the wizard, the pointer is the no-drop sign, over its titles too;
// over the wizard's text it is the arrow.
TEST_F(InstallerWindows, TheBackgroundFillsTheWorkAreaUnderTheNoDropPointer)
{
    RunMain();
    ASSERT_NE(BackgroundForm(), nullptr);
    ASSERT_NE(InstallForm(), nullptr);
    QWidget* back = BackgroundForm()->Widget();
    EXPECT_TRUE(back->isMaximized());
    const QRect screen = back->screen()->availableGeometry();
    const QRect frame = back->windowHandle()->frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height() << " on " << screen.width() << "x" << screen.height();
    EXPECT_FALSE(back->isEnabled());

    struct Pointer {
        Form* window;
        const char* over;
        Qt::CursorShape shape;
    };
    for (const Pointer& p : {Pointer{BackgroundForm(), "frmBackGround", Qt::ForbiddenCursor},
                             Pointer{BackgroundForm(), "Label1", Qt::ForbiddenCursor},
                             Pointer{BackgroundForm(), "Label3", Qt::ForbiddenCursor},
                             Pointer{InstallForm(), "txtInstall", Qt::ArrowCursor}}) {
        QWidget* window = p.window->Widget();
        QWidget* over = &test::WindowDriver(p.window).Find(p.over);
        if (auto* box = qobject_cast<QPlainTextEdit*>(over))
            over = box->viewport();
        QTest::mouseMove(window->windowHandle(), over->mapTo(window, over->rect().center()));
        EXPECT_EQ(window->windowHandle()->cursor().shape(), p.shape) << p.over;
    }
}

// The locator's result for a folder of an ordinary path, found or not,
// shows whole: its text, wrapped in the label, fits the label; the label
// stands inside the window, clear of the drive list below it.
TEST_F(InstallerWindows, TheLocatorsResultForAnOrdinaryPathShowsWhole)
{
    const std::string installFolder = home.Home() + "/.local/share/Corvane Ismerel";
    const std::string setup = home.Home() + "/Downloads/Corvane Ismerel 4.1 setup";
    fs::create_directories(installFolder);
    MakeSetupFolder(setup);
    StartElsewhere();
    WhileShown([&](test::WindowDriver& w) {
        const auto showsWhole = [&](const std::string& shown) {
            const auto& label = w.Find<QLabel>("lblPath");
            EXPECT_EQ(label.text().toStdString(), shown);
            const QRect inside = label.contentsRect();
            const QRect text = label.fontMetrics().boundingRect(QRect(0, 0, inside.width(), 10000),
                                                                Qt::TextWordWrap | Qt::AlignLeft, label.text());
            EXPECT_LE(text.width(), inside.width()) << shown;
            EXPECT_LE(text.height(), inside.height()) << shown;
            EXPECT_TRUE(PathForm()->Widget()->rect().contains(label.geometry()))
                << label.geometry().right() << " past " << PathForm()->Widget()->width() << ": " << shown;
            EXPECT_LT(label.geometry().bottom(), w.Find("Drive1").geometry().top()) << shown;
        };
        OpenPath(w, installFolder);
        showsWhole("Files are not in " + installFolder + ". Select another folder.");
        for (const char* folder : {"home", "Downloads", "Corvane Ismerel 4.1 setup"})
            Open(w, folder);
        showsWhole("Files are found in " + setup);
        w.PressKey(Key::Return);
    });
    RunMain();
    EXPECT_EQ(Installer.SetupDir, setup + "/");
}

// A home and a setup folder named beyond ASCII: the locator names the
// folder, and the wizard's log view every path, as the file system and the
// log file have them.
TEST_F(InstallerWindows, PathsShowAsTheyAreWritten)
{
    const std::string userHome = home.Root() + "/h\xC3\xBC";
    UseHome(userHome);
    const std::string setup = home.Root() + "/setup\xC3\x9C";
    MakeSetupFolder(setup);
    StartElsewhere();
    std::string found;
    WhileShown([&](test::WindowDriver& w) {
        OpenPath(w, setup);
        found = w.Text("lblPath");
        w.PressKey(Key::Return);
    });
    RunMain();
    EXPECT_EQ(found, "Files are found in " + setup);
    ASSERT_EQ(Installer.SetupDir, setup + "/");
    AcceptAgreements();
    ClickInstall();
    const std::vector<std::string> log = test::SplitCrLf(
        ReadFile(userHome + "/.local/share/Corvane Technology/" + "CorvexInstallNew.log"));
    ASSERT_GT(log.size(), 3u);
    std::string shown;
    for (std::size_t i = 3; i < log.size(); ++i)
        shown += (shown.empty() ? "" : "\n") + log[i];
    EXPECT_NE(shown.find("\nProgram files in " + userHome + "/.local/share\n"), std::string::npos) << shown;
    EXPECT_EQ(Wizard().Text("txtInstall"), shown);
}

}  // namespace
}  // namespace kvr
