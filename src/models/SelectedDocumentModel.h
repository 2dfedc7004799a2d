#pragma once

#include "framework/EventBus.h"
#include "vos/Forward.h"

#include <QDir>

class Clock;
class FileUtil;

/// The training documents on the device, and the two steps of getting one: its address, then its file.
/// Screens leave those steps to the DocumentFetcher.
class SelectedDocumentModel : private QObject {
public:
    /// The portal's answer for a document that is to be had only at its listed address.
    static constexpr QLatin1StringView NOT_AVAILABLE{"Document Not Available"};

    SelectedDocumentModel(EventBus& bus, Clock& clock, const FileUtil& files);

    /// Where the document's copy is, or will be. The only way to that path: it is empty when the portal's name for
    /// the document is not a plain file name.
    QString localPath(const DocPtr& doc) const;
    bool isDocLoaded(const DocPtr& doc) const;

    DocPtr selectedDoc() const { return _selectedDoc; }
    void setSelectedDoc(const DocPtr& doc) { _selectedDoc = doc; }

    /// An address has been asked for.
    bool selectedDocLoading() const { return _selectedDocLoading; }
    /// Asks for the address, unless the document has one.
    void loadSelectedDoc();
    /// A failure has no address.
    void loadedSelectedDocUrl(const DocPtr& doc, const QString& address);

    void downloadSelectedDoc();

    /// Cancels the downloads. Raises nothing.
    void clearData();

private:
    void _setLoading(bool loading);
    void _onDownload_finishedHandler(const DocPtr& doc, bool stored);

    EventBus& _bus;
    Clock& _clock;
    QDir _folder;
    DocPtr _selectedDoc;
    bool _selectedDocLoading = false;
};
