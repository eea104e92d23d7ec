// The key rules of the style dialogs' boxes: the characters a box refuses wherever they come
// from, what Enter does, the word said at the box, and the check of typed text against the
// command strings that every OK makes.
#include "ControlliDialogo.h"

#include "platform/Cp1252.h"
#include "platform/Prompts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

namespace {

// The characters a box refuses wherever they come from: those a command string cannot
// carry ("|", line breaks) and those the Windows-1252 files cannot store.
bool CarattereRifiutato(QChar c)
{
    return c == QLatin1Char('|') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
        || !CaratteriScrivibili(QString(c));
}

qsizetype ContaRifiutati(const QString &t)
{
    qsizetype n = 0;
    for (QChar c : t)
        n += CarattereRifiutato(c) ? 1 : 0;
    return n;
}

// A one-line box's net for whatever enters it (keys, paste, drop, input method): an edit
// that brings a refused character is undone with a beep. Only what the user adds is
// judged, so a text put in by the program is never altered here.
class ValidatoreCaratteri : public QValidator
{
public:
    explicit ValidatoreCaratteri(QLineEdit *box) : QValidator(box), m_box(box), m_accettato(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString &t) { m_accettato = t; });
    }
    State validate(QString &testo, int &) const override
    {
        if (ContaRifiutati(testo) <= ContaRifiutati(m_accettato))
            return Acceptable;
        // What the edit replaced and brought: the texts before and after share a head and a tail.
        const QString &prima = m_accettato;
        qsizetype testa = 0;
        while (testa < prima.size() && testa < testo.size() && prima.at(testa) == testo.at(testa))
            ++testa;
        qsizetype coda = 0;
        while (coda < prima.size() - testa && coda < testo.size() - testa
               && prima.at(prima.size() - 1 - coda) == testo.at(testo.size() - 1 - coda))
            ++coda;
        const qsizetype tolti = prima.size() - testa - coda;
        const QString portato = testo.mid(testa, testo.size() - testa - coda);
        QString ammesso = portato;
        ammesso.removeIf(CarattereRifiutato);
        // The box asks here also for a text the program sets, which it keeps whatever the
        // answer: only an edit that was really undone is told, and its allowed characters
        // go in after all.
        QTimer::singleShot(0, this, [this, rifiutato = testo, prima, testa, tolti, portato, ammesso] {
            if (m_box->text() == rifiutato)
                return;
            Beep();
            AvvisaCaratteriRifiutati(m_box, portato);
            if (m_box->text() == prima && !ammesso.isEmpty()) {
                m_box->setSelection(int(testa), int(tolti));
                m_box->insert(ammesso);
            }
        });
        return Invalid;
    }

private:
    QLineEdit *m_box;
    QString m_accettato;
};

// Enter on a button that the boxes' Enter leads to presses it, as a click would.
class PremiConInvio : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent *>(e)->key();
        auto *b = qobject_cast<QAbstractButton *>(o);
        if (!b || (k != Qt::Key_Return && k != Qt::Key_Enter))
            return false;
        if (b->isEnabled())
            b->click();
        return true;
    }
};

class FiltroCasella : public QObject
{
public:
    FiltroCasella(QWidget *box, RegolaCasella regola, QWidget *successivo, bool apostrofo)
        : QObject(box), m_regola(regola), m_successivo(successivo), m_apostrofo(apostrofo)
    {
    }
    RegolaCasella m_regola;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::InputMethod) {
            const QString t = static_cast<QInputMethodEvent *>(e)->commitString();
            if (ContaRifiutati(t) == 0)
                return false;
            Beep();
            return true;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // A successor the dialog's layout hides or disables leads nowhere: Enter then
            // goes to the dialog, as in a box with none.
            QWidget *successivo =
                m_successivo && m_successivo->isVisible() && m_successivo->isEnabled() ? m_successivo.data() : nullptr;
            if (successivo)
                SelezionaCasella(successivo);
            // A multi-line box takes a line break only where its kind stores one.
            if (auto *m = dynamic_cast<CasellaMultiriga *>(o); m && m->AmmetteAcapo() && !successivo)
                return false;
            return successivo || qobject_cast<QPlainTextEdit *>(o);
        }
        const QString t = k->text();
        if (t == QLatin1String("|")) {
            Beep();
            AvvisaCaratteriRifiutati(static_cast<QWidget *>(o), t);
            return true;
        }
        if (!t.isEmpty() && !CaratteriScrivibili(t)) {
            Beep();
            AvvisaCaratteriRifiutati(static_cast<QWidget *>(o), t);
            return true;
        }
        if (m_regola == RegolaCasella::Intero && (t == QLatin1String(".") || t == QLatin1String(","))) {
            Beep();
            AvvisaCasella(static_cast<QWidget *>(o),
                          QStringLiteral("Carattere non ammesso: %1 (la casella prende un numero intero)").arg(t));
            return true;
        }
        if (m_regola == RegolaCasella::Decimale && t == QLatin1String(".")) {
            Inserisci(o, QStringLiteral(","));
            return true;
        }
        if (m_apostrofo && t == QLatin1String("'")) {
            Inserisci(o, QString(QChar(0x2019)));
            return true;
        }
        return false;
    }

private:
    static void Inserisci(QObject *o, const QString &t)
    {
        if (auto *l = qobject_cast<QLineEdit *>(o))
            l->insert(t);
        else if (auto *p = qobject_cast<QPlainTextEdit *>(o))
            p->insertPlainText(t);
        else if (auto *c = qobject_cast<QComboBox *>(o); c && c->lineEdit())
            c->lineEdit()->insert(t);
    }

    QPointer<QWidget> m_successivo;
    bool m_apostrofo;
};

} // namespace

bool CaratteriScrivibili(const QString &testo)
{
    bool senzaPerdite = true;
    Cp1252::fromUnicode(testo, &senzaPerdite);
    return senzaPerdite;
}

void ImpostaRegolaCasella(QWidget *box, RegolaCasella regola, QWidget *successivo, bool apostrofoTipografico)
{
    box->installEventFilter(new FiltroCasella(box, regola, successivo, apostrofoTipografico));
    QLineEdit *riga = qobject_cast<QLineEdit *>(box);
    if (auto *c = qobject_cast<QComboBox *>(box)) {
        riga = c->lineEdit();
        // Keys sent to the combo box's own line go there first.
        if (riga)
            riga->installEventFilter(new FiltroCasella(riga, regola, successivo, apostrofoTipografico));
    }
    if (riga && !riga->validator())
        riga->setValidator(new ValidatoreCaratteri(riga));
    if (auto *b = qobject_cast<QAbstractButton *>(successivo)) {
        bool presente = false;
        for (QObject *figlio : b->children())
            presente = presente || dynamic_cast<PremiConInvio *>(figlio);
        if (!presente)
            b->installEventFilter(new PremiConInvio(b));
    }
}

void CambiaRegolaCasella(QWidget *box, RegolaCasella regola)
{
    // The filter has no meta-object of its own, so it is told apart by its C++ type.
    for (QObject *figlio : box->children()) {
        if (auto *f = dynamic_cast<FiltroCasella *>(figlio)) {
            f->m_regola = regola;
            return;
        }
    }
}

void CasellaMultiriga::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QString testo = source->text();
    if (m_acapo) {
        testo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        testo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    const QString portato = testo;
    testo.removeIf([this](QChar c) { return !(m_acapo && c == QLatin1Char('\n')) && CarattereRifiutato(c); });
    if (testo.size() != portato.size()) {
        Beep();
        AvvisaCaratteriRifiutati(this, portato);
    }
    if (!testo.isEmpty())
        insertPlainText(testo);
}

namespace {

// A tip goes at the release of any key; the notice of a refused key (or of a paste by Ctrl+V)
// is shown again at that release, so that the user sees it.
class AvvisoAlRilascio : public QObject
{
public:
    using QObject::QObject;
    QString testo;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyRelease && !testo.isEmpty() && !static_cast<QKeyEvent *>(e)->isAutoRepeat()) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k < Qt::Key_Shift || k > Qt::Key_ScrollLock) {
                auto *box = static_cast<QWidget *>(o);
                QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), testo, box);
                testo.clear();
            }
        }
        return false;
    }
};

} // namespace

void AvvisaCasella(QWidget *box, const QString &testo)
{
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), testo, box);
    // The helper has no meta-object of its own: told apart by its C++ type.
    AvvisoAlRilascio *rilascio = nullptr;
    for (QObject *figlio : box->children())
        if ((rilascio = dynamic_cast<AvvisoAlRilascio *>(figlio)))
            break;
    if (!rilascio) {
        rilascio = new AvvisoAlRilascio(box);
        box->installEventFilter(rilascio);
    }
    rilascio->testo = testo;
}

void AvvisaCaratteriRifiutati(QWidget *box, const QString &portato)
{
    // Named as the user sees them: the bar, then the characters the files cannot store.
    QString nomi;
    if (portato.contains(QLatin1Char('|')))
        nomi += QStringLiteral("|");
    for (QChar c : Cp1252::unrepresentable(portato))
        nomi += (nomi.isEmpty() ? QString() : QStringLiteral(" ")) + c;
    if (nomi.isEmpty())
        nomi = QStringLiteral("a capo");
    AvvisaCasella(box, QStringLiteral("Caratteri non ammessi: ") + nomi);
}

void SelezionaCasella(QWidget *box)
{
    if (!box)
        return;
    box->setFocus(Qt::OtherFocusReason);
    if (auto *l = qobject_cast<QLineEdit *>(box))
        l->selectAll();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(box))
        p->selectAll();
    else if (auto *c = qobject_cast<QComboBox *>(box); c && c->lineEdit())
        c->lineEdit()->selectAll();
}

bool ControllaCaselleDialogo(QWidget *dialogo, const QString &titolo)
{
    const auto rifiuta = [&](QWidget *w, const QString &testo) {
        const QString msg = ControllaTestoComando(testo);
        if (msg.isNull())
            return false;
        Beep();
        MsgBox(msg, Pulsanti::Ok, Icona::Critico, titolo);
        SelezionaCasella(w);
        return true;
    };
    for (QWidget *w : dialogo->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(dialogo))
            continue;
        if (auto *l = qobject_cast<QLineEdit *>(w); l && !qobject_cast<QComboBox *>(l->parent())) {
            if (rifiuta(l, l->text()))
                return false;
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
            QString testo = p->toPlainText();
            // The line breaks of a box whose kind stores them are the text's own.
            if (auto *m = dynamic_cast<CasellaMultiriga *>(p); m && m->AmmetteAcapo())
                testo.remove(QLatin1Char('\n'));
            if (rifiuta(p, testo))
                return false;
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            if (rifiuta(c, c->currentText()))
                return false;
        }
    }
    return true;
}
