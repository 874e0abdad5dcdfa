#pragma once
// A Dialogue Library that cannot be listed: while one lives, a listing of
// the install folder's "isp/" raises error 70, as for a folder its user may
// not read. The install folder must be set up (a TempHome) first.
#include <functional>

namespace kvr::test {

class UnlistableLibrary {
public:
    // fails(n) tells whether the n-th listing of "isp/" from now (n from 1)
    // fails; without it every one does.
    explicit UnlistableLibrary(std::function<bool(int listing)> fails = nullptr);
    ~UnlistableLibrary();
    UnlistableLibrary(const UnlistableLibrary&) = delete;
    UnlistableLibrary& operator=(const UnlistableLibrary&) = delete;
};

}  // namespace kvr::test
