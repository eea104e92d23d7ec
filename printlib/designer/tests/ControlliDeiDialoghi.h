#pragma once
// The controls of an open style dialog through which the user sets a value, found by walking
// the dialog as it shows, each with the name the user reads beside it.

#include "ControlliDialogo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

struct ControlloDialogo
{
    QWidget *w = nullptr;
    QString nome;      // design name
    QString etichetta; // what the user reads: the caption beside a box, a button's text, a swatch's tip
};

inline QString EtichettaControllo(QWidget *w, QDialog &d)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().isEmpty() && !qobject_cast<QToolButton *>(w))
        return b->text().remove(QLatin1Char('&'));
    if (qobject_cast<QToolButton *>(w) || w->objectName().startsWith(QLatin1String("picture1_")))
        return w->toolTip();
    // A list, or a check box without a caption of its own: the title of its frame.
    if (qobject_cast<QListWidget *>(w) || qobject_cast<QCheckBox *>(w))
        for (QWidget *p = w->parentWidget(); p && p != &d; p = p->parentWidget())
            if (auto *g = qobject_cast<QGroupBox *>(p))
                return g->title();
    return NomeCasellaDialogo(w, &d);
}

// Every control of `d` that shows and is enabled and through which a value is set: boxes
// that take typing, check boxes, lists, the line-type swatches, the alignment buttons and the
// buttons that open a chooser (all but OK and "Annulla").
inline QList<ControlloDialogo> ControlliDiValore(QDialog &d)
{
    QList<ControlloDialogo> r;
    for (QWidget *w : d.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&d) || !w->isEnabled())
            continue;
        bool preso = false;
        if (auto *l = qobject_cast<QLineEdit *>(w))
            preso = !l->isReadOnly() && !qobject_cast<QComboBox *>(w->parentWidget());
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            preso = !p->isReadOnly();
        else if (auto *k = qobject_cast<QComboBox *>(w))
            preso = !k->isEditable() || !k->lineEdit()->isReadOnly(); // a locked binding sets nothing
        else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QListWidget *>(w)
                 || qobject_cast<QToolButton *>(w))
            preso = !qobject_cast<QToolButton *>(w) || w->objectName().startsWith(QLatin1String("Toolbar"));
        else if (auto *b = qobject_cast<QPushButton *>(w))
            preso = b->objectName() != QLatin1String("Command1") && b->objectName() != QLatin1String("Command2");
        else
            preso = w->objectName().startsWith(QLatin1String("picture1_"));
        if (preso)
            r.append({w, w->objectName(), EtichettaControllo(w, d)});
    }
    return r;
}
