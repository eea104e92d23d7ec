// Text boxes whose text goes into a file of Windows-1252 characters and fixed widths:
// what the file cannot hold is refused while typing, pasting or dropping.
#include "TestoFile.h"

#include <QAction>
#include <algorithm>
#include <utility>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include "platform/Cp1252.h"

namespace {

qsizetype contaEsclusi(const QString &t)
{
    return std::count_if(t.begin(), t.end(), [](QChar c) { return !Cp1252::representable(c); });
}

// The characters the code page cannot hold that `dopo` has more of than `prima`: those an
// edit brought in.
QString esclusiNuovi(const QString &prima, const QString &dopo)
{
    QString nuovi;
    for (const char32_t u : Cp1252::unrepresentable(dopo).toUcs4()) {
        const QString c = QString::fromUcs4(&u, 1);
        if (dopo.count(c) > prima.count(c))
            nuovi += c;
    }
    return nuovi;
}

constexpr int DurataAvvisoMs = 5000;
const QString NomeAvviso = QStringLiteral("avvisoTestoRifiutato");

QString testoAvviso(const QString &esclusi, int massimo)
{
    QStringList parti;
    const QList<uint> caratteri = esclusi.toUcs4();
    if (!caratteri.isEmpty()) {
        QStringList elenco;
        for (const char32_t u : caratteri)
            elenco.append(QString::fromUcs4(&u, 1));
        parti.append(elenco.join(QLatin1Char(' '))
                     + (elenco.size() == 1 ? QStringLiteral(" non si può registrare")
                                           : QStringLiteral(" non si possono registrare")));
    }
    if (massimo > 0)
        parti.append(QStringLiteral("massimo %1 caratteri").arg(massimo));
    return parti.join(QLatin1Char('\n'));
}

// Judges the edits of the user: one that brings in a character the code page does not
// hold, or makes the text longer than the width, is refused. The program's own setText
// is never refused nor cut (QLineEdit's maxLength would cut it without a word): what
// the file cannot hold is then refused by the writer, with a message. Characters of that
// kind already in the box do not block the user's other edits.
class ValidatoreTestoFile : public QValidator
{
public:
    ValidatoreTestoFile(QLineEdit *box, int larghezza)
        : QValidator(box), m_interno(box->validator()), m_larghezza(larghezza)
    {
        ricorda(box->text());
        connect(box, &QLineEdit::textChanged, this, &ValidatoreTestoFile::ricorda);
    }

    // Whether the box is handling an event of the user that may change its text.
    bool utente = false;

    State validate(QString &input, int &pos) const override
    {
        m_rifiuto = {};
        if (utente) {
            if (contaEsclusi(input) > m_esclusi) {
                m_rifiuto.esclusi = esclusiNuovi(m_testo, input);
                return Invalid;
            }
            if (input.size() > m_larghezza && input.size() > m_testo.size()) {
                m_rifiuto.massimo = m_larghezza;
                return Invalid;
            }
        }
        return m_interno ? m_interno->validate(input, pos) : Acceptable;
    }
    void fixup(QString &input) const override
    {
        if (m_interno)
            m_interno->fixup(input);
    }
    int larghezza() const { return m_larghezza; }

    // Why the last edit judged was refused by this check; empty when it was not.
    struct Rifiuto
    {
        QString esclusi;
        int massimo = 0;
    };
    Rifiuto prendiRifiuto() const { return std::exchange(m_rifiuto, {}); }

private:
    void ricorda(const QString &t)
    {
        m_esclusi = contaEsclusi(t);
        m_testo = t;
    }

    QPointer<const QValidator> m_interno;
    const int m_larghezza;
    qsizetype m_esclusi = 0;
    QString m_testo;
    mutable Rifiuto m_rifiuto;
};

// Pastes the clipboard's text without the characters the code page does not hold, and
// no more of it than the width leaves room for.
void IncollaFiltrato(QLineEdit *box, ValidatoreTestoFile *v)
{
    const QString appunti = QGuiApplication::clipboard()->text();
    QString buono;
    buono.reserve(appunti.size());
    for (QChar c : appunti)
        if (Cp1252::representable(c))
            buono += c;
    const qsizetype filtrato = buono.size();
    const qsizetype posto = std::max<qsizetype>(0, v->larghezza() - (box->text().size() - box->selectedText().size()));
    buono.truncate(posto);
    if (!buono.isEmpty() || box->hasSelectedText()) {
        v->utente = true;
        box->insert(buono);
        v->utente = false;
    }
    if (buono.size() != appunti.size()) {
        emit box->inputRejected();
        // After the signal, so this notice is the one that stays.
        AvvisaTestoRifiutato(box, Cp1252::unrepresentable(appunti), buono.size() < filtrato ? v->larghezza() : 0);
    }
}

// Tells the validator which events come from the user, and routes the box's paste
// commands, key and context menu, through IncollaFiltrato. The box of an editable list
// box gets its keys from the list box, which hands them on past any filter: the filter
// watches both.
class FiltroTestoFile : public QObject
{
public:
    FiltroTestoFile(QLineEdit *box, ValidatoreTestoFile *v) : QObject(box), m_box(box), m_validatore(v)
    {
        m_box->installEventFilter(this);
        auto *lista = qobject_cast<QComboBox *>(m_box->parentWidget());
        if (lista && lista->lineEdit() == m_box) {
            m_lista = lista;
            lista->installEventFilter(this);
        }
    }

    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (!m_validatore || (oggetto != m_box && (!m_lista || oggetto != m_lista)))
            return false;
        const QEvent::Type tipo = evento->type();
        // The flag holds until the next event reaches the box (a key's release, at the latest).
        m_validatore->utente = tipo == QEvent::KeyPress || tipo == QEvent::InputMethod || tipo == QEvent::Drop
            || tipo == QEvent::MouseButtonRelease;
        if (m_box->isReadOnly())
            return false;
        if (tipo == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->matches(QKeySequence::Paste)) {
            IncollaFiltrato(m_box, m_validatore);
            return true;
        }
        if (tipo == QEvent::ContextMenu && oggetto == m_box) {
            QMenu *menu = m_box->createStandardContextMenu();
            if (!menu)
                return false;
            // The menu's own paste entry is the action connected to the box's paste().
            for (QAction *a : menu->actions()) {
                const bool incolla = disconnect(a, SIGNAL(triggered()), m_box, SLOT(paste()))
                    || disconnect(a, &QAction::triggered, m_box, &QLineEdit::paste);
                if (incolla)
                    connect(a, &QAction::triggered, m_box,
                            [box = m_box, v = m_validatore] { IncollaFiltrato(box, v); });
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent *>(evento)->globalPos());
            return true;
        }
        return false;
    }

private:
    QLineEdit *m_box;
    QPointer<ValidatoreTestoFile> m_validatore;
    QPointer<QComboBox> m_lista;
};

} // namespace

void LimitaTestoFile(QLineEdit *box, int larghezza)
{
    if (!box)
        return;
    auto *validatore = new ValidatoreTestoFile(box, larghezza);
    box->setValidator(validatore);
    new FiltroTestoFile(box, validatore);
    QObject::connect(box, &QLineEdit::inputRejected, box, [box, validatore] {
        QApplication::beep();
        // A paste tells its own refusal; an edit this check refused is told here (one the
        // box's own validator refused is that validator's to explain).
        const ValidatoreTestoFile::Rifiuto r = validatore->prendiRifiuto();
        AvvisaTestoRifiutato(box, r.esclusi, r.massimo);
    });
}

void AvvisaTestoRifiutato(QWidget *box, const QString &esclusi, int massimo)
{
    AvvisaAllaCasella(box, testoAvviso(esclusi, massimo));
}

bool RifiutaSeparatoreDecimale(QWidget *box, const QString &tasto)
{
    if (tasto != QLatin1String(",") && tasto != QLatin1String("."))
        return false;
    // A box that cannot be edited takes no key at all: nothing to tell.
    if (auto *casella = qobject_cast<QLineEdit *>(box); casella && casella->isReadOnly())
        return true;
    QApplication::beep();
    AvvisaAllaCasella(box, QStringLiteral("\"%1\" non ammesso: solo numeri interi").arg(tasto));
    return true;
}

void AvvisaAllaCasella(QWidget *box, const QString &testo)
{
    if (!box || testo.isEmpty())
        return;
    QWidget *finestra = box->window();
    auto *avviso = finestra->findChild<QLabel *>(NomeAvviso, Qt::FindDirectChildrenOnly);
    if (!avviso) {
        // Drawn as a tooltip is, but held by the program: a real tooltip goes at the
        // release of the very key that was refused.
        avviso = new QLabel(finestra);
        avviso->setObjectName(NomeAvviso);
        avviso->setAttribute(Qt::WA_TransparentForMouseEvents);
        avviso->setForegroundRole(QPalette::ToolTipText);
        avviso->setBackgroundRole(QPalette::ToolTipBase);
        avviso->setAutoFillBackground(true);
        avviso->setFrameShape(QFrame::Box);
        avviso->setMargin(2);
        auto *durata = new QTimer(avviso);
        durata->setSingleShot(true);
        QObject::connect(durata, &QTimer::timeout, avviso, &QWidget::hide);
    }
    avviso->setText(testo);
    avviso->adjustSize();
    QPoint punto = finestra == box ? QPoint(0, 0) : box->mapTo(finestra, QPoint(0, box->height()));
    if (finestra != box && punto.y() + avviso->height() > finestra->height())
        punto.setY(box->mapTo(finestra, QPoint(0, 0)).y() - avviso->height());
    punto.setX(std::clamp(punto.x(), 0, std::max(0, finestra->width() - avviso->width())));
    punto.setY(std::max(0, punto.y()));
    avviso->move(punto);
    avviso->raise();
    avviso->show();
    avviso->findChild<QTimer *>()->start(DurataAvvisoMs);
}
