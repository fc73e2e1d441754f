#pragma once

// The one road of an analysis's result: at Calculate the entry window asks its core for the
// result, computed from the values it stores, and hands that result on to its results window,
// which shows it from then on. The results window, its chart and whatever else it offers all
// read that one result; none of them computes a figure again or reads the entry window.
//
//     // The results window:
//     class frmResultsX : public Form, public HandedResult<X::Result> { ... };
//     void frmResultsX::Form_Activate() { write the boxes from result(); }
//     AddShowChartAction(*this, model, [this] { return X::ChartOf(result()); });
//
//     // The entry window, at Calculate:
//     HandOn<X::Result>(model(), *this, WindowNames::frmResultsX, *outcome);
//
// The entry window knows its results window by name only: it includes its core, not the
// results window's header, and the results window includes neither the entry window's.

#include "app/window_model.h"

#include <QString>

#include <cassert>
#include <optional>
#include <utility>

// The result a results window shows: the one handed on last. It stays when the window is
// hidden, so that every showing (and every chart or copy asked for there) shows it again.
template <class Result> class HandedResult {
public:
    HandedResult() = default;
    HandedResult(const HandedResult&) = delete;
    HandedResult& operator=(const HandedResult&) = delete;
    virtual ~HandedResult() = default;

    void takeResult(Result result) { result_ = std::move(result); }
    bool hasResult() const { return result_.has_value(); }
    // Needs hasResult(): a results window is shown only with a result handed on.
    const Result& result() const {
        assert(hasResult());
        return result_.value();
    }

private:
    std::optional<Result> result_;
};

// Hands the result to the results window of that name and shows it in place of the entry
// window: the entry window's navigation step. Like every navigation step, it does nothing when
// the entry window no longer takes input.
template <class Result, class Entry>
void HandOn(WindowModel& model, Entry& entry, QAnyStringView resultsWindow, Result result) {
    if (!WindowModel::takesInput(&entry))
        return;
    dynamic_cast<HandedResult<Result>&>(model.window(resultsWindow)).takeResult(std::move(result));
    model.navigate(entry, resultsWindow);
}
