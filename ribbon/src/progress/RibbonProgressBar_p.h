/*
 * Holds the signal that carries a bar's value across threads, and the worker thread of an
 * operation, whose finishedThread() runs in the thread owning the QThread object, not in the
 * worker.
 */
#ifndef VORLIN_RIBBONPROGRESSBAR_P_H
#define VORLIN_RIBBONPROGRESSBAR_P_H

#include <QtCore/QThread>

#include "progress/RibbonProgressBar.h"

VORLIN_BEGIN_NAMESPACE

class RibbonProgressBarPrivate : public QObject
{
    Q_OBJECT
public:
    explicit RibbonProgressBarPrivate(RibbonProgressBar *bar) : q(bar) {}
    RibbonProgressBar *q;

Q_SIGNALS:
    void setValueThreadSafe(int value);
};

class RibbonProgressOperationPrivate : public QThread
{
    Q_OBJECT
public:
    explicit RibbonProgressOperationPrivate(RibbonProgressOperation *operation) : operation(operation) {}

    RibbonProgressOperation *operation;
    // Set by start() and cleared by finishedThread(), never deleted there.
    RibbonProgressBar *progressBar = nullptr;
    RibbonProgressData *data = nullptr;
    int stopTimeout = 0;

public Q_SLOTS:
    void finishedThread();

protected:
    void run() override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONPROGRESSBAR_P_H
