#pragma once

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <memory>

/// Runs `work` on another thread and hands its result to `done` on this one, unless `context` has gone by then.
/// The work may outlive its caller, so it holds copies of all it needs.
template <class Work, class Done>
void runInBackground(QObject* context, Work work, Done done) {
    using Result = std::invoke_result_t<Work>;
    auto* watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        watcher->setParent(nullptr); // So that `done` is free to destroy the context.
        watcher->deleteLater();
        done(watcher->result());
    });

    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        promise->addResult(work());
        promise->finish();
    });
}
