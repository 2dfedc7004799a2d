#include "controllers/StartupCommand.h"

#include "controllers/ClearCommands.h"
#include "events/TrackingEvent.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ViewTitles.h"

const QStringList StartupCommand::ANDROID_PERMISSIONS{
    "android.permission.CAMERA",
    "android.permission.READ_EXTERNAL_STORAGE",
    "android.permission.WRITE_EXTERNAL_STORAGE",
    "android.permission.ACCESS_FINE_LOCATION",
    "android.permission.ACCESS_COARSE_LOCATION",
};

void StartupCommand::execute() const {
    if (device.isAndroidLike() && permissions.isSupported())
        _checkAuthorizationStatus();
    else
        _isReady();
}

void StartupCommand::_checkAuthorizationStatus() const {
    using enum Permissions::Status;
    switch (permissions.status(ANDROID_PERMISSIONS)) {
    case Authorised:
        _isReady();
        break;
    case NotDetermined:
    case ShouldExplain:
        _awaitAuthorizationStatus();
        permissions.requestAccess(ANDROID_PERMISSIONS);
        break;
    case Denied:
    case Restricted:
    case Unknown:
        // Every refusal is told, the first as well; the screen then lets the rep ask again, and the start-up goes on
        // from here with the answer.
        dialogs.toast(PERMISSIONS_REFUSED, std::chrono::milliseconds(5000));
        _awaitAuthorizationStatus();
        stateModel.moveToView(ViewTitles::PERMISSIONS_VIEW);
        break;
    }
}

void StartupCommand::_awaitAuthorizationStatus() const {
    // This command is dropped when the dispatch ends, so a copy of it waits for the answer.
    QObject::connect(
        &permissions, &Permissions::statusChanged, &timerModel,
        [command = *this] { command._checkAuthorizationStatus(); }, Qt::SingleShotConnection);
}

void StartupCommand::_isReady() const {
    const std::optional<UserVO> storedUser = _setupDatabaseAndGetUser();
    if (const std::optional<int> extensionLeft = stateModel.resumeClearTimes())
        timerModel.registerTimer(ApplicationStateModel::WAIT_CLEAR_TIME,
                                 ApplicationStateModel::WAIT_CLEAR_TIME_INTERVAL,
                                 ApplicationStateModel::WAIT_CLEAR_TIME_INTERVAL - *extensionLeft);
    timerModel.registerTimer(ApplicationStateModel::CURRENT_TIME, ApplicationStateModel::CURRENT_TIME_INTERVAL);
    TrackingEvent::step("applicationStartup").raise(bus);

    userModel.getUserFromPersistence([command = *this, storedUser](const UserPtr& remembered) {
        if (remembered || storedUser)
            command.userModel.setSelectedUser(remembered ? remembered : std::make_shared<UserVO>(*storedUser));
        command._openFirstScreen();
    });
}

void StartupCommand::_openFirstScreen() const {
    stateModel.startPollingForLocation();
    const QString first =
        stateModel.getGeolocationAvailable() ? ViewTitles::LOGIN_VIEW : ViewTitles::TURN_ON_GEOLOCATION;
    // Once the permissions have come, nothing is to lead back to the screen that asked for them.
    if (stateModel.currentView() == ViewTitles::PERMISSIONS_VIEW)
        stateModel.popAll(first);
    else
        stateModel.moveToView(first);
}

std::optional<UserVO> StartupCommand::_setupDatabaseAndGetUser() const {
    const QString versionFile = files.resolvePath(ServiceConfigUtil::LOCAL_FOLDER + QString("lastVersion.txt"));
    const QByteArray version = stateModel.APP_VERSION.toUtf8();
    // A version file that is there but cannot be read is no reason to throw the rep's work away.
    const bool versionChanged =
        !QFile::exists(versionFile) || FileUtil::readFile(versionFile).value_or(version) != version;

    std::optional<UserVO> user;
    if (database.init())
        user = userDatabase.selectById(UserDatabase::USER_ID);
    database.closeDatabase();

    // The version is recorded last, so that it never stands beside another version's database. Until it is recorded
    // every start replaces the database, which therefore must not take any work. The photos go with the database that
    // held their visits, or the next rep of a visit would find them counted and sent as theirs.
    if (database.init(versionChanged) && versionChanged &&
        !(QDir(files.resolvePath(ServiceConfigUtil::PLANOGRAMS_LOCAL_FOLDER)).removeRecursively() &&
          FileUtil::writeFile(versionFile, version)))
        database.closeDatabase();
    // A clear that a kill cut short once its rows had gone ends here.
    if (database.isOpen())
        std::ignore = deleteClearedFolders(files, schedules, properties);
    return user;
}
