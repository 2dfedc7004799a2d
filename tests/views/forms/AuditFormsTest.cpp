#include "FormScreenTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class AuditFormsTest : public FormScreenTest {
protected:
    QStringList marks() { return textsOf("row", "decoratorName"); }
    QStringList answers() { return sql("SELECT label FROM answers ORDER BY id"); }
};

TEST_F(AuditFormsTest, AUpcAuditNeedsEveryItemAndKeepsOneSetForEach) {
    launchOn(FormVO::UPC_LABEL);
    EXPECT_FALSE(isShown("skipButton"));
    forms.auditItem("Chicken", {"Yes", "18.99"});
    EXPECT_EQ(chosenLabel(), "Waggleton Chicken & Rice 15 lb");
    forms.findByBarcode("471230010624", "UPC-A");
    EXPECT_EQ(title(), "Upc Part 2");
    EXPECT_EQ(textOf("itemLabel"), "Purrington Salmon Pâté 3 oz");
    forms.answerAudit({"No", "1.25"});
    EXPECT_THAT(marks(), ElementsAre("accept", "x", "accept"));
    EXPECT_FALSE(isEnabled("acceptButton"));

    // A second pass starts from the stored answers.
    tapText("Chicken");
    tapText("No");
    tap("nextButton");
    PlanogramPages(*this).end();
    EXPECT_THAT(answers(), ElementsAre("No", "18.99", "No", "1.25"));

    launchOn(FormVO::UPC_LABEL);
    forms.auditItem("Lamb", {"Yes", "7.49"});
    forms.confirmForm();
    EXPECT_TRUE(forms.formOf(FormVO::UPC_LABEL)->complete);
}

TEST_F(AuditFormsTest, AnMupcAuditNeedsOneItemAndAddsASetWithEachFinishedPass) {
    launchOn(FormVO::MUPC_LABEL);
    tapText("Biscuits");
    PlanogramPages(*this).answer("Checkout");
    tap("homeButton");
    EXPECT_THAT(answers(), IsEmpty());
    EXPECT_FALSE(isEnabled("acceptButton"));

    forms.auditItem("Biscuits", {"Endcap", "3"});
    forms.auditItem("Biscuits", {"Home shelf", "5"});
    EXPECT_THAT(answers(), ElementsAre("Endcap", "3", "Home shelf", "5"));
    EXPECT_EQ(sql("SELECT DISTINCT session FROM answers").size(), 2);
    EXPECT_TRUE(isEnabled("acceptButton"));

    tap("homeButton");
    EXPECT_THAT(get<ApplicationStateModel>().viewStack(), ElementsAre("Planogram"));
}

TEST_F(AuditFormsTest, FirstGoesBackToTheFirstQuestionOfThePassAndKeepsItsAnswers) {
    // Neither pass has a stored set to start again from: an MUPC pass never has, nor has a UPC item's first.
    const struct {
        QString type, item;
        QStringList answers;
    } cases[] = {
        {FormVO::MUPC_LABEL, "Biscuits", {"Endcap", "3"}},
        {FormVO::UPC_LABEL, "Chicken", {"Yes", "18.99"}},
    };
    for (const auto& audit : cases) {
        SCOPED_TRACE(audit.type.toStdString());
        launchOn(audit.type);
        tapText(audit.item);
        const QString firstQuestion = textOf("headerLabel");
        PlanogramPages(*this).answerAll({audit.answers[0]});
        PlanogramPages(*this).answer(audit.answers[1]);
        tap("firstButton");

        EXPECT_EQ(textOf("headerLabel"), firstQuestion);
        EXPECT_FALSE(isEnabled("backButton"));
        EXPECT_TRUE(isEnabled("nextButton"));
        tap("nextButton");
        EXPECT_TRUE(showsText(audit.answers[1]));
        PlanogramPages(*this).end();
        EXPECT_EQ(sql("SELECT label FROM answers WHERE formType = '" + audit.type + "' ORDER BY id"), audit.answers);
        EXPECT_EQ(marks().first(), "accept");
    }
}

TEST_F(AuditFormsTest, APassThatCannotBeStoredStaysOpenAndMarksNothing) {
    launchOn(FormVO::MUPC_LABEL);
    {
        const auto fault = failWritesTo("forms");
        forms.auditItem("Biscuits", {"Endcap", "3"});
    }
    EXPECT_EQ(textOf("errorLabel"), "The answers could not be stored on this device. Please try again.");
    EXPECT_FALSE(forms.formOf(FormVO::MUPC_LABEL)->formItems[0]->questionsComplete);
    EXPECT_THAT(answers(), IsEmpty());

    // Nor is it lost while another screen covers it.
    openScreen(ViewTitles::CHECKLIST_VIEW);
    tap("homeButton");
    PlanogramPages(*this).end();
    EXPECT_THAT(answers(), ElementsAre("Endcap", "3"));
    EXPECT_THAT(marks(), ElementsAre("accept", "x"));
}

TEST_F(AuditFormsTest, AnItemWhoseAnswersCannotBeReadIsNotOpened) {
    launchOn(FormVO::UPC_LABEL);
    const auto fault = DatabaseFault::missingTable(get<DatabaseConnection>(), "answers");
    tapText("Chicken");
    EXPECT_EQ(title(), FormVO::UPC_LABEL);
    EXPECT_TRUE(textOf("errorText").contains("could not be read"));
}
