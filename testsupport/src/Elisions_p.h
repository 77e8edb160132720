#ifndef VORLIN_TESTSUPPORT_ELISIONS_P_H
#define VORLIN_TESTSUPPORT_ELISIONS_P_H

#include <QtCore/QString>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

// A text shortened with QFontMetrics(F)::elidedText: the whole text, and by how much
// (logical pixels) it was wider than the room it was shortened to.
struct Elision
{
    QString text;
    qreal shortfall = 0;
};

// While on (from the start of a gallery run to its end: widgets may shorten a text
// when laid out and draw it later), notes every text shortened. Turning it on or off
// forgets what was noted.
void listenForElisions(bool on);
// What shown was shortened from; an empty text when it was not.
Elision elisionOf(const QString &shown);

} // namespace TestSupport
VORLIN_END_NAMESPACE

#endif
