#pragma once

#include "vos/Fields.h"
#include "vos/Forward.h"
#include "vos/Keys.h"

/// The rep.
struct UserVO : RowStamp {
    QString email;
    QString password;
    int repControlId = 0;
    int providerId = 0;
    bool mobileTermsAccepted = false;
    int userSecurityLevel = 0;
    int userControlId = 0;
    QString appVersion; ///< The version that the portal announces, not the one running.
    QString appDownloadLocation;

    DRAVLIN_FIELDS(UserVO, id, createdAt, updatedAt, email, password, repControlId, providerId, mobileTermsAccepted,
                   userSecurityLevel, userControlId, appVersion, appDownloadLocation)
};
