#pragma once

#include "support/DeviceTest.h"

/// Drives a planogram's menu, its questions and its photos by taps.
class PlanogramPages {
public:
    explicit PlanogramPages(DeviceTest& test) : _test(test) {}

    /// From the planogram list to that planogram's menu.
    void openPlanogram(const QString& name);
    void openQuestions();
    void openPhotos();

    /// Answers the current question with whichever control it has: a choice by its label, or else by typing.
    void answer(const QString& text);
    /// Answers one question after another, with Next after each.
    void answerAll(const QStringList& texts);
    /// Likewise, but ends the pass at the last one.
    void answerAndEnd(const QStringList& texts);
    /// Ends the walk with the button that goes on, which reads End at the last question.
    void end();
    /// Takes a picture for the current question and accepts it.
    void answerWithPhoto(const QImage& scene);

    /// Takes a picture on the photos screen and saves it.
    void savePhoto(const QImage& scene);

private:
    DeviceTest& _test;
};
