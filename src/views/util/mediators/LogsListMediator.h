#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowList.h"

#include <QFileInfo>

class FileUtil;
class ShareService;

/// Lists the request logs, one for each visit and day, and hands one on.
class LogsListMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* rows READ rows CONSTANT)
public:
    LogsListMediator(MediatorContext& context, const FileUtil& files, ShareService& shareService);

    RowModel* rows() const { return _listOfLogs; }

    Q_INVOKABLE void share(int row);

protected:
    void setViewOnce() override;

private:
    struct Log {
        QFileInfo file;
        SchedulePtr schedule; ///< As read back from the file's name.
    };

    static ListRow _describe(const Log& log);

    const FileUtil& _files;
    ShareService& _shareService;
    RowList<Log>* _listOfLogs = new RowList<Log>(this, &LogsListMediator::_describe);
};
