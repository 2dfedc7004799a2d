import QtWebEngine

// What the web pages of one session keep: cookies, cached replies, web storage and HTTP logins, in memory only.
WebEngineProfile {
    offTheRecord: true
}
