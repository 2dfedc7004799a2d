#include "models/UserModel.h"

#include "events/ModelUpdateEvent.h"

void UserModel::setSelectedUser(const UserPtr& user) {
    _selectedUser = user;
    _bus.dispatch(ModelUpdateEvent::SELECTED_USER_CHANGE, user);
}
