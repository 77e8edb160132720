/*
 * Builds the codec's error texts with a common prefix and throws them as the exception type given
 * as template argument; it also declares the reserved namespace names.
 */
#ifndef VORLIN_FASTINFOSETMESSAGES_P_H
#define VORLIN_FASTINFOSETMESSAGES_P_H

#include "errors/FastInfosetException.h"

VORLIN_BEGIN_NAMESPACE

namespace FastInfosetMessages {

inline QString text(const char *message)
{
    return QLatin1String("FastInfoset::ErrorCode: ") + QLatin1String(message);
}
inline QString text(const char *message, const QString &value)
{
    return text(message) + value;
}

extern const char *const xmlNamespace; // bound to the prefix "xml"
extern const char *const xmlnsNamespace; // reserved for namespace declarations
const QString &xmlNamespaceName();
const QString &xmlnsNamespaceName();

} // namespace FastInfosetMessages

// Error has to be constructible from a message alone, as the classes made by the macro are. Being
// noreturn, the call can end a method that returns a value.
template<class Error>
[[noreturn]] inline void vln_fiThrow(const char *message)
{
    throw Error(FastInfosetMessages::text(message));
}
template<class Error>
[[noreturn]] inline void vln_fiThrow(const char *message, const QString &value)
{
    throw Error(FastInfosetMessages::text(message, value));
}

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSETMESSAGES_P_H
