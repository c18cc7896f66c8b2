/*
 * Takes the selected-backend slot on construction and hands it back to the inner backend on
 * destruction.
 */
#include "platform/ui/ForwardingBackend.h"

#include <stdexcept>

ForwardingBackend::ForwardingBackend(UiBackend& inner) : m_inner(inner)
{
    if (!SelectUiBackend(this))
        throw std::logic_error("a backend cannot be put in front of another while windows exist");
}

ForwardingBackend::~ForwardingBackend()
{
    SelectUiBackend(&m_inner);
}
