#pragma once

#include "models/SelectedScheduleModel.h"
#include "views/mediators/ViewMediatorBase.h"

/// A screen that fetches something about the selected visit, or sends something about it, while the rep waits.
class VisitRequestMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool sending MEMBER _sending NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    VisitRequestMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel);

    virtual bool loading() const;
    /// Whether the controls may be used.
    bool ready() const;

protected:
    void onRegister() override;

    /// Whether the visit has what the screen needs before it can send anything.
    virtual bool isPrepared(const ScheduleVO& /*schedule*/) const { return true; }

    SchedulePtr schedule() const;
    void setErrorText(const QString& text);
    /// Makes the request, unless the screen is not ready for it.
    void send(const std::function<void()>& request);
    /// Calls `moveOn` when the portal has accepted what was sent, and `showRefusal` when it has not. Stays, with a
    /// text, when the portal has accepted it but the device could not record that.
    void listenForVerdict(EventType<SchedulePtr> complete, EventType<QString> failed,
                          const std::function<void()>& moveOn);
    virtual void showRefusal(const QString& text);
    /// For a screen that fetches its data on opening: takes that in when it comes, and says so when it does not.
    void listenForData();
    /// Moves back from the screen of that title, unless it has been left or covered in this very frame.
    void leave(const QString& title);

    SelectedScheduleModel& scheduleModel;

private:
    QString _errorText;
    bool _sending = false;
    /// The portal has what was sent, and the device has no record of it: there is nothing left to send here.
    bool _markLost = false;
    /// A request is in flight that the screen's own opening fetch does not account for. One that is found on arrival
    /// may be this screen's from before it was covered, and must not be made again.
    bool _held;
};
