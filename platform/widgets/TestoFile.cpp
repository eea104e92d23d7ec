#include "TestoFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QValidator>

#include "platform/Cp1252.h"

namespace {

qsizetype contaEsclusi(const QString &t)
{
    return std::count_if(t.begin(), t.end(), [](QChar c) { return !Cp1252::representable(c); });
}

// Refuses an edit that brings in a character the code page does not hold. Characters of
// that kind already in the box (set by the program) do not block other edits.
class ValidatoreCp1252 : public QValidator
{
public:
    explicit ValidatoreCp1252(QLineEdit *box)
        : QValidator(box), m_interno(box->validator()), m_esclusi(contaEsclusi(box->text()))
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString &t) { m_esclusi = contaEsclusi(t); });
    }

    State validate(QString &input, int &pos) const override
    {
        if (contaEsclusi(input) > m_esclusi)
            return Invalid;
        return m_interno ? m_interno->validate(input, pos) : Acceptable;
    }
    void fixup(QString &input) const override
    {
        if (m_interno)
            m_interno->fixup(input);
    }

private:
    QPointer<const QValidator> m_interno;
    qsizetype m_esclusi = 0;
};

// Pastes the clipboard's text without the characters the code page does not hold.
void IncollaFiltrato(QLineEdit *box)
{
    const QString appunti = QGuiApplication::clipboard()->text();
    QString buono;
    buono.reserve(appunti.size());
    for (QChar c : appunti)
        if (Cp1252::representable(c))
            buono += c;
    if (!buono.isEmpty() || box->hasSelectedText())
        box->insert(buono);
    if (buono.size() != appunti.size())
        emit box->inputRejected();
}

// Routes the box's paste commands, key and context menu, through IncollaFiltrato.
class FiltroIncolla : public QObject
{
public:
    explicit FiltroIncolla(QLineEdit *box) : QObject(box), m_box(box) {}

    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (oggetto != m_box || m_box->isReadOnly())
            return false;
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->matches(QKeySequence::Paste)) {
            IncollaFiltrato(m_box);
            return true;
        }
        if (evento->type() == QEvent::ContextMenu) {
            QMenu *menu = m_box->createStandardContextMenu();
            if (!menu)
                return false;
            // The menu's own paste entry is the action connected to the box's paste().
            for (QAction *a : menu->actions()) {
                const bool incolla = disconnect(a, SIGNAL(triggered()), m_box, SLOT(paste()))
                    || disconnect(a, &QAction::triggered, m_box, &QLineEdit::paste);
                if (incolla)
                    connect(a, &QAction::triggered, m_box, [box = m_box] { IncollaFiltrato(box); });
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent *>(evento)->globalPos());
            return true;
        }
        return false;
    }

private:
    QLineEdit *m_box;
};

} // namespace

void LimitaTestoFile(QLineEdit *box, int larghezza)
{
    if (!box)
        return;
    box->setMaxLength(larghezza);
    box->setValidator(new ValidatoreCp1252(box));
    box->installEventFilter(new FiltroIncolla(box));
    QObject::connect(box, &QLineEdit::inputRejected, box, [] { QApplication::beep(); });
}
