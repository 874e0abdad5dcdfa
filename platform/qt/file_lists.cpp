// The drive, folder and file lists of a window that lets the user find a
// folder: mounted file systems stand in for drives.
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/mounts.h"
#include "platform/qt/control_widget.h"

#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>

namespace kvr {
namespace {

using namespace layer;

// Gives back the widget adopted by the constructor as the kind that constructor made; use it only
// on that class's own widget.
QComboBox* Combo(QWidget* w)
{
    return static_cast<QComboBox*>(w);
}

QListWidget* ListWidget(QWidget* w)
{
    return static_cast<QListWidget*>(w);
}

// Names of the entries of a folder for which keep() holds, sorted; raises
// the numbered error of a folder that cannot be read.
template <class Keep>
std::vector<std::string> FolderEntries(const std::string& folder, Keep keep)
{
    // errno is read at once, before another call can overwrite it. A missing medium, an absent
    // device and a missing path each map to their own numbered error, and any other cause goes to
    // the open error of the folder.
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        int e = errno;
        switch (e) {
        case ENOMEDIUM: Raise(Err::DiskNotReady);
        case ENODEV:
        case ENXIO: Raise(Err::DeviceUnavailable);
        case ENOENT: Raise(Err::PathNotFound);
        default: RaiseOpenError(folder, e);
        }
    }
    std::vector<std::string> names;
    while (dirent* d = ::readdir(dir)) {
        std::string name = d->d_name;
        // Both "." and ".." are skipped. keep is given the full path, with no doubled slash at the
        // root: "/" and "usr" give "/usr", and "/home" and "a" give "/home/a".
        if (name != "." && name != ".." && keep(folder + (folder == "/" ? "" : "/") + name))
            names.push_back(name);
    }
    ::closedir(dir);
    // The sort is by plain byte order, so "Zeta" comes before "alpha".
    std::sort(names.begin(), names.end());
    return names;
}

bool IsFolder(const std::string& path)
{
    struct stat st = {};
    // stat follows symbolic links, so a link to a folder counts as a folder, and a broken link is
    // neither a folder nor a file.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path)
{
    struct stat st = {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Double-clicking a row opens the folder the row stands for.
class DirListWidget : public QListWidget {
public:
    DirListWidget(DirListBox* box, QWidget* parent) : QListWidget(parent), box_(box) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // A double-click on empty space, or with any button but the left, gets the list's default
        // handling.
        QListWidgetItem* item = itemAt(e->position().toPoint());
        if (!item || e->button() != Qt::LeftButton) {
            QListWidget::mouseDoubleClickEvent(e);
            return;
        }
        e->accept();
        // The row's text is indented and shows only the last name, so the full path is read from
        // the UserRole data that SetPath stored.
        const std::string target = item->data(Qt::UserRole).toString().toStdString();
        try {
            // SetPath clears and refills this same list, which deletes item, so item is not
            // touched after this call.
            box_->SetPath(target);
        } catch (const KvrError&) {
            // A folder that went away since it was listed stays unopened.
        }
    }

private:
    DirListBox* box_;
};

// Paths are the file system's bytes (UTF-8), not the program's text.
QString PathText(const std::string& path)
{
    return QString::fromStdString(path);
}

std::string PathOf(const QString& text)
{
    return text.toStdString();
}

// A folder's path without a trailing '/', the root excepted.
std::string FolderPath(const std::string& path)
{
    // Here "/home//a/../b/" is normalised to "/home/b/", and the loop then drops the trailing
    // slash to give "/home/b". An empty path stays empty through both steps and becomes "/".
    std::string p = std::filesystem::path(path).lexically_normal().string();
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p.empty() ? "/" : p;
}

}  // namespace

// DriveListBox

DriveListBox::DriveListBox(Control& parent, const std::string& name)
{
    auto* c = new QComboBox(parent.Widget());
    c->setEditable(false);
    // setting_ is true while SetDrive rebuilds the list, so Change is not called for each
    // intermediate index; SetDrive calls it once at the end.
    QObject::connect(c, &QComboBox::currentIndexChanged, [this](int) {
        if (!setting_ && Change)
            Change();
    });
    Adopt(c, name);
    SetDrive("/");
}

std::string DriveListBox::Drive() const
{
    return PathOf(Combo(widget_)->currentData().toString());
}

void DriveListBox::SetDrive(const std::string& path)
{
    auto* c = Combo(widget_);
    // The path's mount point is added when MountedFileSystems leaves it out, so findData below
    // always finds a row to select.
    std::string point = MountPointOf(path);
    std::vector<std::string> points = MountedFileSystems();
    if (std::find(points.begin(), points.end(), point) == points.end())
        points.push_back(point);
    std::sort(points.begin(), points.end());
    setting_ = true;
    c->clear();
    for (const std::string& p : points)
        c->addItem(PathText(p), PathText(p));
    c->setCurrentIndex(c->findData(PathText(point)));
    setting_ = false;
    if (Change)
        Change();
}

// DirListBox

DirListBox::DirListBox(Control& parent, const std::string& name)
{
    auto* l = new DirListWidget(this, parent.Widget());
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setContextMenuPolicy(Qt::NoContextMenu);
    Adopt(l, name);
}

std::string DirListBox::Path() const
{
    return path_;
}

void DirListBox::SetPath(const std::string& path)
{
    // The entries are read before the list is cleared. A folder that cannot be read raises here,
    // leaving the rows and path_ as they were.
    std::string folder = FolderPath(path);
    std::vector<std::string> inside = FolderEntries(folder, IsFolder);
    auto* l = ListWidget(widget_);
    l->clear();
    // The path from the root down, one level deeper each row.
    std::vector<std::string> chain;
    // For "/home/a" the loop inserts "/home/a", then "/home", then "/". The parent of "/" is "/"
    // itself, so the loop stops with chain = {"/", "/home", "/home/a"}.
    for (std::filesystem::path p = folder;; p = p.parent_path()) {
        chain.insert(chain.begin(), p.string());
        if (!p.has_parent_path() || p.parent_path() == p)
            break;
    }
    int level = 0;
    auto add = [l](const std::string& full, const std::string& shown, int depth) {
        // Each level adds two spaces of indent: "/" at 0, "home" at 2, "a" at 4.
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + PathText(shown));
        item->setData(Qt::UserRole, PathText(full));
        l->addItem(item);
        return item;
    };
    for (const std::string& p : chain) {
        std::string shown = p == "/" ? "/" : std::filesystem::path(p).filename().string();
        QListWidgetItem* item = add(p, shown, level++);
        if (p == folder)
            l->setCurrentItem(item);
    }
    // After the chain, level equals the chain's length, so subfolders sit one level below the
    // current folder: 6 spaces under "/home/a".
    for (const std::string& name : inside)
        add(folder == "/" ? "/" + name : folder + "/" + name, name, level);
    // path_ changes only after the list has been rebuilt, so a raised error leaves it unchanged.
    path_ = folder;
    if (Change)
        Change();
}

// FileListBox

FileListBox::FileListBox(Control& parent, const std::string& name)
{
    auto* l = new QListWidget(parent.Widget());
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setContextMenuPolicy(Qt::NoContextMenu);
    Adopt(l, name);
}

void FileListBox::SetPattern(const std::string& pattern)
{
    pattern_ = pattern;
    Refresh();
}

void FileListBox::SetPath(const std::string& folder)
{
    path_ = FolderPath(folder);
    Refresh();
}

void FileListBox::Refresh()
{
    auto* l = ListWidget(widget_);
    l->clear();
    // FolderPath never gives an empty string, so path_ is empty only before the first SetPath;
    // until then the list stays empty.
    if (path_.empty())
        return;
    std::vector<std::string> names;
    try {
        // An unreadable folder gives an empty list here instead of raising, unlike
        // DirListBox::SetPath.
        names = FolderEntries(path_, IsFile);
    } catch (const KvrError&) {
        return;
    }
    for (const std::string& n : names)
        if (MatchPattern(n, pattern_))
            l->addItem(PathText(n));
}

std::string FileListBox::List(int index) const
{
    QListWidgetItem* item = ListWidget(widget_)->item(index);
    // An index out of range has no item and gives "".
    return item ? PathOf(item->text()) : std::string();
}

int FileListBox::ListCount() const
{
    return ListWidget(widget_)->count();
}

}  // namespace kvr
