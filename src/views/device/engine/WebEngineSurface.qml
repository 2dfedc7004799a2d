import QtQuick
import QtWebChannel
import QtWebEngine
import Dravlin.Views

// With its profile, the only files that know the web engine. The profile is the rep's session, off the record:
// nothing is kept on disk, and nothing is left for the next rep.
WebEngineView {
    id: root

    required property WebPage page

    // The engine reports a load that was held back, or given up for a newer one, with this code.
    readonly property int abortedCode: -3
    // And with this one a redirection to a local file, which it refuses without asking, nor saying where it led.
    readonly property int unsafeRedirectCode: -311
    property bool hasDocument: false
    // Counts the loads, so that a page's late verdict is not taken for a newer one's.
    property int loads: 0

    // Left to itself the engine hands any other kind of address to the desktop.
    function isPage(address: url): bool {
        return /^(https?|file|data|blob|about|chrome-extension):/.test(address.toString());
    }

    // The engine drops a page's links to local files, data and page sources before it asks about them. A script of
    // the app's own, in a world of its own out of the page's reach, hands a tap on one to the page's filter instead,
    // which tells the rep.
    readonly property QtObject droppedLinks: QtObject {
        function follow(link: string) {
            root.page.holdsBack(link);
        }
    }
    // WebEngineScript's values, which this Qt's type descriptions do not give.
    readonly property int mainWorld: 0
    readonly property int applicationWorld: 1
    readonly property int documentCreation: 2
    readonly property string droppedLinksScript: `{
        let links = null;
        new QWebChannel(qt.webChannelTransport, channel => links = channel.objects.droppedLinks);
        // A local document may still lead to another local file.
        const dropped = location.protocol === "file:" ? /^(data|view-source|filesystem):/i
                                                      : /^(file|data|view-source|filesystem):/i;
        addEventListener("click", event => {
            const link = event.target instanceof Element ? event.target.closest("a[href]") : null;
            if (link && dropped.test(link.href)) {
                event.preventDefault();
                links?.follow(link.href);
            }
        }, true);
    }`
    // The engine stops a page's own jump to a local file, to data, to a page's source or to a blob of another page
    // without asking, and says so only in its console, in words that it also has for a picture or a frame from such an
    // address. What the page loads from there as a part of itself is no jump.
    readonly property string localPartsScript: `
        function isPartOfPage(address) {
            let plain = address;
            try {
                plain = decodeURI(address);
            } catch {}
            const holds = text => text.includes(address) || text.includes(plain);
            const holdsPart = document => {
                const names = value => {
                    try {
                        return new URL(value.trim(), document.baseURI).href === address;
                    } catch {
                        return false;
                    }
                };
                const loaded = ["src", "poster", "data", "background"];
                return [...document.querySelectorAll("*")].some(element =>
                        loaded.some(name => element.hasAttribute(name) && names(element.getAttribute(name)))
                        || (element.getAttribute("srcset") ?? "").split(",").some(each => names(each.trim().split(/\\s+/)[0]))
                        || element.matches("link, image, use, feImage")
                            && names(element.getAttribute("href") ?? element.getAttribute("xlink:href") ?? "")
                        || holds(element.getAttribute("style") ?? "")
                        || element.contentDocument && holdsPart(element.contentDocument))
                    || [...document.styleSheets].some(sheet => {
                        try {
                            return [...sheet.cssRules].some(rule => holds(rule.cssText));
                        } catch {
                            return false;
                        }
                    });
            };
            return holdsPart(document);
        }`
    // In the page's own world, before its scripts: what a page prints never reads as the engine's own words.
    readonly property string pageConsoleScript: `{
        const print = console.error;
        console.error = function (...values) {
            return print.apply(this, typeof values[0] === "string" ? ["\u200b" + values[0], ...values.slice(1)]
                                                                    : ["\u200b", ...values]);
        };
    }`

    objectName: "webSurface"
    profile: WebProfiles.take(root) as WebEngineProfile
    webChannel: WebChannel {
        id: channel
    }
    // Before the first page. This Qt's type descriptions lack the types of the two properties, so they are set by name.
    Component.onCompleted: {
        channel.registerObject("droppedLinks", droppedLinks);
        root["webChannelWorld"] = applicationWorld;
        root["userScripts"].collection = [{
                "name": "channel",
                "sourceUrl": "qrc:/qtwebchannel/qwebchannel.js",
                "injectionPoint": documentCreation,
                "worldId": applicationWorld
            }, {
                "name": "droppedLinks",
                "sourceCode": droppedLinksScript,
                "injectionPoint": documentCreation,
                "worldId": applicationWorld
            }, {
                "name": "localParts",
                "sourceCode": localPartsScript,
                "injectionPoint": documentCreation,
                "worldId": applicationWorld
            }, {
                "name": "pageConsole",
                "sourceCode": pageConsoleScript,
                "injectionPoint": documentCreation,
                "worldId": mainWorld,
                "runsOnSubFrames": true
            }];
    }
    // The engine's own error page would spell out the address.
    settings.errorPageEnabled: false
    settings.autoLoadIconsForPage: false
    settings.pluginsEnabled: true // For the PDF viewer.

    onNavigationRequested: request => {
        const isOurs = request.navigationType === WebEngineNavigationRequest.TypedNavigation;
        const isLink = request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation;
        const isHeld = !isOurs && (request.isMainFrame || isLink) && page.holdsBack(request.url);
        if (isHeld || !isPage(request.url))
            request.reject();
    }
    // There is one pane, so a link that asks for a new window opens here. That load counts as ours: no local files.
    onNewWindowRequested: request => {
        if (request.userInitiated && !page.holdsBack(request.requestedUrl) && /^https?:/.test(request.requestedUrl.toString()))
            url = request.requestedUrl;
    }
    onLoadingChanged: load => {
        if (load.status === WebEngineView.LoadStartedStatus) {
            ++loads;
            page.report(WebPage.Loading);
            return;
        }
        if (load.errorCode === unsafeRedirectCode)
            page.refuseRedirect();
        else if (load.errorCode !== abortedCode)
            hasDocument = load.status === WebEngineView.LoadSucceededStatus;
        if (loading)
            return;
        if (!hasDocument) {
            page.report(WebPage.Failed);
            return;
        }
        const loaded = ++loads;
        runJavaScript("document.body ? document.body.innerText.trim().slice(0, 20) : ''", text => {
                if (loaded === loads)
                    page.report(page.isRefusal(text) ? WebPage.Failed : WebPage.Complete, root.url);
            });
    }
    onRenderProcessTerminated: page.report(WebPage.Failed)
    // Unhandled, a page's console messages are logged with its address, and its menu offers to copy and save it. Of
    // them, only the engine's word that it stopped a jump of the page's is read, and only if it was no part of the page.
    onJavaScriptConsoleMessage: (level, message) => {
        const stopped = /^Not allowed to (?:load local resource|navigate top frame to [a-z-]+ URL): ([a-z-]+:.*)$/.exec(message);
        if (level === WebEngineView.ErrorMessageLevel && stopped)
            runJavaScript(`isPartOfPage(${JSON.stringify(stopped[1])})`, applicationWorld, isPart => {
                    if (!isPart)
                        root.page.holdsBack(stopped[1]);
                });
    }
    onContextMenuRequested: request => request.accepted = true

    Connections {
        function onAddressRequested(address: url) {
            root.hasDocument = false;
            // The same address again is no change to the engine, as after a load that was given up.
            if (root.url === address)
                root.reload();
            else
                root.url = address;
        }

        function onHtmlRequested(html: string) {
            root.hasDocument = false;
            root.loadHtml(html);
        }

        target: root.page
    }
}
