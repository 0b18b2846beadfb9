#pragma once
// The busy cursor over the whole program while a long step runs. It must be gone before any box
// asks the user something, so it lives in a scope that holds no box.

#include <QGuiApplication>

namespace katalog {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace katalog
