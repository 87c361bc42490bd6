// GuiLoader: the library is looked for beside the program (the build tree), then where the
// program's installation puts it; never anywhere the environment or the working folder says.
#include "GuiLoader.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// Opens a shared library the first time it is needed and calls two C functions in it by name. Both
// public functions get their handle from Library(), which searches once and keeps the result, a
// failure included, until the process ends. The handle is not closed here, so code and data
// obtained through it stay mapped.
constexpr const char* LIBRARY_NAME = "liborvanel-gui.so";

std::string ProgramFolder()
{
    char path[4096];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string program(path, size_t(length));
    // Cuts the last slash and the name: /opt/x/bin/orvanel gives /opt/x/bin.
    return program.substr(0, program.rfind('/'));
}

void* Library()
{
    static void* library = [] {
        const std::string folder = ProgramFolder();
        std::string failure;
        for (const std::string& candidate :
             {folder + "/" + LIBRARY_NAME, folder + "/" + ORVANEL_GUI_RELATIVE_DIR + "/" + LIBRARY_NAME}) {
            if (void* loaded = ::dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL))
                return loaded;
            // Only a file that exists but does not load leaves a reason; a candidate that is
            // merely absent does not overwrite it.
            if (::access(candidate.c_str(), F_OK) == 0)
                failure = ::dlerror();
        }
        std::fprintf(stderr, "orvanel: cannot load the windows' library %s%s%s\n", LIBRARY_NAME,
                     failure.empty() ? "" : ": ", failure.c_str());
        return static_cast<void*>(nullptr);
    }();
    return library;
}

} // namespace

int RunGui(const char* program, const std::vector<std::string>& toolkitArguments)
{
    void* library = Library();
    using Entry = int (*)(const char*, int, const char* const*);
    // dlsym checks no types, so Entry must match the exported function's signature exactly.
    auto* run = library ? reinterpret_cast<Entry>(::dlsym(library, "OrvanelGuiMain")) : nullptr;
    if (run == nullptr)
        return 2;
    std::vector<const char*> arguments;
    for (const std::string& argument : toolkitArguments)
        arguments.push_back(argument.c_str());
    // The pointers borrow the caller's strings, which outlive this call; the array has no closing
    // null, so the count goes with it.
    return run(program, int(arguments.size()), arguments.data());
}

const TranslatorWriters* LoadToolkitTranslators()
{
    void* library = Library();
    auto* translators =
        library ? reinterpret_cast<const TranslatorWriters* (*)()>(::dlsym(library, "OrvanelTranslatorWriters"))
                : nullptr;
    return translators != nullptr ? translators() : nullptr;
}
