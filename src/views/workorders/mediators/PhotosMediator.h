/*
 * Declares the photo screen, which works on a pending picture, the planogram's stored photos and
 * the visit they belong to. At any time it shows either the pending picture or the selected photo.
 * The getters derive what they can from the models, and changed() makes the screen read them all
 * again.
 */
#pragma once

#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "services/local/DatabaseConnection.h"
#include "views/device/PendingPicture.h"
#include "views/mediators/ViewMediatorBase.h"

#include <QUrl>

/// The rep's own photos of the selected planogram: taking, saving, looking through and deleting them.
class PhotosMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PendingPicture* picture READ picture CONSTANT)
    Q_PROPERTY(QStringList photos READ photos NOTIFY changed)
    /// -1 while none is selected, or a pending picture is shown in its place.
    Q_PROPERTY(int shownIndex READ shownIndex NOTIFY changed)
    Q_PROPERTY(QUrl shownPhoto READ shownPhoto NOTIFY changed)
    Q_PROPERTY(bool folderEmpty READ isFolderEmpty NOTIFY changed)
    Q_PROPERTY(QString progress READ progress NOTIFY changed)
    Q_PROPERTY(bool canComplete READ canComplete NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    PhotosMediator(MediatorContext& context, PendingPicture& picture, SelectedPlanogramModel& planogramModel,
                   SelectedScheduleModel& scheduleModel, DatabaseConnection& connection);

    PendingPicture* picture() const { return &_picture; }
    QStringList photos() const;
    int shownIndex() const;
    QUrl shownPhoto() const;
    // Asks for all the images, where photos() and the progress count only the plain ones.
    bool isFolderEmpty() const;
    QString progress() const;
    bool canComplete() const;

    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void save();
    Q_INVOKABLE void discard();
    Q_INVOKABLE void complete();
    // Leaving by the home button gives up a picture that was not saved.
    void onHomeButton_clickHandler() override;

protected:
    void setViewOnce() override;
    void onRemove() override;

private:
    /// Changes the photos and stores the visit's summary, both or neither.
    [[nodiscard]] bool _store(const std::function<bool()>& change);
    void _setErrorText(const QString& text);

    // Held by reference and not owned, so the connections to it must be cut when the screen goes.
    PendingPicture& _picture;
    SelectedPlanogramModel& _planogramModel;
    SelectedScheduleModel& _scheduleModel;
    DatabaseConnection& _connection;
    // A path and not an index, as indexes move when photos are added or deleted.
    QString _selectedPhoto;
    // The position used for the last save, kept for files that follow it. It is not a number until
    // the first save.
    double _latitude = NOT_A_NUMBER;
    double _longitude = NOT_A_NUMBER;
    QString _errorText;
};
