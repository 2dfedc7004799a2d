#include "FormScreenTest.h"
#include "views/renderers/LazyRowModel.h"

using testing::ElementsAre;

class CountFormsTest : public FormScreenTest {
protected:
    /// The lines that each row shows below its label.
    QStringList messages() {
        QStringList messages;
        for (QQuickItem* row : findAll("row")) {
            QStringList lines;
            for (const QQuickItem* line : findAll("messageDisplay", row) + findAll("valueDisplay", row))
                lines << readable(line->property("text").toString());
            messages << lines.join('\n');
        }
        return messages;
    }
};

TEST_F(CountFormsTest, EachFormShowsItsCountsAndOffersAcceptInItsOwnWay) {
    const struct {
        QString type, item, blank, counted;
        int preselectedRow;
        bool acceptedBlank;
    } cases[] = {
        {FormVO::ORDERS_LABEL, "Biscuits", "No Count Provided", "Count: 0", -1, false},
        {FormVO::INVENTORY_LABEL, "Biscuits", "Dog Treats\nCount: 0", "Dog Treats\nCount: 0", 0, true},
        {FormVO::OUT_OF_STOCK_LABEL, "Dental", "No Count Provided", "Count: 0", 0, false},
        {FormVO::RETURNS_LABEL, "Biscuits", "Dog Treats", "Dog Treats\nCount: 0", 0, false},
    };
    forms.launchOnPlanogram();
    for (const auto& form : cases) {
        SCOPED_TRACE(form.type.toStdString());
        forms.jumpToForm(form.type);
        EXPECT_FALSE(isShown("spinnerContainer"));

        tapText(form.item);
        const auto message = [&] { return messages()[item("list")->property("selectedIndex").toInt()]; };
        EXPECT_EQ(message(), form.blank);
        EXPECT_EQ(item("calloutButton")->property("choices").value<QObject*>()->property("currentRow").toInt(),
                  form.preselectedRow);
        EXPECT_EQ(isEnabled("acceptButton"), form.acceptedBlank);

        forms.pickCount(0);
        EXPECT_EQ(message(), form.counted);
        EXPECT_FALSE(isShown("spinnerList"));
        EXPECT_TRUE(isEnabled("acceptButton"));
    }
}

TEST_F(CountFormsTest, NextWrapsAndCountsOutlastTheScreen) {
    launchOn(FormVO::RETURNS_LABEL);
    tap("nextButton");
    forms.pickCount(3);
    tap("nextButton");
    tap("nextButton");
    forms.pickCount(12);
    tap("nextButton");
    EXPECT_EQ(chosenLabel(), "Waggleton Peanut Biscuits 24 oz");
    EXPECT_EQ(textOf("calloutButton"), "Count: 3");

    // A tap on the count that the item has is no pick.
    forms.pickCount(3);
    EXPECT_TRUE(isShown("spinnerList"));
    press(Qt::Key_Escape);
    device.lifeCycle.leaveAndReturn();

    tap("acceptButton");
    EXPECT_EQ(textOf("itemCount"), "2 of 3");
    tap("noButton");
    EXPECT_FALSE(isShown("spinnerContainer"));
    EXPECT_TRUE(isEnabled("acceptButton"));
    tap("homeButton");
    EXPECT_EQ(title(), "Planogram");
    forms.jumpToForm(FormVO::RETURNS_LABEL);
    EXPECT_THAT(messages(), ElementsAre("Dog Treats\nCount: 3", "Dog Treats", "Cat Food\nCount: 12"));
    EXPECT_THAT(sql("SELECT count FROM formitems"), ElementsAre("3", "12"));
}

TEST_F(CountFormsTest, EachCountIsStoredAsItIsGivenAndOutlastsTheApp) {
    launchOn(FormVO::ORDERS_LABEL);
    forms.countItem("Chicken", 5);
    forms.countItem("Biscuits", 0);
    forms.jumpToForm(FormVO::INVENTORY_LABEL);
    forms.countItem("Chicken", 3);
    forms.countItem("Lamb", 0); // An inventory's zero is no count.
    forms.jumpToForm(FormVO::OUT_OF_STOCK_LABEL);
    forms.toggleOutOfStock("Chicken");
    forms.toggleOutOfStock("Lamb");
    forms.toggleOutOfStock("Lamb"); // A cleared count clears its row.
    tap("homeButton");
    EXPECT_THAT(sql("SELECT type || ' ' || itemControlId || ' ' || count FROM formitems ORDER BY id"),
                ElementsAre("Orders 30101 5", "Orders 30103 0", "Inventory 30101 3", "Out Of Stock 30101 0",
                            "Out Of Stock 30102 -1"));

    forms.launchOnPlanogram();
    forms.jumpToForm(FormVO::ORDERS_LABEL);
    EXPECT_THAT(messages().first(3), ElementsAre("Count: 5", "No Count Provided", "Count: 0"));
    forms.jumpToForm(FormVO::INVENTORY_LABEL);
    EXPECT_THAT(messages().first(2), ElementsAre("Dry Dog Food\nCount: 3", "Dry Dog Food\nCount: 0"));
    forms.jumpToForm(FormVO::OUT_OF_STOCK_LABEL);
    EXPECT_THAT(messages().first(2), ElementsAre("Count: 0", "No Count Provided"));
    EXPECT_TRUE(isEnabled("acceptButton"));
    // Counting is not finishing: only a form that is confirmed or skipped is sent.
    EXPECT_EQ(FormUtil::getNextReadyToLoad(forms.formOf(FormVO::ORDERS_LABEL)->planogram.lock()), nullptr);
}

TEST_F(CountFormsTest, ACountThatCannotBeStoredIsNotShownAsGiven) {
    launchOn(FormVO::OUT_OF_STOCK_LABEL);
    {
        const auto fault = failWritesTo("formitems");
        forms.countItem("Dental", 4);
        EXPECT_EQ(textOf("errorLabel"), "The count could not be stored on this device. Please try again.");
        EXPECT_EQ(messages()[3], "No Count Provided");
        EXPECT_EQ(textOf("calloutButton"), "");
        // The message belongs to the item whose count failed, whichever way the rep moves on from it.
        tapText("Chicken");
        EXPECT_FALSE(isShown("errorLabel"));
        tap("outOfStockCheckbox");
        EXPECT_FALSE(item("outOfStockCheckbox")->property("checked").toBool());
        EXPECT_TRUE(isShown("errorLabel"));
        tap("nextButton");
        EXPECT_FALSE(isShown("errorLabel"));
        EXPECT_FALSE(isEnabled("acceptButton"));
    }
    forms.toggleOutOfStock("Chicken");
    EXPECT_FALSE(isShown("errorLabel"));
    EXPECT_THAT(sql("SELECT itemControlId || ' ' || count FROM formitems"), ElementsAre("30101 0"));
}

TEST_F(CountFormsTest, AnOutOfStockItemWithoutARangeIsTicked) {
    launchOn(FormVO::OUT_OF_STOCK_LABEL);
    forms.toggleOutOfStock("Chicken");
    EXPECT_FALSE(isShown("calloutButton"));
    EXPECT_EQ(messages()[0], "Count: 0");
    EXPECT_TRUE(isEnabled("acceptButton"));

    tap("nextButton");
    EXPECT_FALSE(item("outOfStockCheckbox")->property("checked").toBool());
    forms.toggleOutOfStock("Chicken");
    EXPECT_EQ(messages()[0], "No Count Provided");
    EXPECT_FALSE(isEnabled("acceptButton"));
}

TEST_F(CountFormsTest, APictureOfABarcodeChoosesItsItem) {
    launchOn(FormVO::ORDERS_LABEL);
    forms.findByBarcode("471230010495", "UPC-A");
    EXPECT_EQ(chosenLabel(), "Waggleton Dental Sticks 18 ct");
    EXPECT_FALSE(isShown("scannerDoneButton"));
    EXPECT_FALSE(isShown("spinnerList"));
    EXPECT_THAT(device.vibrator.vibrations, ElementsAre(std::chrono::milliseconds(400)));
    forms.pickCount(4);
    EXPECT_EQ(forms.formOf(FormVO::ORDERS_LABEL)->formItems[3]->count, 4);

    // The scanner drops the leading zero that this item's UPC is written with.
    forms.formOf(FormVO::ORDERS_LABEL)->formItems[1]->upc = "0036000291452";
    forms.findByBarcode("0036000291452", "EAN-13");
    EXPECT_EQ(chosenLabel(), "Waggleton Lamb Small Bites 5 lb");

    // Only the returns form reads every kind of barcode.
    forms.jumpToForm(FormVO::RETURNS_LABEL);
    forms.findByBarcode("471230010624", "QRCode");
    EXPECT_EQ(chosenLabel(), "Purrington Salmon Pâté 3 oz");
}

TEST_F(CountFormsTest, ABarcodeThatHoldsNoUpcOrSeveralSaysSo) {
    launchOn(FormVO::INVENTORY_LABEL);
    const QList<FormItemPtr> items = forms.formOf(FormVO::INVENTORY_LABEL)->formItems;
    items[0]->upc = "";
    items[1]->upc = "0010365";
    const QString advice = ". Please try again or just select your item directly.";

    forms.findByBarcode("47123001049");
    EXPECT_EQ(textOf("errorText"), "No UPC was found for 47123001049" + advice);
    forms.findByBarcode("471230010365");
    EXPECT_EQ(textOf("errorText"), "Multiple UPCs were found for 471230010365" + advice);
    EXPECT_EQ(chosenLabel(), "");

    forms.findByBarcode("04712300104959");
    EXPECT_EQ(chosenLabel(), "Waggleton Dental Sticks 18 ct");
    tap("closeErrorButton");
    EXPECT_FALSE(isShown("errorContainer"));
}

TEST_F(CountFormsTest, OfFiveThousandItemsOnlyThoseInViewAreBuilt) {
    forms.launchOnPlanogram(portal.addVisit({.forms = {"pf"}, .items = 5000}).name);
    forms.jumpToForm(FormVO::ORDERS_LABEL);
    const FormItemPtr last = forms.formOf(FormVO::ORDERS_LABEL)->formItems.at(4999);
    forms.findByBarcode(portal::generatedUpc(5000), "UPC-A");
    EXPECT_EQ(chosenLabel(), last->itemDescription);
    forms.pickCount(2);
    EXPECT_EQ(last->count, 2);
    tap("nextButton");
    EXPECT_EQ(chosenLabel(), forms.formOf(FormVO::ORDERS_LABEL)->formItems[0]->itemDescription);
    EXPECT_LT(findAll("row").size(), 40);
}

TEST(LazyRowModelTest, DescribesOnlyTheRowsThatAreAskedFor) {
    QList<int> described;
    LazyRowModel rows(nullptr, [&](int row) {
        described << row;
        return ListRow();
    });
    rows.insert(0, 5000);
    rows.select(7);
    rows.insert(0);
    rows.refresh(9);
    rows.data(rows.index(5000), Qt::UserRole);
    EXPECT_THAT(described, ElementsAre(5000));
    EXPECT_EQ(rows.selectedIndex(), 8);
}

TEST_F(CountFormsTest, EveryFormScreenIsSafeWithNothingSelectedAndNoCamera) {
    device.camera.supported = false;
    launch();
    for (const QString type : FormVO::FORM_LABELS) {
        openScreen(type);
        EXPECT_EQ(isShown("missingFormItems"), type != FormVO::SCAN_SCREEN_LABEL);
        EXPECT_FALSE(isShown("barcodeButton") || isShown("skipButton"));
        EXPECT_FALSE(isShown("acceptButton") && isEnabled("acceptButton"));
    }
    openScreen(ViewTitles::UPC_PART_2_VIEW);
    EXPECT_FALSE(isEnabled("nextButton")) << "With no question, the one button is Next, and it leads nowhere";
    openScreen(ViewTitles::SKIP_VIEW);
    EXPECT_FALSE(isEnabled("acceptButton"));
    openScreen(ViewTitles::CONFIRM_FORM_VIEW);
    EXPECT_FALSE(isEnabled("yesButton"));
}
