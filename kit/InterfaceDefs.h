// Colours, resizing modes, view and window flags, alignments.
#pragma once

#include "Color.h"
#include "SupportDefs.h"

// Resizing modes: one nibble per edge (top, left, bottom, right) saying what it follows.
constexpr uint32 B_FOLLOW_NONE = 0;
constexpr uint32 B_FOLLOW_TOP = 0x1010;
constexpr uint32 B_FOLLOW_LEFT = 0x0202;
constexpr uint32 B_FOLLOW_BOTTOM = 0x3030;
constexpr uint32 B_FOLLOW_RIGHT = 0x0404;
constexpr uint32 B_FOLLOW_LEFT_RIGHT = 0x0204;
constexpr uint32 B_FOLLOW_TOP_BOTTOM = 0x1030;
constexpr uint32 B_FOLLOW_ALL_SIDES = 0x1234;
constexpr uint32 B_FOLLOW_ALL = B_FOLLOW_ALL_SIDES;

// View flags.
constexpr uint32 B_WILL_DRAW = 0x20000000;
constexpr uint32 B_PULSE_NEEDED = 0x10000000;
constexpr uint32 B_NAVIGABLE = 0x02000000;
constexpr uint32 B_FRAME_EVENTS = 0x04000000;
constexpr uint32 B_FULL_UPDATE_ON_RESIZE = 0x80000000;

// Window types, looks, feels and flags.
enum window_type { B_TITLED_WINDOW = 1, B_DOCUMENT_WINDOW = 11, B_MODAL_WINDOW = 3, B_BORDERED_WINDOW = 20 };
enum window_look { B_TITLED_WINDOW_LOOK = 1, B_DOCUMENT_WINDOW_LOOK = 11, B_MODAL_WINDOW_LOOK = 3 };
enum window_feel { B_NORMAL_WINDOW_FEEL = 0, B_MODAL_APP_WINDOW_FEEL = 1, B_FLOATING_APP_WINDOW_FEEL = 4 };
constexpr uint32 B_NOT_MOVABLE = 0x00000001;
constexpr uint32 B_NOT_CLOSABLE = 0x00000020;
constexpr uint32 B_NOT_ZOOMABLE = 0x00000040;
constexpr uint32 B_NOT_MINIMIZABLE = 0x00004000;
constexpr uint32 B_NOT_RESIZABLE = 0x00000002;
constexpr uint32 B_CURRENT_WORKSPACE = 0;
constexpr uint32 B_ALL_WORKSPACES = 0xffffffff;

enum alignment { B_ALIGN_LEFT, B_ALIGN_RIGHT, B_ALIGN_CENTER };
enum menu_layout { B_ITEMS_IN_ROW = 0, B_ITEMS_IN_COLUMN, B_ITEMS_IN_MATRIX };
enum border_style { B_PLAIN_BORDER, B_FANCY_BORDER, B_NO_BORDER };
enum orientation { B_HORIZONTAL, B_VERTICAL };

// Drawing patterns: only the two solid ones are drawn.
enum pattern { B_SOLID_HIGH, B_SOLID_LOW };

// Key codes as KeyDown receives them.
constexpr char B_BACKSPACE = 0x08;
constexpr char B_TAB = 0x09;
constexpr char B_ENTER = 0x0a;
constexpr char B_ESCAPE = 0x1b;
constexpr char B_LEFT_ARROW = 0x1c;
constexpr char B_RIGHT_ARROW = 0x1d;
constexpr char B_UP_ARROW = 0x1e;
constexpr char B_DOWN_ARROW = 0x1f;
constexpr char B_SPACE = 0x20;

// Mouse buttons as GetMouse reports them.
constexpr uint32 B_PRIMARY_MOUSE_BUTTON = 0x01;
constexpr uint32 B_SECONDARY_MOUSE_BUTTON = 0x02;
constexpr uint32 B_TERTIARY_MOUSE_BUTTON = 0x04;

// Modifier keys for menu shortcuts.
constexpr uint32 B_SHIFT_KEY = 0x00000001;
constexpr uint32 B_COMMAND_KEY = 0x00000002;
constexpr uint32 B_CONTROL_KEY = 0x00000004;
constexpr uint32 B_OPTION_KEY = 0x00000040;
