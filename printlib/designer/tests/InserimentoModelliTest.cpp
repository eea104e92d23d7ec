// Every entry of the model-object list, inserted as a user does: the list opened by
// "Oggetto Modello", the entry double-clicked, the object placed by its click(s) on the page
// where its command needs them, its insertion dialog walked. For each document type the
// test host registers, each entry the list shows has a row (ListaModelliDiProva.h) saying
// how it is placed and which dialog it opens (an entry with no row fails); the object lands
// where it was clicked, "Annulla" and Esc add nothing, and each control of the dialog changed
// alone sets its keys in the new object (the rows of the per-control table) and no other,
// and the page draws it otherwise than the object placed without the change.
#include "ControlliDeiDialoghi.h"
#include "ListaModelliDiProva.h"
#include "ProprietaSelezionati.h"
#include "UsoControlli.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// Walks every entry of the list of a template of type `tipoDocumento`, whose rows after the
// registered types are `coda`; the controls tried.
int InserimentoModelli::Cammina(const QString &tipoDocumento, const QStringList &coda)
{
    ScelteDiProva();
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
    // The page draws it there: its ink begins at the point clicked (a column's text one
    // millimetre on, as its offset says) and a text box's frame ends at the other corner.
    if (v.posa == Posa::Clic || v.posa == Posa::DueAngoli) {
        const QRectF inchiostro = Inchiostro(Disegno(b));
        EXPECT_NEAR(inchiostro.left(), p.x(), 1.5) << qPrintable(b.StringaComando);
        EXPECT_NEAR(inchiostro.top(), p.y(), 2) << qPrintable(b.StringaComando);
        if (v.posa == Posa::DueAngoli) {
            EXPECT_NEAR(inchiostro.right(), q.x(), 0.5) << qPrintable(b.StringaComando);
            EXPECT_NEAR(inchiostro.bottom(), q.y(), 0.5) << qPrintable(b.StringaComando);
        }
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

} // namespace
