/*
 * Lists the visit's training documents and brings a tapped one to the rep. open() either shows the
 * document, hands the stored file to the sharing service, or requests a download whose end comes
 * to _onFetch_endHandler(). The fetcher is shared with the summary, so a download may have begun
 * before this screen. For that reason each question about it is checked against the rows, which
 * setView() must have filled first.
 */
#include "views/summary/mediators/TrainingMaterialsListMediator.h"

#include "events/ModelUpdateEvent.h"
#include "models/DocumentFetcher.h"
#include "models/SelectedDocumentModel.h"
#include "models/SelectedScheduleModel.h"
#include "platform/DeviceInfo.h"
#include "platform/ShareService.h"
#include "views/components/ExternalLinks.h"
#include "vos/DocVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

#include <QFileInfo>
#include <QUrl>

namespace {

constexpr QRgb PREPRINT_COLOR = 0xCD4C1B;
constexpr QRgb PLAIN_COLOR = 0x2C2C2C;

} // namespace

TrainingMaterialsListMediator::TrainingMaterialsListMediator(MediatorContext& context,
                                                             const SelectedScheduleModel& scheduleModel,
                                                             const SelectedDocumentModel& documentModel,
                                                             DocumentFetcher& fetcher, ShareService& sharing,
                                                             const DeviceInfo& device)
    : ViewMediatorBase(context),
      _scheduleModel(scheduleModel),
      _documentModel(documentModel),
      _fetcher(fetcher),
      _sharing(sharing),
      _device(device),
      _rows(new RowList<DocPtr>(this, [this](const DocPtr& doc) { return _rowOf(doc); })) {}

bool TrainingMaterialsListMediator::downloading() const {
    // Both halves are needed: a document is being sent, and the requested one belongs to this
    // visit. A download for another visit does not count.
    return _fetcher.sends().isSending(SendStep::Document) && _isListed(_fetcher.requested());
}

QString TrainingMaterialsListMediator::downloadText() const {
    // While downloading() is true the requested document is not null, because _isListed() refuses
    // null.
    return downloading() ? "Downloading " + _fetcher.requested()->trainName + "..." : QString();
}

double TrainingMaterialsListMediator::progress() const {
    return downloading() ? _fetcher.requestedProgress() : 0;
}

void TrainingMaterialsListMediator::open(int row) {
    // A row outside the list gives a null document, which the next test turns away.
    const DocPtr doc = _rows->items().value(row);
    // A tap during a download is dropped whole: it neither clears the error nor counts as a new
    // wish of the rep.
    if (!doc || downloading())
        return;

    // Keeps the callback from setViewOnce() from opening an earlier document over the one just
    // tapped.
    _tapped = true;
    _errorText.clear();
    if (!doc->isDownloadType()) {
        _show(doc, doc->fileUrl);
    } else if (!_documentModel.isDocLoaded(doc)) {
        // Nothing opens yet. The verdict handler opens the file when it has come, or sets the
        // error text.
        _fetcher.request(doc, showing());
    } else if (_sharing.isSupported() && _device.isAndroidLike()) {
        _sharing.open(_fileOf(doc, doc->trainFilename));
    } else {
        // The path becomes an encoded file address, so that "a b.pdf" ends in "a%20b.pdf".
        _show(doc, QUrl::fromLocalFile(_documentModel.localPath(doc)).toString(QUrl::FullyEncoded));
    }
    emit changed();
}

void TrainingMaterialsListMediator::share(int row) {
    if (const DocPtr doc = _rows->items().value(row); doc && _sharing.isSupported())
        _sharing.share(_fileOf(doc, doc->trainName));
}

void TrainingMaterialsListMediator::onRegister() {
    ViewMediatorBase::onRegister();
    // The rows are built anew because their hint depends on whether the file is stored: "Tap To
    // Download" turns into "Tap To Open".
    listen(ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_CHANGE, &TrainingMaterialsListMediator::setView);
    listen(ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_PROGRESS_CHANGE);
    // What the rep tapped may have come, or failed, while the list was covered.
    listenForVerdict([this] { return &_fetcher.sends(); }, SendStep::Document,
                     [this](const SendVerdict& verdict) { _onFetch_endHandler(verdict); },
                     [this] { return _isListed(_fetcher.requested()); });
}

void TrainingMaterialsListMediator::setViewOnce() {
    // Must come first, since downloading() and _isListed() below look in the rows.
    setView();
    // A document that the summary left under way opens when it arrives, unless the rep asks for another first.
    if (const DocPtr doc = _fetcher.current(); !downloading() && _isListed(doc)) {
        _fetcher.fetch(doc, this, [this, doc](bool stored) {
            // Much can happen before the file arrives, so it opens only if it was stored, nothing
            // else was tapped and the screen is still there.
            if (stored && !_tapped && !isRemoved())
                _open(doc);
        });
    }
}

void TrainingMaterialsListMediator::setView() {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    _rows->setItems(schedule && schedule->details ? schedule->details->trainingDocs : QList<DocPtr>());
}

bool TrainingMaterialsListMediator::_isListed(const DocPtr& doc) const {
    return doc && _rows->items().contains(doc);
}

ListRow TrainingMaterialsListMediator::_rowOf(const DocPtr& doc) const {
    ListRow row{.label = doc->trainName, .message = "Tap To View", .background = PLAIN_COLOR};
    if (doc->isDownloadType())
        row.message = _documentModel.isDocLoaded(doc) ? "Tap To Open" : "Tap To Download";
    if (doc->preprintRequired) {
        // Put in front after the hint is chosen, or the choice would overwrite it. A document not
        // yet stored reads "Print Before Arriving At Store", then "Tap To Download" on the next
        // line.
        row.message.prepend("Print Before Arriving At Store\n");
        row.decorator = "share";
        row.decoratorAction = "Share " + doc->trainName;
        row.background = PREPRINT_COLOR;
    }
    return row;
}

SharedFile TrainingMaterialsListMediator::_fileOf(const DocPtr& doc, const QString& text) const {
    const QString path = _documentModel.localPath(doc);
    // The type follows from the last extension of the stored path: "plan.v2.pdf" counts as "pdf".
    return {path, text, ExternalLinks::getMimeTypeByExtension(QFileInfo(path).suffix())};
}

void TrainingMaterialsListMediator::_show(const DocPtr& doc, const QString& address) {
    // The address is written into the document itself, and before the move, because the next
    // screen gets the document as its data.
    doc->url = address;
    stateModel.moveToView(ViewTitles::DOC_VIEW, doc);
}

// Both ways in which a download can end well, the rep's own and the one left by the summary, lead
// here.
void TrainingMaterialsListMediator::_open(const DocPtr& doc) {
    _sharing.open({_documentModel.localPath(doc), doc->trainFilename, {}});
}

void TrainingMaterialsListMediator::_onFetch_endHandler(const SendVerdict& verdict) {
    const DocPtr doc = _fetcher.requested();
    // Also covers a null document, so the name can be read for the error below.
    if (!_isListed(doc))
        return;
    if (verdict.outcome == SendVerdict::Taken)
        _open(doc);
    else
        _errorText = doc->trainName + " could not be downloaded. Tap it to try again.";
    emit changed();
}
