/*
 * Runs each keychain request as a job of its own. Reads and writes race against a timer, and
 * whichever ends first calls the handler; a removal is started and not waited for.
 */
#include "platform/ProtectedStore.h"

#include "platform/Clock.h"

#include <qt6keychain/keychain.h>

namespace {

/// The job deletes itself when it ends. It has no owner, since the system may call back into it at any time before.
template <class Job>
Job* createJob(const QString& key) {
    auto* job = new Job("Dravlin");
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

void KeychainStore::read(const QString& key, QObject* context, ReadHandler done) {
    auto* job = createJob<QKeychain::ReadPasswordJob>(key);
    // After a timeout the job is not touched, and the handler gets an empty value.
    _await(job, context, [job, done = std::move(done)](bool found) { done(found ? job->binaryData() : QByteArray()); });
}

void KeychainStore::write(const QString& key, const QByteArray& value, QObject* context, WriteHandler done) {
    auto* job = createJob<QKeychain::WritePasswordJob>(key);
    job->setBinaryData(value);
    _await(job, context, done);
}

void KeychainStore::remove(const QString& key) {
    createJob<QKeychain::DeletePasswordJob>(key)->start();
}

void KeychainStore::_await(QKeychain::Job* job, QObject* context, const std::function<void(bool)>& done) {
    Timer* limit = _clock.createTimer().release();
    // The timer dies with the context and takes both connections along, so a handler never
    // outlives its context.
    limit->setParent(context);

    const auto end = [limit, done](bool succeeded) {
        limit->stop();
        limit->deleteLater();
        done(succeeded);
    };
    const auto answer = QObject::connect(job, &QKeychain::Job::finished, limit,
                                         [job, end] { end(job->error() == QKeychain::NoError); });
    QObject::connect(limit, &Timer::timeout, limit, [answer, end] {
        // Without this a late answer could call the handler a second time. The job runs on, so a
        // write reported as false may still take effect.
        QObject::disconnect(answer);
        end(false);
    });
    limit->startOnce(TIME_LIMIT);
    // Started last, since a job that ends at once must find the timer running to stop it.
    job->start();
}
