#pragma once

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

class Form;
class Program;

// Worked examples of the five analyses, each run by clicks and typing from the main window to
// its results window. The entry window is handed to onEntry as first shown, before anything
// is typed.
using EntryCheck = std::function<void(Form&)>;
using Pairs = QList<QPair<QString, QString>>;
using Rows = QList<QStringList>;

Form& RunOneSample(Program& program, const QStringList& values, const EntryCheck& onEntry = {});
Form& RunTTest(Program& program, const QStringList& first, const QStringList& second,
               const EntryCheck& onEntry = {});
Form& RunCorrelation(Program& program, const Pairs& pairs, const EntryCheck& onEntry = {});
Form& RunGeneticRatios(Program& program, const QStringList& predicted, const QStringList& observed,
                       const EntryCheck& onEntry = {});
Form& RunContingency(Program& program, const Rows& rows, const EntryCheck& onEntry = {});
