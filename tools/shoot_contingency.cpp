#include "app/window_model.h"
#include "app/window_names.h"
#include "contingency/frm_contingency.h"
#include "tools/screenshot_support.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Types the counts into the grid, row by row, as a user would.
void FillTable(frmContingency& table, const QList<QStringList>& rows) {
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            table.txtInBox[static_cast<std::size_t>(r * 4 + c)]->setText(rows[r][c]);
}

} // namespace

bool ShootContingency(WindowModel& model, const QDir& folder) {
    auto& table = OpenAnalysis<frmContingency>(model, 3);
    bool ok = Save(table, folder);
    FillTable(table, {{"14", "6"}, {"6", "14"}});
    table.cmdCalculate->click();
    Form& results = model.window(WindowNames::frmContingencyResults);
    ok &= Save(results, folder);
    model.navigate(results, WindowNames::frmSwitchboard);

    // A 4 x 4 table whose expected counts are all 3: the result carries the warning.
    OpenAnalysis<frmContingency>(model, 3);
    table.optFourRow->click();
    table.optFourCol->click();
    FillTable(table, QList<QStringList>(4, QStringList(4, "3")));
    ok &= SaveAs(table, folder, QStringLiteral("frmContingency-4x4"));
    table.cmdCalculate->click();
    ok &= SaveAs(results, folder, QStringLiteral("frmContingencyResults-warning"));
    model.navigate(results, WindowNames::frmSwitchboard);
    return ok;
}
