#pragma once

#include "vos/Fields.h"

class QDir;

/// What a photo's name says of it, as in "0_40.5_-75.25_signature.jpg". No table holds these facts.
struct PhotoFileName {
    static constexpr QChar PHOTO_SPLIT_SEPARATOR{u'_'};
    static constexpr int NO_QUESTION = -1;
    static constexpr int MAX_CONFIRMATION_LENGTH = 40;

    double latitude = NOT_A_NUMBER;
    double longitude = NOT_A_NUMBER;
    bool signature = false;
    bool scanForm = false;
    bool confirmForm = false;
    int questionId = NO_QUESTION;

    /// Reads a file's name or path. What a name does not say keeps its default.
    static PhotoFileName parse(const QString& path);

    /// The path in `folder` of this name with the lowest number that no file there has, whatever its place, marks or
    /// state.
    QString firstFreePath(const QDir& folder) const;
    /// The same name under the lowest number that no file in its folder has.
    static QString renumberedPath(const QString& path);

    /// One that the rep took of the work itself: only these count towards a planogram's minimum.
    bool isPlainPhoto() const { return !signature && !scanForm && !confirmForm && questionId < 0; }

    static bool isUploaded(const QString& path);

    /// The path, in the same folder, that marks a photo as uploaded. The confirmation is the portal's text, so only a
    /// bounded run of its letters, digits and hyphens gets into the name.
    static QString uploadedPath(const QString& path, const QString& confirmation);

private:
    static int _firstFreeNumber(const QDir& folder);
    QStringList _marks() const;
};
