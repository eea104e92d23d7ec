#pragma once
// What the parts of the load window share: its settings section, the name of an unsaved
// analysis, the box sizes and the helpers that colour, enable and fill its controls.

#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace FinestraCarichi {

inline const QString kSezione = QStringLiteral("Sovraccarichi");
inline const QString kSenzaNome = QStringLiteral("Senza Nome");
inline constexpr int kLarghezzaValore = 62;
inline constexpr int kAltezzaRiga = 21;

inline void sfondo(QWidget *w, const QColor &colore)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colore);
    pal.setColor(QPalette::Window, colore);
    w->setPalette(pal);
}

inline QColor facciaPulsante()
{
    return QPalette().color(QPalette::Button);
}

// Enabled with a white background, or disabled with the button face.
inline void abilita(QWidget *w, bool si)
{
    w->setEnabled(si);
    sfondo(w, si ? QColor(Qt::white) : facciaPulsante());
}

inline void impostaTesto(QLineEdit *box, const QString &testo)
{
    box->setText(testo);
}

inline void impostaSpunta(QCheckBox *c, bool si)
{
    c->setChecked(si);
}

} // namespace FinestraCarichi
