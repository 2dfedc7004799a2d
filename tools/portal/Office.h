#pragma once

#include "portal/Records.h"
#include "portal/Request.h"

namespace portal {

/// Everything that the portal knows and remembers.
struct Office {
    QList<Rep> reps;
    QList<Visit> visits;
    QList<Document> documents;

    QString baseUrl;
    QString appVersion = "1.0.0";
    /// Where the sign-in says the current app is; empty for the portal's own download page.
    QString appDownload;
    QDate fixedToday;
    /// How the dates on offer for a reschedule are labelled; the protocol leaves it to the portal.
    QString rescheduleDateLabel = "ddd MM/dd/yyyy";
    int lastConfirmation = 7400000;

    [[nodiscard]] QDate today() const { return fixedToday.isValid() ? fixedToday : QDate::currentDate(); }
    [[nodiscard]] QString nextConfirmation() { return QString::number(++lastConfirmation); }
    [[nodiscard]] QString addressOf(const Document& document) const;
    [[nodiscard]] QString appDownloadAddress() const;

    /// The rep whom every one of the request's identifying keys fits, the password included.
    [[nodiscard]] Rep* repOf(const Request& request);
    /// The first of the rep's visits that every one of the request's visit keys fits.
    [[nodiscard]] Visit* visitOf(const Request& request, const Rep& rep);
    /// The rep's unfinished visits, by date.
    [[nodiscard]] QList<Visit> openVisits(const Rep& rep) const;
};

} // namespace portal
