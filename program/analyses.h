#pragma once

#include "app/analysis_choice.h"

#include <cstddef>
#include <memory>
#include <span>

class Form;
class WindowModel;

// One analysis of the program: what the main window offers of it, the windows it opens, and
// the kind of chart its results window draws.
struct Analysis {
    AnalysisChoice choice;
    const char* resultsWindow;
    std::size_t chartKind; // the index of its chart's data in Chart::ChartData
    std::unique_ptr<Form> (*makeEntry)(WindowModel&);
    std::unique_ptr<Form> (*makeResults)(WindowModel&);
};

// The table of the analyses, each once, in the order in which the main window lists them. The
// main window, the registration of the windows, their F1 key, the chart window's help and the
// tests that go through every analysis all take it from here.
std::span<const Analysis> Analyses();

// What the main window is handed: the choices of the table, in its order.
std::span<const AnalysisChoice> AnalysisChoices();
