/*
 * Soak tests that drive the program's real windows. The first builds a RandomUser for each seed,
 * lets it act, and fails with whatever broken invariant it returns, adding the seed for replay.
 * The second types thousands of values into an entry window and compares the heap before and
 * after, less the storage the window keeps for those values. Seeds and action counts come from the
 * environment. initTestCase has to run first, because DropPlatformNotices passes messages on to
 * the handler saved there.
 */
#include "app/frm_switchboard.h"
#include "app/window_names.h"
#include "correlation/frm_correlation.h"
#include "one_sample/frm_input.h"
#include "program/analyses.h"
#include "tests/soak/random_user.h"
#include "tests/support/gui_test.h"
#include "two_sample/frm_samples.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLACOR_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PELLACOR_ASAN 1
#endif

#ifdef PELLACOR_ASAN
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace {

// Bytes of heap in use now.
std::size_t HeapInUse() {
#ifdef PELLACOR_ASAN
    // The sanitizer replaces malloc, so the C library's own counters would not see these
    // allocations.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd; // small blocks and large (mapped) ones
#endif
}

// The seeds to run: PELLACOR_SOAK_SEEDS as a list like "1,2,7" or a range like "1-20".
QList<std::uint32_t> Seeds() {
    // "1,2,7" gives three seeds, "1-3" gives 1, 2 and 3, and the two forms mix, as in "1-3,7". A
    // range that runs backwards adds no seeds, and text that is not a number reads as seed 0.
    const QString setting = qEnvironmentVariable("PELLACOR_SOAK_SEEDS", QStringLiteral("1-3"));
    QList<std::uint32_t> seeds;
    for (const QString& part : setting.split(',', Qt::SkipEmptyParts)) {
        const QStringList range = part.split('-');
        const std::uint32_t first = range.front().trimmed().toUInt();
        const std::uint32_t last = range.size() == 2 ? range.back().trimmed().toUInt() : first;
        for (std::uint32_t seed = first; seed <= last; ++seed)
            seeds << seed;
    }
    return seeds;
}

int ActionsPerSeed() {
    // An unset variable or one that is not a number reads as 0, so it falls back to the default,
    // as a negative one does.
    return qEnvironmentVariableIntValue("PELLACOR_SOAK_ACTIONS") > 0
               ? qEnvironmentVariableIntValue("PELLACOR_SOAK_ACTIONS")
               : 3000;
}

// The offscreen platform warns of each window feature it lacks (raising, size hints, keyboard
// grabs) every time one is asked for; over a long soak those reach Qt Test's limit of messages,
// after which the report lines of the later seeds are lost.
QtMessageHandler testLogHandler = nullptr;

void DropPlatformNotices(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    testLogHandler(type, context, message);
}

// " name=count" for each entry.
QString Counts(const QMap<QString, int>& counts) {
    QString text;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        text += QStringLiteral(" %1=%2").arg(it.key()).arg(it.value());
    return text;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomUserKeepsTheInvariants_data();
    void randomUserKeepsTheInvariants();
    void memoryDoesNotGrowWithValuesEntered_data();
    void memoryDoesNotGrowWithValuesEntered();
};

void TestSoak::initTestCase() {
    // The handler replaced here is Qt Test's own, which writes the report.
    testLogHandler = qInstallMessageHandler(DropPlatformNotices);
}

void TestSoak::randomUserKeepsTheInvariants_data() {
    QTest::addColumn<std::uint32_t>("seed");
    for (const std::uint32_t seed : Seeds())
        QTest::addRow("seed %u", seed) << seed;
}

void TestSoak::randomUserKeepsTheInvariants() {
    QFETCH(std::uint32_t, seed);
    const int actions = ActionsPerSeed();
    // Printed first, so that a crash, which ends the process, still names its seed.
    qInfo("soak: seed %u, %d actions; replay with PELLACOR_SOAK_SEEDS=%u", seed, actions, seed);
    RandomUser user(seed);
    const QString broken = user.act(actions);
    // Both summaries are printed before the check, so a failing seed reports its coverage too.
    qInfo("soak: seed %u, %d runs, windows shown:%s", seed, user.runs(),
          qPrintable(Counts(user.windowsShown())));
    qInfo("soak: seed %u, results compared with the analyses:%s; not compared, what was counted "
          "not known for certain: %d",
          seed, qPrintable(Counts(user.resultsCompared())), user.resultsNotCompared());
    if (!broken.isEmpty())
        QFAIL(
            qPrintable(broken + QStringLiteral("\nreplay with PELLACOR_SOAK_SEEDS=%1").arg(seed)));
}

void TestSoak::memoryDoesNotGrowWithValuesEntered_data() {
    // The number indexes Analyses() and also picks the branch that casts the window to its class,
    // so both must follow the same order.
    QTest::addColumn<int>("option");
    QTest::addRow(WindowNames::frmInput) << 0;
    QTest::addRow(WindowNames::frmSamples) << 1;
    QTest::addRow(WindowNames::frmCorrelation) << 2;
}

void TestSoak::memoryDoesNotGrowWithValuesEntered() {
    QFETCH(int, option);
    Program program;
    const QString name =
        QString::fromUtf8(Analyses()[static_cast<std::size_t>(option)].choice.entryWindow);
    program.openAnalysis<Form>(static_cast<std::size_t>(option), name);
    QList<QLineEdit*> boxes;
    QPushButton* enter = nullptr;
    // The bytes a window keeps of the values entered, by design; the rest must not grow.
    std::function<std::size_t()> kept = [] { return std::size_t{0}; };
    if (option == 2) {
        auto& w = program.window<frmCorrelation>(name);
        boxes = {w.txtX, w.txtY};
        enter = w.cmdEnter;
        // Capacity, not size: a vector's spare room is on the heap as well.
        kept = [&w] { return w.pairs().pairs().capacity() * sizeof(MdlStats::Pair); };
    } else if (option == 1) {
        auto& w = program.window<frmSamples>(name);
        boxes = {w.txtValue};
        enter = w.cmdEnter;
        kept = [&w] { return w.sampleOne().values().capacity() * sizeof(float); };
    } else {
        auto& w = program.window<frmInput>(name);
        boxes = {w.txtValue};
        enter = w.cmdEnter;
        kept = [&w] { return w.Values.values().capacity() * sizeof(float); };
    }
    auto enterValues = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Values run from 10.000 to 22.000 in steps of 0.125, so three decimals write each one
            // exactly.
            for (QLineEdit* box : boxes)
                Type(box, QString::number(10.0 + (i % 97) / 8.0, 'f', 3));
            Click(enter);
        }
    };
    constexpr int kFirstValues = 300;
    // A first batch lets buffers and caches allocated on first use settle before the baseline is
    // taken.
    enterValues(kFirstValues);
    const std::size_t before = HeapInUse() - kept();
    constexpr int kValues = 3000;
    enterValues(kValues);
    const std::size_t after = HeapInUse() - kept();
    qInfo("heap: %zu bytes before, %zu after %d more values", before, after, kValues);
    QVERIFY(program.answerer.messages.isEmpty());
    // The allowance is one byte per value, 3000 in all; a leak of 8 bytes per value would add
    // 24000 and fail.
    QVERIFY(after <= before + kValues);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
