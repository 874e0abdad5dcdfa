#pragma once
// Runs as a user whom file permissions bind while it lives: as root, the
// temporary HOME is handed to an unprivileged user, who becomes the
// effective user. Needed wherever a test sets a file mode that root ignores.
// With Ids::RealToo that user becomes the real user as well, so that the
// programs the test starts run as that user too (the toolkit refuses to run
// a program whose real and effective users differ).
#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace kvr::test {

class BoundByPermissions {
public:
    enum class Ids { Effective, RealToo };
    explicit BoundByPermissions(const std::string& root, Ids ids = Ids::Effective) : realToo_(ids == Ids::RealToo)
    {
        if (::geteuid() != 0)
            return;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root))
            EXPECT_EQ(::lchown(e.path().c_str(), kNobody, kNobody), 0);
        EXPECT_EQ(::lchown(root.c_str(), kNobody, kNobody), 0);
        // The saved ids stay root's, so that root can be taken back.
        EXPECT_EQ(::setresgid(realToo_ ? kNobody : kKeep, kNobody, kKeep), 0);
        EXPECT_EQ(::setresuid(realToo_ ? kNobody : kKeep, kNobody, kKeep), 0);
        switched_ = true;
    }
    ~BoundByPermissions()
    {
        if (switched_) {
            EXPECT_EQ(::setresuid(realToo_ ? 0 : kKeep, 0, kKeep), 0);
            EXPECT_EQ(::setresgid(realToo_ ? 0 : kKeep, 0, kKeep), 0);
        }
    }

private:
    static constexpr uid_t kNobody = 65534;
    static constexpr uid_t kKeep = static_cast<uid_t>(-1);  // leaves an id as it is
    bool realToo_;
    bool switched_ = false;
};

}  // namespace kvr::test
