#ifndef VORLIN_BASEEVENTARGS_H
#define VORLIN_BASEEVENTARGS_H

#include <QtCore/QObject>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class BaseEventArgsPrivate;

// Base of the objects that components pass with their signals. An emitter builds
// one for a single emission; a handler marks it handled to take the event over.
class VORLIN_BASE_EXPORT BaseEventArgs : public QObject
{
    Q_OBJECT
public:
    BaseEventArgs();
    ~BaseEventArgs() override;

    bool isHandled() const;
    void setHandled(bool handled);

protected:
    explicit BaseEventArgs(BaseEventArgsPrivate &d);
    BaseEventArgsPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(BaseEventArgs)
    Q_DISABLE_COPY(BaseEventArgs)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_BASEEVENTARGS_H
