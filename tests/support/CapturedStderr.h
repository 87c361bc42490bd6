// CapturedStream: what the program writes to stdout or stderr while it lives, read back with
// Text(). CapturedStderr is the usual one.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <unistd.h>

class CapturedStream {
public:
    explicit CapturedStream(std::FILE* stream) : stream(stream), descriptor(fileno(stream))
    {
        std::fflush(stream);
        file = std::tmpfile();
        saved = dup(descriptor);
        if (file == nullptr || saved < 0 || dup2(fileno(file), descriptor) < 0)
            throw std::runtime_error("cannot capture the stream");
    }
    ~CapturedStream()
    {
        Restore();
        std::fclose(file);
    }
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;

    // Ends the capture and returns everything written to the stream since it began.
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
        std::fflush(stream);
        dup2(saved, descriptor);
        close(saved);
        saved = -1;
    }

    std::FILE* stream;
    int descriptor;
    std::FILE* file = nullptr;
    int saved = -1;
};

class CapturedStderr : public CapturedStream {
public:
    CapturedStderr() : CapturedStream(stderr) {}
};
