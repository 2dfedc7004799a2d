#pragma once

#include "views/forms/mediators/FormMediatorBase.h"

class Dialogs;
class PendingPicture;
class PictureSource;
struct FormPhotos;

/// Stores each code as it comes, from a hardware scanner that types into a field or from the camera, and takes photos.
class ScanScreenFormMediator : public FormMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString scanCountText READ scanCountText NOTIFY changed)
    Q_PROPERTY(bool scannerMode MEMBER _scannerMode NOTIFY changed)
    Q_PROPERTY(QString typedText MEMBER _typedText NOTIFY changed)
    Q_PROPERTY(QString scanError READ scanError NOTIFY changed)
    Q_PROPERTY(QString photoStatus MEMBER _photoStatus NOTIFY changed)
    Q_PROPERTY(bool photoFailed READ photoFailed NOTIFY changed)
    Q_PROPERTY(bool photoUnstored READ photoUnstored NOTIFY changed)
public:
    ScanScreenFormMediator(FormContext& context, Clock& clock, Dialogs& dialogs, PendingPicture& picture,
                           const PictureSource& pictures, const FormPhotos& photos);

    QString title() const;
    QString scanCountText() const;
    QString scanError() const;
    bool photoFailed() const;
    bool photoUnstored() const;
    bool canAccept() const override { return rows->rowCount() > 0; }

    Q_INVOKABLE void toggleScannerMode();
    /// Takes the field's text, which is a code once the typing has paused.
    Q_INVOKABLE void editTypedText(const QString& text);
    /// Ends the code at once, since the scanner's next one may follow without a pause.
    Q_INVOKABLE void endTypedCode();
    void scan() override;
    Q_INVOKABLE void takePhoto();
    /// Stores the picture as soon as it has loaded, and again at the rep's wish when that failed.
    Q_INVOKABLE void savePhoto();

signals:
    /// The field should take the focus, or the scanner's typing goes astray.
    void focusWanted();

protected:
    void setViewOnce() override;
    void setView() override;
    void onRemove() override;
    ListRow describe(int row) const override;

private:
    enum class Outcome { Ignored, Stored, Failed };

    Outcome _store(const QString& code);
    void _keepFocus();
    void _onSettleTimer_timeoutHandler();
    void _onScanner_scanEvent(const QString& code);
    void _onPicture_loadedHandler();
    void _setPhotoStatus(const QString& status);

    Dialogs& _dialogs;
    PendingPicture& _picture;
    const PictureSource& _pictures;
    const FormPhotos& _photos;

    bool _scannerMode = false;
    QString _typedText;
    std::unique_ptr<Timer> _settleTimer;
    std::unique_ptr<Timer> _focusTimer;

    QString _lastCodeRead;
    std::unique_ptr<Timer> _repeatWindow;

    QStringList _unstoredCodes; ///< Each is reported until it has been scanned again and stored.
    QString _photoStatus;
};
