#pragma once
// Item rows of one height whatever the font and the style, so that the file list's rows and the
// drop-down's keep the window's fixed measures. Rows ask for no width: they are as wide as their
// list, so a long name is shortened rather than scrolled to, and its tip shows it whole.

#include <QStyledItemDelegate>

namespace katalog {

class FixedRowHeight final : public QStyledItemDelegate {
public:
    FixedRowHeight(int pixels, QObject* parent) : QStyledItemDelegate(parent), pixels_(pixels) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, pixels_}; }

private:
    const int pixels_;
};

}  // namespace katalog
