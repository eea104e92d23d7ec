#pragma once
// What an input window shows and the changes a user can make to it, for the tests that
// change a window's controls and put them back: a control the user can reach, what the
// window's controls hold (a number by its value), each change with the same change put
// back, the question the window asks on closing and its "Registra" button.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStringList>
#include <functional>

#include "core/Finestre.h"
#include "finestre/FinestraFiglia.h"
#include "finestre/ModificheDialogo.h"
#include "loads/windows/sovraccarichi.h"

namespace CambiFinestre {

using namespace Qt::StringLiterals;

// A control the user can reach: enabled, editable, on view once its tab is chosen.
inline bool Raggiungibile(QWidget *c, QWidget *finestra)
{
    if (!c->isEnabled())
        return false;
    if (auto *e = qobject_cast<QLineEdit *>(c); e && e->isReadOnly())
        return false;
    if (qobject_cast<QComboBox *>(c->parentWidget()))
        return false; // a list's own line
    for (QWidget *w = c; w && w != finestra; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<QStackedWidget *>(w->parentWidget()))
            return false;
    return true;
}

// What the window's controls hold, a number by its value ("0,8" and "0,80" are one), but
// for the two lines of the load window that no record takes: the total Qt and the name of
// the analysis file.
inline QStringList Mostrato(QWidget *f)
{
    const QLocale italiano(QLocale::Italian);
    QStringList stato;
    for (const QString &voce : FinestraFiglia::StatoCaselle(f)) {
        const qsizetype uguale = voce.indexOf(u'=');
        const QString nome = voce.left(uguale), testo = voce.mid(uguale + 1);
        if (qobject_cast<sovraccarichi *>(f) && (nome == u"Text1"_s || nome == u"Text13"_s))
            continue;
        bool numero = false;
        const double v = italiano.toDouble(testo.trimmed(), &numero);
        stato << (numero ? nome + u"=#"_s + QString::number(v, 'g', 9) : voce);
    }
    return stato;
}

// A change the user can make to a control, and the same change put back.
struct Cambio
{
    QString nome;
    std::function<void()> cambia, ripristina;
};

inline QList<Cambio> Cambi(QWidget *f)
{
    QList<Cambio> elenco;
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        if (Raggiungibile(e, f)) {
            const QString prima = e->text();
            elenco.append({e->objectName(), [e, prima] { e->setText(prima + u"1"_s); },
                           [e, prima] { e->setText(prima); }});
        }
    for (QAbstractButton *b : f->findChildren<QAbstractButton *>()) {
        if (!b->isCheckable() || !Raggiungibile(b, f))
            continue;
        auto *r = qobject_cast<QRadioButton *>(b);
        if (!r) {
            elenco.append({b->objectName(), [b] { b->click(); }, [b] { b->click(); }});
            continue;
        }
        if (r->isChecked())
            continue;
        // The option chosen before, chosen again; with none, the choice given up.
        QAbstractButton *scelto = nullptr;
        for (QAbstractButton *altro : r->group() ? r->group()->buttons() : f->findChildren<QAbstractButton *>())
            if (qobject_cast<QRadioButton *>(altro) && altro->isChecked()
                && (r->group() || altro->parentWidget() == r->parentWidget()))
                scelto = altro;
        elenco.append({r->objectName(), [r] { r->click(); },
                       [r, scelto] {
                           if (scelto) {
                               scelto->click();
                           } else if (QButtonGroup *g = r->group()) {
                               g->setExclusive(false);
                               r->setChecked(false);
                               g->setExclusive(true);
                           }
                       }});
    }
    for (QComboBox *c : f->findChildren<QComboBox *>())
        if (Raggiungibile(c, f) && c->count() > 1) {
            const int prima = c->currentIndex();
            elenco.append({c->objectName(), [c, prima] { c->setCurrentIndex((prima + 1) % c->count()); },
                           [c, prima] { c->setCurrentIndex(prima); }});
        }
    return elenco;
}

// The question an input window asks on closing with edits not registered.
inline QString Domanda(Toggle t)
{
    QString d;
    if (t == Toggle::Geometria)
        d = u"Attenzione!\nLe caratteristiche geometriche non sono state registrate. "_s;
    else if (t == Toggle::Vincolo)
        d = u"Attenzione!\nL'Ipotesi di Vincolo non è stata registrata. "_s;
    else
        d = u"Attenzione!\nL'Analisi dei Carichi non è stata registrata. "_s;
    return d + u"\nSalvare le modifiche apportate prima di Uscire?"_s;
}

inline QPushButton *Registra(QWidget *f)
{
    for (QPushButton *b : f->findChildren<QPushButton *>())
        if (b->text().startsWith(u"Registra"_s))
            return b;
    return nullptr;
}

} // namespace CambiFinestre
