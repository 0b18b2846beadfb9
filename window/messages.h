#pragma once
// The window's only way to tell the user something: the reader's message for a faulty line and
// the error report for a failed action. Both are modal boxes in the program; tests record them,
// since a box that waits for a click must never block a test.

#include <QString>

namespace katalog {

class Messages {
public:
    virtual ~Messages() = default;
    // The simple message box: the reader's text for a faulty line, and the reader's account of
    // the fault (keyword, field, token, reason) for whoever wants to mend the line.
    virtual void ShowMessage(const QString& text, const QString& detail) = 0;
    // The error report of an action that failed; the program carries on afterwards.
    virtual void ShowError(const QString& text) = 0;
};

// Modal QMessageBoxes over the active window, with its title; the detail sits behind the box's
// details button.
class MessageBoxes final : public Messages {
public:
    void ShowMessage(const QString& text, const QString& detail) override;
    void ShowError(const QString& text) override;
};

}  // namespace katalog
