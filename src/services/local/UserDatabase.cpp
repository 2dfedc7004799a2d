/*
 * Sets up the generic record table for users, choosing the id and times of a row that is replaced
 * and blanking the password in a copy.
 */
#include "services/local/UserDatabase.h"

#include "services/local/ColumnValue.h"

UserDatabase::UserDatabase(DatabaseConnection& connection, const Clock& clock)
    : RecordTable(connection, clock,
                  {.name = "users",
                   .trackingView = TRACKING_VIEW,
                   .selectKey = {"id"},
                   .fieldsWithoutColumn = {"appVersion", "appDownloadLocation"}}) {}

bool UserDatabase::replace(UserVO& user) {
    const QDateTime now = _clock.now();
    // Must be decided before the id is filled in below, or a new user would keep its own createdAt
    // instead of now.
    const QDateTime createdAt = user.id == 0 ? now : user.createdAt;
    if (user.id == 0)
        user.id = USER_ID;
    return _replace("replace", user, ColumnValue::from(createdAt), ColumnValue::from(now)).has_value();
}

UserVO UserDatabase::_asStored(UserVO user) const {
    user.password = QString();
    return user;
}
