#pragma once

#include "platform/WideText.h"

// The low byte of each of the first 1023 units, up to the first that is zero.
std::string ToNarrowName(const WideChar* text);

// As ToNarrowName while that keeps the path intact, and UTF-8 once it leaves Latin-1.
std::string ToScenePath(const WideString& path);

// An empty folder gets no separator, so the name stays relative.
WideString PathInFolder(WideString folder, WideView name);
