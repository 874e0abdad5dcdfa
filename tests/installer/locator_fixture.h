#pragma once
// The setup files locator, shown while the start-up waits for it: a test's
// steps run inside its modal loop, and open folders as the user does.
#include "installer/path_window.h"
#include "platform/base/mounts.h"
#include "tests/installer/installer_fixture.h"

#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

namespace kvr::test {

class LocatorTest : public InstallerTest {
protected:
    // The steps run once the locator is up (the first window that waits).
    void WhileShown(std::function<void(WindowDriver&)> steps)
    {
        QTimer::singleShot(0, [this, steps] {
            ASSERT_NE(PathForm(), nullptr);
            WindowDriver w(PathForm(), &boxes);
            steps(w);
        });
    }
    // Double-clicks the folder list's row of a folder name.
    static void Open(WindowDriver& w, const std::string& name)
    {
        auto& list = w.Find<QListWidget>("Dir1");
        for (int row = 0; row < list.count(); ++row) {
            if (list.item(row)->text().trimmed().toStdString() != name)
                continue;
            list.doItemsLayout();
            list.scrollToItem(list.item(row));
            const QRect r = list.visualItemRect(list.item(row));
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, r.center());
            return;
        }
        ADD_FAILURE() << "no folder " << name << " in the list";
    }
    // Opens each folder from the start drive down to the path.
    static void OpenPath(WindowDriver& w, const std::string& path)
    {
        namespace fs = std::filesystem;
        fs::path from = fs::relative(path, MountPointOf(path));
        for (const auto& part : from)
            Open(w, part.string());
    }
};

}  // namespace kvr::test
