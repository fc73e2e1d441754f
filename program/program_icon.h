#pragma once

#include <QIcon>

// The program's icon for its windows' title bars and the task switcher (the window manager's
// _NET_WM_ICON), at 32 and 64 pixels: desktop/pellacor.svg as pixels built into the program,
// so that start-up decodes no image and loads no SVG support.
QIcon ProgramIcon();
