#pragma once

#include "models/ApplicationStateModel.h"
#include "models/SelectedPlanogramModel.h"
#include "services/local/DatabaseConnection.h"
#include "support/DatabaseFault.h"
#include "support/Pictures.h"
#include "support/pages/FormPages.h"
#include "support/pages/PlanogramPages.h"
#include "utils/FileUtil.h"
#include "utils/FormUtil.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

#include <QScopeGuard>

class FormScreenTest : public DeviceTest {
protected:
    /// Opens a form of the demo visit that has them all.
    void launchOn(const QString& type) {
        forms.launchOnPlanogram();
        forms.jumpToForm(type);
    }

    QString title() { return get<ApplicationStateModel>().currentView(); }
    QStringList sql(const QString& query) { return runSql(get<DatabaseConnection>(), query); }
    DatabaseFault failWritesTo(const QString& table) {
        return DatabaseFault::writesTo(get<DatabaseConnection>(), table);
    }
    QStringList photos() { return get<SelectedPlanogramModel>().getImages(); }
    /// Puts a file where the photos' folder has to be, for as long as the result lives.
    [[nodiscard]] auto blockPhotoFolder() {
        const QString folder =
            FormUtil::getPhotoFolder(get<FileUtil>(), get<SelectedPlanogramModel>().selectedPlanogram());
        QDir().rmdir(folder);
        EXPECT_TRUE(FileUtil::writeFile(folder, "in the way"));
        return qScopeGuard([folder] { QFile::remove(folder); });
    }

    /// The label of the row that is marked and in view.
    QString chosenLabel() {
        const QQuickItem* list = item("list");
        for (const QQuickItem* row : findAll("row")) {
            const bool inView = list->contains(row->mapToItem(list, row->boundingRect().center()));
            if (inView && row->property("selected").toBool())
                return row->property("label").toString();
        }
        return {};
    }

    FormPages forms{*this};
};
