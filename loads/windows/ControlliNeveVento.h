#pragma once
// Small builders of the controls the snow and wind windows share: boxes, grey boxes,
// rich-text captions and the site-altitude row.

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace ControlliNeveVento {

// A right-aligned box named `nome`; a read-only one takes no focus.
inline QLineEdit *Casella(QWidget *parent, const char *nome, int larghezza, bool solaLettura = false)
{
    auto *t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(nome));
    t->setMinimumWidth(larghezza);
    if (larghezza < 200)
        t->setMaximumWidth(larghezza);
    t->setAlignment(Qt::AlignRight);
    if (solaLettura) {
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
    }
    return t;
}

// A box shown grey, as the read-only inputs are.
inline void Grigia(QLineEdit *t)
{
    QPalette pal = t->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    t->setPalette(pal);
}

// A caption with subscripts and bold parts.
inline QLabel *Testo(const QString &html)
{
    auto *l = new QLabel(html);
    l->setTextFormat(Qt::RichText);
    return l;
}

// The site-altitude row of the zone tab: caption, "as =", the box Text7 and its unit.
inline QHBoxLayout *RigaAltitudine(QWidget *parent, QLineEdit *&Text7)
{
    auto *riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Altezza Livello mare . . . . . . . . . . . .")));
    riga->addWidget(Testo(QStringLiteral("a<sub>s</sub> =")));
    Text7 = Casella(parent, "Text7", 80);
    riga->addWidget(Text7);
    riga->addWidget(new QLabel(QStringLiteral("m")));
    riga->addStretch();
    return riga;
}

} // namespace ControlliNeveVento
