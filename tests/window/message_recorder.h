#pragma once
// Keeps what the window would have shown in its message boxes, so that no box waits for a click.

#include <functional>

#include <QGuiApplication>
#include <QStringList>

#include "messages.h"

namespace katalog::testing {

class MessageRecorder final : public Messages {
public:
    void ShowMessage(const QString& text, const QString& detail) override {
        Note();
        messages << text;
        details << detail;
        if (while_shown) while_shown();
    }
    void ShowError(const QString& text) override {
        Note();
        errors << text;
    }

    QStringList messages;
    QStringList details;
    QStringList errors;
    // A box shown under the busy cursor would look as if the program were still working.
    bool shown_while_busy = false;
    // What happens while a message's box waits for the user.
    std::function<void()> while_shown;

private:
    void Note() { shown_while_busy |= QGuiApplication::overrideCursor() != nullptr; }
};

}  // namespace katalog::testing
