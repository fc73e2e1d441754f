/*
 * Ties the help key to a window through a shortcut the window owns. The fixed-name form wraps its
 * name in a function, so both forms share one handler.
 */
#include "app/help_key.h"

#include "app/form.h"
#include "app/window_model.h"

#include <QShortcut>

void OfferHelpKey(Form& window, WindowModel& model, const QString& helpWindow) {
    OfferHelpKey(window, model, [helpWindow] { return helpWindow; });
}

void OfferHelpKey(Form& window, WindowModel& model, std::function<QString()> helpWindow) {
    auto* key = new QShortcut(QKeySequence::HelpContents, &window);
    key->setObjectName(QStringLiteral("keyHelp"));
    key->setContext(Qt::WindowShortcut);
    // The lambda holds the model by reference, so the model must outlive the window. The help
    // window's name is asked for only once the window is found to take input.
    QObject::connect(key, &QShortcut::activated, &window,
                     [&window, &model, helpWindow = std::move(helpWindow)] {
                         // A message box or a help window over this one takes the input, not
                         // this window.
                         if (WindowModel::takesInput(&window))
                             model.show(helpWindow());
                     });
}
