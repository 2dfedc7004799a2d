/*
 * Sets up the demo rep, visit and planogram for the service tests, starts the app and records each
 * result that the service dispatches on the bus. Listeners for the result types append to one
 * list, outcomes, in order of arrival. resultOf makes a call and returns the first outcome that is
 * added after it, so no earlier request should still be pending then.
 */
#include "services/remote/ServiceTest.h"

#include "utils/FileUtil.h"
#include "vos/FormItemVO.h"

// Only the first "=" of a pair divides it, so "a=b=c" gives "a" the value "b=c". Empty pairs are
// skipped, and a repeated key keeps its last value.
Fields fieldsOf(const QString& text) {
    Fields fields;
    for (const QString& pair : text.split('|', Qt::SkipEmptyParts))
        fields.insert(pair.section('=', 0, 0), pair.section('=', 1));
    return fields;
}

template <class Result>
void ServiceTest::_record(EventType<Result> type) {
    bus().listen(type, &_listener, [this, type](const Result& result) {
        QString data;
        // True only for results whose data can be assigned to a text; for all others the outcome's
        // data stays empty and hasData alone tells.
        if constexpr (requires { data = *result.data; })
            data = result.data.value_or("");
        outcomes.append({type.name, result.hasData(), data, result.errorMessage, result.extra, result.answered});
    });
}

ServiceTest::ServiceTest(bool overTls) {
    if (overTls) {
        EXPECT_TRUE(speakTls());
    }
    user.email = "demo@dravlin.example";
    user.repControlId = 5101;
    user.providerId = 210;
    user.userControlId = 8801;
    user.userSecurityLevel = 3;

    // Assigns through the base class, so only the key's fields change and the rest of the schedule
    // stays.
    static_cast<ScheduleKey&>(*schedule) = {41, 7, 4503, 7003, 60103};
    schedule->storeNumber = 36;
    // The tab, the blanks and the slash are there for the log's file name, in which they must be
    // replaced.
    schedule->storeName = "Brambleway \t Pet/Supply";
    schedule->currentScheduleString = "3/4/31";
    planogram->planoId = 903;
    planogram->schedule = schedule;

    startApp();
    using R = ServiceResponseEvent;
    // Each type has a Result of its own, so the types come as a parameter pack and not in a list
    // to loop over.
    const auto record = [this](auto... types) { (_record(types), ...); };
    record(R::LOGIN_RESULT, R::UPDATE_MOBILE_TERMS_RESULT, R::CURRENT_APP_VERSION_RESULT, R::SCHEDULE_LIST_RESULT,
           R::LOCAL_SCHEDULE_LIST_RESULT, R::SCHEDULE_DETAILS_RESULT, R::GET_RESCHEDULE_DATA_RESULT,
           R::SET_RESCHEDULE_RESULT, R::DOCUMENT_INFO_RESULT, R::GET_CONFIRM_COMPONENTS_RESULT,
           R::GET_CONFIRM_PRECALL_RESULT, R::CONFIRM_COMPONENTS_RESULT, R::CONFIRM_PRECALL_RESULT,
           R::CONFIRM_IVR_RESULT, R::SUBMIT_PAYROLL_RESULT, R::SELECTED_FORM_RESULT, R::QUESTIONS_WORKORDER_RESULT,
           R::UPLOAD_IMAGE_RESULT, R::ERROR_IMAGE_RESULT);
}

Outcome ServiceTest::resultOf(const std::function<void()>& call) {
    const qsizetype before = outcomes.size();
    call();
    EXPECT_EQ(outcomes.size(), before) << "The result came before the call had returned";
    EXPECT_TRUE(waitUntil([&] { return outcomes.size() > before; }));
    // After a timeout this gives a default Outcome instead of reading past the end, and the test
    // goes on with the failure noted.
    return outcomes.value(before);
}

FormPtr ServiceTest::makeForm(const QString& type, const QList<int>& counts) {
    auto form = std::make_shared<FormVO>();
    form->type = type;
    form->planogram = planogram;
    for (const int count : counts) {
        // Counts from the items so far: the first gets 501 and the UPC "0501", the second 502.
        const int id = 501 + int(form->formItems.size());
        form->formItems << std::make_shared<FormItemVO>(
            FormItemVO{.itemControlId = id, .count = count, .upc = "0" + QString::number(id)});
    }
    return form;
}

QString ServiceTest::makeFile(const QString& name, const QByteArray& content) {
    EXPECT_TRUE(FileUtil::writeFile(documentsPath(name), content));
    return documentsPath(name);
}
