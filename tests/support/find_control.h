#pragma once

#include <QWidget>

#include <gtest/gtest.h>

// The control a screen reader announces as `name`, of type W.
template <class W>
W* FindByName(QWidget& window, const QString& name) {
    for (W* w : window.findChildren<W*>()) {
        if (w->accessibleName() == name) return w;
    }
    ADD_FAILURE() << "no control named " << name.toStdString();
    return nullptr;
}
