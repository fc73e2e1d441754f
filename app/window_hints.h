#pragma once

class QSize;
class QWidget;

// How the program's windows meet the desktop beyond their window flags. The flags already ask
// for a title bar with no minimise, maximise or close function; some window managers offer
// those anyway, and these rules keep the program whole when one is used.
namespace WindowHints {

// A resizable window is held between its laid-out client area (with whatever the layout adds
// above it, a menu bar) and the screen's available area, so that no control is cut off and no
// window grows to a size the screen cannot show. The upper bound follows the screen the window
// is on, when its available area changes and when the window moves to another screen, and
// never falls below the laid-out size.
void HoldBetweenClientAndScreen(QWidget& window, QWidget& client, const QSize& clientSize);

// A window of the program that the desktop minimises comes straight back, and the window that
// takes input is raised and activated again: the program never sits minimised with nothing on
// the screen to type into, nor with an inert window in front of the one that takes input.
// Watching starts with the first call and covers every top-level window, message boxes too.
void BringBackMinimisedWindows();

} // namespace WindowHints
