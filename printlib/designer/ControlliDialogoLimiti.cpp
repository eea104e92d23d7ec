// What the boxes of the style dialogs take: the marks of their quantities, the check of the
// limits table that every OK makes first, and the width a dialog's caption needs.
#include "ControlliDialogo.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace {

const char *const ProprietaGrandezza = "grandezzaCasella";

} // namespace

void ImpostaGrandezza(QLineEdit *box, Grandezza g)
{
    box->setProperty(ProprietaGrandezza, g == Grandezza::Conteggio ? QStringLiteral("Conteggio")
                                                                   : QStringLiteral("Misura"));
    LimitaNumeroCasella(box, g);
}

void ImpostaCasellaTesto(QLineEdit *box)
{
    // A box that took a number before (another kind's layout) takes any text now.
    if (GrandezzaCasella(box))
        LimitaNumeroCasella(box, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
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
        MsgBox(MessaggioFuoriLimiti(testo, *g), Pulsanti::Ok, Icona::Critico, titolo);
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
