#pragma once

#include <QMap>
#include <QString>

class Form;

// Text boxes by objectName, with the names a screen reader is to speak for them.
using BoxNames = QMap<QString, QString>;

// Checks what a screen reader speaks for every control of the window: the caption for the
// window, its labels, frames, buttons and options (access-key marks dropped, the text as it
// reads now), and the given names for its text boxes, every one of which must be listed.
// Result boxes must be read-only and reachable by Tab, so that their text can be selected.
void CheckAccessibleNames(Form& window, const BoxNames& boxNames);
