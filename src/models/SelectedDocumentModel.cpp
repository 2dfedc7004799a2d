#include "models/SelectedDocumentModel.h"

#include "events/ModelUpdateEvent.h"
#include "events/RequestDataEvent.h"
#include "services/remote/FileDownload.h"
#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/DocVO.h"

namespace {

bool isPlainFileName(const QString& name) {
    // Qt takes a leading colon for one of the app's own resources.
    return !name.isEmpty() && name != "." && name != ".." && !name.startsWith(':') &&
           std::ranges::none_of(name, [](QChar c) { return c == '/' || c == '\\' || c.isNull(); });
}

} // namespace

SelectedDocumentModel::SelectedDocumentModel(EventBus& bus, Clock& clock, const FileUtil& files)
    : _bus(bus), _clock(clock), _folder(files.resolvePath(ServiceConfigUtil::TRAINING_DOCS_LOCAL_FOLDER)) {}

QString SelectedDocumentModel::localPath(const DocPtr& doc) const {
    return doc && isPlainFileName(doc->trainFilename) ? _folder.filePath(doc->trainFilename) : QString();
}

bool SelectedDocumentModel::isDocLoaded(const DocPtr& doc) const {
    // The folder is listed, since some file systems find a file under any case of its name.
    return !localPath(doc).isEmpty() &&
           _folder.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted).contains(doc->trainFilename);
}

void SelectedDocumentModel::loadSelectedDoc() {
    const DocPtr doc = _selectedDoc;
    if (!doc || !doc->downloadUrl.isEmpty())
        return;
    _setLoading(true);
    _bus.dispatch(RequestDataEvent::GET_SELECTED_DOCUMENT_INFO, doc);
}

void SelectedDocumentModel::loadedSelectedDocUrl(const DocPtr& doc, const QString& address) {
    _setLoading(false);
    doc->downloadUrl = address;
    _bus.dispatch(ModelUpdateEvent::SELECTED_DOCUMENT_CHANGE, doc);
}

void SelectedDocumentModel::downloadSelectedDoc() {
    const DocPtr doc = _selectedDoc;
    if (!doc)
        return;
    if (doc->downloadUrl == NOT_AVAILABLE)
        doc->downloadUrl = doc->fileUrl;

    auto* download = new FileDownload(_clock, QUrl(doc->downloadUrl), localPath(doc), this);
    connect(download, &FileDownload::progress, this, [this, doc](qint64 loaded, qint64 total) {
        _bus.dispatch(ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_PROGRESS_CHANGE, {loaded, total, doc});
    });
    connect(download, &FileDownload::finished, this, [this, doc, download](bool stored) {
        download->deleteLater();
        _onDownload_finishedHandler(doc, stored);
    });
}

void SelectedDocumentModel::clearData() {
    qDeleteAll(findChildren<FileDownload*>(Qt::FindDirectChildrenOnly));
    _selectedDoc = nullptr;
    _selectedDocLoading = false;
}

void SelectedDocumentModel::_setLoading(bool loading) {
    _selectedDocLoading = loading;
    _bus.dispatch(ModelUpdateEvent::SELECTED_DOCUMENT_LOADING_CHANGE, loading);
}

void SelectedDocumentModel::_onDownload_finishedHandler(const DocPtr& doc, bool stored) {
    if (stored)
        doc->url = QUrl::fromLocalFile(localPath(doc)).toString(QUrl::FullyEncoded);
    _bus.dispatch(ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_CHANGE, doc);
    _bus.dispatch(stored ? ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_COMPLETE
                         : ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_ERROR,
                  doc);
}
