// Every entry of the model-object list, inserted as a user does: the list opened by
// "Oggetto Modello", the entry double-clicked, the object placed by its click(s) on the page
// where its command needs them, its insertion dialog walked. For each document type the
// test host registers, each entry the list shows has a row below saying how it is placed and
// which dialog it opens (an entry with no row fails); the object lands where it was clicked,
// "Annulla" adds nothing, and each control of the dialog changed alone sets its keys in the
// new object (the rows of the per-control table), which the page draws otherwise than the
// object placed without the change.
#include "ControlliDeiDialoghi.h"
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "FinestraStampaDiProva.h"
#include "ProprietaSelezionati.h"
#include "RigheControlli.h"
#include "Risponditore.h"
#include "TipiModelloOspite.h"
#include "UsoControlli.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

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

double Numero(const QString &s)
{
    return Regionale::ToNumber(s).value_or(-1e9);
}

class InserimentoModelli : public ProvaFinestraStampa
{
protected:
    void SetUp() override
    {
        ProvaFinestraStampa::SetUp();
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("rosso.bmp"));
        QImage rosso(8, 8, QImage::Format_RGB32);
        rosso.fill(Qt::red);
        ASSERT_TRUE(rosso.save(file, "BMP"));
    }
    void TearDown() override
    {
        ChiudiFinestra();
        RegistraFinestraAnteprima({});
        ImpostaSceltaColore({});
        ImpostaSceltaCarattere({});
        ProvaFinestraStampa::TearDown();
    }
    void Apri(const QString &tipoDocumento)
    {
        cls.Anteprima(true);
        cls.TipoDocumento(tipoDocumento);
        cls.PaperSize(Dimensioni_Foglio::a4);
        RegistraTipiModelloOspite(cls);
        cls.EndDoc();
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
        pic = win->findChild<QWidget *>(QStringLiteral("PicPrinter"));
        ASSERT_NE(pic, nullptr);
    }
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
        QImage pagina(800, 1130, QImage::Format_RGB32);
        pagina.fill(Qt::white);
        const double scala = cls.dati().scalaPagina;
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&pagina);
        QString t = c.NomeComando, s = c.StringaComando;
        cls.Pic_VisualizzaOggetto(t, s, true);
        cls.dati().scalaPagina = scala;
        cls.dati().ImpostaUscita(win->PicPrinter());
        Pagina() = salvati;
        return pagina;
    }
    int Cammina(const QString &tipoDocumento, const QStringList &coda);
    int ProvaVoce(const Voce &v);
    int ProvaControllo(const Voce &v, const QString &classe, const ClsComandi &base, const QString &nome,
                       const QString &abilitante);
    QTemporaryDir dir;
    QString file; // a red picture
};

// Walks every entry of the list of a template of type `tipoDocumento`, whose rows after the
// registered types are `coda`; the controls tried.
int InserimentoModelli::Cammina(const QString &tipoDocumento, const QStringList &coda)
{
    ImpostaSceltaColore([](QWidget *, qint32) -> std::optional<qint32> { return Scelto; });
    ImpostaSceltaCarattere([](QWidget *, const BloccoCarattere &a) -> std::optional<BloccoCarattere> {
        BloccoCarattere c = a;
        c.nome = QStringLiteral("DejaVu Serif");
        c.dimensione = a.dimensione + 6;
        c.colore = Scelto;
        c.grassetto = !a.grassetto;
        return c;
    });
    Apri(tipoDocumento);
    if (HasFatalFailure())
        return 0;
    const QStringList lista = Lista();
    if (!win->ListObjModel->isVisible()) {
        ADD_FAILURE() << "la lista non si mostra";
        return 0;
    }
    if (const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR"); !png.isEmpty())
        win->grab().save(png + QStringLiteral("/InserimentoModelli_lista_%1.png").arg(tipoDocumento));
    // Every registered type, in order, then the fixed rows.
    EXPECT_EQ(lista.join(QLatin1Char('/')).toStdString(),
              (TipiModelloOspite() + coda).join(QLatin1Char('/')).toStdString());
    // The object panel's "Aggiungi" shows the same list.
    win->ListObjModel->hide();
    win->findChild<QToolBar *>(QStringLiteral("Toolbar3"))->findChild<QAction *>(QStringLiteral("Aggiungi"))->trigger();
    EXPECT_TRUE(win->ListObjModel->isVisible());
    QStringList daAggiungi;
    for (int i = 0; i < win->ListObjModel->count(); ++i)
        daAggiungi << win->ListObjModel->item(i)->text();
    EXPECT_EQ(daAggiungi.join(QLatin1Char('/')).toStdString(), lista.join(QLatin1Char('/')).toStdString());

    int provati = 0;
    for (const QString &testo : lista) {
        SCOPED_TRACE(qPrintable(tipoDocumento + QStringLiteral(": \"") + testo + QLatin1Char('"')));
        const Voce *v = VoceAttesa(testo);
        if (!v) {
            ADD_FAILURE() << "nessuna riga per la voce";
            continue;
        }
        prompts.messaggi.clear();
        int aperti = 0;
        if (v->posa == Posa::Separatore || v->posa == Posa::Chiudi || v->posa == Posa::Niente) {
            EXPECT_TRUE(Inserisci(
                            *v, [](QDialog &) {}, &aperti)
                            .isEmpty());
            EXPECT_EQ(aperti, 0);
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
            EXPECT_EQ(win->ListObjModel->isVisible(), v->posa != Posa::Chiudi);
            continue;
        }
        // "Annulla", or Esc, adds nothing.
        const auto annulla = [](QDialog &d) { d.findChild<QPushButton *>(QStringLiteral("Command2"))->click(); };
        EXPECT_TRUE(Inserisci(*v, annulla, &aperti).isEmpty());
        const auto esc = [](QDialog &d) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Escape);
        };
        EXPECT_TRUE(Inserisci(*v, esc, &aperti).isEmpty());
        EXPECT_EQ(aperti, 2);
        EXPECT_TRUE(win->ListObjModel->isVisible()); // the list stays while objects are placed
        provati += ProvaVoce(*v);
    }
    return provati;
}

// The entry's dialog as it shows and the object placed with no control changed, where it
// was clicked; then each control changed alone. The controls tried.
int InserimentoModelli::ProvaVoce(const Voce &v)
{
    QStringList nomi;
    QHash<QString, QString> abilitante; // control -> the check box that enables it
    QString classe, titolo;
    int aperti = 0;
    const QList<ClsComandi> base = Inserisci(
        v,
        [&](QDialog &d) {
            classe = QString::fromLatin1(d.metaObject()->className());
            titolo = d.windowTitle();
            if (const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR"); !png.isEmpty())
                d.grab().save(png
                              + QStringLiteral("/InserimentoModelli_%1.png").arg(QString::fromUtf8(v.voce).trimmed()));
            const QList<ControlloDialogo> controlli = ControlliDiValore(d);
            for (const ControlloDialogo &c : controlli)
                nomi.append(c.nome);
            // A control a check box enables (the background's colour): walked with it ticked.
            for (const ControlloDialogo &c : controlli)
                if (auto *k = qobject_cast<QCheckBox *>(c.w)) {
                    k->click();
                    for (const ControlloDialogo &x : ControlliDiValore(d))
                        if (!nomi.contains(x.nome) && !abilitante.contains(x.nome)) {
                            abilitante.insert(x.nome, c.nome);
                            nomi.append(x.nome);
                        }
                    k->click();
                }
            Base(d, {});
            d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        },
        &aperti);
    EXPECT_EQ(aperti, 1);
    EXPECT_EQ(classe, QString::fromUtf8(v.dialogo));
    EXPECT_EQ(titolo, QString::fromUtf8(v.titolo));
    if (base.size() != 1) {
        ADD_FAILURE() << base.size() << " oggetti aggiunti: " << qPrintable(prompts.ultimoTesto());
        return 0;
    }
    const ClsComandi &b = base.at(0);
    EXPECT_EQ(b.NomeComando, QString::fromUtf8(v.tipo));
    // Where it was clicked (to the thousandth of a millimetre the string holds); a text box
    // from the corner with the smaller x and y, as large as the two corners span.
    const QPointF p = Cliccato(PX, PY), q = Cliccato(QX, QY);
    const auto vale = [&](const char *k, double atteso) {
        EXPECT_NEAR(Numero(Chiave(QString::fromLatin1(k), b.StringaComando)), atteso, 0.0006)
            << k << " in " << qPrintable(b.StringaComando);
    };
    if (b.NomeComando == QLatin1String("Campo Colonna")) {
        vale("x1", p.x());
        vale("x2", p.x() + 20); // a column 20 mm wide to begin with
        vale("Y", p.y());
    } else if (v.posa == Posa::Clic || v.posa == Posa::DueAngoli) {
        vale("x1", p.x());
        vale("y1", p.y());
    }
    if (v.posa == Posa::DueAngoli) {
        vale("L", q.x() - p.x());
        vale("H", q.y() - p.y());
    }
    EXPECT_FALSE(nomi.isEmpty());
    int provati = 0;
    for (const QString &nome : nomi) {
        SCOPED_TRACE(qPrintable(classe + QLatin1Char(' ') + nome));
        provati += ProvaControllo(v, classe, b, nome, abilitante.value(nome));
    }
    return provati;
}

// Control `nome` of the entry's dialog changed alone (after ticking `abilitante`, the box that
// enables it, if any), OK: the new object holds the row's keys, keeps every other key of
// `base`, and is drawn otherwise where the row says so. 1 when the control was tried.
int InserimentoModelli::ProvaControllo(const Voce &v, const QString &classe, const ClsComandi &base,
                                       const QString &nome, const QString &abilitante)
{
    const Riga *riga = RigaInserimento(classe, QString::fromUtf8(v.tipo), nome);
    if (!riga) {
        ADD_FAILURE() << "nessuna riga per il controllo";
        return 0;
    }
    prompts.messaggi.clear();
    prompts.nomiFile = {file};
    UsoControllo uso;
    const QList<ClsComandi> dopo = Inserisci(v, [&](QDialog &d) {
        Base(d, nome);
        if (!abilitante.isEmpty()) {
            auto *k = d.findChild<QCheckBox *>(abilitante);
            ASSERT_NE(k, nullptr);
            k->setFocus();
            QTest::keyClick(k, Qt::Key_Space);
        }
        QWidget *w = d.findChild<QWidget *>(nome);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isEnabled());
        uso = UsaControllo(d, w, nome, *riga, file);
        const QString attesa = QString::fromUtf8(riga->etichetta);
        if (attesa.endsWith(QLatin1Char('*'))) {
            EXPECT_TRUE(uso.etichetta.startsWith(attesa.chopped(1))) << qPrintable(uso.etichetta);
        } else {
            EXPECT_EQ(uso.etichetta, attesa);
        }
        d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    });
    if (riga->messaggio) {
        EXPECT_EQ(prompts.ultimoTesto(), QString::fromUtf8(riga->messaggio));
        return 0;
    }
    if (dopo.size() != 1) {
        ADD_FAILURE() << dopo.size() << " oggetti aggiunti: " << qPrintable(prompts.ultimoTesto());
        return 0;
    }
    const QString s = dopo.at(0).StringaComando;
    bool cambia = false, colore = false;
    const QHash<QString, QString> chiavi = ChiaviAttese(*riga, uso, file);
    for (auto it = chiavi.cbegin(); it != chiavi.cend(); ++it) {
        const QString &k = it.key(), &val = it.value();
        const QString letto = Chiave(k, s);
        EXPECT_TRUE(s.contains(QLatin1Char('|') + k + QLatin1Char('='))) << qPrintable(k + QStringLiteral(" in ") + s);
        if (val != QLatin1String("*")) {
            // A text's colour may be written grouped (3.448.850), as readers take it.
            EXPECT_TRUE(letto == val || (StessoValore(letto, val) && QString(letto).remove(QLatin1Char('.')) == val))
                << qPrintable(k + QStringLiteral(" = ") + letto + QStringLiteral(" in ") + s
                              + QStringLiteral(", atteso ") + val);
        }
        colore = colore || val == QString::number(Scelto) || val == QLatin1String("3.448.850");
        cambia = cambia || !StessoValore(letto, Chiave(k, base.StringaComando));
    }
    // Every other key as the object placed without the change has it, in its order (but those
    // the box ticked first sets).
    QHash<QString, QString> poste = chiavi;
    if (const Riga *prima =
            abilitante.isEmpty() ? nullptr : RigaInserimento(classe, QString::fromUtf8(v.tipo), abilitante))
        poste.insert(ChiaviAttese(*prima, {}, file));
    EXPECT_EQ(AltreChiavi(s, poste).join(QLatin1Char('|')).toStdString(),
              AltreChiavi(base.StringaComando, poste).join(QLatin1Char('|')).toStdString());
    if (!cambia || !riga->disegnato
        || (riga->nonDisegnatoSe && base.StringaComando.contains(QString::fromUtf8(riga->nonDisegnatoSe))))
        return 1;
    const QImage ora = Disegno(dopo.at(0));
    EXPECT_NE(ora, Disegno(base)) << "disegnato come senza il cambio: " << qPrintable(s);
    if (colore) {
        EXPECT_GT(PixelDelColore(ora, SceltoRgb), 0) << "il colore scelto non si vede sulla pagina";
        if (uso.anteprima >= 0) {
            EXPECT_GT(uso.anteprima, 0) << "il colore scelto non si vede nell'anteprima";
        }
    }
    return 1;
}

TEST_F(InserimentoModelli, OgniVoceDiUnModelloSiPosaDoveCliccataEOgniControlloImpostaLeSueChiavi)
{
    EXPECT_GT(Cammina(QStringLiteral("Modello Fattura"), {QString::fromLatin1(Separatore), QStringLiteral("Chiudi")}),
              100);
}

// The form's controls follow the data-object types in the list of an editable form's template.
TEST_F(InserimentoModelli, OgniVoceDiUnModuloEditabileSiPosaDoveCliccataEOgniControlloImpostaLeSueChiavi)
{
    const QStringList coda = {QStringLiteral("- Moduli Editabili ---------------------------------------"),
                              QStringLiteral("  Casella di Testo"),
                              QStringLiteral("  Check Box"),
                              QStringLiteral("  RadioButton"),
                              QStringLiteral("  Controllo Data"),
                              QString::fromLatin1(Separatore),
                              QStringLiteral("Chiudi")};
    EXPECT_GT(Cammina(QStringLiteral("Modello Editabile Modulo"), coda), 100);
}

// The frame a control stands in, as the user reads its title.
QString TitoloCornice(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *g = qobject_cast<const QGroupBox *>(p); g && !g->title().isEmpty())
            return g->title();
    return {};
}

} // namespace

// A label array's dialog says what its boxes hold: numbers of labels and distances, not a
// position and an angle.
TEST_F(InserimentoModelli, LaMatriceDiEtichetteDiceCosaChiedonoLeCaselle)
{
    ASSERT_NO_FATAL_FAILURE(Apri(QStringLiteral("Modello Fattura")));
    Lista();
    QHash<QString, QString> cornici;
    Risponditore r({[&](QDialog &d) {
        for (const char *n : {"Text3", "Text4", "Text5", "Text6"})
            cornici.insert(QString::fromLatin1(n), TitoloCornice(d.findChild<QWidget *>(QString::fromLatin1(n))));
    }});
    DoppioClic(QStringLiteral("Array Etichette"));
    ASSERT_EQ(r.titoli, QStringList{QStringLiteral("Inserisci Array Etichette")});
    EXPECT_EQ(cornici.value(QStringLiteral("Text3")), u"N° Etichette e Distanza DX (mm.)"_s);
    EXPECT_EQ(cornici.value(QStringLiteral("Text4")), u"N° Etichette e Distanza DX (mm.)"_s);
    EXPECT_EQ(cornici.value(QStringLiteral("Text5")), u"N° Etichette e Distanza DY (mm.)"_s);
    EXPECT_EQ(cornici.value(QStringLiteral("Text6")), u"N° Etichette e Distanza DY (mm.)"_s);
    EXPECT_TRUE(Pagina().isEmpty()); // cancelled
}

// Objects placed one after the other, as a user fills a template: each entry's command takes
// over from the one before, with no key pressed in between.
TEST_F(InserimentoModelli, UnaVoceDopoLAltraSenzaChiudereIlComando)
{
    ASSERT_NO_FATAL_FAILURE(Apri(QStringLiteral("Modello Fattura")));
    Lista();
    const Risponditore::Azione ok = [](QDialog &d) {
        Base(d, {});
        d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    };
    Risponditore r({ok, ok, ok});
    DoppioClic(QStringLiteral("Campo Cliente"));
    Clic(PX, PY);
    DoppioClic(QStringLiteral("Codice a Barre"));
    Clic(QX, QY);
    DoppioClic(QStringLiteral("Casella di Testo"));
    Clic(QX, PY);
    Clic(PX, QY);
    EXPECT_EQ(r.titoli.join(QStringLiteral(", ")).toStdString(),
              "Inserisci Campo Cliente, Inserisci Codice a Barre, Inserisci Casella di Testo");
    EXPECT_EQ(r.rifiutati, 0) << qPrintable(prompts.ultimoTesto());
    QStringList tipi;
    for (const ClsComandi &c : Pagina())
        tipi << c.NomeComando;
    EXPECT_EQ(tipi.join(QStringLiteral(", ")).toStdString(), "Campo Cliente, Codice a Barre, Casella di Testo");
}
