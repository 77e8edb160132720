/*
 * Holds the two namespace names XML reserves and gives each as a QString that is built on first
 * use and returned by reference from then on.
 */
#include "errors/FastInfosetMessages_p.h"

VORLIN_BEGIN_NAMESPACE

namespace FastInfosetMessages {

const char *const xmlNamespace = "http://www.w3.org/XML/1998/namespace";
const char *const xmlnsNamespace = "http://www.w3.org/2000/xmlns/";

const QString &xmlNamespaceName()
{
    static const QString name = QLatin1String(xmlNamespace);
    return name;
}

const QString &xmlnsNamespaceName()
{
    static const QString name = QLatin1String(xmlnsNamespace);
    return name;
}

} // namespace FastInfosetMessages

VORLIN_END_NAMESPACE
