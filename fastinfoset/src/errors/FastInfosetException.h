/*
 * Carries an error code and a message as a throwable object, with one subclass for each code. A
 * throw site picks the subclass, and a handler for the base type catches them all and reads
 * errorCode() to tell them apart. raise() and clone() follow the QException protocol, by which an
 * exception can be stored and thrown again in another thread.
 */
#ifndef VORLIN_FASTINFOSETEXCEPTION_H
#define VORLIN_FASTINFOSETEXCEPTION_H

#include <QtCore/QException>
#include <QtCore/QString>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Failures inside the codec; the stream classes catch them and report the code
// and message through hasError(), error() and errorString().
class VORLIN_FASTINFOSET_EXPORT FastInfosetException : public QException
{
public:
    FastInfosetException(int errorCode, const QString &message);
    FastInfosetException(const FastInfosetException &other) = default;
    FastInfosetException &operator=(const FastInfosetException &other) = default;
    ~FastInfosetException() override;

    void raise() const override;
    // The copy comes from new and belongs to the caller.
    FastInfosetException *clone() const override;

    int errorCode() const { return m_errorCode; }
    const QString &message() const { return m_message; }

private:
    int m_errorCode;
    QString m_message;
};

// Both overrides are repeated in each class because "throw *this" and the copy use the static
// type: inherited versions would turn the object into a plain FastInfosetException, and handlers
// for the subclass would miss it. Code gives the number without an instance.
#define VORLIN_FASTINFOSET_ERROR_CLASS(Class, code)                                                                    \
    class VORLIN_FASTINFOSET_EXPORT Class : public FastInfosetException                                                \
    {                                                                                                                  \
    public:                                                                                                            \
        enum { Code = code };                                                                                          \
        explicit Class(const QString &message) : FastInfosetException(code, message) { }                               \
        void raise() const override { throw *this; }                                                                   \
        Class *clone() const override { return new Class(*this); }                                                     \
    };

// These numbers are what errorCode() returns, so renumbering changes what callers see.
VORLIN_FASTINFOSET_ERROR_CLASS(FastInfosetMiscError, 1)
VORLIN_FASTINFOSET_ERROR_CLASS(FastInfosetIllegalArgumentError, 2)
VORLIN_FASTINFOSET_ERROR_CLASS(FastInfosetNotImplementedError, 3)
VORLIN_FASTINFOSET_ERROR_CLASS(FastInfosetNotSupportedError, 4)
VORLIN_FASTINFOSET_ERROR_CLASS(FastInfosetIllegalStateError, 5)
VORLIN_FASTINFOSET_ERROR_CLASS(FastInfosetEncodingAlgorithmError, 6)

#undef VORLIN_FASTINFOSET_ERROR_CLASS

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSETEXCEPTION_H
