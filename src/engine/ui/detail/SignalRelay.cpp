/*
 * Takes over the listener; as a QObject child, the relay is deleted with `parent`.
 */
#include "engine/ui/detail/SignalRelay.h"

SignalRelay::SignalRelay(QObject* parent, std::function<void()> listener)
    : QObject(parent), listener(std::move(listener)) {}
