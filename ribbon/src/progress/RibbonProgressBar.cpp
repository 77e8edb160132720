#include "progress/RibbonProgressBar.h"
#include "progress/RibbonProgressBar_p.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>

VORLIN_BEGIN_NAMESPACE

RibbonProgressBar::RibbonProgressBar(QWidget *parent)
    : QProgressBar(parent)
    , vln_d_ptr(new RibbonProgressBarPrivate(this))
{
    connect(vln_d_ptr, &RibbonProgressBarPrivate::setValueThreadSafe, this, &QProgressBar::setValue,
            Qt::QueuedConnection);
}

RibbonProgressBar::~RibbonProgressBar() { delete vln_d_ptr; }

void RibbonProgressBar::setValueSafe(int value)
{
    if (QThread::currentThread() == thread())
        setValue(value);
    else
        emit vln_d_ptr->setValueThreadSafe(value);
}

QSize RibbonProgressBar::sizeHint() const
{
    return QSize(QProgressBar::sizeHint().width(), fontMetrics().height() / 3);
}

QSize RibbonProgressBar::minimumSizeHint() const { return sizeHint(); }

void RibbonProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.text.clear();
    option.textVisible = false;
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}

RibbonProgressData::~RibbonProgressData() = default;

void RibbonProgressOperationPrivate::run() { emit operation->execute(data, progressBar); }

void RibbonProgressOperationPrivate::finishedThread()
{
    // A run that was started again in the meantime is not finished yet.
    if (isRunning())
        return;
    RibbonProgressData *done = data;
    emit operation->completed(done);
    data = nullptr;
    progressBar = nullptr;
}

RibbonProgressOperation::RibbonProgressOperation(QObject *parent)
    : QObject(parent)
    , vln_d_ptr(new RibbonProgressOperationPrivate(this))
{
    connect(vln_d_ptr, &QThread::finished, vln_d_ptr, &RibbonProgressOperationPrivate::finishedThread,
            Qt::QueuedConnection);
}

RibbonProgressOperation::~RibbonProgressOperation()
{
    // stop() returns only once the worker has ended, so the thread object can go with us.
    stop();
    delete vln_d_ptr;
}

bool RibbonProgressOperation::start(RibbonProgressData *data, RibbonProgressBar *progressBar)
{
    RibbonProgressOperationPrivate *d = vln_d_ptr;
    if (d->isRunning())
        return false;
    d->progressBar = progressBar;
    d->data = data;
    d->start(QThread::InheritPriority);
    return true;
}

bool RibbonProgressOperation::isRunning() const { return vln_d_ptr->isRunning(); }

void RibbonProgressOperation::stop()
{
    RibbonProgressOperationPrivate *d = vln_d_ptr;
    if (!d->isRunning())
        return;
    // The worker is asked to return and we wait for it however long that takes. Killing it instead
    // could leave a lock it holds (the event queue's, the allocator's, the program's own) taken for
    // good, and returning while it still runs would leave it writing to a bar or data the caller is
    // about to delete.
    d->requestInterruption();
    if (d->stopTimeout > 0 && !d->wait(QDeadlineTimer(d->stopTimeout))) {
        qWarning("RibbonProgressOperation::stop: the worker has not returned within %d ms; still waiting for "
                 "it (work should check isInterruptionRequested())",
                d->stopTimeout);
    }
    d->wait();
}

bool RibbonProgressOperation::isInterruptionRequested() const { return vln_d_ptr->isInterruptionRequested(); }
int RibbonProgressOperation::stopTimeout() const { return vln_d_ptr->stopTimeout; }
void RibbonProgressOperation::setStopTimeout(int msecs) { vln_d_ptr->stopTimeout = qMax(0, msecs); }

VORLIN_END_NAMESPACE
