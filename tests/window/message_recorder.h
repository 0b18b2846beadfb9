#pragma once
// Keeps what the window would have shown in its message boxes, so that no box waits for a click.

#include <QStringList>

#include "window/messages.h"

namespace katalog::testing {

class MessageRecorder final : public Messages {
public:
    void ShowMessage(const QString& text) override { messages << text; }
    void ShowError(const QString& text) override { errors << text; }

    QStringList messages;
    QStringList errors;
};

}  // namespace katalog::testing
