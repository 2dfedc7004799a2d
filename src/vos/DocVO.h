#pragma once

#include "vos/Fields.h"
#include "vos/Forward.h"

/// A training document of a visit.
struct DocVO {
    /// The file types that are kept on the device. Any other is opened from `fileUrl`.
    static inline const QStringList DOWNLOAD_TYPES{"doc", "docx", "pdf", "xls", "xlsx", "rtf", "txt",
                                                   "ppt", "pptx", "csv", "jpg", "png",  "bmp", "tiff"};

    int trainControlId = 0;
    QString trainName;
    QString trainFilename;
    QString fileType;
    QString fileUrl; ///< Its address as listed with the visit.
    bool preprintRequired = false;
    QString url;         ///< What the document screen opens.
    QString downloadUrl; ///< What the portal answered when asked where to fetch it.

    bool isDownloadType() const { return DOWNLOAD_TYPES.contains(fileType, Qt::CaseInsensitive); }

    DRAVLIN_FIELDS(DocVO, trainControlId, trainName, trainFilename, fileType, fileUrl, preprintRequired, url,
                   downloadUrl)
};
