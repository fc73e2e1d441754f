/*
 * Loads the chart plugin on demand and has it make the chart window. One static object holds the
 * chosen path, the loader and the plugin pointer; once that pointer is set, later calls skip
 * loading and a newly set path has no effect.
 */
#include "chart/chart_library.h"

#include "chart/chart_form.h"
#include "chart/chart_plugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QtGlobal>

namespace {

struct Library {
    QString path;
    QPluginLoader loader;
    ChartPlugin* plugin = nullptr;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

QString LibraryPath() {
    const QString& chosen = TheLibrary().path;
    if (!chosen.isEmpty())
        return chosen;
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral(PELLACOR_CHART_LIBRARY_FROM_PROGRAM));
}

} // namespace

QString LoadChartLibrary() {
    Library& library = TheLibrary();
    if (library.plugin != nullptr)
        return {};
    library.loader.setFileName(LibraryPath());
    // A failed load gives a null instance, which the cast passes on, so one check covers that and
    // an object without the interface; the next call then tries again.
    library.plugin = qobject_cast<ChartPlugin*>(library.loader.instance());
    if (library.plugin == nullptr)
        return library.loader.errorString();
    return {};
}

std::unique_ptr<ChartForm> MakeChartWindow(WindowModel& model) {
    const QString error = LoadChartLibrary();
    if (!error.isEmpty())
        qFatal("The chart library does not load: %s", qUtf8Printable(error));
    return TheLibrary().plugin->makeWindow(model);
}

void SetChartLibraryPath(const QString& path) {
    TheLibrary().path = path;
}
