#include "models/ApplicationStateModel.h"
#include "support/ScreenTest.h"
#include "vos/ViewTitles.h"

namespace {

class EntryScreensTest : public ScreenTest {
protected:
    void SetUp() override { launch(); }

    void openText() { openScreen(ViewTitles::ENTER_TEXT_VIEW, EnterTextData{text, "Enter the name"}); }
    void openSignature() { openScreen(ViewTitles::ENTER_SIGNATURE_VIEW, EnterSignatureData{signature}); }
    void drawAcross(qreal y) { drag(item("signatureArea"), {{0.1, y}, {0.4, y}, {0.9, y}}); }
    bool isInked(qreal x, qreal y) const {
        return signature->pixelColor(int(x * signature->width()), int(y * signature->height())).lightness() < 128;
    }

    std::shared_ptr<QString> text = std::make_shared<QString>();
    std::shared_ptr<QImage> signature = std::make_shared<QImage>();
};

} // namespace

TEST_F(EntryScreensTest, EitherButtonSavesTheTrimmedTextAndMovesBack) {
    for (const char* button : {"completeButton", "homeButton"}) {
        *text = "  Dana  <b>Ruiz";
        openText();
        EXPECT_EQ(textOf("textArea"), "  Dana  <b>Ruiz");
        typeKeys("-Peña ");
        device.lifeCycle.leaveAndReturn();
        tap(button);
        EXPECT_EQ(*text, "Dana  <b>Ruiz-Peña");
        EXPECT_EQ(get<ApplicationStateModel>().currentView(), ViewTitles::LOGIN_VIEW);
    }
}

TEST_F(EntryScreensTest, WhatWasTypedOutlastsACoveringScreen) {
    openText();
    typeKeys("Shelf was empty");
    openScreen(ViewTitles::CLEAR_DATA_VIEW);
    get<ApplicationStateModel>().moveBackView();
    EXPECT_EQ(textOf("textArea"), "Shelf was empty");
}

TEST_F(EntryScreensTest, ATextLeftBlankIsStoredAsTheEmptyText) {
    openText();
    EXPECT_TRUE(showsText("Enter the name"));
    tap("completeButton");
    EXPECT_TRUE(text->isEmpty() && !text->isNull());
}

TEST_F(EntryScreensTest, ASignatureIsStampedAndLaterStrokesGoOverIt) {
    openSignature();
    const QSize canvas = item("signatureArea")->size().toSize();
    drawAcross(0.25);
    tap("completeButton");
    ASSERT_EQ(signature->size(), canvas);
    EXPECT_TRUE(isInked(0.5, 0.25));
    EXPECT_EQ(signature->pixelColor(5, 5), QColor(Qt::white));
    const QImage corner = signature->copy(canvas.width() / 2, canvas.height() - 30, canvas.width() / 2, 30);
    EXPECT_NE(corner, signature->copy(0, canvas.height() - 30, canvas.width() / 2, 30));

    openSignature();
    drawAcross(0.5);
    tap("completeButton");
    EXPECT_TRUE(isInked(0.5, 0.25) && isInked(0.5, 0.5));
}

TEST_F(EntryScreensTest, NothingDrawnOrGoingBackLeavesTheSignatureAsItWas) {
    openSignature();
    tap("signatureArea");
    tap("completeButton");
    EXPECT_TRUE(signature->isNull());

    *signature = QImage(40, 20, QImage::Format_RGB32);
    signature->fill(Qt::blue);
    const QImage earlier = *signature;
    openSignature();
    tap("completeButton");
    openSignature();
    drawAcross(0.5);
    tap("homeButton");
    EXPECT_EQ(*signature, earlier);
}

TEST_F(EntryScreensTest, AStrokeThatLeavesTheCanvasIsJoinedWhereItComesBack) {
    openSignature();
    drag(item("signatureArea"), {{0.1, 0.5}, {0.2, 0.5}, {0.2, -0.3}, {0.8, 0.5}});
    tap("completeButton");
    EXPECT_TRUE(isInked(0.5, 0.5));
    EXPECT_FALSE(isInked(0.2, 0.2));
}

TEST_F(EntryScreensTest, TurningTheDeviceCutsNothingOffASignature) {
    resize({844, 390});
    openSignature();
    const qreal width = item("signatureArea")->width();
    drawAcross(0.5);
    resize({390, 844});
    tap("completeButton");
    EXPECT_GE(signature->width(), int(0.9 * width) - 1);
}
