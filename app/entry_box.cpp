#include "app/entry_box.h"

#include "app/look.h"
#include "app/number_display.h"
#include "app/paste_texts.h"
#include "stats/entry_messages.h"
#include "stats/number_rules.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <utility>

namespace {

// The key puts its text into the box, as a line edit decides it: a printable character, not
// one typed with Ctrl.
bool InsertsText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty() || event.modifiers() == Qt::ControlModifier ||
        event.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    const QChar first = text.front();
    return first.isPrint() || first.isHighSurrogate() || first.category() == QChar::Other_Format ||
           first.category() == QChar::Other_PrivateUse;
}

bool IsBlankOrBreak(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// A pasted single value as typed: a spreadsheet ends a copied cell with a tab or a line break,
// and blank lines after it carry nothing.
// Its length, found without copying a text of any size.
qsizetype TypedLength(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && IsBlankOrBreak(text[end - 1]))
        --end;
    const QStringView tail = QStringView(text).mid(end);
    if (!tail.contains(u'\n') && !tail.contains(u'\r') && !tail.contains(u'\t'))
        return text.size();
    return end;
}

QString AsTyped(const QString& text) {
    return text.left(TypedLength(text));
}

std::u16string_view Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.constData()),
            static_cast<std::size_t>(text.size())};
}

// An entry of the line edit's own context menu, known by its object name where the toolkit
// gives one, else by its caption (in the toolkit's own translation) before the key it shows.
QAction* StandardEntry(const QMenu& menu, const QString& name, const QString& caption) {
    for (QAction* entry : menu.actions()) {
        if (entry->objectName() == name || entry->text().section(u'\t', 0, 0) == caption) {
            entry->setObjectName(name);
            return entry;
        }
    }
    return nullptr;
}

// The entry that follows the menu's Undo and Redo entries.
QAction* EntryAfterRedo(const QMenu& menu) {
    const QList<QAction*> entries = menu.actions();
    const qsizetype redo =
        entries.indexOf(StandardEntry(menu, QStringLiteral("edit-redo"), QLineEdit::tr("&Redo")));
    return redo >= 0 && redo + 1 < entries.size() ? entries[redo + 1] : nullptr;
}

// Runs what the box takes over, if anything; true when it took the text over.
bool Took(const std::function<void()>& take) {
    if (!take)
        return false;
    take();
    return true;
}

} // namespace

EntryBox& EntryBox::Of(QLineEdit* box) {
    if (auto* watcher = box->findChild<EntryBox*>(QString(), Qt::FindDirectChildrenOnly))
        return *watcher;
    return *new EntryBox(box);
}

EntryBox::EntryBox(QLineEdit* box) : QObject(box), box_(box) {
    box->installEventFilter(this);
    afterDrop_.setSingleShot(true);
    afterDrop_.setInterval(0);
    connect(&afterDrop_, &QTimer::timeout, this,
            [this] { Took(std::exchange(droppedTaking_, {})); });
}

void EntryBox::onPastedTable(TableHandler handler, Pasted::Limits limits) {
    tableHandler_ = std::move(handler);
    limits_ = limits;
    describeKeys();
}

void EntryBox::onTakeBack(std::function<bool()> canTakeBack, std::function<void()> takeBack) {
    canTakeBack_ = std::move(canTakeBack);
    takeBack_ = std::move(takeBack);
    describeKeys();
}

void EntryBox::describeKeys() {
    // The keys the box answers beyond typing, where the user looks for them.
    QStringList keys;
    if (tableHandler_)
        keys << tr("%1 pastes numbers copied from a spreadsheet or a table.")
                    .arg(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText));
    if (takeBack_)
        keys << tr("%1 in the empty box takes back the last value entered.")
                    .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText));
    box_->setToolTip(keys.join(u'\n'));
}

QString EntryBox::takeBackEntryName() {
    return QStringLiteral("mnuTakeBack");
}

bool EntryBox::canTakeBack() const {
    return takeBack_ && canTakeBack_ && canTakeBack_();
}

bool EntryBox::undoKeyTakesBack() const {
    const bool showsTakenBack =
        !shownTakenBack_.isEmpty() && box_->text() == shownTakenBack_ && !box_->isUndoAvailable();
    return (box_->text().isEmpty() || showsTakenBack) && canTakeBack();
}

void EntryBox::showTakenBack(float value) {
    shownTakenBack_ = QString::fromStdString(NumberRules::ShortestText(value));
    box_->setText(shownTakenBack_);
    box_->setFocus();
    box_->selectAll();
}

bool EntryBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || box_->isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(static_cast<const QKeyEvent&>(*event));
    case QEvent::ContextMenu:
        return contextMenu(static_cast<const QContextMenuEvent&>(*event));
    case QEvent::MouseButtonRelease: {
        // The selection paste of the middle button, where the desktop has one.
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (mouse.button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        const QString text = clipboard->text(QClipboard::Selection);
        if (!Took(takingOver(text, Insertion::AtCursor))) {
            // As the line edit pastes the selection, at the cursor, but the text read once.
            box_->deselect();
            box_->insert(AsTyped(text));
        }
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        if (drop.source() == box_ || !drop.mimeData()->hasText())
            return false;
        const QString text = drop.mimeData()->text();
        const std::function<void()> take = takingOver(text, Insertion::AtCursor);
        drop.setDropAction(Qt::CopyAction);
        drop.accept();
        if (!take) {
            // The text read once, put where it was dropped.
            box_->deselect();
            box_->setCursorPosition(box_->cursorPositionAt(drop.position().toPoint()));
            box_->insert(AsTyped(text));
            box_->setFocus(Qt::MouseFocusReason);
            return true;
        }
        // Taken once the drag has ended, so that no message box stands inside it.
        droppedTaking_ = take;
        afterDrop_.start();
        return true;
    }
    case QEvent::InputMethod: {
        const auto& input = static_cast<const QInputMethodEvent&>(*event);
        if (input.commitString().isEmpty() ||
            holdsWhole(input.commitString().size(), Insertion::ReplacingSelection))
            return false;
        refuseTooLong();
        return true;
    }
    default:
        return false;
    }
}

bool EntryBox::keyPress(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    if (event.matches(QKeySequence::Undo) && undoKeyTakesBack()) {
        takeBack_();
        return true;
    }
    // Alt with a key is an access key. Where no button answers it the line edit would type the
    // key's character, and a slip of the access key would end as a text never meant.
    if (event.modifiers().testFlag(Qt::AltModifier) && InsertsText(event))
        return true;
    if (InsertsText(event) && !holdsWhole(event.text().size(), Insertion::ReplacingSelection)) {
        refuseTooLong();
        return true;
    }
    return false;
}

bool EntryBox::contextMenu(const QContextMenuEvent& event) {
    QMenu* menu = box_->createStandardContextMenu();
    if (QAction* pasteEntry =
            StandardEntry(*menu, QStringLiteral("edit-paste"), QLineEdit::tr("&Paste"))) {
        // Whichever way the toolkit tied the entry to the box's own paste, untie it.
        disconnect(pasteEntry, nullptr, box_, nullptr);
        connect(pasteEntry, &QAction::triggered, this, [this] { paste(); });
    }
    if (takeBack_) {
        // The key is shown only where it takes back.
        QString caption = tr("Take &back last value");
        if (undoKeyTakesBack())
            caption += u'\t' + QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
        auto* takeBackEntry = new QAction(caption, menu);
        takeBackEntry->setObjectName(takeBackEntryName());
        // Never over a text typed and not entered, which the value taken back would replace.
        takeBackEntry->setEnabled(undoKeyTakesBack());
        connect(takeBackEntry, &QAction::triggered, this, [this] {
            if (undoKeyTakesBack())
                takeBack_();
        });
        menu->insertAction(EntryAfterRedo(*menu), takeBackEntry);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
    return true;
}

void EntryBox::paste() {
    // The clipboard is read once: the text checked is the text put into the box.
    const QString text = QGuiApplication::clipboard()->text();
    if (Took(takingOver(text, Insertion::ReplacingSelection)))
        return;
    const QString typed = AsTyped(text);
    // The line edit's own paste is an undo step of its own, where an insertion would join the
    // typing before it: moving the cursor ends that typing's step.
    if (!box_->hasSelectedText() && !box_->text().isEmpty()) {
        const int cursor = box_->cursorPosition();
        box_->setCursorPosition(cursor == 0 ? 1 : 0);
        box_->setCursorPosition(cursor);
    }
    box_->insert(typed);
}

std::function<void()> EntryBox::takingOver(const QString& text, Insertion insertion) {
    if (tableHandler_) {
        Pasted::Table table = Pasted::Split(Utf16(text), limits_);
        if (table.holdsSeveralCells())
            return [this, table = std::move(table)] { tableHandler_(table); };
    }
    if (holdsWhole(TypedLength(text), insertion))
        return {};
    return [this] { refuseTooLong(); };
}

bool EntryBox::holdsWhole(qsizetype inserted, Insertion insertion) const {
    const qsizetype replaced =
        insertion == Insertion::ReplacingSelection ? box_->selectedText().size() : 0;
    return box_->text().size() - replaced + inserted <= box_->maxLength();
}

void EntryBox::refuseTooLong() {
    RefuseEntry(box_, EntryMessageText(EntryMessages::kTooLong).arg(box_->maxLength()));
}

void ShowTakenBack(QLineEdit* box, float value) {
    EntryBox::Of(box).showTakenBack(value);
}

QString CountText(int count, EntryCount::Unit unit) {
    if (unit == EntryCount::Unit::Pairs)
        return count == 0 ? EntryCount::tr("No pairs entered")
                          : EntryCount::tr("%n pairs entered", nullptr, count);
    return count == 0 ? EntryCount::tr("No values entered")
                      : EntryCount::tr("%n values entered", nullptr, count);
}

EntryCount::EntryCount(QWidget* parent, Unit unit, std::initializer_list<QLineEdit*> describedBoxes)
    : QLabel(parent), unit_(unit), described_(describedBoxes) {
    for (const QLineEdit* box : described_)
        ownDescriptions_.push_back(box->accessibleDescription());
    setTextFormat(Qt::PlainText);
    setCount(0);
}

void EntryCount::setCount(int count) {
    setCount(count, CountText(count, unit_));
}

void EntryCount::notePassedOver(const std::string& labels) {
    if (!labels.empty())
        setCount(count_, PassedOverText(CountText(count_, unit_), labels));
}

void EntryCount::setCount(int count, const QString& text) {
    count_ = count;
    if (text == this->text())
        return;
    // The label is spoken by its text. Its change is told to a screen reader, but a reader need
    // not say a change away from the focus, so the box the user works in carries the count too
    // and is spoken with it whenever the focus comes back to it.
    setText(text);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    for (std::size_t i = 0; i < described_.size(); ++i) {
        const QString& own = ownDescriptions_[i];
        QLineEdit* box = described_[i];
        box->setAccessibleDescription(own.isEmpty() ? text : own + QStringLiteral(", ") + text);
        QAccessibleEvent described(box, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

EntryCount* AddEntryCount(QWidget* parent, QAnyStringView name, const Place& place,
                          EntryCount::Unit unit, std::initializer_list<QLineEdit*> describedBoxes) {
    auto* count = new EntryCount(parent, unit, describedBoxes);
    count->setObjectName(name);
    count->setGeometry(ToPixels(place));
    count->setFont(Look::StandardFont());
    QPalette palette = count->palette();
    palette.setColor(QPalette::WindowText, Look::kBlack);
    count->setPalette(palette);
    count->setAutoFillBackground(false);
    return count;
}
