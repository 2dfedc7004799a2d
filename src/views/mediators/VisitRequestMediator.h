#pragma once

#include "models/SelectedScheduleModel.h"
#include "views/mediators/ViewMediatorBase.h"

/// A screen that fetches something about the selected visit, or sends something about it, while the rep waits.
class VisitRequestMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    /// `step` is what the screen sends, if anything.
    VisitRequestMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel,
                         std::optional<SendStep> step = std::nullopt);

    virtual bool loading() const;
    /// What the screen sent is on its way, perhaps since before the screen was built.
    bool sending() const;
    /// Whether the controls may be used.
    bool ready() const;

    /// Not while what was sent is on its way: the rep waits for the verdict here.
    void onHomeButton_clickHandler() override;

protected:
    void onRegister() override;

    /// Whether the visit has what the screen needs before it can send anything.
    virtual bool isPrepared(const ScheduleVO& /*schedule*/) const { return true; }
    /// Whether the visit has the step done, so that the screen has nothing to send, as when it was taken while the
    /// screen was covered. For a step that may be sent again, never.
    virtual bool isDone(const ScheduleVO& /*schedule*/) const { return false; }

    SchedulePtr schedule() const;
    void setErrorText(const QString& text);
    /// Makes the request, unless the screen is not ready for it.
    void send(const std::function<void()>& request);
    /// Calls `moveOn` when the portal has accepted what was sent, and `showRefusal` when it has not, whether that
    /// landed while the screen was shown or while it was covered. Stays, with a text, when the portal has accepted it
    /// but the device could not record that, or when no reply came to tell. A screen of a step that is done moves on
    /// as well, once it has shown what the rep has not seen yet.
    void listenForVerdict(const std::function<void()>& moveOn);
    virtual void showRefusal(const QString& text);
    /// For a screen that fetches its data on opening: takes that in when it comes, and says so when it does not.
    void listenForData();
    /// Moves back from the screen of that title, unless it has been left or covered in this very frame.
    void leave(const QString& title);

    SelectedScheduleModel& scheduleModel;

private:
    const std::optional<SendStep> _step;
    QString _errorText;
    bool _leaving = false; ///< For the frame in which the screen has been left.
    /// The portal has what was sent, and the device has no record of it: there is nothing left to send here.
    bool _markLost = false;
    /// A request is in flight that the screen's own opening fetch does not account for. One that is found on arrival
    /// may be this screen's from before it was covered, and must not be made again.
    bool _held;
};
