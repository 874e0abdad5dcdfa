/*
 * Finds a library through the dynamic loader itself, and lists a 64-bit ELF program's needed
 * libraries by reading its bytes. The program headers lead to the dynamic section, whose DT_NEEDED
 * entries are string-table offsets and whose DT_STRTAB address is mapped to a file offset through
 * the loadable segments. Every read goes through At, which raises TypeMismatch rather than read
 * past the file's end.
 */
#include "platform/base/shared_libraries.h"

#include "platform/base/errors.h"
#include "platform/base/files.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

namespace kvr {
namespace {
std::function<std::string(const std::string&)> lookupSource;
}

std::string SharedLibraryPath(const std::string& soname)
{
    if (lookupSource)
        return lookupSource(soname);
    // RTLD_NOLOAD returns a handle only for a library already in the process; the library is
    // loaded only when that fails.
    void* handle = ::dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (!handle)
        handle = ::dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return "";
    std::string path = soname;
    link_map* map = nullptr;
    // The link map's name is the path the loader took; when it is empty, the soname itself is
    // returned.
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && *map->l_name)
        path = map->l_name;
    ::dlclose(handle);
    return path;
}

namespace {

// A structure of the file at an offset; raises 13 when the file is too short.
template <class T>
T At(const std::string& bytes, std::uint64_t offset)
{
    // The offset is tested first so the subtraction cannot wrap: with 100 bytes, an 8-byte value
    // at offset 96 has only 4 left and raises.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
        Raise(Err::TypeMismatch);
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// The file offset of a virtual address, through the loadable segments.
std::uint64_t FileOffset(const std::string& bytes, const Elf64_Ehdr& header, std::uint64_t address)
{
    for (int i = 0; i < header.e_phnum; ++i) {
        auto ph = At<Elf64_Phdr>(bytes, header.e_phoff + std::uint64_t(i) * header.e_phentsize);
        // An address 5000 in a segment at virtual 4096, file offset 0, with 8192 bytes on file,
        // lies at file offset 904.
        if (ph.p_type == PT_LOAD && address >= ph.p_vaddr && address - ph.p_vaddr < ph.p_filesz)
            return ph.p_offset + (address - ph.p_vaddr);
    }
    Raise(Err::TypeMismatch);
}

}  // namespace

std::vector<std::string> NeededLibraries(const std::string& program)
{
    const std::string bytes = ReadAllBytes(program);
    auto header = At<Elf64_Ehdr>(bytes, 0);
    // The structures are copied raw, so the byte order must be this machine's and the class
    // 64-bit.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != (std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB))
        Raise(Err::TypeMismatch);
    std::vector<std::uint64_t> needed;
    std::uint64_t strtab = 0;
    bool dynamic = false;
    for (int i = 0; i < header.e_phnum; ++i) {
        auto ph = At<Elf64_Phdr>(bytes, header.e_phoff + std::uint64_t(i) * header.e_phentsize);
        if (ph.p_type != PT_DYNAMIC)
            continue;
        dynamic = true;
        // Only whole entries inside the segment's file size are read, and DT_NULL ends the list
        // early.
        for (std::uint64_t at = ph.p_offset; at + sizeof(Elf64_Dyn) <= ph.p_offset + ph.p_filesz;
             at += sizeof(Elf64_Dyn)) {
            auto entry = At<Elf64_Dyn>(bytes, at);
            if (entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag == DT_NEEDED)
                needed.push_back(entry.d_un.d_val);
            else if (entry.d_tag == DT_STRTAB)
                strtab = entry.d_un.d_ptr;
        }
    }
    if (!dynamic)
        return {};
    const std::uint64_t names = FileOffset(bytes, header, strtab);
    std::vector<std::string> libraries;
    for (std::uint64_t n : needed) {
        if (names + n >= bytes.size())
            Raise(Err::TypeMismatch);
        const char* start = bytes.data() + names + n;
        // strnlen stops at the file's end, so a name without its closing zero is cut there.
        libraries.emplace_back(start, strnlen(start, bytes.size() - names - n));
    }
    return libraries;
}

void SetSharedLibraryLookup(std::function<std::string(const std::string& soname)> lookup)
{
    lookupSource = std::move(lookup);
}

}  // namespace kvr
