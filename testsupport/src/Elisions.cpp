// Widgets shorten a text to the room they give it before they draw it, so the drawn
// text is never clipped: what they asked for is seen only here. The test programs'
// own definitions of Qt's elision functions come first in symbol lookup, so the calls
// of the libraries and of Qt's widgets reach them; each passes the call on to Qt's and
// notes what it shortened while a gallery runs.

#include "Elisions_p.h"

#include <QtCore/QHash>
#include <QtGui/QFontMetrics>

#include <dlfcn.h>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

namespace {
bool listening = false;
QHash<QString, Elision> heard; // what was drawn: the text it was shortened from

void note(const QString &text, const QString &shown, qreal whole, qreal room)
{
    if (listening && shown != text && !text.isEmpty())
        heard.insert(shown, Elision{text, whole - room});
}
} // namespace

void listenForElisions(bool on)
{
    listening = on;
    heard.clear();
}

Elision elisionOf(const QString &shown)
{
    return heard.value(shown);
}

} // namespace TestSupport
VORLIN_END_NAMESPACE

QT_BEGIN_NAMESPACE

Q_DECL_EXPORT QString QFontMetrics::elidedText(const QString &text, Qt::TextElideMode mode, int width, int flags) const
{
    using Real = QString (*)(const QFontMetrics *, const QString &, Qt::TextElideMode, int, int);
    static const auto real = reinterpret_cast<Real>(
            dlsym(RTLD_NEXT, "_ZNK12QFontMetrics10elidedTextERK7QStringN2Qt13TextElideModeEii"));
    if (!real)
        qFatal("QFontMetrics::elidedText: Qt's own is not found");
    const QString shown = real(this, text, mode, width, flags);
    if (shown != text)
        VORLIN_PREPEND_NAMESPACE(TestSupport::note)(text, shown, QFontMetricsF(*this).horizontalAdvance(text), width);
    return shown;
}

Q_DECL_EXPORT QString QFontMetricsF::elidedText(
        const QString &text, Qt::TextElideMode mode, qreal width, int flags) const
{
    using Real = QString (*)(const QFontMetricsF *, const QString &, Qt::TextElideMode, qreal, int);
    static const auto real = reinterpret_cast<Real>(
            dlsym(RTLD_NEXT, "_ZNK13QFontMetricsF10elidedTextERK7QStringN2Qt13TextElideModeEdi"));
    if (!real)
        qFatal("QFontMetricsF::elidedText: Qt's own is not found");
    const QString shown = real(this, text, mode, width, flags);
    if (shown != text)
        VORLIN_PREPEND_NAMESPACE(TestSupport::note)(text, shown, horizontalAdvance(text), width);
    return shown;
}

QT_END_NAMESPACE
