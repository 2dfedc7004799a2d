#pragma once

#include <QProcess>

#include <optional>

struct AppSettings;
struct FakeDevice;

/// Runs the current test once more in a process of its own, where it plays the app's part. The two talk in lines.
class ChildApp {
public:
    /// All that the child writes goes below `folder`, and a later child finds it there.
    ChildApp(const QString& folder, const QString& portalUrl);

    /// Runs the event loop until the child reports. None once it has ended and every report has been read.
    std::optional<QString> nextReport();
    void tell(const QString& line);

    bool wasKilled() const;
    bool hasPassed() const;
    /// All but the reports.
    QByteArray printed() const { return _printed; }

    static QString documentsIn(const QString& folder) { return folder + "/documents"; }

    // For the child.

    static bool isThisProcess();
    /// Puts the app that is about to start on the parent's folder and portal.
    static void moveIn(FakeDevice& device, AppSettings& settings);
    static void report(const QString& line);
    /// Reports, and waits for what the parent has to tell.
    static QString ask(const QString& line);

private:
    QProcess _process;
    QByteArray _printed;
};
