#include "app/controls.h"
#include "app/entry_box.h"
#include "app/frm_switchboard.h"
#include "app/number_display.h"
#include "app/paste_texts.h"
#include "app/window_names.h"
#include "contingency/frm_contingency.h"
#include "correlation/frm_correlation.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "one_sample/frm_input.h"
#include "tests/support/gui_test.h"
#include "tests/support/keyboard.h"
#include "two_sample/frm_samples.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <vector>

// The entry boxes are emptied for every new value (and on every showing of the table and
// ratio windows). What they held is gone for good: Undo in the box brings none of it back,
// so a box does not keep every value typed into it for the length of the run.

namespace {

struct Boxes {
    std::vector<QLineEdit*> boxes;
    QPushButton* enter = nullptr; // clicked after the boxes are typed into
};

using Finder = std::function<Boxes(Program&)>;

void AddEntryWindowColumns() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("window");
    QTest::addColumn<Finder>("find");
}

// The windows that take values one by one (or pair by pair), with their Enter buttons.
void AddSequentialEntryWindows() {
    QTest::newRow("one sample") << 0 << WindowNames::frmInput << Finder([](Program& p) {
        auto& w = p.window<frmInput>(WindowNames::frmInput);
        return Boxes{{w.txtValue}, w.cmdEnter};
    });
    QTest::newRow("t test") << 1 << WindowNames::frmSamples << Finder([](Program& p) {
        auto& w = p.window<frmSamples>(WindowNames::frmSamples);
        return Boxes{{w.txtValue}, w.cmdEnter};
    });
    QTest::newRow("correlation") << 2 << WindowNames::frmCorrelation << Finder([](Program& p) {
        auto& w = p.window<frmCorrelation>(WindowNames::frmCorrelation);
        return Boxes{{w.txtX, w.txtY}, w.cmdEnter};
    });
}

// The windows whose boxes are read together by Calculate, with their Cancel buttons.
void AddTableEntryWindows() {
    QTest::newRow("contingency table")
        << 3 << WindowNames::frmContingency << Finder([](Program& p) {
               auto& w = p.window<frmContingency>(WindowNames::frmContingency);
               return Boxes{{w.txtInBox[0], w.txtInBox[5]}, w.cmdCancel};
           });
    QTest::newRow("genetic ratios") << 4 << WindowNames::frmGeneticRatios << Finder([](Program& p) {
        auto& w = p.window<frmGeneticRatios>(WindowNames::frmGeneticRatios);
        return Boxes{{w.txtPredict[0], w.txtObs[1]}, w.cmdCancel};
    });
}

void SetClipboard(const QString& text, QClipboard::Mode mode = QClipboard::Clipboard) {
    QGuiApplication::clipboard()->setText(text, mode);
}

// A right click on the box, as a user opens its context menu; nullptr if none opens.
QMenu* OpenContextMenu(QLineEdit* box) {
    QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, box->rect().center());
    QMenu* menu = nullptr;
    const bool opened = QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr && menu->isVisible();
    });
    return opened ? menu : nullptr;
}

QAction* MenuEntry(QMenu* menu, const QString& name) {
    for (QAction* entry : menu->actions())
        if (entry->objectName() == name)
            return entry;
    return nullptr;
}

void Choose(QMenu* menu, QAction* entry) {
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
}

// A menu entry as it reads: without its access-key mark and its key.
QString Shown(const QAction* entry) {
    return SpokenName(entry->text().section(u'\t', 0, 0));
}

// A small window wired as an entry window wires the shared box: a sample of values that a
// pasted table is added to whole, values taken back one by one, and a count of them.
class ProbeWindow : public QWidget {
public:
    ProbeWindow() {
        setObjectName(QStringLiteral("frmProbe"));
        resize(300, 160);
        box = AddTextBox(this, QStringLiteral("txtValue"), {120, 120, 1215, 495});
        NameAfter(box, QStringLiteral("Value"));
        count = AddEntryCount(this, QStringLiteral("lblCount"), {120, 720, 2400, 255},
                              EntryCount::Unit::Values, {box});
        EntryBox::Of(box).onPastedTable([this](const Pasted::Table& table) {
            tables.append(table.lines.size());
            const auto added = Pasted::AddAll(sample, table);
            if (!added)
                return RefusePaste(box, added.refusal());
            sample = *added;
            count->setCount(sample.count());
        });
        EntryBox::Of(box).onTakeBack([this] { return sample.count() > 0; },
                                     [this] {
                                         ShowTakenBack(box, *sample.takeBackLast());
                                         count->setCount(sample.count());
                                     });
    }

    bool open() {
        show();
        activateWindow();
        const bool active = QTest::qWaitForWindowActive(this);
        box->setFocus();
        return active;
    }

    QLineEdit* box;
    EntryCount* count;
    MdlStats::SampleValues sample{2};
    QList<std::size_t> tables; // the number of lines of each table handed on
    MessageAnswerer answerer;
};

enum class PasteRoute { ControlV, ShiftInsert, ContextMenu, MiddleClick, Drop };

} // namespace

Q_DECLARE_METATYPE(PasteRoute)

Q_DECLARE_METATYPE(Finder)

namespace {

// Opens the entry window of the test's row (AddEntryWindowColumns) and finds its boxes.
Boxes OpenRowsWindow(Program& program) {
    QFETCH(int, option);
    QFETCH(QString, window);
    QFETCH(Finder, find);
    program.openAnalysis<Form>(static_cast<std::size_t>(option), window);
    return find(program);
}

} // namespace

class TestEntryBoxes : public QObject {
    Q_OBJECT
private slots:
    void enteredValuesCannotBeUndoneBack_data();
    void enteredValuesCannotBeUndoneBack();
    void textsEmptiedOnShowingCannotBeUndoneBack_data();
    void textsEmptiedOnShowingCannotBeUndoneBack();

    void everyPasteRouteHandsOnATable_data();
    void everyPasteRouteHandsOnATable();
    void aSingleValuePastesAsTyped_data();
    void aSingleValuePastesAsTyped();
    void aTableWithABadLineEntersNothing();
    void theClipboardIsReadOnce();
    void aPasteNeverDropsTypedText_data();
    void aPasteNeverDropsTypedText();
    void undoKeyTakesBackInTheEmptyBox();
    void contextMenuOffersTakeBackWhenThereIsAValue_data();
    void contextMenuOffersTakeBackWhenThereIsAValue();
    void countIsShownAndSpoken();
    void textBeyondTheBoxIsRefusedWhole();
    void overLongTextIsRefusedInEveryEntryBox_data();
    void overLongTextIsRefusedInEveryEntryBox();
    void altKeysThatNoButtonAnswersTypeNothing_data();
    void altKeysThatNoButtonAnswersTypeNothing();
};

void TestEntryBoxes::enteredValuesCannotBeUndoneBack_data() {
    AddEntryWindowColumns();
    AddSequentialEntryWindows();
}

void TestEntryBoxes::enteredValuesCannotBeUndoneBack() {
    Program program;
    const Boxes entry = OpenRowsWindow(program);
    for (const QString value : {"12.5", "13.25", "11"}) {
        for (QLineEdit* box : entry.boxes)
            Type(box, value);
        Click(entry.enter);
    }
    // Ctrl+Z in these empty boxes takes back from the sample instead; the box itself keeps
    // no history to undo.
    for (QLineEdit* box : entry.boxes) {
        QCOMPARE(box->text(), QString());
        QVERIFY(!box->isUndoAvailable());
        box->undo();
        QCOMPARE(box->text(), QString());
    }
}

void TestEntryBoxes::textsEmptiedOnShowingCannotBeUndoneBack_data() {
    AddEntryWindowColumns();
    AddTableEntryWindows();
}

void TestEntryBoxes::textsEmptiedOnShowingCannotBeUndoneBack() {
    Program program;
    const Boxes entry = OpenRowsWindow(program);
    for (QLineEdit* box : entry.boxes)
        Type(box, "42");
    Click(entry.enter);
    OpenRowsWindow(program);
    for (QLineEdit* box : entry.boxes) {
        QCOMPARE(box->text(), QString());
        PressUndo(box);
        QCOMPARE(box->text(), QString());
    }
}

void TestEntryBoxes::everyPasteRouteHandsOnATable_data() {
    QTest::addColumn<PasteRoute>("route");
    QTest::newRow("Ctrl+V") << PasteRoute::ControlV;
    QTest::newRow("Shift+Insert") << PasteRoute::ShiftInsert;
    QTest::newRow("context menu") << PasteRoute::ContextMenu;
    QTest::newRow("middle click") << PasteRoute::MiddleClick;
    QTest::newRow("drop") << PasteRoute::Drop;
}

void TestEntryBoxes::everyPasteRouteHandsOnATable() {
    QFETCH(PasteRoute, route);
    ProbeWindow probe;
    QVERIFY(probe.open());
    const QString column = QStringLiteral("12.5\r\n13\r\n-2\r\n");
    switch (route) {
    case PasteRoute::ControlV:
        Paste(probe.box, column);
        break;
    case PasteRoute::ShiftInsert:
        SetClipboard(column);
        QTest::keyClick(probe.box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteRoute::ContextMenu: {
        SetClipboard(column);
        QMenu* menu = OpenContextMenu(probe.box);
        QVERIFY(menu != nullptr);
        QAction* paste = MenuEntry(menu, QStringLiteral("edit-paste"));
        QVERIFY(paste != nullptr);
        Choose(menu, paste);
        break;
    }
    case PasteRoute::MiddleClick:
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("This desktop has no selection to paste.");
        SetClipboard(column, QClipboard::Selection);
        QTest::mouseClick(probe.box, Qt::MiddleButton);
        break;
    case PasteRoute::Drop: {
        // What the desktop sends as a drag of the text from another program enters the box and
        // ends there.
        QMimeData dragged;
        dragged.setText(column);
        QDragEnterEvent enter(probe.box->rect().center(), Qt::CopyAction, &dragged, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(probe.box, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(probe.box->rect().center()), Qt::CopyAction, &dragged,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(probe.box, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    }
    QTRY_COMPARE(probe.tables, QList<std::size_t>{3});
    QCOMPARE(probe.sample.values(), (std::vector<float>{12.5f, 13.0f, -2.0f}));
    QCOMPARE(probe.box->text(), QString());
    QCOMPARE(probe.count->text(), QStringLiteral("3 values entered"));
    QCOMPARE(probe.answerer.messages, QStringList());
}

void TestEntryBoxes::aSingleValuePastesAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a spreadsheet cell") << ""
                                        << "42.5\r\n"
                                        << "42.5";
    QTest::newRow("after typed digits") << "1"
                                        << "0.5"
                                        << "10.5";
    QTest::newRow("a cell and its tab") << ""
                                        << "5\t"
                                        << "5";
    QTest::newRow("not a number, left to Enter") << ""
                                                 << "abc\n"
                                                 << "abc";
}

void TestEntryBoxes::aSingleValuePastesAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    ProbeWindow probe;
    QVERIFY(probe.open());
    Type(probe.box, typed);
    Paste(probe.box, pasted);
    QCOMPARE(probe.box->text(), shown);
    QCOMPARE(probe.tables, QList<std::size_t>());
    // As with typing, Undo takes the paste out again.
    QTest::keyClick(probe.box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(probe.box->text(), typed);
}

void TestEntryBoxes::aTableWithABadLineEntersNothing() {
    ProbeWindow probe;
    QVERIFY(probe.open());
    Paste(probe.box, QStringLiteral("1\n2\n3\n"));
    Paste(probe.box, QStringLiteral("4\n5\n6,5\nabc\n"));
    QCOMPARE(probe.answerer.messages,
             QStringList{"Line 3 holds \"6,5\": \".\" is the decimal point, and \",\" may only "
                         "group thousands (as in 1,024). Nothing was entered."});
    QCOMPARE(probe.sample.values(), (std::vector<float>{1, 2, 3}));
    QCOMPARE(probe.count->text(), QStringLiteral("3 values entered"));
    QCOMPARE(probe.box->text(), QString());
    QCOMPARE(probe.focusWidget(), probe.box);
}

namespace {

// A clipboard whose owner gives another text on every asking, as a slow owner may.
class ChangingText : public QMimeData {
public:
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& format) const override {
        return format == QStringLiteral("text/plain");
    }

protected:
    QVariant retrieveData(const QString&, QMetaType) const override {
        return asked++ == 0 ? QStringLiteral("12.") : QStringLiteral("99999");
    }

private:
    mutable int asked = 0;
};

} // namespace

// The text checked is the text put into the box: the clipboard is not asked again.
void TestEntryBoxes::theClipboardIsReadOnce() {
    ProbeWindow probe;
    QVERIFY(probe.open());
    QGuiApplication::clipboard()->setMimeData(new ChangingText);
    QTest::keyClick(probe.box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(probe.box->text(), QStringLiteral("12."));
}

void TestEntryBoxes::aPasteNeverDropsTypedText_data() {
    AddEntryWindowColumns();
    AddSequentialEntryWindows();
}

// A value typed and not entered is neither lost nor counted by a paste of several values: the
// paste is refused, saying so, and the text stays in its box.
void TestEntryBoxes::aPasteNeverDropsTypedText() {
    QFETCH(QString, window);
    Program program;
    const Boxes entry = OpenRowsWindow(program);
    Type(entry.boxes.back(), "12");
    Paste(entry.boxes.front(), "1\t2\n3\t4\n5\t6\n");
    QCOMPARE(program.answerer.messages,
             QStringList{"A paste of several values enters nothing while a box holds text not "
                         "yet entered: enter that text or clear it, then paste again."});
    QCOMPARE(entry.boxes.back()->text(), QStringLiteral("12"));
    auto* count = program.model.window(window).findChild<EntryCount*>(QStringLiteral("lblCount"));
    QVERIFY(count != nullptr);
    QCOMPARE(count->count(), 0);
}

void TestEntryBoxes::undoKeyTakesBackInTheEmptyBox() {
    ProbeWindow probe;
    QVERIFY(probe.open());
    Paste(probe.box, QStringLiteral("1\n0.1\n1e+07\n"));

    // The value comes back selected, as the text that reads back as the same single.
    PressUndo(probe.box);
    QCOMPARE(probe.box->text(), QStringLiteral("1e+07"));
    QCOMPARE(probe.box->selectedText(), QStringLiteral("1e+07"));
    QCOMPARE(QApplication::focusWidget(), probe.box);
    QCOMPARE(probe.sample.values(), (std::vector<float>{1, 0.1f}));
    // Again while it stands untouched: one further back.
    PressUndo(probe.box);
    QCOMPARE(probe.box->text(), QStringLiteral("0.1"));
    QCOMPARE(probe.sample.values(), std::vector<float>{1});

    // Typed over, the box undoes its typing and takes nothing back.
    QTest::keyClicks(probe.box, "0.2");
    PressUndo(probe.box);
    QCOMPARE(probe.box->text(), QStringLiteral("0.1"));
    QCOMPARE(probe.sample.values(), std::vector<float>{1});

    // Nothing before the first value.
    Type(probe.box, QString());
    PressUndo(probe.box);
    PressUndo(probe.box);
    QCOMPARE(probe.box->text(), QStringLiteral("1"));
    QCOMPARE(probe.sample.count(), std::int16_t{0});
    QCOMPARE(probe.count->text(), QStringLiteral("No values entered"));
}

void TestEntryBoxes::contextMenuOffersTakeBackWhenThereIsAValue_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no value yet") << ""
                                  << "" << false;
    QTest::newRow("two values") << "7\t8.25"
                                << "" << true;
    // Taking back would replace a text typed and not entered.
    QTest::newRow("a text typed") << "7\t8.25"
                                  << "12" << false;
}

void TestEntryBoxes::contextMenuOffersTakeBackWhenThereIsAValue() {
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    ProbeWindow probe;
    QVERIFY(probe.open());
    if (!pasted.isEmpty()) {
        Paste(probe.box, pasted);
    }
    Type(probe.box, typed);
    QMenu* menu = OpenContextMenu(probe.box);
    QVERIFY(menu != nullptr);
    QAction* takeBack = MenuEntry(menu, EntryBox::takeBackEntryName());
    QVERIFY(takeBack != nullptr);
    QCOMPARE(Shown(takeBack), QStringLiteral("Take back last value"));
    QCOMPARE(takeBack->isEnabled(), enabled);
    if (!enabled) {
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        return;
    }
    Choose(menu, takeBack);
    QCOMPARE(probe.box->text(), QStringLiteral("8.25"));
    QCOMPARE(probe.box->selectedText(), QStringLiteral("8.25"));
    QCOMPARE(probe.sample.values(), std::vector<float>{7});
}

void TestEntryBoxes::countIsShownAndSpoken() {
    ProbeWindow probe;
    QVERIFY(probe.open());
    QVERIFY(probe.count->isVisible());
    QCOMPARE(probe.count->text(), QStringLiteral("No values entered"));

    Paste(probe.box, QStringLiteral("5\n6"));
    QCOMPARE(probe.count->text(), QStringLiteral("2 values entered"));

    PressUndo(probe.box);
    QCOMPARE(probe.count->text(), QStringLiteral("1 value entered"));
    QCOMPARE(AccessibleName(probe.count), QStringLiteral("1 value entered"));
    // The box the user works in is spoken with the count.
    QCOMPARE(AccessibleName(probe.box), QStringLiteral("Value"));
    QCOMPARE(AccessibleDescription(probe.box), QStringLiteral("1 value entered"));

    QCOMPARE(CountText(1, EntryCount::Unit::Pairs), QStringLiteral("1 pair entered"));
    QCOMPARE(CountText(32767, EntryCount::Unit::Pairs), QStringLiteral("32767 pairs entered"));
}

// "1." and 32,770 zeros and "e5" was cut to the box's 32,767 characters and read as 1.
void TestEntryBoxes::textBeyondTheBoxIsRefusedWhole() {
    const QString refusal = QStringLiteral("A box holds at most 32767 characters, and this text is "
                                           "longer. Nothing of it was entered.");
    ProbeWindow probe;
    QVERIFY(probe.open());
    QCOMPARE(probe.box->maxLength(), 32767);
    Paste(probe.box, "1." + QString(32770, u'0') + "e5");
    QCOMPARE(probe.answerer.messages, QStringList{refusal});
    QCOMPARE(probe.box->text(), QString());

    // A text that just fits goes in; one more key is refused.
    const QString full = "1." + QString(32765, u'0');
    Paste(probe.box, full);
    QCOMPARE(probe.box->text(), full);
    QTest::keyClick(probe.box, Qt::Key_End);
    QTest::keyClick(probe.box, Qt::Key_5);
    QCOMPARE(probe.answerer.messages, (QStringList{refusal, refusal}));
    QCOMPARE(probe.box->text(), full);
    // Typed over the selected text, it fits again.
    probe.box->selectAll();
    QTest::keyClick(probe.box, Qt::Key_5);
    QCOMPARE(probe.box->text(), QStringLiteral("5"));
    QCOMPARE(probe.sample.count(), std::int16_t{0});
}

void TestEntryBoxes::overLongTextIsRefusedInEveryEntryBox_data() {
    AddEntryWindowColumns();
    AddSequentialEntryWindows();
    AddTableEntryWindows();
}

void TestEntryBoxes::overLongTextIsRefusedInEveryEntryBox() {
    Program program;
    const Boxes entry = OpenRowsWindow(program);
    SetClipboard("1." + QString(32770, u'0') + "e5");
    for (QLineEdit* box : entry.boxes) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QString());
    }
    QCOMPARE(program.answerer.messages.size(), entry.boxes.size());
    for (const QString& message : program.answerer.messages)
        QVERIFY2(message.startsWith(QStringLiteral("A box holds at most 32767 characters")),
                 qPrintable(message));
}

void TestEntryBoxes::altKeysThatNoButtonAnswersTypeNothing_data() {
    AddEntryWindowColumns();
    AddSequentialEntryWindows();
    AddTableEntryWindows();
}

// A missed access key (Q and J belong to no button) is not typed as its letter.
void TestEntryBoxes::altKeysThatNoButtonAnswersTypeNothing() {
    QFETCH(QString, window);
    Program program;
    for (QLineEdit* box : OpenRowsWindow(program).boxes) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_1);
        QTest::keyClick(box, Qt::Key_Q, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_J, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_2);
        QCOMPARE(box->text(), QString("12"));
    }
    QCOMPARE(program.answerer.messages, QStringList());
    QCOMPARE(program.visibleWindows(), QStringList{window});
}

QTEST_MAIN(TestEntryBoxes)
#include "tst_entry_boxes.moc"
