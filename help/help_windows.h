#pragma once

#include "help/help_window.h"

#include <array>

// The pages of the six help windows, one general and one for each analysis: a help window is
// a HelpWindow showing one of them, known by the page's name.
const std::array<HelpPage, 6>& HelpPages();
