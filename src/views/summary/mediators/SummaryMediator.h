#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "views/navigation/ViewRoute.h"

#include <QStringList>

class DocumentFetcher;
class PropertiesDatabase;
class SelectedScheduleModel;

/// The hub of a visit. It gets the visit's details and training documents, and decides what its tabs hold.
class SummaryMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList tabLabels READ tabLabels NOTIFY changed)
    Q_PROPERTY(bool workorderEnabled READ workorderEnabled NOTIFY changed)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY changed)
    Q_PROPERTY(ViewRoute tabRoute READ tabRoute NOTIFY changed)
    /// The selected tab is the portal's own work order, in place of `tabRoute`.
    Q_PROPERTY(bool showsPortalPage READ showsPortalPage NOTIFY changed)
    Q_PROPERTY(ViewRoute portalPageRoute READ portalPageRoute CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    // How the selected tab is stored.
    static constexpr QLatin1StringView DETAILS_STATE{""};
    static constexpr QLatin1StringView TASKS_STATE{"tasks"};
    static constexpr QLatin1StringView WORKORDERS_STATE{"workorder"};

    SummaryMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel, DocumentFetcher& fetcher,
                    PropertiesDatabase& properties);

    QStringList tabLabels() const;
    bool workorderEnabled() const;
    int selectedTab() const;
    ViewRoute tabRoute() const;
    bool showsPortalPage() const;
    static ViewRoute portalPageRoute();
    bool busy() const;

    Q_INVOKABLE void selectTab(int index);
    /// Asks again for the details that failed to load.
    Q_INVOKABLE void retry();
    void onHomeButton_clickHandler() override;

protected:
    void onRegister() override;
    void setViewOnce() override;
    void onRemove() override { _documentOrder.reset(); }

private:
    enum Tab { Details, Tasks, Workorders };

    ScheduleDetailsPtr _details() const;
    void _fetchDocuments();

    SelectedScheduleModel& _scheduleModel;
    DocumentFetcher& _fetcher;
    PropertiesDatabase& _properties;
    SchedulePtr _schedule; ///< As opened. A failed load deselects it.
    std::unique_ptr<QObject> _documentOrder;
    int _tab = Details;
    QString _errorText;
};
