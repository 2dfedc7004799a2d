/*
 * Checks that reading stays cheap as visits grow: parsing a reply, loading the schedule list and
 * selecting a planogram with stored answers. Parsing is held against a plain pass over the same
 * text, and the other two against themselves with a tenth of the data. The figures cover the
 * reading alone, since the visits and audits are made outside the timed part.
 */
#include "bench/ModelBench.h"
#include "events/ModelUpdateEvent.h"
#include "models/SchedulesModel.h"
#include "services/local/DatabaseConnection.h"
#include "services/local/Transaction.h"
#include "support/PlanogramWork.h"
#include "utils/parsing/XmlReplyParser.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"

#include <QElapsedTimer>
#include <QXmlStreamReader>

namespace {

class ReadingBench : public ModelBench {
protected:
    /// From when the portal has its reply ready until a newly started app has the list grouped by date.
    double loadListOf(int visits) {
        // Visits left from the round before would be listed too, and the count checked below would
        // be wrong.
        portal.removeVisits();
        portal.clearRequests();
        portal.addVisits(visits, 14);
        startApp();
        signIn();

        // The handlers belong to this local object, so they end with the round and do not pile up.
        QObject listener;
        QElapsedTimer timer;
        double time = 0;
        // Each request starts the timer afresh, so the time runs from the last request before the
        // list is complete, and signing in is not counted.
        QObject::connect(&portal, &portal::Portal::requestReceived, &listener, [&] { timer.start(); });
        bus().listen(ModelUpdateEvent::SCHEDULE_LIST_LOADING_COMPLETE, &listener,
                     [&](const SchedulesModel::Schedules&) { time = double(timer.nsecsElapsed()) / 1e6; });
        require(loadList().size() == visits, "load every visit");
        return time;
    }

    void auditEveryItem(const PlanogramPtr& planogram) {
        Transaction transaction(get<DatabaseConnection>());
        PlanogramWork(app->context().injector).work(planogram, Stage::FormsDone);
        require(transaction.commit(), "store an audit");
    }

    double selectAudited(const PlanogramPtr& planogram) {
        const QList<FormItemPtr>& items = planogram->forms.constFirst()->formItems;
        // Without this the answers of the round before would still be in memory, and the check
        // below could pass with nothing read from storage.
        for (const FormItemPtr& item : items)
            item->answerSets.clear();
        const double time = millisecondsOf([&] { select(planogram); });
        require(items.constLast()->answerSets.size() == 1, "restore an audit");
        return time;
    }
};

} // namespace

TEST_F(ReadingBench, ParseDetails) {
    constexpr int ITEMS = 10'000;
    const QString reply = portal.detailsOf(portal.addVisit({.forms = {"inv"}, .items = ITEMS}));

    const auto parse = [&] {
        const auto visit = std::make_shared<ScheduleVO>();
        ScheduleDetailsPtr details;
        const double time = millisecondsOf([&] { details = XmlReplyParser::scheduleDetails(reply, visit); });
        require(details && details->planograms.at(0)->forms.at(0)->formItems.size() == ITEMS, "parse every item");
        return time;
    };
    // The baseline visits every token and keeps nothing, which is the least that any parser built
    // on this reader must do.
    const auto pass = [&] {
        QXmlStreamReader reader(reply);
        while (!reader.atEnd())
            reader.readNext();
        require(!reader.hasError(), "read the XML");
    };
    report("Parse 10,000 items / a bare XML pass", compare(51, parse, [&] { return millisecondsOf(pass); }), 5);
}

TEST_F(ReadingBench, LoadList) {
    const Comparison time = compare(
        31, [this] { return loadListOf(2000); }, [this] { return loadListOf(200); });
    // Ten times the visits may take twelve times as long, which allows growth in step with the
    // list and a fifth more. Time that grew with the square would come to about a hundred times.
    report("Load a list of 2,000 visits / of 200", time, 12);
}

TEST_F(ReadingBench, SelectPlanogram) {
    // The order matters below: the first planogram has 5,000 items and the second 500.
    const QList<PlanogramPtr> audited = startWith({{.forms = {"uf"}, .items = 5000}, {.forms = {"uf"}, .items = 500}});
    for (const PlanogramPtr& planogram : audited)
        auditEveryItem(planogram);

    const Comparison time = compare(
        41, [&] { return selectAudited(audited[0]); }, [&] { return selectAudited(audited[1]); });
    report("Select 5,000 audited items / 500", time, 12);
}
