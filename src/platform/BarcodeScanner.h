#pragma once

#include <QColor>
#include <QImage>
#include <QObject>

#include <memory>

class Camera;

enum class Symbology { Code128, DataBar, DataBarExpanded, Ean13, Ean2, Ean5, Ean8, Interleaved2Of5, UpcA, UpcE };

struct ScanOptions {
    QColor colour = Qt::white;
    QString heading;
    QString cancelLabel = "Cancel";
    bool singleResult = false;
    QImage overlay;               ///< Stretched over the camera's view.
    QList<Symbology> symbologies; ///< None stands for every kind that can be read.
};

/// Reads barcodes in the camera's frames, off the UI thread.
class BarcodeScanner : public QObject {
    Q_OBJECT
public:
    explicit BarcodeScanner(Camera& camera) : _camera(camera) {}

    /// Reports the code in every frame that holds one, until it is stopped.
    void startScan(const QList<Symbology>& symbologies);
    /// Nothing is reported from here on, not even of a frame that is being read.
    void stopScan();

signals:
    void codeFound(const QString& code);

private:
    void _onCamera_frameHandler(const QImage& frame);
    void _readWaitingFrame();

    Camera& _camera;
    QList<Symbology> _symbologies;
    std::unique_ptr<QObject> _scan;
    QImage _waitingFrame;
    bool _reading = false;
};
