#include "app/frm_switchboard.h"
#include "app/window_names.h"
#include "contingency/frm_contingency.h"
#include "correlation/frm_correlation.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "one_sample/frm_input.h"
#include "tests/support/gui_test.h"
#include "two_sample/frm_samples.h"

#include <QLineEdit>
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

void Undo(QLineEdit* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

Q_DECLARE_METATYPE(Finder)

class TestEntryBoxes : public QObject {
    Q_OBJECT
private slots:
    void enteredValuesCannotBeUndoneBack_data();
    void enteredValuesCannotBeUndoneBack();
    void textsEmptiedOnShowingCannotBeUndoneBack_data();
    void textsEmptiedOnShowingCannotBeUndoneBack();
};

void TestEntryBoxes::enteredValuesCannotBeUndoneBack_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("window");
    QTest::addColumn<Finder>("find");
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

void TestEntryBoxes::enteredValuesCannotBeUndoneBack() {
    QFETCH(int, option);
    QFETCH(QString, window);
    QFETCH(Finder, find);
    Program program;
    program.openAnalysis<Form>(static_cast<std::size_t>(option), window);
    const Boxes entry = find(program);
    for (const QString value : {"12.5", "13.25", "11"}) {
        for (QLineEdit* box : entry.boxes)
            Type(box, value);
        Click(entry.enter);
    }
    for (QLineEdit* box : entry.boxes) {
        QCOMPARE(box->text(), QString());
        Undo(box);
        QCOMPARE(box->text(), QString());
    }
}

void TestEntryBoxes::textsEmptiedOnShowingCannotBeUndoneBack_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("window");
    QTest::addColumn<Finder>("find");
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

void TestEntryBoxes::textsEmptiedOnShowingCannotBeUndoneBack() {
    QFETCH(int, option);
    QFETCH(QString, window);
    QFETCH(Finder, find);
    Program program;
    program.openAnalysis<Form>(static_cast<std::size_t>(option), window);
    const Boxes entry = find(program);
    for (QLineEdit* box : entry.boxes)
        Type(box, "42");
    Click(entry.enter);
    program.openAnalysis<Form>(static_cast<std::size_t>(option), window);
    for (QLineEdit* box : entry.boxes) {
        QCOMPARE(box->text(), QString());
        Undo(box);
        QCOMPARE(box->text(), QString());
    }
}

QTEST_MAIN(TestEntryBoxes)
#include "tst_entry_boxes.moc"
