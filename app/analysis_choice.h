#pragma once

// What the main window offers of one analysis. The program's table of analyses fills one of
// these for each analysis, in the order the main window lists them; the main window knows the
// windows it opens by name only. The texts are marked for translation where they are written
// and translated in the main window's context.
struct AnalysisChoice {
    const char* option;      // the caption of its option button
    int optionWidth;         // the width of that button, in twips
    const char* helpEntry;   // the objectName of its entry in the Help menu
    const char* helpCaption; // the caption of that entry
    const char* entryWindow; // the window OK opens when its option is selected
    const char* helpWindow;  // the window its Help entry opens
};
