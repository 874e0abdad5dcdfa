/*
 * For the object's lifetime, a listing hook raises PermissionDenied on listings of the install
 * folder's isp path, and the destructor clears it.
 */
#include "tests/support/unlistable_library.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"

#include <string>
#include <utility>

namespace kvr::test {

UnlistableLibrary::UnlistableLibrary(std::function<bool(int listing)> fails)
{
    SetListingHook([isp = InstallPath(InstallLayout::Isp), fails = std::move(fails),
                    listings = 0](const std::string& folder) mutable {
        // Only isp listings reach the count, and only when fails is set. For example, a fails
        // returning n == 2 raises on the second listing alone.
        if (folder == isp && (!fails || fails(++listings)))
            Raise(Err::PermissionDenied);
    });
}

UnlistableLibrary::~UnlistableLibrary()
{
    SetListingHook(nullptr);
}

}  // namespace kvr::test
