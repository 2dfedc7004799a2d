/*
 * Asks the service for a document's information and, when the reply comes, logs it and hands the
 * address to the document model.
 */
#pragma once

#include "events/ServiceResponseEvent.h"
#include "events/TrackingEvent.h"
#include "models/SelectedDocumentModel.h"
#include "services/remote/DravlinService.h"

struct LoadDocumentInfoCommand {
    DravlinService& service;
    void execute(const DocPtr& doc) const { service.getDocumentInfo(doc); }
};

struct LoadDocumentInfoCompleteCommand {
    EventBus& bus;
    SelectedDocumentModel& documentModel;

    void execute(const ServiceResponseEvent::Text& result) const {
        const QString trace = result.toString(ServiceResponseEvent::DOCUMENT_INFO_RESULT);
        TrackingEvent::step("LoadDocumentInfoCompleteCommand", trace).raise(bus);
        /* A reply without data still reaches the model, as an empty address. Surrounding white
           space is cut, so " a.pdf\n" arrives as "a.pdf". */
        documentModel.loadedSelectedDocUrl(result.extra.doc, result.data.value_or(QString()).trimmed());
    }
};
