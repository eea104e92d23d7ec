// The default styles of new objects, set from the settings menu, land in the next object the
// user draws: for each entry of "Caratteristiche Generali Oggetti" (walked from the window's own
// menu), each control its dialog shows is changed alone as a user does, OK, then one object of
// each kind that style serves is drawn with the designer's tool by clicks on the page. The new
// object's string holds the value chosen in the keys that control stands for (rows stated by
// hand in the table of the controls, kind "Predefiniti"), the page draws it otherwise than the
// same object drawn with the built-in style, and the style the template's header keeps comes
// back after "Salva" and "Apri" in a session that starts from empty settings. "Annulla" changes
// no default. An entry or a control without its row fails.
#include "ControlliDeiDialoghi.h"
#include "EstraiValore.h"
#include "MacchinaComandiRegole.h"
#include "PaginaDiProva.h"
#include "RigheControlli.h"
#include "Risponditore.h"
#include "UsoControlli.h"
#include "StiliPredefiniti.h"
#include "TipoModulo_CasellaTesto.h"
#include "TipoTesto.h"

#include "platform/SettingsStore.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// What each entry of the menu serves: the kinds drawn in its style, whether the template's
// header keeps that style, and the keys of an object drawn in the built-in style.
struct Servizio
{
    const char *voce;
    QStringList tipi;
    bool nelFile;
    const char *incorporato;
};
const Servizio servizi[] = {
    {"Linee, Polilinee, Archi",
     {QStringLiteral("Linea"), QStringLiteral("Polilinea"), QStringLiteral("Arco")},
     true,
     "Col=0|TipoCont=0|SpesCont=0,00"},
    {"Superfici, Rettangoli, Cerchi",
     {QStringLiteral("Superficie"), QStringLiteral("Rettangolo"), QStringLiteral("Cerchio")},
     true,
     "Col=0|TipoCont=0|SpesCont=0,00|Campitura=7|ColCamp=0"},
    // A document field too: the title, which needs no field of the host.
    {"Testo",
     {QStringLiteral("Testo"), QStringLiteral("Testo Esteso"), QStringLiteral("Titolo Documento")},
     true,
     "Carattere=Arial|Altezza=10,00|Col=0|Grassetto=False|Corsivo=False|Sottolineato=False|Barrato=False|Opaco=False"},
    // Black, so that a new dimension line shows on white paper.
    {"Quote",
     {QStringLiteral("Quota")},
     false,
     "ColLinea=0|Simbolo=Tacche|DimSimbolo=1|Carattere=Courier New|Altezza=8,00|Col=0|Grassetto=False|Corsivo=False|"
     "Sottolineato=False|Barrato=False"},
    {"Caselle di Testo",
     {QStringLiteral("Casella di Testo")},
     false,
     "Carattere=Arial|Altezza=10,00|Col=0|Grassetto=False|Opaco=False|Angolo=0|NCar=0|SpaceCar=0|"
     "Allineamento=Sinistra|BordoSup=0|BordoInf=0|BordoSx=0|BordoDx=0"},
};

// "key=value|…" as a table.
QHash<QString, QString> Chiavi(const char *testo)
{
    QHash<QString, QString> r;
    for (const QString &a : QString::fromUtf8(testo).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        r.insert(a.section(QLatin1Char('='), 0, 0), a.section(QLatin1Char('='), 1));
    return r;
}

// The drawing tools no default style serves: a picture is drawn as its file is.
const QStringList senzaStile = {QStringLiteral("Immagine")};

const Servizio *ServizioDi(const QString &voce)
{
    for (const Servizio &s : servizi)
        if (voce == QLatin1String(s.voce))
            return &s;
    return nullptr;
}

// The row of a control of a defaults dialog: only a row written for this mode, never the
// one of the property dialogs.
const Riga *RigaPredefinita(const QString &dialogo, const QString &controllo)
{
    const Riga *r = RigaDi(dialogo, QStringLiteral("Predefiniti"), controllo);
    return r && QLatin1String(r->tipo) == QLatin1String("Predefiniti") ? r : nullptr;
}

// The styles a new run starts with: the built-in ones, then the settings over them.
StiliPredefiniti StiliInImpostazioni()
{
    StiliPredefiniti s;
    LeggiStiliImpostazioni(s);
    return s;
}

class StiliNuoviOggetti : public ProvaPaginaModificata
{
protected:
    void SetUp() override
    {
        ProvaPaginaModificata::SetUp();
        ASSERT_TRUE(dir.isValid());
        impostazioni = SettingsStore::instance().filePath();
        modello = dir.filePath(QStringLiteral("stili.qtz"));
        rosso = ImmagineRossa(dir);
        ASSERT_FALSE(rosso.isEmpty());
        cls.Anteprima(true);
        cls.TipoDocumento(QStringLiteral("Modello Fattura"));
        cls.PaperSize(Dimensioni_Foglio::a4);
        cls.NomeDocumento(modello);
        ASSERT_NO_FATAL_FAILURE(ApriPagina());
        ScelteDiProva(true);
    }
    void TearDown() override
    {
        ImpostaSceltaColore({});
        ImpostaSceltaCarattere({});
        SettingsStore::instance().setFilePath(impostazioni);
        ProvaPaginaModificata::TearDown();
    }

    // One object of kind `tipo` drawn with its tool by clicks on the page (step 5 mm); an
    // insertion dialog gets what the object needs to be placed and OK. The command added.
    std::optional<ClsComandi> Disegna(const QString &tipo)
    {
        cls.dati().Pagina(win->nPagCorr()).Comandi.clear();
        auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_2"));
        if (QAction *a = barra->findChild<QAction *>(tipo))
            QTest::mouseClick(barra->widgetForAction(a), Qt::LeftButton);
        else
            win->AvviaComandoDisegno(tipo); // the text box, from the model-object list
        const Risponditore::Azione ok = [](QDialog &d) {
            if (auto *t = qobject_cast<TipoTesto *>(&d)) {
                t->Text1->setText(QStringLiteral("Prova"));
                t->Text9->setPlainText(QStringLiteral("Prova di un testo\nsu due righe"));
            } else if (auto *c = qobject_cast<TipoModulo_CasellaTesto *>(&d)) {
                c->Combo1->setCurrentText(QStringLiteral("Fornitore")); // the form's section and field
                c->Combo2->setCurrentText(QStringLiteral("Indirizzo"));
                c->Text7->setText(QStringLiteral("Prova"));
            }
            d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        };
        Risponditore dialogo({ok});
        const QList<QPointF> punti = tipo == QLatin1String("Arco") ? QList<QPointF>{{20, 30}, {60, 30}, {40, 45}}
            : tipo == QLatin1String("Polilinea") || tipo == QLatin1String("Superficie")
            ? QList<QPointF>{{20, 30}, {60, 30}, {60, 60}}
            : tipo.startsWith(QLatin1String("Testo")) || tipo == QLatin1String("Titolo Documento")
            ? QList<QPointF>{{40, 50}}
            : QList<QPointF>{{40, 40}, {60, 60}};
        for (const QPointF &p : punti)
            Clic(p.x() + 2.5, p.y() + 2.5);
        if (tipo == QLatin1String("Polilinea") || tipo == QLatin1String("Superficie"))
            Clic(62.5, 62.5, Qt::RightButton); // the vertices confirmed
        win->Macchina().Esc();
        const QList<ClsComandi> &c = cls.dati().Pagina(win->nPagCorr()).Comandi;
        for (qsizetype i = c.size() - 1; i >= 0; --i)
            if (c.at(i).NomeComando == tipo)
                return c.at(i);
        ADD_FAILURE() << "nessun oggetto " << qPrintable(tipo) << " disegnato: " << qPrintable(prompts.ultimoTesto());
        return std::nullopt;
    }

    // The object alone drawn by the engine on a white A4 page at 96 dpi.
    QImage Immagine(const ClsComandi &c)
    {
        return DisegnoSolo(cls, c.NomeComando, c.StringaComando, win->PicPrinter());
    }

    // The keys of `attese` in `s`: each present with its value ("*" any).
    static void Controlla(const QString &s, const QHash<QString, QString> &attese)
    {
        for (auto it = attese.cbegin(); it != attese.cend(); ++it) {
            const QString chiave = QLatin1Char('|') + it.key() + QLatin1Char('=');
            EXPECT_TRUE(s.contains(chiave)) << qPrintable(it.key() + QStringLiteral(" in ") + s);
            if (it.value() != QLatin1String("*")) {
                EXPECT_EQ(clsEstrai_Valore(chiave, s).toStdString(), it.value().toStdString())
                    << qPrintable(it.key() + QStringLiteral(" in ") + s);
            }
        }
    }

    QTemporaryDir dir;
    QString modello, impostazioni;
    QString rosso; // the picture a fill asks for
};

TEST_F(StiliNuoviOggetti, OgniControlloDeiPredefinitiArrivaNelProssimoOggetto)
{
    auto *menu = win->findChild<QMenu *>(QStringLiteral("mnuCaratteristicheGenerali"));
    ASSERT_NE(menu, nullptr);
    int provati = 0, aperti = 0;
    for (QAction *azione : menu->actions()) {
        if (azione->isSeparator())
            continue;
        const QString voce = azione->text();
        SCOPED_TRACE(qPrintable(voce));
        const Servizio *servizio = ServizioDi(voce);
        if (!servizio) {
            ADD_FAILURE() << "nessuna riga per la voce " << qPrintable(voce);
            continue;
        }
        // The objects drawn in the built-in style, and the controls the dialog shows.
        win->Stili().InizializzaVarDis();
        QHash<QString, ClsComandi> base;
        for (const QString &tipo : servizio->tipi)
            if (const auto c = Disegna(tipo)) {
                SCOPED_TRACE(qPrintable(tipo + QStringLiteral(", stile di partenza")));
                Controlla(c->StringaComando, Chiavi(servizio->incorporato));
                base.insert(tipo, *c);
            }
        // Each control, with the one whose change made it available (none: shown at once).
        QString classe;
        QList<QPair<QString, QString>> controlli;
        {
            Risponditore guarda({[&](QDialog &d) {
                classe = QString::fromLatin1(d.metaObject()->className());
                for (const ControlloDialogo &c : ControlliDiValore(d))
                    controlli.append({c.nome, QString()});
            }});
            azione->trigger();
        }
        ASSERT_FALSE(controlli.isEmpty()) << "la voce non apre un dialogo";

        for (qsizetype i = 0; i < controlli.size(); ++i) {
            const QString nome = controlli.at(i).first, prima = controlli.at(i).second;
            SCOPED_TRACE(qPrintable(prima.isEmpty() ? nome : prima + QStringLiteral(", poi ") + nome));
            const Riga *riga = RigaPredefinita(classe, nome);
            const Riga *rigaPrima = prima.isEmpty() ? nullptr : RigaPredefinita(classe, prima);
            if (!riga) {
                ADD_FAILURE() << "nessuna riga per il controllo " << qPrintable(classe + QLatin1Char(' ') + nome);
                continue;
            }
            UsoControllo usoPrima;
            const auto cambia = [&](QDialog &d, UsoControllo &uso) {
                if (rigaPrima)
                    usoPrima = UsaControllo(d, d.findChild<QWidget *>(prima), prima, *rigaPrima, modello);
                QWidget *w = d.findChild<QWidget *>(nome);
                ASSERT_NE(w, nullptr);
                uso = UsaControllo(d, w, nome, *riga, modello);
                // A control the change made available is walked after the change.
                for (const ControlloDialogo &c : ControlliDiValore(d)) {
                    bool noto = false;
                    for (const auto &k : std::as_const(controlli))
                        noto = noto || k.first == c.nome;
                    if (!noto)
                        controlli.append({c.nome, nome});
                }
            };
            // Each control starts from the built-in styles and empty settings. "Annulla" after
            // the change: no default changes, in the window or in the settings.
            SettingsStore::instance().setFilePath(dir.filePath(QStringLiteral("impostazioni-%1.txt").arg(++aperti)));
            win->Stili().InizializzaVarDis();
            UsoControllo uso;
            prompts.nomiFile = {rosso};
            {
                Risponditore annulla({[&](QDialog &d) {
                    cambia(d, uso);
                    d.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
                }});
                azione->trigger();
            }
            EXPECT_TRUE(win->Stili() == StiliPredefiniti()) << "\"Annulla\" ha cambiato i predefiniti";
            EXPECT_TRUE(StiliInImpostazioni() == StiliPredefiniti()) << "\"Annulla\" ha salvato i predefiniti";
            // OK after the change: the next object of each kind holds it.
            prompts.nomiFile = {rosso};
            {
                Risponditore conferma({[&](QDialog &d) {
                    cambia(d, uso);
                    d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
                }});
                azione->trigger();
                EXPECT_EQ(conferma.rifiutati, 0) << qPrintable(prompts.ultimoTesto());
            }
            // The settings keep the styles for the next run, all but the picture of a fill.
            StiliPredefiniti salvati = StiliInImpostazioni();
            salvati.motivo_camp_Sup = win->Stili().motivo_camp_Sup;
            EXPECT_TRUE(salvati == win->Stili()) << "le impostazioni non tengono i predefiniti";
            // Opened again, the dialog shows what it set: OK with no change changes nothing.
            {
                const StiliPredefiniti impostati = win->Stili();
                Risponditore ancora({[&](QDialog &d) {
                    // QUADREL_GRAB_DIR: the dialog as it opens again, to be looked at.
                    if (const QString g = qEnvironmentVariable("QUADREL_GRAB_DIR"); !g.isEmpty())
                        d.grab().save(QStringLiteral("%1/%2-%3.png").arg(g, azione->objectName(), nome));
                    d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
                }});
                azione->trigger();
                EXPECT_TRUE(win->Stili() == impostati) << "il dialogo riaperto non mostra i predefiniti";
            }
            QHash<QString, QString> attese =
                rigaPrima ? ChiaviAttese(*rigaPrima, usoPrima, modello) : QHash<QString, QString>();
            attese.insert(ChiaviAttese(*riga, uso, modello));
            for (const QString &tipo : servizio->tipi) {
                SCOPED_TRACE(qPrintable(tipo));
                const auto nuovo = Disegna(tipo);
                if (!nuovo || !base.contains(tipo))
                    continue;
                ++provati;
                const QString s = nuovo->StringaComando, prima = base.value(tipo).StringaComando;
                Controlla(s, attese);
                bool cambiato = false, colore = false;
                for (auto it = attese.cbegin(); it != attese.cend(); ++it) {
                    const QString k = QLatin1Char('|') + it.key() + QLatin1Char('=');
                    cambiato = cambiato || clsEstrai_Valore(k, s) != clsEstrai_Valore(k, prima);
                    colore = colore || QString(it.value()).remove(QLatin1Char('.')) == QString::number(Scelto);
                }
                if (!cambiato || !riga->disegnato
                    || (riga->nonDisegnatoSe && s.contains(QString::fromUtf8(riga->nonDisegnatoSe))))
                    continue;
                const QImage ora = Immagine(*nuovo);
                EXPECT_NE(ora, Immagine(base.value(tipo)))
                    << "disegnato come con lo stile di partenza: " << qPrintable(s);
                if (colore) {
                    EXPECT_GT(PixelDelColore(ora, SceltoRgb), 0) << "il colore scelto non si vede: " << qPrintable(s);
                }
                if (s.contains(QStringLiteral("|Campitura=8|"))) {
                    EXPECT_GT(PixelDelColore(ora, qRgb(255, 0, 0)), 100) << "l'immagine scelta non si vede: " << qPrintable(s);
                }
            }
            if (!servizio->nelFile)
                continue;
            // "Salva", then a session that starts from empty settings and the built-in
            // styles; "Apri" on the file: the next objects hold the style again.
            cls.ModifDoc = 1;
            auto *file = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_1"));
            QTest::mouseClick(file->widgetForAction(file->findChild<QAction *>(QStringLiteral("Salva"))),
                              Qt::LeftButton);
            SettingsStore::instance().setFilePath(dir.filePath(QStringLiteral("vuote-%1.txt").arg(aperti)));
            win->Stili().InizializzaVarDis();
            prompts.nomiFile = {modello};
            QTest::mouseClick(file->widgetForAction(file->findChild<QAction *>(QStringLiteral("Apri"))),
                              Qt::LeftButton);
            for (const QString &tipo : servizio->tipi) {
                SCOPED_TRACE(qPrintable(tipo + QStringLiteral(", riaperto")));
                if (const auto nuovo = Disegna(tipo))
                    Controlla(nuovo->StringaComando, attese);
            }
        }
    }
    EXPECT_GT(provati, 40);
}

// Every drawing tool of the designer is drawn in a default style above, or is said to have none.
TEST(StiliNuoviOggettiStrumenti, OgniStrumentoHaIlSuoStile)
{
    for (const QString &strumento : RegoleComandi::StrumentiDisegno) {
        bool servito = senzaStile.contains(strumento);
        for (const Servizio &s : servizi)
            servito = servito || s.tipi.contains(strumento);
        EXPECT_TRUE(servito) << "nessuno stile per lo strumento " << qPrintable(strumento);
    }
}

} // namespace
