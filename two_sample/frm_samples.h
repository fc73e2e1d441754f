#pragma once

#include "app/form.h"
#include "stats/pasted_table.h"
#include "stats/sample_values.h"

#include <cstdint>
#include <string>

class EntryCount;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Two-sample entry: the values of sample 1 and then those of sample 2 are typed into one
// box. The caption of cmdCalculate tells the user which sample Enter adds to. Each sample keeps its
// values as stored, from which the t test computes its figures, beside the count and the
// single-precision sums that the window hands on. A pasted column is entered whole into the
// sample being collected, its last value can be taken back into the box, and its count is
// shown below the frame; the sample before it is left as it stands.
class frmSamples : public Form {
    Q_OBJECT
public:
    explicit frmSamples(WindowModel& model);

    // Counts and sums of the two samples, kept in step with them.
    std::int16_t NA = 0;
    std::int16_t NB = 0;
    float SumA1 = 0;
    float SumA2 = 0;
    float SumB1 = 0;
    float SumB2 = 0;

    // Read by the results window.
    const MdlStats::SampleValues& sampleOne() const { return SampleA; }
    const MdlStats::SampleValues& sampleTwo() const { return SampleB; }

    QLabel* lblTTest;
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
    bool collectingSampleOne() const;
    void showPhase(int sample);
    bool enterTypedValue();
    bool addTypedValue(MdlStats::SampleValues& sample);
    // Every value of the table, or none of them with a message naming the first at fault.
    void pasteValues(const Pasted::Table& table);
    void pasteBothSamples(const Pasted::Columns& read, const Pasted::Table& table);
    void valuesPasted(const std::string& passedOver);
    void takeBackLastValue();
    // The sample being collected.
    MdlStats::SampleValues& currentSample();
    // The counts and the sums from the samples, and the count of the one being collected shown.
    void copyTotals();
    bool refusedForSize(const MdlStats::SampleValues& sample);

    // The sample Enter adds to: 1 or 2.
    int collecting_ = 1;
    MdlStats::SampleValues SampleA;
    MdlStats::SampleValues SampleB;
};
