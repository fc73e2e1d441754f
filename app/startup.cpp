#include "app/startup.h"

#include "app/interface_language.h"
#include "app/look.h"
#include "app/message.h"
#include "app/window_model.h"
#include "app/window_names.h"

#include <QApplication>
#include <QByteArray>
#include <QStyleFactory>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr char kScaleFactorVariable[] = "QT_SCALE_FACTOR";
constexpr char kScreenFactorsVariable[] = "QT_SCREEN_SCALE_FACTORS";
// Below half, the windows fall short of the sizes they are laid out for and the style's own
// arithmetic breaks (a crash at 1e-10); above 8, the windows no longer fit any screen and their
// backing stores exhaust memory.
constexpr double kSmallestScaleFactor = 0.5;
constexpr double kLargestScaleFactor = 8.0;

bool IsUsableFactor(double factor) {
    // Written so that NaN fails the test.
    return factor >= kSmallestScaleFactor && factor <= kLargestScaleFactor;
}

std::optional<double> FactorOf(const QByteArray& text) {
    bool isNumber = false;
    const double factor = text.trimmed().toDouble(&isNumber);
    return isNumber ? std::optional(factor) : std::nullopt;
}

// The factors of QT_SCREEN_SCALE_FACTORS: one for each screen, separated by ";", each either a
// number or a screen's name, "=" and a number ("1.5;2", "HDMI-1=2;eDP-1=1.5"). Empty when any
// is no number.
std::vector<double> ScreenFactorsOf(const QByteArray& text) {
    std::vector<double> factors;
    for (const QByteArray& entry : text.split(';')) {
        if (entry.trimmed().isEmpty())
            continue;
        const std::optional<double> factor = FactorOf(entry.mid(entry.lastIndexOf('=') + 1));
        if (!factor)
            return {};
        factors.push_back(*factor);
    }
    return factors;
}

void Ignore(const char* variable, const QByteArray& text, const char* why) {
    qunsetenv(variable);
    std::fprintf(stderr, "pellacor: ignoring %s=%s (%s); starting without it\n", variable,
                 text.constData(), why);
}

} // namespace

void IgnoreUnusableScaleFactor() {
    double overall = 1;
    if (qEnvironmentVariableIsSet(kScaleFactorVariable)) {
        const QByteArray text = qgetenv(kScaleFactorVariable);
        const std::optional<double> factor = FactorOf(text);
        if (factor && IsUsableFactor(*factor))
            overall = *factor;
        else
            Ignore(kScaleFactorVariable, text, "a number from 0.5 to 8 is needed");
    }
    if (!qEnvironmentVariableIsSet(kScreenFactorsVariable))
        return;
    const QByteArray text = qgetenv(kScreenFactorsVariable);
    const std::vector<double> factors = ScreenFactorsOf(text);
    if (factors.empty() || !std::all_of(factors.begin(), factors.end(), IsUsableFactor))
        return Ignore(kScreenFactorsVariable, text,
                      "numbers from 0.5 to 8 are needed, one for each screen, as in 1.5;2");
    // Both scale the windows, one factor times the other.
    if (!std::all_of(factors.begin(), factors.end(),
                     [overall](double factor) { return IsUsableFactor(factor * overall); }))
        Ignore(kScreenFactorsVariable, text,
               "times QT_SCALE_FACTOR, the windows would be scaled beyond 0.5 to 8");
}

void ConfigureApplication(QApplication& application) {
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    InstallEnglishTexts();
    // Lets the desktop match the program's windows to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELLACOR_APP_ID));
    // One style on every desktop keeps the laid-out controls looking as designed.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QApplication::setFont(Look::StandardFont());
    // Hiding the main window on the way to an analysis must not end the run.
    application.setQuitOnLastWindowClosed(false);
}

void StartRun(WindowModel& model) {
    model.show(WindowNames::frmSwitchboard);
}
