// OutputTargets: one of each kind of thing a save can be pointed at, made in a scratch folder,
// with a reader on the FIFO and the terminal, so a test sees what each target received.
#pragma once

#include <fcntl.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

// Reads everything from fd on a thread until the writer closes it, or, given a quiet time,
// once nothing came for that long (a terminal never tells its end).
class ByteCollector {
public:
    static constexpr int UNTIL_THE_END = -1;
    ByteCollector(int fd, int quietMs) : fd(fd), quietMs(quietMs)
    {
        thread = std::thread([this] {
            char buffer[4096];
            for (;;) {
                pollfd ready{this->fd, POLLIN, 0};
                if (::poll(&ready, 1, this->quietMs) <= 0)
                    break;
                const ssize_t count = ::read(this->fd, buffer, sizeof buffer);
                if (count < 0 && errno == EINTR)
                    continue;
                if (count <= 0)
                    break;
                bytes.append(buffer, size_t(count));
            }
        });
    }
    ~ByteCollector()
    {
        if (thread.joinable())
            thread.join();
        ::close(fd);
    }
    ByteCollector(const ByteCollector&) = delete;
    ByteCollector& operator=(const ByteCollector&) = delete;

    // What arrived; waits for the reader to finish.
    const std::string& Bytes()
    {
        if (thread.joinable())
            thread.join();
        return bytes;
    }

private:
    int fd;
    int quietMs;
    std::string bytes;
    std::thread thread;
};

// What stands at path, as a test names it: "file", "link to file", "FIFO", "folder", ...
inline std::string KindAt(const std::filesystem::path& path)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0)
        return "nothing";
    struct stat info {};
    const bool followed = ::stat(path.c_str(), &info) == 0;
    const std::string prefix = S_ISLNK(link.st_mode) ? "link to " : "";
    if (S_ISLNK(link.st_mode) && !followed)
        return "link to nothing";
    const mode_t mode = info.st_mode;
    if (S_ISREG(mode))
        return prefix + "file";
    if (S_ISDIR(mode))
        return prefix + "folder";
    if (S_ISFIFO(mode))
        return prefix + "FIFO";
    if (S_ISCHR(mode))
        return prefix + "character device";
    if (S_ISBLK(mode))
        return prefix + "block device";
    if (S_ISSOCK(mode))
        return prefix + "socket";
    return prefix + "other";
}

inline std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The kinds of target a save is tried on, each with what must come of it.
enum class Target { File, LinkToFile, Terminal, NullDevice, Fifo, Socket, Folder, DanglingLink, BlockDevice };
struct TargetCase {
    const char* name;
    Target target;
    const char* refusal;   // why it is refused, as the message ends; null: it is written
    const char* kindAfter; // what stands at the target afterwards (KindAt)
    bool readBack;         // what it received can be read back and compared
};
inline const TargetCase TARGET_CASES[] = {
    {"regular file", Target::File, nullptr, "file", true},
    {"symbolic link to a file", Target::LinkToFile, nullptr, "link to file", true},
    {"terminal (a character device)", Target::Terminal, nullptr, "character device", true},
    {"null device made here", Target::NullDevice, nullptr, "character device", false},
    {"FIFO with a reader", Target::Fifo, nullptr, "FIFO", true},
    {"socket", Target::Socket, "it is a socket", "socket", false},
    {"folder", Target::Folder, "it is a folder", "folder", false},
    {"dangling symbolic link", Target::DanglingLink, "it is a symbolic link to 'nowhere.png', which does not exist",
     "link to nothing", false},
    {"block device made here", Target::BlockDevice, "it is a block device", "block device", false},
};

// The targets, in a folder of their own.
class OutputTargets {
public:
    explicit OutputTargets(std::filesystem::path folder) : folder(std::move(folder)) {}
    ~OutputTargets()
    {
        ReleaseFifo();
        for (int fd : openFds)
            ::close(fd);
    }
    OutputTargets(const OutputTargets&) = delete;
    OutputTargets& operator=(const OutputTargets&) = delete;

    std::filesystem::path File(const char* name, const std::string& bytes)
    {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }
    std::filesystem::path Link(const char* name, const char* to)
    {
        std::filesystem::create_symlink(to, folder / name);
        return folder / name;
    }
    std::filesystem::path Folder(const char* name)
    {
        std::filesystem::create_directory(folder / name);
        return folder / name;
    }
    // A FIFO with a reader waiting on it.
    std::filesystem::path Fifo(const char* name)
    {
        std::filesystem::path path = folder / name;
        ::mkfifo(path.c_str(), 0600);
        // Opened for reading without waiting, so the save's open finds a reader.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        // The collector must not see the end before the writer opens: hold a writer meanwhile.
        heldWriter = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        fifoReader = std::make_unique<ByteCollector>(fd, ByteCollector::UNTIL_THE_END);
        return path;
    }
    // Lets the FIFO's reader see the end once the save has closed its side.
    void ReleaseFifo()
    {
        if (heldWriter >= 0)
            ::close(heldWriter);
        heldWriter = -1;
    }
    const std::string& FifoBytes()
    {
        ReleaseFifo();
        return fifoReader->Bytes();
    }
    // A pseudo-terminal in raw mode: a real character device whose bytes can be read back.
    std::optional<std::filesystem::path> Terminal()
    {
        int master = -1;
        int slave = -1;
        char name[256] = {};
        termios raw{};
        ::cfmakeraw(&raw);
        if (::openpty(&master, &slave, name, &raw, nullptr) != 0)
            return std::nullopt;
        openFds.push_back(slave); // kept open, so the terminal stays usable after the save
        terminalReader = std::make_unique<ByteCollector>(master, TERMINAL_QUIET_MS);
        return std::filesystem::path(name);
    }
    const std::string& TerminalBytes() { return terminalReader->Bytes(); }
    // A device node made here (root only): the null device, or a block device.
    std::optional<std::filesystem::path> Device(const char* name, mode_t type, unsigned major, unsigned minor)
    {
        const std::filesystem::path path = folder / name;
        if (::mknod(path.c_str(), type | 0600, makedev(major, minor)) != 0)
            return std::nullopt;
        return path;
    }
    std::filesystem::path Socket(const char* name)
    {
        std::filesystem::path path = folder / name;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // A failed bind leaves no socket, which the test that asked for one then finds.
        static_cast<void>(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
        openFds.push_back(fd);
        return path;
    }

    // Makes the target of a case; none where this machine cannot (device nodes need root).
    std::optional<std::filesystem::path> Make(Target target)
    {
        switch (target) {
        case Target::File:
            return File("old.png", "an older file");
        case Target::LinkToFile:
            File("real.png", "an older file");
            return Link("link.png", "real.png");
        case Target::Terminal:
            return Terminal();
        case Target::NullDevice:
            return Device("null", S_IFCHR, 1, 3);
        case Target::Fifo:
            return Fifo("fifo");
        case Target::Socket:
            return Socket("socket");
        case Target::Folder:
            return Folder("folder.png");
        case Target::DanglingLink:
            return Link("dangling.png", "nowhere.png");
        case Target::BlockDevice:
            return Device("block", S_IFBLK, 7, 0);
        }
        return std::nullopt;
    }
    // What the target of a case received.
    std::string Received(Target target, const std::filesystem::path& path)
    {
        switch (target) {
        case Target::Terminal:
            return TerminalBytes();
        case Target::Fifo:
            return FifoBytes();
        default:
            return FileBytes(path);
        }
    }

private:
    // Long enough for a plot to be drawn and written before it counts as done.
    static constexpr int TERMINAL_QUIET_MS = 3000;
    std::filesystem::path folder;
    std::vector<int> openFds;
    int heldWriter = -1;
    std::unique_ptr<ByteCollector> fifoReader;
    std::unique_ptr<ByteCollector> terminalReader;
};
