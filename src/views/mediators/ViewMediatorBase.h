#pragma once

#include "framework/Mediator.h"
#include "models/ApplicationStateModel.h"
#include "platform/LocationSettings.h"
#include "vos/SendLog.h"
#include "vos/ViewData.h"

#include <QtQml/qqmlregistration.h>

/// What every screen's mediator needs, in one constructor argument.
struct MediatorContext {
    EventBus& bus;
    CallLaterQueue& callLaterQueue;
    ApplicationStateModel& stateModel;
    const LocationSettings& locationSettings;
};

/// The base of every screen's mediator. A mediator decides and its view only shows: state goes out as properties
/// that notify by `changed`, and the rep's actions come in as invokables.
///
/// A mediator serves one showing. It is set up before its view is built, and removed when the screen is covered or
/// popped; whatever must outlast that belongs in a model or in the screen's data.
class ViewMediatorBase : public Mediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    explicit ViewMediatorBase(MediatorContext& context);

    void setViewComponent(QObject* view, const ViewData& data, Showing showing = 0);
    void preRegister() override;

    /// Moves back, unless the screen knows better.
    Q_INVOKABLE virtual void onHomeButton_clickHandler();
    Q_INVOKABLE void onErrorButton_clickHandler();

signals:
    void changed();

protected:
    /// The attach routine, run again each time the app returns from the background. Subclasses call it and then listen.
    void onRegister() override;
    /// The set-up of the first attach only.
    virtual void setViewOnce() {}
    /// The set-up of every attach.
    virtual void setView() {}

    /// Listens until the mediator is removed, with a lambda or a member function. `changed` follows each event.
    template <class Payload, class Handler>
    void listen(EventType<Payload> type, Handler handler) {
        bus().listen(type, _ownerOf(handler), handler);
        listen(type);
    }

    /// Only has the view read its properties again at each event.
    template <class Payload>
    void listen(EventType<Payload> type) {
        // Moved to the end each time, so that it follows every handler of this type.
        bus().unlisten(type, &_refresher);
        bus().listen(type, &_refresher, [this] { _refresh(); });
    }

    /// Hands `onVerdict` the verdict of this screen's last send of `step`, in the log that `log` gives, each time the
    /// screen is on top with it: when the screen is built again after a cover, as at once when it lands. The log is
    /// asked for afresh each time, and may be none. A screen follows one step.
    ///
    /// A send whose screen has gone, as when the rep went Home under a cover, is taken over by the next screen of its
    /// step that `concerns` it, as `SendLog::claim` says. A tab has no place on the stack, and hears of no verdict.
    void listenForVerdict(
        std::function<SendLog*()> log, SendStep step, std::function<void(const SendVerdict&)> onVerdict,
        std::function<bool()> concerns = [] { return true; });

    /// This screen's place on the stack, which its sends are noted with.
    Showing showing() const { return _showing; }
    /// Whether the rep sees this screen now: it is attached, and no move since has put another over it.
    bool isOnTop() const;

    const ViewData& viewData() const { return _data; }

    /// The screen's data, or an empty `T` when it was opened with something else.
    template <class T>
    T viewData() const {
        const T* data = std::get_if<T>(&_data);
        return data ? *data : T{};
    }

    ApplicationStateModel& stateModel;

private:
    template <class Owner, class Member>
    Owner* _ownerOf(Member Owner::*) {
        return static_cast<Owner*>(this);
    }
    ViewMediatorBase* _ownerOf(const auto&) { return this; }

    void _refresh();
    void _showVerdict();

    const LocationSettings& _locationSettings;
    QPointer<QObject> _view;
    ViewData _data;
    Showing _showing = 0;
    QObject _refresher;
    bool _doOnce = false;
    struct VerdictWatch {
        std::function<SendLog*()> log;
        SendStep step;
        std::function<void(const SendVerdict&)> onVerdict;
        std::function<bool()> concerns;
    };
    std::optional<VerdictWatch> _verdictWatch;
};
