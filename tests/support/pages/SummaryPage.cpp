/*
 * Works the summary's step menu and reads it back as text. The methods that use the work order tab
 * switch to it themselves, whereas steps() reads the rows as they stand.
 */
#include "support/pages/SummaryPage.h"

#include "vos/ViewTitles.h"

#include <stdexcept>

void SummaryPage::open() {
    _test.openScreen(ViewTitles::SUMMARY_VIEW);
    _test.item("workorderTab");
}

void SummaryPage::openStep(const QString& label) {
    showWorkOrder();
    // The position among the texts serves as the position among the items below, so both calls
    // must look for the same name.
    const qsizetype row = _test.textsOf("row").indexOf(label);
    if (row < 0)
        throw std::runtime_error("The step menu has no " + label.toStdString());
    _test.tap(_test.findAll("row").at(row));
}

void SummaryPage::toggleSkipPayroll() {
    showWorkOrder();
    _test.tap("skipPayroll");
}

void SummaryPage::complete() {
    showWorkOrder();
    _test.tap("completeButton");
}

QStringList SummaryPage::steps() {
    QStringList rows;
    for (const QQuickItem* row : _test.findAll("row", _test.item("renderersGroup")))
        rows << QString("%1: %2 (%3, %4)")
                    .arg(row->property("label").toString(), row->property("message").toString(),
                         row->isEnabled() ? "open" : "shut", row->property("decoratorName").toString());
    return rows;
}
