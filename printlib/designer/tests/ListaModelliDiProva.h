#pragma once
// The model-object list of the designer window used as a user does: the row of each entry the
// list may show (how its object is placed and which dialog it opens), and a window on a
// template of the host's data set where an entry is double-clicked, its object placed by the
// clicks it needs and its dialog answered. The walk over the list's entries is in
// InserimentoModelliTest.cpp.
#include "ControlliDialogo.h"
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "FinestraStampaDiProva.h"
#include "RigheControlli.h"
#include "UsoControlli.h"
#include "Risponditore.h"
#include "TipiModelloOspite.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// How an entry of the list places its object.
enum class Posa
{
    Separatore, // a separator row: nothing happens, the list stays
    Chiudi,     // hides the list
    Clic,       // starts a command; a click on the page opens the dialog there
    DueAngoli,  // starts a command; two clicks give the box's corners, then the dialog
    Subito,     // the dialog opens at once; no point is used
    Niente      // no insertion dialog for this kind: nothing opens, nothing is added
};

struct Voce
{
    const char *voce; // as the list shows it
    Posa posa;
    const char *dialogo = nullptr; // the dialog class that opens
    const char *titolo = nullptr;  // its caption
    const char *tipo = nullptr;    // the kind of the command added
    const char *perche = nullptr;  // why an entry opens nothing
};

const char *const Separatore = "----------------------------------------------------------";

// The entries of the lists of the host's data set and of an editable form's template.
const Voce vociAttese[] = {
    {"Campo Cliente", Posa::Clic, "TipoTesto", "Inserisci Campo Cliente", "Campo Cliente"},
    {"Campo Documento", Posa::Clic, "TipoTesto", "Inserisci Campo Documento", "Campo Documento"},
    {"Titolo Documento", Posa::Clic, "TipoTesto", "Inserisci Titolo Documento", "Titolo Documento"},
    {"Data Stampa", Posa::Clic, "TipoTesto", "Inserisci Data Stampa", "Data Stampa"},
    {"Campo Colonna", Posa::Clic, "TipoTesto", "Inserisci Campo Colonna", "Campo Colonna"},
    {"Impostazioni Righe", Posa::Subito, "TipoLinea", "Inserisci Impostazioni Righe", "Impostazioni Righe"},
    {"Riepilogo Imponibile IVA", Posa::Clic, "TipoTesto", "Inserisci Riepilogo Imponibile IVA",
     "Riepilogo Imponibile IVA"},
    {"Riepilogo Imposta x AliquotaIVA", Posa::Clic, "TipoTesto", "Inserisci Riepilogo Imposta x AliquotaIVA",
     "Riepilogo Imposta x AliquotaIVA"},
    {"Codice a Barre", Posa::Clic, "TipoCodBarre", "Inserisci Codice a Barre", "Codice a Barre"},
    {"IdCarcassa", Posa::Clic, "TipoTesto", "Inserisci Identificativo Carcassa", "IdCarcassa"},
    {"Immagine Prodotto", Posa::Clic, "TipoTesto", "Inserisci Immagine Prodotto", "Immagine Prodotto"},
    {"Casella di Testo", Posa::DueAngoli, "TipoModulo_CasellaTesto", "Inserisci Casella di Testo", "Casella di Testo"},
    {"Array Etichette", Posa::Subito, "TipoTesto", "Inserisci Array Etichette", "Array Etichette"},
    {"- Moduli Editabili ---------------------------------------", Posa::Separatore},
    {"  Casella di Testo", Posa::DueAngoli, "TipoModulo_CasellaTesto", "Inserisci Casella di Testo",
     "Casella di Testo"},
    // The form's controls other than the text box are filled in, not drawn: no insertion
    // dialog knows them.
    {"  Check Box", Posa::Niente, nullptr, nullptr, nullptr, "un controllo del modulo senza dialogo di inserimento"},
    {"  RadioButton", Posa::Niente, nullptr, nullptr, nullptr, "un controllo del modulo senza dialogo di inserimento"},
    {"  Controllo Data", Posa::Niente, nullptr, nullptr, nullptr,
     "un controllo del modulo senza dialogo di inserimento"},
    {Separatore, Posa::Separatore},
    {"Chiudi", Posa::Chiudi},
};

const Voce *VoceAttesa(const QString &testo)
{
    for (const Voce &v : vociAttese)
        if (testo == QString::fromUtf8(v.voce))
            return &v;
    return nullptr;
}

// Where the objects are placed, in millimetres: on the part of the page the window shows at
// first, clear of the list, which stands at its top left.
constexpr double PX = 120, PY = 90;  // the click; a text box's corner, clicked second
constexpr double QX = 165, QY = 125; // a text box's other corner, clicked first

// The row of a control: the one for the insertion of the kind ("Inserisci " and the kind)
// where a new object starts otherwise than the samples, else the kind's or the dialog's.
const Riga *RigaInserimento(const QString &dialogo, const QString &tipo, const QString &controllo)
{
    for (const Riga &r : righe)
        if (dialogo == QLatin1String(r.dialogo) && controllo == QLatin1String(r.controllo)
            && QString::fromUtf8(r.tipo) == QStringLiteral("Inserisci ") + tipo)
            return &r;
    return RigaDi(dialogo, tipo, controllo);
}

// The keys of a command string with their values, in their order, but those of `tranne`.
QStringList AltreChiavi(const QString &stringa, const QHash<QString, QString> &tranne)
{
    QStringList r;
    for (const QString &a : stringa.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (!tranne.contains(a.left(a.indexOf(QLatin1Char('=')))))
            r << a;
    return r;
}

QString Chiave(const QString &k, const QString &stringa)
{
    return clsEstrai_Valore(QLatin1Char('|') + k + QLatin1Char('='), stringa);
}

// The box of what is not white on a page drawn at 96 dpi, in millimetres.
QRectF Inchiostro(const QImage &img)
{
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    const double k = 96 / 25.4;
    return x1 < 0 ? QRectF() : QRectF(QPointF(x0 / k, y0 / k), QPointF(x1 / k, y1 / k));
}

double Numero(const QString &s)
{
    return Regionale::ToNumber(s).value_or(-1e9);
}

class InserimentoModelli : public ProvaConImmagineRossa
{
protected:
    void TearDown() override
    {
        ChiudiFinestra();
        RegistraFinestraAnteprima({});
        ImpostaSceltaColore({});
        ImpostaSceltaCarattere({});
        ProvaConImmagineRossa::TearDown();
    }
    void Apri(const QString &tipoDocumento) { ApriModelloA4(tipoDocumento, 1, RegistraTipiModelloOspite); }
    QPoint Pixel(double x, double y) const
    {
        const double k = frmStampa::PxPerMm() * win->ScalaPagina();
        return QPoint(int(std::lround(x * k)), int(std::lround(y * k)));
    }
    // The point on the sheet of the pixel clicked for (x; y), in millimetres.
    QPointF Cliccato(double x, double y) const
    {
        return QPointF(Pixel(x, y)) / (frmStampa::PxPerMm() * win->ScalaPagina());
    }
    // The list as "Oggetto Modello" shows it.
    QStringList Lista()
    {
        win->findChild<QAction *>(QStringLiteral("mnuOggettoModello"))->trigger();
        QStringList r;
        for (int i = 0; i < win->ListObjModel->count(); ++i)
            r << win->ListObjModel->item(i)->text();
        return r;
    }
    void DoppioClic(const QString &testo)
    {
        QListWidget *l = win->ListObjModel;
        if (!l->isVisible())
            win->findChild<QAction *>(QStringLiteral("mnuOggettoModello"))->trigger();
        const QList<QListWidgetItem *> trovate = l->findItems(testo, Qt::MatchExactly);
        ASSERT_FALSE(trovate.isEmpty()) << qPrintable(testo);
        l->scrollToItem(trovate.first());
        const QPoint c = l->visualItemRect(trovate.first()).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, c);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, c);
    }
    void Clic(double x, double y)
    {
        // Where a user can click: on the page as it shows, not under the list.
        const QPoint p = Pixel(x, y);
        EXPECT_TRUE(pic->visibleRegion().contains(p)) << x << "; " << y << " mm fuori vista";
        QListWidget *l = win->ListObjModel;
        EXPECT_FALSE(l->isVisible() && l->geometry().contains(pic->mapTo(l->parentWidget(), p)))
            << x << "; " << y << " mm sotto la lista";
        QTest::mouseMove(pic, Pixel(x, y));
        QTest::mouseClick(pic, Qt::LeftButton, {}, Pixel(x, y));
    }
    // The entry double-clicked on an empty page, its object placed, the dialog answered by
    // `f`, the command ended: the commands of page 1 afterwards. `aperti` counts the dialogs.
    QList<ClsComandi> Inserisci(const Voce &v, const std::function<void(QDialog &)> &f, int *aperti = nullptr)
    {
        Pagina().clear();
        Risponditore r({[&](QDialog &d) {
            if (aperti)
                ++*aperti;
            f(d);
        }});
        DoppioClic(QString::fromUtf8(v.voce));
        if (v.posa == Posa::Clic) {
            Clic(PX, PY);
        } else if (v.posa == Posa::DueAngoli) {
            Clic(QX, QY);
            Clic(PX, PY);
        }
        if (v.posa == Posa::Clic || v.posa == Posa::DueAngoli)
            QTest::keyClick(win.get(), Qt::Key_Escape);
        EXPECT_EQ(r.rifiutati, 0) << "OK non ha chiuso il dialogo: " << qPrintable(prompts.ultimoTesto());
        return Pagina();
    }
    QList<ClsComandi> &Pagina() { return cls.dati().Pagina(1).Comandi; }

    // What a new object needs to be placed at all, but the control `tranne`: a field chosen,
    // a number of characters, a form's section and field.
    static void Base(QDialog &d, const QString &tranne)
    {
        const auto box = [&](const char *nome) -> QWidget * {
            QWidget *w = d.findChild<QWidget *>(QString::fromLatin1(nome));
            return w && w->objectName() != tranne && w->isVisibleTo(&d) && w->isEnabled() ? w : nullptr;
        };
        const QString classe = QString::fromLatin1(d.metaObject()->className());
        if (classe == QLatin1String("TipoModulo_CasellaTesto")) {
            if (auto *c = qobject_cast<QComboBox *>(box("Combo1")))
                c->setCurrentText(QStringLiteral("Cliente"));
            if (auto *c = qobject_cast<QComboBox *>(box("Combo2")))
                c->setCurrentText(QStringLiteral("Nome"));
            return;
        }
        // The last field: the walk of the list then chooses another, the first.
        for (const char *n : {"Combo1", "Combo2", "Combo4"})
            if (auto *c = qobject_cast<QComboBox *>(box(n)); c && c->currentIndex() < 0 && c->count() > 0)
                c->setCurrentIndex(c->count() - 1);
        if (auto *t = qobject_cast<QLineEdit *>(box("Text8")); t && Numero(t->text()) <= 0)
            t->setText(QStringLiteral("12"));
    }
    // The object alone drawn by the engine on a white A4 page at 96 dpi, with what it draws
    // from: the texts a label array copies (near the corner, so that a third label 100 mm
    // on still begins on the sheet), the columns a row grid rules.
    QImage Disegno(const ClsComandi &c)
    {
        QList<ClsComandi> salvati = Pagina();
        Pagina() = {c};
        if (c.NomeComando == QLatin1String("Array Etichette"))
            Pagina().append(ClsComandi(QStringLiteral("Testo"),
                                       QStringLiteral("|Testo=Etichetta|x1=5|y1=20|Carattere=DejaVu Sans|"
                                                      "Altezza=12,00|Col=0|")));
        if (c.NomeComando == QLatin1String("Impostazioni Righe"))
            Pagina().append(ClsComandi(QStringLiteral("Campo Colonna"),
                                       QStringLiteral("|Campo=Descrizione|x1=20|x2=120|Y=87|Carattere=DejaVu Sans|"
                                                      "Altezza=10,00|Col=0|DX=1|NCar=30|")));
        const QImage pagina = DisegnoSolo(cls, c.NomeComando, c.StringaComando, win->PicPrinter());
        Pagina() = salvati;
        return pagina;
    }
    int Cammina(const QString &tipoDocumento, const QStringList &coda);
    int ProvaVoce(const Voce &v);
    int ProvaControllo(const Voce &v, const QString &classe, const ClsComandi &base, const QString &nome,
                       const QString &abilitante);
};

} // namespace
