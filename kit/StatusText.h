// Status codes for system errors, and the text shown to the user for any status code.
#pragma once

#include "SupportDefs.h"

#include <climits>
#include <string>

// System errors (errno values) without a kit code of their own are this base plus the errno.
constexpr status_t B_SYSTEM_ERROR_BASE = INT32_MIN + 0x1000000;
constexpr status_t SystemStatus(int error) { return B_SYSTEM_ERROR_BASE + error; }

constexpr status_t B_FILE_EXISTS = SystemStatus(17);     // EEXIST
constexpr status_t B_NOT_A_DIRECTORY = SystemStatus(20); // ENOTDIR
constexpr status_t B_IS_A_DIRECTORY = SystemStatus(21);  // EISDIR

// The status for an errno value: the kit's own code where it has one.
status_t StatusFromErrno(int error);

// The text for a status code, as an alert shows it ("Permission denied", "Operation not allowed").
std::string StatusText(status_t status);
