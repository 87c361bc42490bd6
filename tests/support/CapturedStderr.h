// CapturedStderr: what the program writes to stderr while it lives, read back with Text().
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <unistd.h>

class CapturedStderr {
public:
    CapturedStderr()
    {
        std::fflush(stderr);
        file = std::tmpfile();
        saved = dup(STDERR_FILENO);
        if (file == nullptr || saved < 0 || dup2(fileno(file), STDERR_FILENO) < 0)
            throw std::runtime_error("cannot capture stderr");
    }
    ~CapturedStderr()
    {
        Restore();
        std::fclose(file);
    }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

    // Ends the capture and returns everything written to stderr since it began.
    std::string Text()
    {
        Restore();
        std::string text;
        std::rewind(file);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, n);
        return text;
    }

private:
    void Restore()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }

    std::FILE* file = nullptr;
    int saved = -1;
};
