#pragma once

#include <QObject>

/// Lets a lambda hear a signal that is declared in QML, for which Qt wants a slot.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject* parent, std::function<void()> listener);

public slots:
    void Fire() { listener(); }

private:
    std::function<void()> listener;
};
