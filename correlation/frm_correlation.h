#pragma once

#include "app/form.h"
#include "stats/pair_values.h"
#include "stats/pasted_table.h"

#include <cstdint>
#include <optional>
#include <string>

class EntryCount;
class QLabel;
class QLineEdit;
class QPushButton;
class Shape;

// Paired entry: two characters measured on each specimen are typed in as (X, Y) pairs, kept as
// stored with their running sums. Calculate enters a pair still in the boxes, has the core turn
// the pairs into the degrees of freedom and the correlation coefficient, and hands these to the
// results window. Two pasted columns, X and Y on each line, are entered whole as pairs; the last
// pair can be taken back into the two boxes, and the count of pairs is shown below the panel.
class frmCorrelation : public Form {
    Q_OBJECT
public:
    explicit frmCorrelation(WindowModel& model);

    std::int16_t N = 0;
    // Read by the results window.
    std::int16_t DegFree = 0;
    float R = 0;

    QLabel* lblCorrCoefficient;
    QLabel* Label1;
    Shape* sha1;
    QLabel* lblX;
    QLabel* lblY;
    QLineEdit* txtX;
    QLineEdit* txtY;
    QPushButton* cmdEnter;
    QPushButton* cmdCalculate;
    QPushButton* cmdCancel;
    EntryCount* lblCount;

    void Form_Activate() override;
    void cmdEnter_Click();
    void cmdCalculate_Click();
    void cmdCancel_Click();

    // The pairs entered since the last showing.
    const MdlStats::PairValues& pairs() const { return pairs_; }

private:
    // Enter for the pair in the boxes; false, once the refusal has been shown, when it is not
    // counted.
    bool enterPair();
    // Shows why the pair was not added, with the focus in the box it concerns.
    void refusePair(MdlStats::PairValues::Added why);
    // Every pair of the table, or none of them with a message, the focus back in the box
    // pasted into, naming the first line or cell at fault.
    void pastePairs(const Pasted::Table& table, QLineEdit* pastedInto);
    // A single column pasted into one box waits for a column of the same length pasted into the
    // other, and the two are then entered as the pairs.
    void pasteColumn(const Pasted::Table& table, QLineEdit* pastedInto);
    // A pair is taken back from either box (Ctrl+Z in it empty, or its menu) while the other
    // box holds nothing typed that the pair would replace: it is empty, or shows untouched what
    // the last take-back put there.
    bool canTakeBackFrom(const QLineEdit* box) const;
    void takeBackLastPair();
    // The count from the pairs, and shown with the column waiting, if any.
    void copyCount();
    void pairsPasted(const std::string& passedOver);

    // The texts the last take-back put into txtX and txtY.
    QString takenBackX_;
    QString takenBackY_;

    MdlStats::PairValues pairs_;
    struct WaitingColumn {
        Pasted::Series values;
        bool isY = false;
    };
    std::optional<WaitingColumn> waiting_;
};
