#ifndef VORLIN_TESTSUPPORT_BASETABLES_H
#define VORLIN_TESTSUPPORT_BASETABLES_H

#include <VorlinTestSupport/HandOver.h>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

// What the base library's widgets hand out or are handed: the window title
// bar and its widget, the popup menu's preview, scroll bar and actions, the
// scroll widget bar's buttons and widgets, the tab bar's tabs and their objects.
QList<HandOverTable> baseHandOverTables();

} // namespace TestSupport
VORLIN_END_NAMESPACE

#endif
