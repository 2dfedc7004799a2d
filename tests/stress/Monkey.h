#pragma once

#include "stress/Controls.h"
#include "support/DeviceTest.h"

#include <QRandomGenerator>

/// One episode of random use: a device and a portal of its own, a prepared state, and then whatever the seed decides.
///
/// Each action waits for the replies that the portal does not hold, so a seed plays the same again. Only web pages,
/// barcodes and thumbnails, which other threads work on, come when they come.
class Monkey : public DeviceTest {
public:
    explicit Monkey(quint32 seed);
    ~Monkey() override;

    /// Throws, or fails the test, at the first thing that is wrong.
    void play(int actions);
    /// Whether this episode has failed the test, whatever those before it did.
    bool hasFailed() const;

    /// How the episode began, and what was done since.
    const QStringList& trail() const { return _trail; }
    /// For each view of the app, the number of actions taken on it.
    const QMap<QString, int>& actionsByView() const { return _actionsByView; }

private:
    class RequestWatch;

    void TestBody() override {}

    // In MonkeyStart.cpp.
    void _prepare();
    SchedulePtr _prepareVisit(const QString& name);
    void _openWithItsData(const QString& title, const SchedulePtr& visit);

    void _act();
    void _useAControl();
    void _use(const Control& control);
    void _typeInto(const Control& field);
    void _scroll(QQuickItem& list);
    void _swipe(const QRectF& area);
    void _tapAnywhere();
    void _pressAKey();
    void _showTheCamera();
    void _leaveOrReturn();
    void _turnTheDevice();
    void _switchLocation();
    void _passTime();
    void _setTheClock();
    void _spoilReplies();
    void _holdReplies();
    void _cutTheNetwork();
    void _mendTheNetwork();
    void _restart();

    void _catchUp();
    void _checkTheNavigator();
    void _findTheWayOut();
    void _note(const QString& action);

    int _below(qsizetype limit) { return _random.bounded(int(limit)); }
    bool _oneIn(int chances) { return _below(chances) == 0; }
    template <class T>
    T _anyOf(const QList<T>& choices) {
        return choices.at(_below(choices.size()));
    }
    qsizetype _byWeight(const QList<double>& weights);
    QPoint _pointIn(const QRectF& area);

    QRandomGenerator _random;
    std::unique_ptr<RequestWatch> _requests;
    int _earlierFailures;
    bool _inBackground = false;
    bool _networkCut = false;
    QHash<QString, int> _uses; ///< By view and control.
    QMap<QString, int> _actionsByView;
    QStringList _trail;
};
