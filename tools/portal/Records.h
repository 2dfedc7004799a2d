#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

namespace portal {

struct Position {
    double lat = 0;
    double lng = 0;
};

struct Rep {
    int repControlId = 0;
    int providerId = 0;
    int userControlId = 0;
    int securityLevel = 0;
    QString firstName;
    QString lastName;
    QString phone;
    QString email;
    QString password; ///< Empty for a colleague who only appears in teams.
    bool districtManager = false;
    bool termsAccepted = false;
    Position home;

    [[nodiscard]] QString fullName() const { return firstName + ' ' + lastName; }
};

struct Store {
    int id = 0;
    int number = 0;
    QString name;
    int retailerId = 0;
    QString retailerName;
    int divisionId = 0;
    QString divisionName;
    QString address;
    QString city;
    QString state;
    QString phone;
    Position position;
};

struct Document {
    int id = 0;
    QString title;
    QString fileName;
    bool preprint = false;
    bool listedOnly = false; ///< readDoc has no address for it; the one in the details works.
};

struct Planogram {
    int id = 0;
    QString name;
    int photos = 0;
    int minutes = 0;
    QString content; ///< Its `forms` and `pq` elements, as XML.
    // Whether the signoff offers the manager's titles and the dates to choose from.
    bool offersTitles = true;
    bool offersDates = true;
};

struct Project {
    int id = 0;
    QString name;
    QString description;
    bool precall = false;
    bool checkIn = false;
    bool online = false; ///< Worked on the portal's own page, not in the app's steps.
    QString components;  ///< What is shipped to the store; empty when nothing is.
    QList<Planogram> planograms;
    QList<Document> documents;

    [[nodiscard]] int minutes() const {
        int total = 0;
        for (const Planogram& planogram : planograms)
            total += planogram.minutes;
        return total;
    }
};

struct Signoff {
    QString name;
    QString position;
    QString date;
    QString comments;
};

struct Visit {
    QString name; ///< What tests and the README call it; never sent.
    Store store;
    Project project;
    int orderControlId = 0;
    QList<int> team; ///< Rep control ids, the lead first.
    int day = 0;     ///< Days from today.
    QString status = "Confirmed";
    /// What every photo of the visit is confirmed with; a new number each time when empty.
    QString photoConfirmation;

    QDate movedTo;
    bool componentsReceived = false;
    QSet<int> completePlanograms;
    Signoff signoff;
    bool finished = false; ///< Its payroll has arrived, which takes it off the lists.

    [[nodiscard]] QDate date(QDate today) const { return movedTo.isValid() ? movedTo : today.addDays(day); }
    [[nodiscard]] bool isLedBy(const Rep& rep) const { return team.value(0) == rep.repControlId; }
    [[nodiscard]] bool isComplete() const { return finished || completePlanograms.size() == project.planograms.size(); }
};

} // namespace portal
