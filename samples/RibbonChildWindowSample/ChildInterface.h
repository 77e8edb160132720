#ifndef CHILDINTERFACE_H
#define CHILDINTERFACE_H

#include <QtCore/QObject>
#include <QtCore/QString>

#include <VorlinGlobal/VorlinGlobal.h>

class QStatusBar;

VORLIN_BEGIN_NAMESPACE
class RibbonBar;
VORLIN_END_NAMESPACE

// What the main window knows of a document window: its kind, the ribbon pages and status-bar
// parts it brings while active, and its file.
class ChildInterface
{
public:
    virtual ~ChildInterface() { }

    virtual int childType() const = 0;
    virtual void attachUserInterface(VORLIN_PREPEND_NAMESPACE(RibbonBar) *ribbonBar, QStatusBar *statusBar) = 0;
    virtual void detachUserInterface(VORLIN_PREPEND_NAMESPACE(RibbonBar) *ribbonBar, QStatusBar *statusBar) = 0;
    virtual bool save() = 0;
    virtual bool saveAs() = 0;
    virtual QString displayName() const = 0;
    virtual QString documentPath() const = 0;
    virtual bool hasSelection() const = 0;
};

#define ChildInterface_iid "com.orrisfield.vorlin.ribbonchildwindowsample.ChildInterface"
Q_DECLARE_INTERFACE(ChildInterface, ChildInterface_iid)

#endif // CHILDINTERFACE_H
