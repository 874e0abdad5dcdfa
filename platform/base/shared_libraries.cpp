#include "platform/base/shared_libraries.h"

#include <dlfcn.h>
#include <link.h>

namespace kvr {
namespace {
std::function<std::string(const std::string&)> lookupSource;
}

std::string SharedLibraryPath(const std::string& soname)
{
    if (lookupSource)
        return lookupSource(soname);
    void* handle = ::dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (!handle)
        handle = ::dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return "";
    std::string path = soname;
    link_map* map = nullptr;
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && *map->l_name)
        path = map->l_name;
    ::dlclose(handle);
    return path;
}

void SetSharedLibraryLookup(std::function<std::string(const std::string& soname)> lookup)
{
    lookupSource = std::move(lookup);
}

}  // namespace kvr
