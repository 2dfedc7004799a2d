#pragma once

#include <QNetworkAccessManager>
#include <QSaveFile>
#include <QUrl>

#include <memory>

class Clock;
class Timer;

/// Fetches one http or https address into a file, which is written whole or not at all.
/// It raises nothing before its constructor has returned. Deleting it cancels it.
class FileDownload : public QObject {
    Q_OBJECT
public:
    FileDownload(Clock& clock, const QUrl& url, const QString& path, QObject* parent);
    ~FileDownload() override;

signals:
    /// The total is -1 while it is not known.
    void progress(qint64 bytesReceived, qint64 bytesTotal);
    void finished(bool stored);

private:
    void _get(const QUrl& url);
    void _onReply_readyReadHandler();
    void _onReply_finishedHandler();
    /// Empty unless the reply is a redirect that may be followed.
    QUrl _nextAddress() const;
    bool _carriesTheFile() const;

    QSaveFile _file;
    QNetworkAccessManager _network;
    QNetworkReply* _reply = nullptr;
    int _redirects = 0;
    std::unique_ptr<Timer> _stallTimer;
};
