// What the boxes of the style dialogs take: the marks of their quantities and of a number
// beyond its limits, the check of the limits table that every OK makes first, and the width a
// dialog's caption needs.
#include "ControlliDialogo.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <limits>

namespace {

const char *const ProprietaGrandezza = "grandezzaCasella";
const char *const ProprietaCampione = "alimentaCampione";

std::optional<double> Numero(const QString &testo)
{
    return Regionale::IsNumeric(testo) ? Regionale::ToNumber(testo) : std::nullopt;
}

// The mark of a number box beyond its limits. The box keeps every character typed; while
// its text is a number beyond the limits it shows red, its tip gives the limits, and the edit
// that takes it there says so at the box. OK refuses it (ControllaLimitiDialogo).
class MarcaLimiti : public QObject
{
public:
    MarcaLimiti(QLineEdit *box, ValoreCasella riga) : QObject(box), m_box(box), m_riga(riga), m_limiti(LimitiDi(riga))
    {
        connect(box, &QLineEdit::textChanged, this, [this] { Aggiorna(); });
        connect(box, &QLineEdit::textEdited, this, [this](const QString &testo) {
            if (Fuori(testo))
                AvvisaCasella(m_box, Messaggio(testo));
        });
        Aggiorna();
    }
    // The box takes another row; nothing: it takes any text now.
    void Limiti(std::optional<ValoreCasella> riga)
    {
        m_attiva = riga.has_value();
        if (riga) {
            m_riga = *riga;
            m_limiti = LimitiDi(*riga);
        }
        Aggiorna();
    }
    ValoreCasella Riga() const { return m_riga; }
    const LimitiCasella &Limiti() const { return m_limiti; }
    bool Attiva() const { return m_attiva; }
    bool Marcata() const { return m_marcata; }
    // A number too large for a double (1e999) is a number beyond every limit.
    bool Fuori(const QString &testo) const
    {
        if (!m_attiva || !Regionale::IsNumeric(testo))
            return false;
        const std::optional<double> v = Regionale::ToNumber(testo);
        return !v || !NumeroNeiLimiti(*v, m_limiti);
    }
    QString Messaggio(const QString &testo) const { return MessaggioFuoriLimiti(testo.trimmed(), m_limiti); }

private:
    void Aggiorna()
    {
        const bool fuori = Fuori(m_box->text());
        if (!fuori && !m_marcata)
            return;
        QPalette p = m_box->palette();
        if (fuori) {
            if (!m_marcata) {
                m_colore = p.color(QPalette::Text);
                m_suggerimento = m_box->toolTip();
            }
            p.setColor(QPalette::Text, Qt::red);
            m_box->setToolTip(Messaggio(m_box->text()));
        } else {
            p.setColor(QPalette::Text, m_colore);
            m_box->setToolTip(m_suggerimento);
        }
        m_box->setPalette(p);
        m_marcata = fuori;
    }

    QLineEdit *m_box;
    ValoreCasella m_riga;
    LimitiCasella m_limiti;
    bool m_attiva = true;
    bool m_marcata = false;
    QColor m_colore;
    QString m_suggerimento;
};

MarcaLimiti *MarcaDi(const QLineEdit *box)
{
    // The helper has no meta-object of its own: told apart by its C++ type.
    for (QObject *figlio : box->children())
        if (auto *m = dynamic_cast<MarcaLimiti *>(figlio))
            return m;
    return nullptr;
}

// What a caption beside a box reads: a label's text, or that of a read-only box standing as one.
QString Didascalia(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text().trimmed();
    if (const auto *b = qobject_cast<const QLineEdit *>(w); b && b->isReadOnly())
        return b->text().trimmed();
    return QString();
}

// The name the user reads beside `box`: a label that has it as its buddy, else the nearest
// caption on its left on the same row, else the nearest above it, else the title of its frame.
QString NomeCasella(const QWidget *box, const QWidget *dialogo)
{
    const QRect r(box->mapTo(dialogo, QPoint(0, 0)), box->size());
    const QWidget *scelta = nullptr;
    int distanza = INT_MAX;
    for (const QWidget *l : dialogo->findChildren<QWidget *>()) {
        const QString t = Didascalia(l);
        if (l == box || !l->isVisibleTo(dialogo) || t.isEmpty() || t == QLatin1String("Vari"))
            continue;
        if (const auto *e = qobject_cast<const QLabel *>(l); e && e->buddy() == box) {
            scelta = l;
            break;
        }
        const QRect e(l->mapTo(dialogo, QPoint(0, 0)), l->size());
        int d = INT_MAX;
        if (e.right() <= r.left() + 2 && e.top() < r.bottom() && e.bottom() > r.top())
            d = r.left() - e.right();
        else if (e.bottom() <= r.top() + 2 && e.left() < r.right() && e.right() > r.left())
            d = 10000 + r.top() - e.bottom();
        if (d < distanza) {
            distanza = d;
            scelta = l;
        }
    }
    QString nome;
    if (scelta) {
        nome = Didascalia(scelta);
    } else {
        for (const QWidget *w = box->parentWidget(); w && w != dialogo && nome.isEmpty(); w = w->parentWidget())
            if (const auto *g = qobject_cast<const QGroupBox *>(w))
                nome = g->title();
    }
    nome.remove(QLatin1Char('&'));
    nome = nome.simplified();
    while (nome.endsWith(QLatin1Char('=')) || nome.endsWith(QLatin1Char(':')))
        nome = nome.left(nome.size() - 1).trimmed();
    return nome;
}

} // namespace

QString NomeCasellaDialogo(const QWidget *box, const QWidget *dialogo)
{
    return NomeCasella(box, dialogo);
}

bool NumeroAmmesso(const QString &testo, Grandezza g)
{
    if (!Regionale::IsNumeric(testo))
        return false;
    const std::optional<double> v = Regionale::ToNumber(testo);
    return v && NumeroNeiLimiti(*v, g);
}

void LimitaNumeroCasella(QLineEdit *box, ValoreCasella v)
{
    // Limited again: the box's own mark takes the new range.
    if (MarcaLimiti *m = MarcaDi(box)) {
        m->Limiti(v);
        return;
    }
    new MarcaLimiti(box, v);
}

std::optional<ValoreVerificato> ValoreDellaCasella(const QLineEdit *box)
{
    const MarcaLimiti *m = MarcaDi(box);
    const std::optional<double> v = Numero(box->text());
    if (!m || !m->Attiva() || !v)
        return std::nullopt;
    return ValoreNeiLimiti(*v, m->Riga());
}

void AlimentaCampione(QLineEdit *box, const ValoreVerificato &seNonNumero,
                      const std::function<void(const ValoreVerificato &)> &prendi)
{
    box->setProperty(ProprietaCampione, true);
    const auto leggi = [box, seNonNumero, prendi] {
        if (!Regionale::IsNumeric(box->text())) {
            prendi(seNonNumero);
            return;
        }
        // A number beyond the box's limits leaves the sample as it was: the box shows the mark.
        if (const std::optional<ValoreVerificato> v = ValoreDellaCasella(box))
            prendi(*v);
    };
    QObject::connect(box, &QLineEdit::textChanged, box, leggi);
    leggi();
}

QList<QLineEdit *> CaselleCampione(const QWidget *dialogo)
{
    QList<QLineEdit *> r;
    for (QLineEdit *b : dialogo->findChildren<QLineEdit *>())
        if (b->property(ProprietaCampione).toBool())
            r.append(b);
    return r;
}

bool CasellaFuoriLimiti(const QLineEdit *box)
{
    const MarcaLimiti *m = MarcaDi(box);
    return m && m->Marcata();
}

QString RifiutoNumero(const QString &testo, const QString &formato, Grandezza g)
{
    const std::optional<double> v = Numero(testo);
    if (!v)
        return formato;
    return MessaggioFuoriLimiti(testo.trimmed(), g);
}

void ImpostaGrandezza(QLineEdit *box, ValoreCasella v)
{
    box->setProperty(ProprietaGrandezza, LimitiDi(v).grandezza == Grandezza::Conteggio ? QStringLiteral("Conteggio")
                                                                                       : QStringLiteral("Misura"));
    LimitaNumeroCasella(box, v);
}

void ImpostaGrandezza(QLineEdit *box, Grandezza g)
{
    ImpostaGrandezza(box, g == Grandezza::Conteggio ? ValoreCasella::Conteggio : ValoreCasella::Misura);
}

bool NumeroDellaCasella(const QLineEdit *box)
{
    if (!Numero(box->text()))
        return false;
    const MarcaLimiti *m = MarcaDi(box);
    return !m || !m->Fuori(box->text());
}

void ImpostaCasellaTesto(QLineEdit *box)
{
    // A box that took a number before (another kind's layout) takes any text now.
    if (MarcaLimiti *m = MarcaDi(box))
        m->Limiti(std::nullopt);
    box->setProperty(ProprietaGrandezza, QStringLiteral("Testo"));
}

std::optional<Grandezza> GrandezzaCasella(const QLineEdit *box)
{
    const QString g = box->property(ProprietaGrandezza).toString();
    if (g == QLatin1String("Misura"))
        return Grandezza::Misura;
    if (g == QLatin1String("Conteggio"))
        return Grandezza::Conteggio;
    return std::nullopt;
}

QString MessaggioCasella(const QLineEdit *box, const QWidget *dialogo)
{
    const MarcaLimiti *m = MarcaDi(box);
    const std::optional<Grandezza> g = GrandezzaCasella(box);
    const LimitiCasella limiti = m && m->Attiva() ? m->Limiti() : LimitiDi(g == Grandezza::Conteggio
                                                                              ? ValoreCasella::Conteggio
                                                                              : ValoreCasella::Misura);
    const QString nome = NomeCasella(box, dialogo);
    return (nome.isEmpty() ? QString() : QStringLiteral("Casella \"%1\": ").arg(nome))
        + MessaggioFuoriLimiti(box->text().trimmed(), limiti);
}

bool CasellaMarcata(const QLineEdit *box)
{
    return box->property(ProprietaGrandezza).isValid();
}

bool ControllaLimitiDialogo(QWidget *dialogo, const QString &titolo)
{
    for (QLineEdit *b : dialogo->findChildren<QLineEdit *>()) {
        if (!b->isVisibleTo(dialogo) || !b->isEnabled() || b->isReadOnly())
            continue;
        const std::optional<Grandezza> g = GrandezzaCasella(b);
        const QString testo = b->text().trimmed();
        if (!g || testo == QLatin1String("Vari") || !Regionale::IsNumeric(testo))
            continue;
        const std::optional<double> v = Regionale::ToNumber(testo);
        if (v && NumeroNeiLimiti(*v, *g))
            continue;
        Beep();
        MsgBox(MessaggioCasella(b, dialogo), Pulsanti::Ok, Icona::Critico, titolo);
        SelezionaCasella(b);
        return false;
    }
    return true;
}

int LarghezzaTitolo(const QWidget *dialogo, const QString &titolo)
{
    // The caption in the title bar's bold face, the window's icon and its buttons beside it.
    QFont f = dialogo->font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(titolo) + 160;
}

namespace {

class LarghezzaDelTitolo : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::WindowTitleChange || e->type() == QEvent::Show) {
            auto *w = static_cast<QWidget *>(o);
            const int serve = LarghezzaTitolo(w, w->windowTitle());
            if (w->minimumWidth() < serve)
                w->setMinimumWidth(std::min(serve, w->maximumWidth() < serve ? serve : w->maximumWidth()));
            if (w->maximumWidth() < serve)
                w->setMaximumWidth(serve);
            if (w->width() < serve)
                w->resize(serve, w->height());
        }
        return false;
    }
};

} // namespace

void LarghezzaPerTitolo(QWidget *dialogo)
{
    dialogo->installEventFilter(new LarghezzaDelTitolo(dialogo));
}
