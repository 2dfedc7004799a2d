/*
 * Fills the main menu from one fixed table and turns a tapped row into navigation. The table in
 * setViewOnce() settles the order of the rows, their icons and where open() leads, so a new entry
 * usually needs a line there and nothing else. The manual is the exception: it goes through the
 * link opener instead of to a view.
 */
#include "views/general/mediators/MainMenuMediator.h"

#include "models/ErrorModel.h"
#include "utils/ServiceConfigUtil.h"
#include "views/components/ExternalLinks.h"
#include "vos/ViewTitles.h"

MainMenuMediator::MainMenuMediator(MediatorContext& context, ErrorModel& errorModel, const AppSettings& settings,
                                   LinkOpener& links)
    : ViewMediatorBase(context), _errorModel(errorModel), _settings(settings), _links(links) {}

void MainMenuMediator::open(int row) {
    const Entry* entry = _rows->at(row);
    // QML passes a bare index, so a row without an entry is ignored.
    if (!entry)
        return;
    if (entry->label == ViewTitles::MERCHANDISER_MANUAL_VIEW) {
        // The returned text replaces that of an earlier attempt, so changed() is emitted whatever
        // came of it.
        _errorText = ExternalLinks::open(QUrl(_settings.manualUrl), _links);
        emit changed();
    } else {
        // Every view gets the same pair. The payroll entry passes its label with HTML_PAYROLL,
        // while an entry without a portal page, such as the schedule list, passes an empty key.
        stateModel.moveToView(entry->label, WebViewData{entry->label, entry->data});
    }
}

void MainMenuMediator::exit() {
    stateModel.moveToView(ViewTitles::CONFIRM_EXIT_VIEW);
}

void MainMenuMediator::setViewOnce() {
    _errorModel.submitErrors();
    _rows->setItems({
        {ViewTitles::SCHEDULE_LIST_VIEW, "", "schedule"},
        {ViewTitles::FUTURE_SCHEDULES_VIEW, ServiceConfigUtil::HTML_FUTURE_SCHEDULES, "future"},
        {ViewTitles::CERTIFICATION_VIEW, ServiceConfigUtil::HTML_CERTIFICATION, "certification"},
        {ViewTitles::PAYROLL_VIEW, ServiceConfigUtil::HTML_PAYROLL, "payroll"},
        {ViewTitles::PROFILE_VIEW, ServiceConfigUtil::HTML_PROFILE, "profile"},
        {ViewTitles::MERCHANDISER_MANUAL_VIEW, ServiceConfigUtil::HTML_DOWNLOADS, "downloads"},
        {ViewTitles::NOTIFICATIONS_VIEW, ServiceConfigUtil::HTML_NOTIFICATIONS, "notification"},
        {ViewTitles::TRAINING_VIEW, ServiceConfigUtil::HTML_TRAINING, "training"},
        {ViewTitles::FORMS_VIEW, ServiceConfigUtil::HTML_FORMS, "forms"},
        {ViewTitles::CONTACTS_VIEW, ServiceConfigUtil::HTML_CONTACTS, "contacts"},
        {ViewTitles::EXTERNAL_VIEW, ServiceConfigUtil::HTML_EXTERNAL, "external"},
        {ViewTitles::CLEAR_DATA_VIEW, "", "error"},
        {ViewTitles::LOGS_LIST, "", "addtoqueue"},
    });
}
