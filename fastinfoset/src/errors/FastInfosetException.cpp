/*
 * Implements the base exception; raise() and clone() here copy the object as the base type, so
 * subclasses bring their own.
 */
#include "FastInfosetException.h"

VORLIN_BEGIN_NAMESPACE

FastInfosetException::FastInfosetException(int errorCode, const QString &message)
    : m_errorCode(errorCode), m_message(message)
{ }

FastInfosetException::~FastInfosetException() = default;

void FastInfosetException::raise() const
{
    throw *this;
}

FastInfosetException *FastInfosetException::clone() const
{
    return new FastInfosetException(*this);
}

VORLIN_END_NAMESPACE
