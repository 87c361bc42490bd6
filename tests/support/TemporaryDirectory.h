// TemporaryDirectory: a fresh folder under /tmp for one test, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class TemporaryDirectory {
public:
    // The folder is /tmp/orvanel-<stem>-XXXXXX; throws when it cannot be made.
    explicit TemporaryDirectory(const std::string& stem = "test")
    {
        std::string pattern = "/tmp/orvanel-" + stem + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder " + pattern);
        path = pattern;
    }
    ~TemporaryDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::string String() const { return path.string(); }

private:
    std::filesystem::path path;
};
