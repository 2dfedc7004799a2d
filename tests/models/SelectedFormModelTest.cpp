/*
 * Drives SelectedFormModel through counting, skipping, auditing, scanning and submitting, and
 * compares the objects in memory with the rows in the database and the fields the portal receives.
 * A form is selected first, then for an audit one of its items; a pass is started, answered and
 * ended, and the form is completed at last. Many tests then start again and parse the visit anew,
 * so what they find can come only from the stored rows. The later ones also change the portal's
 * item list in between, to see which line the stored passes go to.
 */
#include "models/PlanogramFixture.h"

namespace {

class SelectedFormTest : public PlanogramFixture {
protected:
    // Changes the counts in memory only, from the first item on. Items beyond the given values
    // keep theirs, and nothing is stored until the form is saved.
    void setCounts(const QString& type, const QList<int>& values) {
        for (qsizetype i = 0; i < values.size(); ++i)
            form(type)->formItems[i]->count = values[i];
    }
    QList<int> counts(const QString& type) const {
        QList<int> values;
        for (const FormItemPtr& item : std::as_const(form(type)->formItems))
            values << item->count;
        return values;
    }

    /// Opens an audit's item and answers its questions, without ending the pass.
    void pass(const QString& type, const QStringList& labels, int item = 0) {
        // The form has to be selected before its item. An index past the end gives a null item
        // here instead of reading outside the list.
        ASSERT_TRUE(forms().setSelectedFormItem(select(type)->formItems.value(item)));
        // True resumes what the item has, as a UPC item keeps a single set that a new pass is
        // written over. An MUPC item starts a new set on each pass.
        forms().startQuestions(type == FormVO::UPC_LABEL);
        walk(forms(), labels);
    }

    /// Has the portal list a generated visit's item, counted from 1, under this id and UPC on each of its forms, from
    /// the next opening of `portal.visit()` on.
    void relist(const portal::Visit& where, int item, int id, const QString& upc) {
        // For item 2 this looks for "~1000002~", its UPC and a closing "~". The separators on both
        // sides keep it from matching within a longer number. A portal::Visit already held is not
        // changed, so a caller has to fetch it by name again.
        portal.changeVisit(where.name, [&](portal::Visit& changed) {
            for (portal::Planogram& each : changed.project.planograms)
                each.content.replace(QString("~%1~%2~").arg(1'000'000 + item).arg(portal::generatedUpc(item)),
                                     QString("~%1~%2~").arg(id).arg(upc));
        });
    }
    /// Has the portal list one more item, counted from 1, at the end of each of a generated visit's forms.
    void addItem(const portal::Visit& where, int item) {
        portal.changeVisit(where.name, [&](portal::Visit& changed) {
            // Item 4 is put in after the text "Sample Product 3~2000003~6~0-99", the end of the
            // record before it, so the item must be one more than the form has now. The id and UPC
            // are not part of that text, which is why it also fits a relisted item.
            const QString last = QString("Sample Product %1~%2~6~0-99").arg(item - 1).arg(2'000'000 + item - 1);
            const QString added = QString("Shelf 1~%1~%2~SP-%3~Sample Product %3~%4~6~0-99")
                                      .arg(1'000'000 + item)
                                      .arg(portal::generatedUpc(item))
                                      .arg(item)
                                      .arg(2'000'000 + item);
            for (portal::Planogram& each : changed.project.planograms)
                each.content.replace(last, last + "!$\n" + added);
        });
    }
    /// Passes over these lines of the audit, counted from 0, and confirms it.
    void audit(const QString& type, const QList<int>& lines) {
        for (const int line : lines) {
            pass(type, {"Yes", "No"}, line);
            ASSERT_TRUE(forms().endQuestions());
        }
        ASSERT_TRUE(forms().completeSelectedForm());
    }
    /// Gives the database the shape of a build whose answers went by the UPC alone, which the next start mends.
    void storeAsTheEarlierBuildDid() {
        // The index goes first, since it would stand in the way of dropping the columns it covers.
        // With the schema rows above 7 gone, the next start upgrades the database again, so
        // nothing is mended until the app is opened anew.
        sql("DROP INDEX answers_by_line");
        sql("ALTER TABLE answers DROP COLUMN listing");
        sql("ALTER TABLE answers DROP COLUMN itemControlId");
        sql("DELETE FROM schema WHERE schemaVersion > 7");
    }
    /// Sends the selected form and waits for the reply, and gives back what the portal received.
    portal::Request submit() {
        // Waits for one request more than before and for the loading flag to fall, so the reply
        // has been dealt with by the time the caller restarts or reads the form.
        const qsizetype before = portal.requests(ServiceConfigUtil::ACTION_SUBMIT_UPC_DATA).size();
        forms().submitForm();
        EXPECT_TRUE(waitUntil([&] {
            return portal.requests(ServiceConfigUtil::ACTION_SUBMIT_UPC_DATA).size() == before + 1 &&
                   !forms().selectedFormLoading();
        }));
        return portal.last(ServiceConfigUtil::ACTION_SUBMIT_UPC_DATA);
    }
    // Writes each set as its labels joined by a bar, with "-" for a place that holds no answer, as
    // in "Yes|-|0.50".
    QStringList setsOf(const QString& type, int item = 0) const {
        QStringList sets;
        for (const AnswerSetPtr& set : std::as_const(form(type)->formItems[item]->answerSets)) {
            QStringList labels;
            for (const AnswerPtr& answer : std::as_const(set->answers))
                labels << (answer ? answer->label.value_or("") : "-");
            sets << labels.join('|');
        }
        return sets;
    }
};

TEST_F(SelectedFormTest, StoresOneRowForEachCountedItem) {
    open("forms");
    select(FormVO::ORDERS_LABEL);
    setCounts(FormVO::ORDERS_LABEL, {5, -1, 0, 4});
    ASSERT_TRUE(forms().saveSelectedForm());
    // The fourth item had a count of 4 that is now taken back. Its row is already there, so it has
    // to be changed and not just left out.
    setCounts(FormVO::ORDERS_LABEL, {7, -1, 0, -1});
    ASSERT_TRUE(forms().completeSelectedForm());
    select(FormVO::INVENTORY_LABEL);
    setCounts(FormVO::INVENTORY_LABEL, {0, 3, -1});
    ASSERT_TRUE(forms().completeSelectedForm());
    // The order leaves 7, 0 and -1: its second item was never counted and has no row, while the
    // fourth keeps its row with -1. The inventory leaves 3 and -1, because 0 is what an item there
    // has before it is counted.
    EXPECT_THAT(sql("SELECT count FROM formitems ORDER BY id"), ElementsAre("7", "0", "-1", "3", "-1"));
    EXPECT_THAT(sql("SELECT formsCompleteCount FROM planograms"), ElementsAre("2"));

    restart();
    EXPECT_THAT(counts(FormVO::ORDERS_LABEL), ElementsAre(7, -1, 0, -1, -1, -1));
    EXPECT_THAT(counts(FormVO::INVENTORY_LABEL), ElementsAre(0, 3, -1, 0, 0, 0));
    EXPECT_EQ(FormUtil::getNextReadyToLoad(planogram), form(FormVO::ORDERS_LABEL));
    EXPECT_FALSE(FormUtil::isAllFormsComplete(planogram));
}

TEST_F(SelectedFormTest, AnItemListedTwiceIsNotOrderedTwice) {
    open("forms");
    const FormPtr order = select(FormVO::ORDERS_LABEL);
    // Two lines now share one id. If counts were restored by the id alone, the 5 of the second
    // line would come back on the first too and be ordered twice.
    order->formItems[1]->itemControlId = order->formItems[0]->itemControlId;
    setCounts(order->type, {-1, 5});
    ASSERT_TRUE(forms().completeSelectedForm());

    select(order->type);
    EXPECT_THAT(counts(order->type), ElementsAre(-1, 5, -1, -1, -1, -1));
}

TEST_F(SelectedFormTest, ASkipStoresItsReasonInPlaceOfTheCounts) {
    open("forms");
    for (const QString type : {FormVO::ORDERS_LABEL, FormVO::INVENTORY_LABEL}) {
        const LabelValueVO reason = select(type)->skipReportingReasons.at(1);
        setCounts(type, {4});
        ASSERT_TRUE(forms().skipSelectedForm(reason));
        // A skip puts the count back to what the form starts with, which is -1 for an order and 0
        // for an inventory.
        EXPECT_EQ(counts(type).first(), type == FormVO::ORDERS_LABEL ? -1 : 0);

        restart();
        EXPECT_TRUE(form(type)->complete);
        EXPECT_EQ(form(type)->skipReason, reason);
    }
    EXPECT_THAT(sql("SELECT id FROM formitems"), IsEmpty());
}

TEST_F(SelectedFormTest, AFormThatCannotBeStoredWholeStaysOpenWithItsCounts) {
    open("forms");
    const FormPtr order = select(FormVO::ORDERS_LABEL);
    setCounts(order->type, {5, 13});
    {
        // The row with 5 can be written before the one with 13 fails, so the first has to be
        // undone along with the form.
        const auto fault = DatabaseFault::writesTo(database(), "formitems", "row.count = 13");
        EXPECT_FALSE(forms().completeSelectedForm());
    }
    {
        // Here the fault sits in the planogram's row, so the skip has to take back its reason as
        // well and must not have cleared the counts.
        const auto fault = DatabaseFault::writesTo(database(), "planograms");
        EXPECT_FALSE(forms().skipSelectedForm(order->skipReportingReasons.at(0)));
    }
    {
        // Completing succeeds inside an outer transaction that is never committed. When that is
        // rolled back at the end of the block, the form and the planogram in memory have to return
        // to their open state too.
        const Transaction abandoned(database());
        EXPECT_TRUE(forms().completeSelectedForm());
    }
    EXPECT_FALSE(order->complete || order->skipReason);
    EXPECT_EQ(planogram->formsCompleteCount, 0);
    EXPECT_THAT(counts(order->type), ElementsAre(5, 13, -1, -1, -1, -1));
    EXPECT_THAT(sql("SELECT id FROM forms UNION SELECT id FROM formitems"), IsEmpty());
}

TEST_F(SelectedFormTest, AFormWithoutItemsHoldsNothingUp) {
    open("no-questions");
    EXPECT_FALSE(FormUtil::isAllFormsComplete(planogram));
    rep().work(planogram, Stage::SignedOff);
    EXPECT_TRUE(FormUtil::isAllFormsComplete(planogram));

    ASSERT_TRUE(rep().upload(planogram));
    EXPECT_TRUE(FormUtil::isAllFormsSubmitted(planogram));
    // The form without items counts as submitted although no request was made for it.
    EXPECT_THAT(portal.requests(ServiceConfigUtil::ACTION_SUBMIT_FORM_RETURNS), IsEmpty());
}

TEST_F(SelectedFormTest, AUpcItemKeepsOneSetAndAnMupcItemOneForEachPass) {
    open("forms");
    const QList<std::pair<QString, QStringList>> passes{{FormVO::UPC_LABEL, {"Yes", "1.00"}},
                                                        {FormVO::UPC_LABEL, {"No", "2.00"}},
                                                        {FormVO::MUPC_LABEL, {"Endcap", "3"}},
                                                        {FormVO::MUPC_LABEL, {"Checkout", "4"}}};
    // Each pass begins from a fresh start, so the second pass on an item meets the first one as
    // the database returned it.
    for (const auto& [type, labels] : passes) {
        pass(type, labels);
        EXPECT_FALSE(forms().nextQuestionExists());
        ASSERT_TRUE(forms().endQuestions());
        // The clock stands still, and the form's own row was never written.
        restart();
    }
    // The second UPC pass replaced "Yes|1.00", whereas both MUPC passes are kept in the order in
    // which they were made.
    EXPECT_THAT(setsOf(FormVO::UPC_LABEL), ElementsAre("No|2.00"));
    EXPECT_THAT(setsOf(FormVO::MUPC_LABEL), ElementsAre("Endcap|3", "Checkout|4"));
    EXPECT_THAT(setsOf(FormVO::MUPC_LABEL, 1), IsEmpty());
    EXPECT_TRUE(form(FormVO::UPC_LABEL)->formItems[0]->questionsComplete);
    EXPECT_FALSE(form(FormVO::UPC_LABEL)->formItems[1]->questionsComplete);
}

TEST_F(SelectedFormTest, EachLineOfAnAuditKeepsItsOwnPassesAcrossARestart) {
    // The UPC of the first item, which the cases give to the second line as well. With id 1000001
    // that line repeats the first one completely; with 1000002 it shares only the UPC.
    const QString product = portal::generatedUpc(1);
    const struct {
        const char* road;
        QString type;
        QList<std::tuple<int, int, QString>> relisted; ///< The item, counted from 1, and its new id and UPC.
    } cases[]{
        {"a product at two places of a UPC audit", FormVO::UPC_LABEL, {{2, 1'000'001, product}}},
        {"one UPC under two ids", FormVO::UPC_LABEL, {{2, 1'000'002, product}}},
        {"two items without a UPC", FormVO::UPC_LABEL, {{1, 1'000'001, ""}, {2, 1'000'002, ""}}},
        {"a product listed twice on an MUPC audit", FormVO::MUPC_LABEL, {{2, 1'000'001, product}}},
    };
    for (const auto& [road, type, relisted] : cases) {
        SCOPED_TRACE(road);
        const portal::Visit visit = portal.addVisit({.forms = {"uf", "edf"}, .items = 3});
        for (const auto& [item, id, upc] : relisted)
            relist(visit, item, id, upc);
        open(portal.visit(visit.name));
        // Makes sure that the relisting took effect. With different UPCs the lines would be told
        // apart anyway and the case would prove nothing.
        ASSERT_EQ(form(type)->formItems[0]->upc, form(type)->formItems[1]->upc);

        pass(type, {"Yes", "Yes"});
        ASSERT_TRUE(forms().endQuestions());
        // Selecting the item reads its stored sets, a different road from the restore of the whole
        // form that the restart below takes. Neither may hand the first line's pass to the second.
        ASSERT_TRUE(forms().setSelectedFormItem(form(type)->formItems[1]));
        EXPECT_THAT(setsOf(type, 1), IsEmpty());
        EXPECT_FALSE(form(type)->formItems[1]->questionsComplete);
        restart();
        EXPECT_THAT(setsOf(type, 1), IsEmpty());
        EXPECT_FALSE(form(type)->formItems[1]->questionsComplete);

        // The clock stands still, so this pass is begun in the same millisecond as the first line's.
        pass(type, {"No", "No"}, 1);
        ASSERT_TRUE(forms().endQuestions());
        restart();
        EXPECT_THAT(setsOf(type, 0), ElementsAre("Yes|Yes"));
        EXPECT_THAT(setsOf(type, 1), ElementsAre("No|No"));
        // Selecting the first line reads its sets once more, now that the second has some of its
        // own.
        ASSERT_TRUE(forms().setSelectedFormItem(select(type)->formItems[0]));
        EXPECT_THAT(setsOf(type, 0), ElementsAre("Yes|Yes"));
    }
}

TEST_F(SelectedFormTest, APassGoesUpWithItsItemWhenThePortalHasCorrectedTheUpc) {
    const portal::Visit visit = portal.addVisit({.forms = {"uf"}, .items = 2});
    open(visit);
    pass(FormVO::UPC_LABEL, {"Yes", "No"});
    ASSERT_TRUE(forms().endQuestions());
    pass(FormVO::UPC_LABEL, {"No", "Yes"}, 1);
    ASSERT_TRUE(forms().endQuestions() && forms().completeSelectedForm());

    const QString corrected = portal::generatedUpc(7);
    // Only the UPC changes, the id stays 1000001, so the stored pass has to be found by the id.
    relist(visit, 1, 1'000'001, corrected);
    open(portal.visit(visit.name));
    const FormPtr audit = select(FormVO::UPC_LABEL);
    ASSERT_EQ(audit->formItems[0]->upc, corrected);
    EXPECT_TRUE(audit->complete);
    EXPECT_THAT(setsOf(FormVO::UPC_LABEL), ElementsAre("Yes|No"));
    EXPECT_TRUE(audit->formItems[0]->questionsComplete);

    forms().submitForm();
    ASSERT_TRUE(waitUntil([&] { return portal.requests(ServiceConfigUtil::ACTION_SUBMIT_UPC_DATA).size() == 1; }));
    const portal::Request sent = portal.last(ServiceConfigUtil::ACTION_SUBMIT_UPC_DATA);
    EXPECT_EQ(sent.refusal, "");
    EXPECT_EQ(sent.value("UPC_1"), corrected);
    // The field names end in the line, counted from 1, after the question's number: answer_22_1 is
    // the second answer of the first item and answer_21_2 the first answer of the second.
    EXPECT_EQ(sent.value("answer_21_1"), "Yes");
    EXPECT_EQ(sent.value("answer_22_1"), "No");
    EXPECT_EQ(sent.value("answer_21_2"), "No");
}

TEST_F(SelectedFormTest, PassesStoredBeforeLinesWereToldApartStayWithTheFirstLineOfTheirUpc) {
    const portal::Visit visit = portal.addVisit({.forms = {"uf", "edf"}, .items = 3});
    // The second line now repeats the first, so a row that names only the UPC would fit both.
    relist(visit, 2, 1'000'001, portal::generatedUpc(1));
    open(portal.visit(visit.name));
    pass(FormVO::UPC_LABEL, {"Yes", "Yes"});
    ASSERT_TRUE(forms().endQuestions());
    pass(FormVO::MUPC_LABEL, {"Yes", "No"});
    ASSERT_TRUE(forms().endQuestions());

    // The database of a build whose answers went by the UPC alone: the next start gives it the columns of the line.
    sql("DROP INDEX answers_by_line");
    sql("ALTER TABLE answers DROP COLUMN listing");
    sql("ALTER TABLE answers DROP COLUMN itemControlId");
    sql("DELETE FROM schema WHERE schemaVersion > 7");
    restart();
    for (const QString type : {FormVO::UPC_LABEL, FormVO::MUPC_LABEL}) {
        // The old rows cannot tell which line they were made on. They go to the first one, and the
        // second stays open instead of getting a copy.
        EXPECT_THAT(setsOf(type, 0), ElementsAre(type == FormVO::UPC_LABEL ? "Yes|Yes" : "Yes|No"));
        EXPECT_THAT(setsOf(type, 1), IsEmpty());
        ASSERT_TRUE(forms().setSelectedFormItem(select(type)->formItems[1]));
        EXPECT_THAT(setsOf(type, 1), IsEmpty());
    }

    // Resumed, the UPC pass is written over its rows, which from then on name the line.
    pass(FormVO::UPC_LABEL, {"No", "No"});
    ASSERT_TRUE(forms().endQuestions());
    restart();
    EXPECT_THAT(setsOf(FormVO::UPC_LABEL, 0), ElementsAre("No|No"));
    // The rows read as id, place among the lines of that id, and label. The 0 is the first such
    // place, and two rows for two questions show that the old ones were replaced and not added to.
    EXPECT_THAT(sql("SELECT itemControlId || ' ' || listing || ' ' || label FROM answers WHERE formType = 'UPC Level "
                    "Audit' ORDER BY id"),
                ElementsAre("1000001 0 No", "1000001 0 No"));
}

TEST_F(SelectedFormTest, APassReachesItsItemOnlyOnceItIsStored) {
    open("forms");
    pass(FormVO::UPC_LABEL, {"Yes", "1.00"});
    ASSERT_TRUE(forms().endQuestions());

    pass(FormVO::UPC_LABEL, {"No"});
    // The walk has stepped on to the second question, which still shows the stored answer because
    // this pass has not changed it.
    EXPECT_EQ(forms().currentAnswer()->label, "1.00");
    forms().startQuestions(true);
    EXPECT_EQ(forms().currentAnswer()->label, "No") << "First keeps the changes of this pass";
    walk(forms(), {"No", "2.00"});
    {
        // The fault strikes at the second answer, when "No" may already be written. The stored
        // pass must come back whole, not as a mix of "No" and "1.00".
        const auto fault = DatabaseFault::writesTo(database(), "answers", "row.label = '2.00'");
        EXPECT_FALSE(forms().endQuestions());
    }
    EXPECT_THAT(setsOf(FormVO::UPC_LABEL), ElementsAre("Yes|1.00"));
    EXPECT_THAT(sql("SELECT label FROM answers ORDER BY id"), ElementsAre("Yes", "1.00"));
    // The pass is still open at its last question, so endQuestions() can be called again without
    // answering anew.
    EXPECT_EQ(forms().currentQuestionIndex(), 1);

    ASSERT_TRUE(forms().endQuestions());
    EXPECT_THAT(setsOf(FormVO::UPC_LABEL), ElementsAre("No|2.00"));
}

TEST_F(SelectedFormTest, ListsExactlyTheScansThatWereStored) {
    open("forms");
    select(FormVO::SCAN_SCREEN_LABEL);
    const QDateTime first = device.clock.now();
    // A code scanned twice is two scans. The clock moves on between them so that each gets a time
    // of its own.
    for (const char* code : {"A", "A", "B"}) {
        ASSERT_TRUE(forms().saveScan(code));
        device.clock.advance(1s);
    }
    {
        const auto fault = DatabaseFault::writesTo(database(), "scans");
        EXPECT_FALSE(forms().saveScan("C"));
    }
    // While scanning, the latest stands first. After a start the stored scans come in the order of
    // their times, and the one that failed appears in neither list.
    EXPECT_THAT(forms().scans(), ElementsAre("B", "A", "A"));

    restart();
    EXPECT_THAT(forms().scans(), ElementsAre("A", "A", "B"));
    EXPECT_THAT(forms().scanTimestamps(), ElementsAre(first, first.addSecs(1), first.addSecs(2)));
}

TEST_F(SelectedFormTest, RestoringAnotherVisitLeavesTheRepsFormAlone) {
    open("forms");
    pass(FormVO::UPC_LABEL, {"Yes"});

    const SchedulePtr other = parse(portal.visit("no-questions"));
    // Loads the other visit's planograms and forms while a pass is under way here. Its first
    // answer is given but not stored, so a changed selection would lose it.
    EXPECT_TRUE(planograms().loadPlanograms(other, other->details, planogram));
    EXPECT_TRUE(forms().loadForms(other->details->planograms.constFirst()));

    EXPECT_EQ(forms().selectedForm(), form(FormVO::UPC_LABEL));
    EXPECT_EQ(forms().currentQuestionIndex(), 1);
}

TEST_F(SelectedFormTest, SetsMadeInTheSameMillisecondStayWithTheirOwnItem) {
    // The clock stands still and a new start forgets the sessions it gave, so every pass below has the same session.
    const portal::Visit visit = portal.addVisit({.forms = {"uf"}, .items = 2});
    const portal::Visit elsewhere = portal.addVisit({.forms = {"uf"}, .items = 2});
    // Opens the visit anew for each pass, which is what makes the sessions repeat.
    const auto passOver = [this](const portal::Visit& where, int item, const QStringList& labels) {
        open(where);
        ASSERT_TRUE(forms().setSelectedFormItem(select(FormVO::UPC_LABEL)->formItems[item]));
        forms().startQuestions(true);
        walk(forms(), labels);
        ASSERT_TRUE(forms().endQuestions());
    };
    const struct {
        const char* other;
        portal::Visit where;
        int item;
    } cases[]{{"another item of the form", visit, 1}, {"an item of another visit", elsewhere, 0}};

    for (const auto& [other, where, item] : cases) {
        SCOPED_TRACE(other);
        passOver(visit, 0, {"Yes", "Yes"});
        passOver(where, item, {"No", "No"});
        EXPECT_THAT(setsOf(FormVO::UPC_LABEL, item), ElementsAre("No|No"));
        // Confirms that both passes really share one session. Otherwise they would be kept apart
        // by it, and the checks around this line would show nothing about the item or the visit.
        ASSERT_THAT(sql("SELECT DISTINCT session FROM answers"), testing::SizeIs(1));

        open(visit);
        ASSERT_TRUE(forms().setSelectedFormItem(select(FormVO::UPC_LABEL)->formItems[0]));
        EXPECT_THAT(setsOf(FormVO::UPC_LABEL), ElementsAre("Yes|Yes"));
        // The next case counts the sessions in the whole table, so it has to start without rows.
        sql("DELETE FROM answers");
    }
}

TEST_F(SelectedFormTest, AQuestionThatAsksNothingLeavesNoGapInAStoredPass) {
    open("gift-tins");
    const FormPtr audit = select(FormVO::UPC_LABEL);
    // The test depends on this second question being one that wants no answer.
    ASSERT_TRUE(audit->questions.at(1)->asksNothing());
    ASSERT_TRUE(forms().setSelectedFormItem(audit->formItems[0]));
    rep().walkToTheEnd(forms(), true);
    // The place is kept as an empty one, so the third answer does not slide into the second
    // question's place.
    EXPECT_THAT(setsOf(FormVO::UPC_LABEL), ElementsAre("Yes|-|0.50"));

    restart();
    // The two items are taken before the form is selected, so that the first check sees what the
    // planogram's restore alone has set.
    const FormItemPtr done = form(FormVO::UPC_LABEL)->formItems[0];
    const FormItemPtr untouched = form(FormVO::UPC_LABEL)->formItems[1];
    EXPECT_THAT(setsOf(FormVO::UPC_LABEL), ElementsAre("Yes|-|0.50"));
    EXPECT_TRUE(done->questionsComplete) << "as the form restores it";
    select(FormVO::UPC_LABEL);
    ASSERT_TRUE(forms().setSelectedFormItem(done));
    EXPECT_TRUE(done->questionsComplete) << "as the item restores it";
    EXPECT_FALSE(untouched->questionsComplete);

    // The question is counted, so its place goes up too, unanswered.
    forms().submitForm();
    ASSERT_TRUE(waitUntil([&] { return portal.requests(ServiceConfigUtil::ACTION_SUBMIT_UPC_DATA).size() == 1; }));
    const portal::Request sent = portal.last(ServiceConfigUtil::ACTION_SUBMIT_UPC_DATA);
    EXPECT_EQ(sent.refusal, "");
    EXPECT_EQ(sent.value("question_count"), "3");
    EXPECT_EQ(sent.value("question_id_no_2"), "3702");
    // The audited first line sends -99999 for the question without an answer. The second line was
    // never audited and has no such field at all.
    EXPECT_EQ(sent.value("answer_3702_1"), "-99999");
    EXPECT_FALSE(sent.fields().contains("answer_3702_2"));
}

TEST_F(SelectedFormTest, AConfirmedUpcAuditIsOpenAgainWhileALineOfItsLacksItsPasses) {
    const struct {
        const char* road;
        std::function<void(const portal::Visit&)> before; ///< Ahead of the first download.
        std::function<void(const portal::Visit&)> after;  ///< Once the audit is confirmed.
    } cases[]{
        {"the last item is listed again as the first product",
         {},
         [&](const portal::Visit& where) { relist(where, 3, 1'000'001, portal::generatedUpc(1)); }},
        {"the last item gets a new id",
         {},
         [&](const portal::Visit& where) { relist(where, 3, 1'000'009, portal::generatedUpc(3)); }},
        {"an item is added", {}, [&](const portal::Visit& where) { addItem(where, 4); }},
        {"the earlier build kept the passes of a product listed twice",
         [&](const portal::Visit& where) { relist(where, 3, 1'000'001, portal::generatedUpc(1)); },
         [&](const portal::Visit&) { storeAsTheEarlierBuildDid(); }},
    };
    for (const auto& [road, before, after] : cases) {
        SCOPED_TRACE(road);
        const portal::Visit visit = portal.addVisit({.forms = {"uf"}, .items = 3});
        // Most cases leave this function empty, and calling an empty std::function would throw.
        if (before)
            before(visit);
        // The visit is fetched by name because the copy made above does not have the relisting.
        open(portal.visit(visit.name));
        audit(FormVO::UPC_LABEL, {0, 1, 2});
        ASSERT_TRUE(form(FormVO::UPC_LABEL)->complete);

        // In the last case the third line repeats the first product. Once the columns are dropped,
        // the stored answers name just the UPC, so they go to the first line and the third is left
        // without any.
        after(visit);
        open(portal.visit(visit.name));
        // The line that lacks its passes is the last in each case: index 2 where the list keeps
        // three items, index 3 where a fourth was added.
        const qsizetype bare = form(FormVO::UPC_LABEL)->formItems.size() - 1;
        // The checks run twice, since an audit opened again must not turn up as confirmed after
        // the next start.
        for (const bool restarted : {false, true}) {
            SCOPED_TRACE(restarted ? "after a restart" : "after the download");
            if (restarted)
                restart();
            EXPECT_FALSE(form(FormVO::UPC_LABEL)->complete);
            EXPECT_FALSE(form(FormVO::UPC_LABEL)->formItems[bare]->questionsComplete);
            EXPECT_THAT(setsOf(FormVO::UPC_LABEL, int(bare)), IsEmpty());
            EXPECT_TRUE(form(FormVO::UPC_LABEL)->formItems[0]->questionsComplete);
            EXPECT_FALSE(FormUtil::isAllFormsComplete(planogram));
            // The audit is the one form here, and while it is open there is nothing ready to be
            // sent.
            EXPECT_EQ(FormUtil::getNextReadyToLoad(planogram), nullptr);
        }

        // Audited and confirmed again, every line goes up with its answers.
        audit(FormVO::UPC_LABEL, {int(bare)});
        restart();
        ASSERT_TRUE(form(FormVO::UPC_LABEL)->complete);
        EXPECT_TRUE(FormUtil::isAllFormsComplete(planogram));
        select(FormVO::UPC_LABEL);
        const portal::Request sent = submit();
        // The portal's fields count lines from 1, so index 3 becomes "4", which is also the number
        // of records when every line goes up.
        const QString line = QString::number(bare + 1);
        EXPECT_EQ(sent.refusal, "");
        EXPECT_EQ(sent.value("recordcount"), line);
        EXPECT_EQ(sent.value("UPC_" + line), form(FormVO::UPC_LABEL)->formItems[bare]->upc);
        EXPECT_EQ(sent.value("answer_21_" + line), "Yes");
        EXPECT_EQ(sent.value("answer_22_" + line), "No");
    }
}

TEST_F(SelectedFormTest, ARestoredAuditStaysConfirmedWhileItsLinesStillMeetWhatConfirmingAsked) {
    // How the audit was left before the portal's list changed: confirmed with its answers, skipped
    // with a reason, or confirmed and also sent.
    enum class Left { Confirmed, Skipped, Sent };
    const struct {
        const char* road;
        QString type; ///< An MUPC audit is confirmed with its first line audited, a UPC audit with all three.
        Left left;
        bool relisted; ///< The first item gets a new id, where otherwise a fourth is added.
        bool complete; ///< Once the details come again.
    } cases[]{
        {"an MUPC audit whose one audited line gets a new id", FormVO::MUPC_LABEL, Left::Confirmed, true, false},
        {"an MUPC audit that gets an item", FormVO::MUPC_LABEL, Left::Confirmed, false, true},
        {"a UPC audit that went up", FormVO::UPC_LABEL, Left::Sent, false, true},
        {"a skipped UPC audit", FormVO::UPC_LABEL, Left::Skipped, false, true},
    };
    // An MUPC audit needs one audited line, so a new id on that line opens it again while an added
    // item does not. A UPC audit needs its lines audited, but one that was skipped or has gone up
    // stays complete when a fourth item appears.
    for (const auto& [road, type, left, relisted, complete] : cases) {
        SCOPED_TRACE(road);
        const portal::Visit visit = portal.addVisit({.forms = {"uf", "edf"}, .items = 3});
        open(visit);
        if (left == Left::Skipped) {
            ASSERT_TRUE(select(type) && forms().skipSelectedForm({.label = "Closed", .data = "13"}));
        } else {
            audit(type, type == FormVO::MUPC_LABEL ? QList{0} : QList{0, 1, 2});
        }
        if (left == Left::Sent) {
            ASSERT_EQ(submit().refusal, "");
        }

        if (relisted)
            relist(visit, 1, 1'000'009, portal::generatedUpc(1));
        else
            addItem(visit, 4);
        open(portal.visit(visit.name));
        for (const bool restarted : {false, true}) {
            SCOPED_TRACE(restarted ? "after a restart" : "after the download");
            if (restarted)
                restart();
            EXPECT_EQ(form(type)->complete, complete);
            EXPECT_EQ(form(type)->submitted, left == Left::Sent);
            // The planogram's other form is never touched, so the count is 1 or 0 with this audit
            // alone.
            EXPECT_EQ(FormUtil::countCompleteForms(*planogram), complete ? 1 : 0);
        }
    }
}

} // namespace
