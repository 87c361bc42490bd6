// Message codes and field names shared by the windows; the element travels as its atomic
// number Z in the int32 field "element_number".
#pragma once

#include "SupportDefs.h"
#include "Translation.h"

constexpr uint32 MSG_OPEN_ELEMENT = FourCC("lelm");
constexpr uint32 MSG_SEARCH_SYMBOL = FourCC("ssym");
constexpr uint32 MSG_SHOW_BUTTON = FourCC("sbtn");
constexpr uint32 MSG_SHOW_IN_GRAPH = FourCC("spro");
// Property n (0 to 20) of the graph is MSG_PLOT_PROPERTY_BASE + n.
constexpr uint32 MSG_PLOT_PROPERTY_BASE = FourCC("pdis");
constexpr uint32 MSG_LOG_TOGGLE = FourCC("chkb");
constexpr uint32 MSG_SAVE_GRAPH = FourCC("sgrp");
// "View > Periodic Map" in the table and graph windows, to the application; the labels as
// written, for Translate with the context "ElementsTableWindow".
constexpr uint32 MSG_OPEN_MAP = FourCC("omap");
constexpr const char* VIEW_MENU_LABEL = TRANSLATE_MARK("ElementsTableWindow", "View");
constexpr const char* PERIODIC_MAP_ITEM = TRANSLATE_MARK("ElementsTableWindow", "Periodic Map");

constexpr const char* ELEMENT_NUMBER_FIELD = "element_number";
