#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowList.h"

class DeviceInfo;
class DocumentFetcher;
class SelectedDocumentModel;
class SelectedScheduleModel;
class ShareService;
struct SharedFile;

/// The visit's training documents. A tap opens one, after downloading it if need be.
class TrainingMaterialsListMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* documents MEMBER _rows CONSTANT)
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed)
    Q_PROPERTY(QString downloadText READ downloadText NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    TrainingMaterialsListMediator(MediatorContext& context, const SelectedScheduleModel& scheduleModel,
                                  const SelectedDocumentModel& documentModel, DocumentFetcher& fetcher,
                                  ShareService& sharing, const DeviceInfo& device);

    /// The document that the rep tapped is on its way, perhaps since before the screen was built.
    bool downloading() const;
    QString downloadText() const;
    double progress() const;

    Q_INVOKABLE void open(int row);
    Q_INVOKABLE void share(int row);

protected:
    void onRegister() override;
    void setViewOnce() override;
    void setView() override;

private:
    /// Whether the document is one of this visit's, which the screen shows.
    bool _isListed(const DocPtr& doc) const;
    ListRow _rowOf(const DocPtr& doc) const;
    SharedFile _fileOf(const DocPtr& doc, const QString& text) const;
    void _show(const DocPtr& doc, const QString& address);
    void _open(const DocPtr& doc);
    void _onFetch_endHandler(const SendVerdict& verdict);

    const SelectedScheduleModel& _scheduleModel;
    const SelectedDocumentModel& _documentModel;
    DocumentFetcher& _fetcher;
    ShareService& _sharing;
    const DeviceInfo& _device;
    RowList<DocPtr>* _rows;
    QString _errorText;
    bool _tapped = false; ///< The rep has asked for a document since the screen was built.
};
