/*
 * Walks a planogram's screens by tapping controls by name or label. The answering methods build on
 * each other: answerAndEnd passes its texts but the last to answerAll, gives the last one to
 * answer and leaves through end.
 */
#include "support/pages/PlanogramPages.h"

void PlanogramPages::openPlanogram(const QString& name) {
    _test.tapText(name);
    _test.waitForView("PlanogramView");
}

void PlanogramPages::openQuestions() {
    _test.tapText("Work Order");
    _test.waitForView("QuestionsAndAnswersView");
}

void PlanogramPages::openPhotos() {
    _test.tapText("Pictures");
    _test.waitForView("PhotosView");
}

void PlanogramPages::answer(const QString& text) {
    _test.item("headerLabel");
    if (_test.isShown("radioButton"))
        _test.tapText(text);
    else if (_test.isShown("calloutButton"))
        _test.choose("calloutButton", text);
    else
        _test.type(_test.isShown("textArea") ? "textArea" : "textInput", text);
}

void PlanogramPages::answerAll(const QStringList& texts) {
    for (const QString& text : texts) {
        answer(text);
        _test.tap("nextButton");
    }
}

void PlanogramPages::answerAndEnd(const QStringList& texts) {
    // Needs at least one text, as an empty list has no last one. Three texts make two taps on Next
    // and one on End.
    answerAll(texts.first(texts.size() - 1));
    answer(texts.last());
    end();
}

void PlanogramPages::end() {
    EXPECT_EQ(_test.textOf("endButton"), "End");
    _test.tap("endButton");
}

void PlanogramPages::answerWithPhoto(const QImage& scene) {
    _test.tap("cameraButton");
    _test.takePicture(scene);
    _test.tap("acceptButton");
    // The camera button coming back enabled is the sign that the photo is saved, so a caller can
    // go straight on to the next question.
    _test.waitFor("the photo to be saved", [this] { return _test.isEnabled("cameraButton"); });
}

void PlanogramPages::savePhoto(const QImage& scene) {
    _test.tap("cameraButton");
    _test.takePicture(scene);
    _test.tap("saveButton");
}
