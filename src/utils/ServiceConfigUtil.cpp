#include "utils/ServiceConfigUtil.h"

#include "vos/ScheduleVO.h"
#include "vos/UserVO.h"

#include <QUrl>

ServiceConfigUtil::ServiceConfigUtil(const AppSettings& settings)
    : REMOTE_BASE(settings.portalUrl.endsWith('/') ? settings.portalUrl : settings.portalUrl + '/'),
      PROD_ENDPOINT(REMOTE_BASE + "vexo_portal/"),
      REMOTE_ENDPOINT(PROD_ENDPOINT + CONTROLLER),
      FORGOT_PASSWORD_ENDPOINT(PROD_ENDPOINT + "i_qvcore_password_recover.htx"),
      PRIVACY_POLICY_ENDPOINT(REMOTE_BASE + "privacy.html") {}

QString ServiceConfigUtil::getHtmlUrl(const QString& pageKey, const UserVO& user, const SchedulePtr& schedule) const {
    QStringList pairs;
    const auto add = [&pairs](const QString& key, const QString& value) {
        pairs << key + '=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    const auto addId = [&add](const QString& key, int id) { add(key, QString::number(id)); };

    add("action", pageKey);
    add("mobile", "y");
    add("user_email", user.email);
    add("user_pass", user.password);
    addId("rep_control_id", user.repControlId);
    addId("provider_id_no", user.providerId);
    addId("user_control_id", user.userControlId);
    addId("user_security_level", user.userSecurityLevel);
    if (schedule) {
        addId("retailer_id_no", schedule->retailerId);
        addId("division_id_no", schedule->divisionId);
        addId("store_id_no", schedule->storeId);
        addId("store_no", schedule->storeNumber);
        addId("project_id_no", schedule->projectId);
        addId("order_control_id_no", schedule->orderControlId);
        add("team_lead", schedule->teamLead ? "y" : "n");
    }
    return REMOTE_ENDPOINT + '?' + pairs.join('&');
}
