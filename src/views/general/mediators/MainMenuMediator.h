/*
 * Offers the main menu to QML as a row list with two actions, open() by row index and exit(). The
 * entries stay private: QML sees them as ListRow values, and open() looks the entry up again by
 * its index.
 */
#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowList.h"

class ErrorModel;
class LinkOpener;

class MainMenuMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    MainMenuMediator(MediatorContext& context, ErrorModel& errorModel, const AppSettings& settings, LinkOpener& links);

    RowModel* rows() const { return _rows; }

    Q_INVOKABLE void open(int row);
    Q_INVOKABLE void exit();

protected:
    void setViewOnce() override;

private:
    struct Entry {
        QString label; ///< Also the title that it moves to.
        QString data;  ///< The key of a portal page.
        QString icon;
    };

    ErrorModel& _errorModel;
    const AppSettings& _settings;
    LinkOpener& _links;
    // Created with the member itself, so rows() has its final value from construction on, as a
    // CONSTANT property requires. The entries follow in setViewOnce().
    RowList<Entry>* _rows = new RowList<Entry>(this, [](const Entry& entry) {
        return ListRow{.label = entry.label, .decorator = entry.icon, .ownWords = true};
    });
    QString _errorText;
};
