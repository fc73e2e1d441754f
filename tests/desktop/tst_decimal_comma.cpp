// In an interface that writes a decimal comma (this test runs under a German locale), typed and
// pasted numbers take the comma as the decimal point, a number holding both marks is refused in
// that language, and every figure is still written with ".".

#include "app/interface_language.h"
#include "one_sample/frm_input.h"
#include "one_sample/frm_results_mean_standard.h"
#include "stats/entry_messages.h"
#include "stats/number_rules.h"
#include "tests/desktop/worked_examples.h"
#include "tests/support/gui_test.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestDecimalComma : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCOMPARE(InstallSystemLanguage(), QStringLiteral("de"));
        QCOMPARE(NumberRules::ActiveCommaRule(), NumberRules::CommaRule::DecimalComma);
    }

    // 25.7 + 1.024 + 3.5 + 10 = 40.224, a mean of 10.056: "1,024" is not 1024.
    void typedCommasAreDecimalPoints() {
        Program program;
        auto& results = RunOneSample(program, {"25,7", "1,024", "3.5", "10"});
        QVERIFY(program.answerer.messages.isEmpty());
        auto& shown = dynamic_cast<frmResultsMeanStandard&>(results);
        QCOMPARE(shown.txtResult2->text(), QStringLiteral("10.06"));
    }

    void bothMarksAreRefusedInTheInterfacesLanguage() {
        Program program;
        auto& input = program.openAnalysis<frmInput>(0, QStringLiteral("frmInput"));
        Type(input.txtValue, QStringLiteral("1,024.5"));
        Click(input.cmdEnter);
        const QString german = QCoreApplication::translate(EntryMessages::kContext,
                                                           EntryMessages::kMisplacedDecimalComma);
        QVERIFY(german != QLatin1String(EntryMessages::kMisplacedDecimalComma));
        QCOMPARE(program.answerer.messages, QStringList{german});
        QCOMPARE(input.N, std::int16_t(0));
    }

    void aPastedColumnIsReadLineByLine() {
        Program program;
        auto& input = program.openAnalysis<frmInput>(0, QStringLiteral("frmInput"));
        Paste(input.txtValue, QStringLiteral("25,7\n1,024\n3.5\n10\n"));
        QVERIFY(program.answerer.messages.isEmpty());
        QCOMPARE(input.N, std::int16_t(4));
        Click(input.cmdCalculate);
        auto& results =
            program.window<frmResultsMeanStandard>(QStringLiteral("frmResultsMeanStandard"));
        QCOMPARE(results.txtResult2->text(), QStringLiteral("10.06"));
    }
};

QTEST_MAIN(TestDecimalComma)
#include "tst_decimal_comma.moc"
