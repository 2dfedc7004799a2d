#pragma once

#include "services/local/RecordTable.h"
#include "vos/UserVO.h"

/// The rep's row. The password is never written to it: that belongs in the system's keychain.
class UserDatabase : private RecordTable<UserVO> {
public:
    static constexpr QLatin1StringView TRACKING_VIEW{"UserDatabase"};
    /// The id of the one row that the app reads.
    static constexpr int USER_ID = 1;

    UserDatabase(DatabaseConnection& connection, const Clock& clock);

    using RecordTable::clearStatements;
    using RecordTable::create;
    using RecordTable::createTable;
    using RecordTable::dropTable;
    using RecordTable::update;

    /// Writes the user in place of the row that has its id. A user without an id is given `USER_ID`.
    [[nodiscard]] bool replace(UserVO& user);
    Read<std::optional<UserVO>> selectById(int id) { return _selectById("selectById", id); }

    // Whether anything was deleted.
    [[nodiscard]] bool destroyById(int id) { return id > 0 && RecordTable::destroyById(id) == 1; }
    [[nodiscard]] bool destroyAll() { return RecordTable::destroyAll() > 0; }

private:
    UserVO _asStored(UserVO user) const override;
};
