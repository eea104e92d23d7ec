// What the style dialogs share besides their boxes: the font and colour choosers (replaceable
// by tests), the colour values, the common controls and the apply-and-close step of OK.
#include "ControlliDialogo.h"

#include "FinestraAnteprima.h"
#include "InterfacciaFinestra.h"
#include "clsModStampa.h"

#include "platform/Prompts.h"

#include <QColorDialog>
#include <QDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <cstdlib>

namespace {

SceltaCarattere sceltaCarattere;
SceltaColore sceltaColore;

} // namespace

QString StileDellaFaccia(const QString &famiglia, bool grassetto, bool corsivo)
{
    QString scelto;
    int distanza = 0;
    for (const QString &stile : QFontDatabase::styles(famiglia)) {
        // Read as the dialog gives it back: an oblique style is italic there too.
        const QFont f = QFontDatabase::font(famiglia, stile, 12);
        if (f.italic() != corsivo || f.bold() != grassetto)
            continue;
        // The style nearest the plain or bold weight ("Light" or "Black" only when alone),
        // and of those the shortest name ("Book" before "Condensed").
        const int d = std::abs(int(f.weight()) - (grassetto ? int(QFont::Bold) : int(QFont::Normal)));
        if (scelto.isEmpty() || d < distanza || (d == distanza && stile.size() < scelto.size())) {
            scelto = stile;
            distanza = d;
        }
    }
    return scelto;
}

std::optional<BloccoCarattere> ScegliCarattere(QWidget *parent, const BloccoCarattere &attuale)
{
    if (sceltaCarattere)
        return sceltaCarattere(parent, attuale);
    QFont f(attuale.nome);
    f.setPointSizeF(attuale.dimensione > 0 ? attuale.dimensione : 0.1);
    f.setBold(attuale.grassetto);
    f.setItalic(attuale.corsivo);
    f.setUnderline(attuale.sottolineato);
    f.setStrikeOut(attuale.barrato);
    // A face that is not installed is shown as the one that stands for it, so that the dialog
    // finds its style (bold, italic) instead of falling back to the plain style of some other
    // family. Kept as it is, the face keeps its own name.
    const QString reale = QFontInfo(f).family();
    f.setFamily(reale);
    // The dialog selects its style by name: named from weight and slant ("Normal") it may not
    // be one of the face's ("Regular", "Book"), and the dialog then picks another (bold
    // italic, oblique). The face's own style of that weight and slant is named instead.
    if (const QString stile = StileDellaFaccia(reale, attuale.grassetto, attuale.corsivo); !stile.isEmpty())
        f.setStyleName(stile);
    bool ok = false;
    const QFont scelto = QFontDialog::getFont(&ok, f, parent, QStringLiteral("Carattere"));
    if (!ok)
        return std::nullopt;
    BloccoCarattere b = attuale;
    b.nome = scelto.family() == reale ? attuale.nome : scelto.family();
    b.dimensione = scelto.pointSizeF();
    b.grassetto = scelto.bold();
    b.corsivo = scelto.italic();
    b.sottolineato = scelto.underline();
    b.barrato = scelto.strikeOut();
    // The font dialog has no colour of its own: the text colour is asked next.
    const QColor c = QColorDialog::getColor(ColoreDaValore(attuale.colore), parent, QStringLiteral("Colore Carattere"));
    if (c.isValid())
        b.colore = ValoreDaColore(c);
    return b;
}

std::optional<qint32> ScegliColore(QWidget *parent, qint32 attuale)
{
    if (sceltaColore)
        return sceltaColore(parent, attuale);
    const QColor c = QColorDialog::getColor(ColoreDaValore(attuale), parent);
    if (!c.isValid())
        return std::nullopt;
    return ValoreDaColore(c);
}

void ImpostaSceltaCarattere(SceltaCarattere f)
{
    sceltaCarattere = std::move(f);
}

void ImpostaSceltaColore(SceltaColore f)
{
    sceltaColore = std::move(f);
}

QColor ColoreDaValore(qint32 rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

qint32 ValoreDaColore(const QColor &c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

QLabel *Controlli::Etichetta(QWidget *parent, const QString &nome, const QString &testo)
{
    QLabel *l = Nuovo<QLabel>(parent, nome);
    l->setText(testo);
    return l;
}

bool ApplicaEChiudi(QDialog &dialogo, clsModStampa &cls, const QString &titolo, const std::function<void()> &applica)
{
    try {
        applica();
    } catch (const ErroreQuadrel &e) {
        MsgBox(QStringLiteral("Impossibile Procedere\n") + e.descrizione(), Pulsanti::Ok, Icona::Critico, titolo);
        return false;
    }
    if (InterfacciaFinestra(cls).Finestra())
        InterfacciaFinestra(cls).Finestra()->VisualizzaPagina();
    dialogo.accept();
    return true;
}

QHBoxLayout *Controlli::RigaCarattereOkAnnulla(QWidget *dialogo, QPushButton *&Command3, QPushButton *&Command1,
                                               QPushButton *&Command2)
{
    auto *riga = new QHBoxLayout;
    Command3 = Nuovo<QPushButton>(dialogo, QStringLiteral("Command3"));
    Command3->setText(QStringLiteral("Carattere"));
    Command1 = Nuovo<QPushButton>(dialogo, QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("OK"));
    Command2 = Nuovo<QPushButton>(dialogo, QStringLiteral("Command2"));
    Command2->setText(QStringLiteral("Annulla"));
    for (QPushButton *b : {Command3, Command1, Command2}) {
        b->setAutoDefault(false);
        riga->addWidget(b);
    }
    return riga;
}

void Controlli::SfondoDialogo(QWidget *dialogo)
{
    LarghezzaPerTitolo(dialogo);
    dialogo->setAutoFillBackground(true);
    QPalette pal = dialogo->palette();
    pal.setColor(QPalette::Window, QColor(0, 255, 255));
    dialogo->setPalette(pal);
}

QString Controlli::ParoleStile(const BloccoCarattere &c)
{
    QString stile;
    if (!c.grassetto && !c.corsivo && !c.barrato && !c.sottolineato)
        stile = QStringLiteral(" - Normale");
    if (c.grassetto)
        stile += QStringLiteral(" - Grassetto");
    if (c.corsivo)
        stile += QStringLiteral(" - Corsivo");
    if (c.barrato)
        stile += QStringLiteral(" - Barrato");
    if (c.sottolineato)
        stile += QStringLiteral(" - Sottolineato");
    return stile;
}
