#pragma once
// A read-only view of a RichTextBox. It follows the box's changes (redrawn once the
// event loop runs, so a long write-up is laid out once) and shows Symbol-font letters
// as the Greek letters they stand for.

#include <QPointer>
#include <QTextEdit>

#include "platform/RichTextBox.h"

class RichTextView : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichTextView(QWidget *parent = nullptr);

    // The box shown; nullptr shows nothing. The view does not own the box.
    void setBox(RichTextBox *box);
    RichTextBox *box() const { return m_box; }

    // Redraws from the box now, without waiting for the event loop.
    void refresh();

private:
    void scheduleRefresh();

    QPointer<RichTextBox> m_box;
    bool m_pending = false;
};
