// Basic types, status codes and constants shared by the whole kit.
#pragma once

#include <cstdint>
#include <sys/types.h>

typedef int8_t int8;
typedef uint8_t uint8;
typedef int16_t int16;
typedef uint16_t uint16;
typedef int32_t int32;
typedef uint32_t uint32;
typedef int64_t int64;
typedef uint64_t uint64;
typedef int32 status_t;
typedef uint32 type_code;
typedef int32 thread_id;

// Status codes.
constexpr status_t B_OK = 0;
constexpr status_t B_ERROR = -1;
constexpr status_t B_NO_MEMORY = -2147483646;
constexpr status_t B_BAD_VALUE = -2147483643;
constexpr status_t B_BAD_TYPE = -2147483639;
constexpr status_t B_NAME_NOT_FOUND = -2147483637;
constexpr status_t B_BAD_INDEX = -2147483640;
constexpr status_t B_NOT_ALLOWED = -2147483633;
constexpr status_t B_NO_INIT = -2147483641;
constexpr status_t B_ENTRY_NOT_FOUND = -2147459069;
constexpr status_t B_PERMISSION_DENIED = -2147483615;
constexpr status_t B_NO_TRANSLATOR = -2147454975;

// Builds a four-character code such as 'lelm' without multi-character literals.
constexpr uint32 FourCC(const char (&s)[5])
{
    return (uint32(uint8(s[0])) << 24) | (uint32(uint8(s[1])) << 16) | (uint32(uint8(s[2])) << 8) | uint32(uint8(s[3]));
}

// Field type codes of messages.
constexpr type_code B_ANY_TYPE = FourCC("ANYT");
constexpr type_code B_INT32_TYPE = FourCC("LONG");
constexpr type_code B_STRING_TYPE = FourCC("CSTR");
constexpr type_code B_RAW_TYPE = FourCC("RAWT");
constexpr type_code B_REF_TYPE = FourCC("RREF");
constexpr type_code B_POINTER_TYPE = FourCC("PNTR");
constexpr type_code B_BOOL_TYPE = FourCC("BOOL");
constexpr type_code B_FLOAT_TYPE = FourCC("FLOT");

// System message codes.
constexpr uint32 B_QUIT_REQUESTED = FourCC("_QRQ");
constexpr uint32 B_ABOUT_REQUESTED = FourCC("_ABR");
// Sent to the focus view by the window's copy shortcut.
constexpr uint32 B_COPY = FourCC("COPY");
constexpr type_code B_MIME_TYPE = FourCC("MIME");

// Control values.
constexpr int32 B_CONTROL_OFF = 0;
constexpr int32 B_CONTROL_ON = 1;
