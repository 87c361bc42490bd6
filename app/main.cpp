// orvanel: the periodic table of the elements.
#include "CommandLine.h"
#include "OrvanelMain.h"

#include <optional>

int main(int argc, char** argv)
{
    // Before any toolkit object: --help and --version work without a display.
    if (std::optional<int> status = RunCommandLine(argc, argv))
        return *status;
    return OrvanelMain(argv[0]);
}
