// Starts the windows as the program does, from a library loaded at run time by an executable
// that links no toolkit, and quits once they are painted: the cost of the split start-up.
#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <unistd.h>

int main()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    const std::string program(path, size_t(length > 0 ? length : 0));
    const std::string library = program.substr(0, program.rfind('/')) + "/liborvanel_startup_probe_gui.so";
    void* loaded = ::dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    auto* run = loaded ? reinterpret_cast<int (*)()>(::dlsym(loaded, "ProbeMain")) : nullptr;
    if (run == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", library.c_str(), ::dlerror());
        return 2;
    }
    return run();
}
