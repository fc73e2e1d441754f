#pragma once

#include "app/form.h"
#include "stats/pasted_table.h"
#include "stats/sample_values.h"

#include <cstdint>

class EntryCount;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One-sample entry: the measurements are typed in one at a time into a sample, which keeps
// them with the running sums of their first four powers. The count and the sums stand beside
// it under their own names, for whatever reads them; Calculate has the core describe the
// sample and hands the description on to the results window.
// A pasted column is entered whole, as if each value were typed and entered in turn; the last
// value can be taken back into the box, and the count of the sample is shown below the box.
class frmInput : public Form {
    Q_OBJECT
public:
    explicit frmInput(WindowModel& model);

    // The values accepted since the last showing.
    MdlStats::SampleValues Values{4};
    // Its count and running sums of the first four powers, kept in step with it.
    std::int16_t N = 0;
    float Sum1 = 0;
    float Sum2 = 0;
    float Sum3 = 0;
    float Sum4 = 0;

    QLabel* lblDeviations;
    QLabel* Label1;
    QGroupBox* fra1;
    QLineEdit* txtValue;
    QPushButton* cmdEnter;
    QPushButton* cmdCalculate;
    QPushButton* cmdCancel;
    EntryCount* lblCount;

    void Form_Activate() override;
    void cmdEnter_Click();
    void cmdCalculate_Click();
    void cmdCancel_Click();

private:
    enum class Entry { Counted, NotANumber, Refused };
    // Enter on the text of txtValue; a text that is no number is told apart from a number the
    // sample could not take.
    Entry enterTypedValue();
    // Every value of the table, or none of them with a message naming the first at fault.
    void pasteValues(const Pasted::Table& table);
    void takeBackLastValue();
    // What follows every value counted, once the sample held `before` values.
    void valuesCounted(std::int16_t before);
    // The count and the sums from the sample, and the count shown.
    void copySampleTotals();
};
