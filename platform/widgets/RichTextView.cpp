// A read-only view of a RichTextBox, redrawn once the event loop runs after the box
// changes, with Symbol-font letters shown as the Greek letters they stand for.
#include "RichTextView.h"

#include <QTimer>

#include "platform/RichTextBox.h"

RichTextView::RichTextView(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QTextEdit::NoWrap); // columns are built from blanks
}

void RichTextView::setBox(RichTextBox *box)
{
    if (m_box)
        disconnect(m_box, nullptr, this, nullptr);
    m_box = box;
    if (m_box) {
        connect(m_box, &RichTextBox::changed, this, &RichTextView::scheduleRefresh);
        connect(m_box, &QObject::destroyed, this, &RichTextView::refresh, Qt::QueuedConnection);
    }
    refresh();
}

void RichTextView::scheduleRefresh()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending)
            refresh();
    });
}

void RichTextView::refresh()
{
    m_pending = false;
    if (m_box)
        m_box->toTextDocument(document());
    else
        document()->clear();
}
