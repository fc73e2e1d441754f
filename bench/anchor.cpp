// The floor for a Qt program of the main window's shape: one fixed-size window with a menu
// bar, two headings, five option buttons and two buttons in the main window's fonts and
// places, and nothing else. It runs until it is ended; with --first-paint it reports its
// first paint and ends there, as bench_startup does for the program.

#include "app/look.h"
#include "app/twips.h"
#include "bench/paint_watch.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <array>
#include <cstring>

namespace {

void AddHeading(QWidget* parent, const QString& text, const Place& place, double pointSize) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(ToPixels(place));
    label->setFont(Look::Font(Look::Face::BookmanOldStyle, pointSize, true));
}

void Populate(QWidget* area) {
    AddHeading(area, QStringLiteral("Simple Statistics"), {1200, 120, 3255, 495}, 18);
    AddHeading(area, QStringLiteral("Quick Tests for Small Samples"), {600, 720, 4575, 495}, 14.25);
    const std::array<const char*, 5> captions = {"Mean and standard deviation", "t test",
                                                 "Correlation coefficient", "Contingency table",
                                                 "Genetic ratios"};
    for (int i = 0; i < 5; ++i) {
        auto* option =
            new QRadioButton(QString::fromLatin1(captions[static_cast<std::size_t>(i)]), area);
        option->setGeometry(ToPixels({1320, 1560 + 480 * i, 2415, 495}));
        option->setChecked(i == 0);
    }
    for (const auto& [caption, left] : {std::pair{"&OK", 840}, std::pair{"E&xit", 3480}}) {
        auto* button = new QPushButton(QString::fromLatin1(caption), area);
        button->setGeometry(ToPixels({left, 4560, 1215, 495}));
        button->setFont(Look::ButtonFont());
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const BenchClock::time_point start = BenchClock::now();
    const bool reportFirstPaint = argc > 1 && std::strcmp(argv[1], "--first-paint") == 0;
    QApplication application(argc, argv);
    QApplication::setFont(Look::StandardFont());

    QWidget window;
    window.setObjectName(QStringLiteral("anchor"));
    window.setWindowTitle(QStringLiteral("anchor"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menuBar = new QMenuBar(&window);
    menuBar->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Exit"));
    layout->setMenuBar(menuBar);
    auto* area = new QWidget(&window);
    area->setFixedSize(Twips(5535), Twips(5175));
    layout->addWidget(area);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Populate(area);

    window.adjustSize();
    QRect placed(QPoint(), window.size());
    placed.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window.move(placed.topLeft());
    window.show();
    if (reportFirstPaint)
        OnNextPaint(window.objectName(), [start] {
            ReportFirstPaint("anchor", start);
            QCoreApplication::quit();
        });
    return QApplication::exec();
}
