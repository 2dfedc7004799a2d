#pragma once

#include "vos/Forward.h"
#include "vos/RequestObject.h"

/// Puts a request together from the groups of keys that the portal's actions have in common.
class RequestBuilder {
public:
    explicit RequestBuilder(const QString& action) { _request.set("action", action); }

    RequestBuilder& with(const QString& key, const auto& value) {
        _request.set(key, value);
        return *this;
    }
    RequestBuilder& without(const QString& key);
    RequestBuilder& flag(const QString& key, bool value) { return with(key, value ? "Y" : "N"); }

    /// The security level and the user control id.
    RequestBuilder& user(const UserVO& user);
    /// Those and the rep control id.
    RequestBuilder& rep(const UserVO& user);
    /// Those and the provider id.
    RequestBuilder& repAndProvider(const UserVO& user);

    RequestBuilder& visit(const ScheduleVO& schedule);
    /// The components' actions name a visit without its division and store number.
    RequestBuilder& shipment(const ScheduleVO& schedule);
    /// The precall's actions name it without its order.
    RequestBuilder& storeProject(const ScheduleVO& schedule);

    RequestBuilder& position(double latitude, double longitude);
    RequestBuilder& teamMinutes(const QList<TeamMemberPtr>& members);

    operator RequestObject() const { return _request; }

private:
    RequestObject _request;
};
