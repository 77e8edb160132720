#ifndef VORLIN_RIBBONPROGRESSBAR_H
#define VORLIN_RIBBONPROGRESSBAR_H

#include <QtWidgets/QProgressBar>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class RibbonProgressBarPrivate;
class RibbonProgressOperationPrivate;

// Thin progress bar without text; any thread may set its value through setValueSafe.
class VORLIN_RIBBON_EXPORT RibbonProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit RibbonProgressBar(QWidget *parent = nullptr);
    ~RibbonProgressBar() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setValueSafe(int value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RibbonProgressBarPrivate *vln_d_ptr;
    Q_DISABLE_COPY(RibbonProgressBar)
};

// The program's payload for one run of an operation.
class VORLIN_RIBBON_EXPORT RibbonProgressData
{
public:
    virtual ~RibbonProgressData();
};

// Runs one operation at a time on a worker thread. Receivers of execute, connected directly, run on
// that thread. stop() and the destructor ask the work to return and wait until it has: work that can
// be stopped checks isInterruptionRequested() often.
class VORLIN_RIBBON_EXPORT RibbonProgressOperation : public QObject
{
    Q_OBJECT
public:
    explicit RibbonProgressOperation(QObject *parent = nullptr);
    ~RibbonProgressOperation() override;

    bool start(RibbonProgressData *data, RibbonProgressBar *progressBar);
    bool isRunning() const;
    void stop();
    bool isInterruptionRequested() const;

    // How long stop() and the destructor wait before warning that the worker has not returned yet;
    // they go on waiting either way (0: no warning).
    int stopTimeout() const;
    void setStopTimeout(int msecs);

Q_SIGNALS:
    void execute(RibbonProgressData *data, RibbonProgressBar *progressBar);
    void completed(RibbonProgressData *data);

private:
    friend class RibbonProgressOperationPrivate;
    RibbonProgressOperationPrivate *vln_d_ptr;
    Q_DISABLE_COPY(RibbonProgressOperation)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONPROGRESSBAR_H
