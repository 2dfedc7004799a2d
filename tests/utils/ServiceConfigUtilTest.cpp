/*
 * Compares whole page addresses, with and without a visit, so that a parameter that is missing,
 * swapped or out of order shows up. Each id has a number of its own for that reason.
 */
#include "utils/ServiceConfigUtil.h"

#include "support/Testing.h"
#include "vos/ScheduleVO.h"
#include "vos/UserVO.h"

TEST(ServiceConfigUtilTest, APageAddressCarriesTheRepAndTheVisitEncodedAndInOrder) {
    const ServiceConfigUtil config({.portalUrl = "https://portal.example"});
    // The characters would break a query if left bare. The literal "%41" must become "%2541", or
    // the portal would read it as "A".
    const UserVO user{{}, "a+b@example.com", "p&q#%41 é", 1, 2, true, 3, 4};
    const QString page = "https://portal.example/vexo_portal/mobile/controller/main.htx?action=profile&mobile=y"
                         "&user_email=a%2Bb%40example.com&user_pass=p%26q%23%2541%20%C3%A9"
                         "&rep_control_id=1&provider_id_no=2&user_control_id=4&user_security_level=3";
    EXPECT_EQ(config.getHtmlUrl(ServiceConfigUtil::HTML_PROFILE, user), page);

    const auto schedule = std::make_shared<ScheduleVO>(ScheduleVO{{10, 20, 30, 40, 50}});
    schedule->storeNumber = 31;
    EXPECT_EQ(config.getHtmlUrl(ServiceConfigUtil::HTML_PROFILE, user, schedule),
              page + "&retailer_id_no=10&division_id_no=20&store_id_no=30&store_no=31&project_id_no=40"
                     "&order_control_id_no=50&team_lead=n");
}
