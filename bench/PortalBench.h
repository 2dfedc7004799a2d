#pragma once

#include "bench/ModelBench.h"

#include <QEventLoop>

/// A picture with blocks of colour under a sensor's grain, which takes about as many bytes as a photo of a shelf.
QImage cameraPicture(QSize size);

/// The app against curl, each sending to the app's own portal address.
class PortalBench : public ModelBench {
protected:
    static constexpr int PHOTOS = 50;

    /// Replaces the planogram's photos with PHOTOS copies of the JPEG.
    void takePhotos(const QByteArray& jpeg);
    /// Uploads them one after another, as the upload screen does.
    double uploadWithApp();
    /// One curl, on one connection, posts every photo with the fields that the app has just sent.
    double uploadWithCurl();
    /// One curl, on one connection, sends the same requests in the same order.
    double replayWithCurl(const QList<portal::Request>& requests);

    /// Given to every curl, for a portal that speaks https, say.
    QStringList curlOptions;

private:
    double _runCurl(QStringList arguments);
};
