#pragma once
// Runs as a user whom file permissions bind while it lives: as root, the
// temporary HOME is handed to an unprivileged user, who becomes the
// effective user. Needed wherever a test sets a file mode that root ignores.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace kvr::test {

class BoundByPermissions {
public:
    explicit BoundByPermissions(const std::string& root)
    {
        if (::geteuid() != 0)
            return;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root))
            EXPECT_EQ(::lchown(e.path().c_str(), kNobody, kNobody), 0);
        EXPECT_EQ(::lchown(root.c_str(), kNobody, kNobody), 0);
        EXPECT_EQ(::setegid(kNobody), 0);
        EXPECT_EQ(::seteuid(kNobody), 0);
        switched_ = true;
    }
    ~BoundByPermissions()
    {
        if (switched_) {
            EXPECT_EQ(::seteuid(0), 0);
            EXPECT_EQ(::setegid(0), 0);
        }
    }

private:
    static constexpr uid_t kNobody = 65534;
    bool switched_ = false;
};

}  // namespace kvr::test
