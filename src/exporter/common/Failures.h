#pragma once

#include "max/Interface.h"

// What went wrong, in UTF-8. Only for use in a catch handler.
std::string CurrentFailure();

void ReportFailure(Interface& hostInterface, const std::string& text);
