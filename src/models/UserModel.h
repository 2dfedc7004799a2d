#pragma once

#include "framework/EventBus.h"
#include "vos/UserVO.h"

/// The rep, from whom every request takes its ids.
class UserModel {
public:
    explicit UserModel(EventBus& bus) : _bus(bus) {}

    /// None until one is remembered or signs in.
    UserPtr selectedUser() const { return _selectedUser; }
    void setSelectedUser(const UserPtr& user);

private:
    EventBus& _bus;
    UserPtr _selectedUser;
};
