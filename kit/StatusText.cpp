// Status codes from errno values and their texts.
#include "StatusText.h"

#include "Translation.h"

#include <cerrno>
#include <cstring>

// Turns errno values into status codes and status codes into text for the user. An errno without a
// kit code travels as the system base plus its number, and StatusText subtracts the base again to
// ask the C library for the words. The header spells three errno numbers out as literals, so this
// check stops the build on a platform where they differ.
static_assert(B_FILE_EXISTS == SystemStatus(EEXIST) && B_NOT_A_DIRECTORY == SystemStatus(ENOTDIR) &&
              B_IS_A_DIRECTORY == SystemStatus(EISDIR));

namespace {
// Far above every errno value, far below the kit's own codes.
constexpr int SYSTEM_ERROR_RANGE = 0x10000;
} // namespace

status_t StatusFromErrno(int error)
{
    switch (error) {
    case 0:
        return B_OK;
    case ENOENT:
        return B_ENTRY_NOT_FOUND;
    case EACCES:
    case EPERM:
        return B_PERMISSION_DENIED;
    case ENOMEM:
        return B_NO_MEMORY;
    case EINVAL:
        return B_BAD_VALUE;
    default:
        // Errno 28 becomes the base plus 28. Negative or huge values give B_ERROR, as their sum
        // would fall outside the range that StatusText recognises.
        return error > 0 && error < SYSTEM_ERROR_RANGE ? SystemStatus(error) : B_ERROR;
    }
}

std::string StatusText(status_t status)
{
    switch (status) {
    case B_OK:
        return TRANSLATE_MARK("StatusText", "No error");
    case B_ERROR:
        return TRANSLATE_MARK("StatusText", "General system error");
    case B_NO_MEMORY:
        return TRANSLATE_MARK("StatusText", "Out of memory");
    case B_BAD_VALUE:
        return TRANSLATE_MARK("StatusText", "Bad value");
    case B_BAD_TYPE:
        return TRANSLATE_MARK("StatusText", "Bad type");
    case B_NAME_NOT_FOUND:
        return TRANSLATE_MARK("StatusText", "Name not found");
    case B_BAD_INDEX:
        return TRANSLATE_MARK("StatusText", "Index out of range");
    case B_NOT_ALLOWED:
        return TRANSLATE_MARK("StatusText", "Operation not allowed");
    case B_NO_INIT:
        return TRANSLATE_MARK("StatusText", "Not initialized");
    case B_ENTRY_NOT_FOUND:
        return TRANSLATE_MARK("StatusText", "No such file or directory");
    case B_PERMISSION_DENIED:
        return TRANSLATE_MARK("StatusText", "Permission denied");
    case B_NO_TRANSLATOR:
        return TRANSLATE_MARK("StatusText", "No translator found");
    default:
        break;
    }
    // B_FILE_EXISTS and the other system codes have no case above and get their text here: the
    // base plus 17 becomes strerror(17). The base itself is left out, since errno 0 maps to B_OK.
    if (status > B_SYSTEM_ERROR_BASE && status < B_SYSTEM_ERROR_BASE + SYSTEM_ERROR_RANGE)
        return std::strerror(status - B_SYSTEM_ERROR_BASE);
    return "Unknown error " + std::to_string(status);
}
