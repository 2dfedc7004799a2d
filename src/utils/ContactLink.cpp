/*
 * Percent-encodes the address, so that a "?" or "#" in it cannot start a query or a fragment.
 */
#include "utils/ContactLink.h"

QUrl ContactLink::of(const QString& scheme, const QString& address) {
    return {scheme + ':' + QUrl::toPercentEncoding(address, "@+()")};
}
