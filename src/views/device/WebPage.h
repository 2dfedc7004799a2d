#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <tuple>
#include <variant>

/// What a `WebPane` shows. A mediator owns one and drives it, also before its view exists.
///
/// An address may hold the rep's password. It goes to the web engine and to the link filter, and nowhere else.
class WebPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
public:
    enum Status { Blank, Loading, Complete, Failed };
    Q_ENUM(Status)

    /// Returns true to hold a link back: the page then stays as it is.
    using LinkFilter = std::function<bool(const QUrl& link)>;

    /// Whether a link that a page follows is shown in the pane. A link to a local file, data, a blob that a page made
    /// or a page's source is not.
    static bool canShow(const QUrl& link);

    void load(const QUrl& address);
    void loadHtml(const QString& html);
    /// The filter is asked before each link, form or redirection is followed, but not about what `load` was given.
    void setLinkFilter(LinkFilter filter) { _linkFilter = std::move(filter); }

    Status status() const { return _status; }
    /// Where the engine ended up, redirections followed, once it is Complete. May hold the rep's password.
    QUrl shown() const { return _shown; }

    /// Loads again what was last given.
    Q_INVOKABLE void reload();

    // For the pane.
    Q_INVOKABLE bool holdsBack(const QUrl& link) const { return _linkFilter && _linkFilter(link); }
    /// The engine would not follow a redirection to a kind of address that it does not show, and keeps where it led to
    /// itself. The filter hears of it as of a link that names nothing, which it refuses as it would that address.
    Q_INVOKABLE void refuseRedirect() const { std::ignore = holdsBack({}); }
    /// A portal that cannot serve a page may answer in its reply format, which the engine would show as the page.
    Q_INVOKABLE static bool isRefusal(const QString& text);
    Q_INVOKABLE void report(WebPage::Status status, const QUrl& shown = {});

signals:
    void statusChanged();
    void completed();
    void failed();

    // For the pane.
    void addressRequested(const QUrl& address);
    void htmlRequested(const QString& html);

private:
    std::variant<std::monostate, QUrl, QString> _content;
    LinkFilter _linkFilter;
    Status _status = Blank;
    QUrl _shown;
};
