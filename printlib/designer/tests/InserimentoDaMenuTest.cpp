// Every entry of "Inserisci" > "Oggetto Disegno", taken from the window's own menu: the
// kind's dialog opens for a new object, the user types what the object needs (its points,
// the vertices through the vertex dialog, a circle's centre and radius, a text, a picture),
// OK, and the object lands on the page where it was typed and shows on the page the user
// sees; "Annulla" adds nothing. Then each control the dialog shows is changed alone, as a
// user does: the new object holds the keys that control's row names with their values, every
// other key as the object placed without the change, and the engine draws it otherwise. An
// entry or a control with no row fails.
#include "ControlliDeiDialoghi.h"
#include "EstraiValore.h"
#include "FinestraStampaDiProva.h"
#include "InterfacciaFinestra.h"
#include "OggettiCampione.h"
#include "ProprietaSelezionati.h"
#include "RigheControlli.h"
#include "StiliPredefiniti.h"
#include "Risponditore.h"
#include "UsoControlli.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// What the user types for the object of an entry to be placed at all, and what it then holds.
struct Base
{
    const char *voce;    // the menu entry
    const char *dialogo; // the dialog it opens
    const char *attese;  // keys of the object placed, as typed ("{file}": the red picture)
    QRectF dove;         // where it shows on the page, in mm
    const char *stili;   // its style keys when the default styles are those of StiliDiProva
};

// Default styles none of which is the built-in one: a red dashed line 0,5 mm wide; a blue
// dash-dot outline 0,5 mm wide, solid yellow fill; a bold underlined red 14-point DejaVu Serif
// on an opaque yellow background.
StiliPredefiniti StiliDiProva()
{
    StiliPredefiniti s;
    s.col_Linea = 255;
    s.tipo_Linea = 1;
    s.spes_Linea = 5;
    s.col_contorno_Sup = 16711680;
    s.tipo_contorno_Sup = 3;
    s.spes_contorno_Sup = 0.5f;
    s.tipo_camp_Sup = 6;
    s.col_camp_Sup = 65535;
    s.CarattereTesto_gen = QStringLiteral("DejaVu Serif");
    s.DimensTesto_gen = 14;
    s.BoldTesto_gen = true;
    s.SottolineatoTesto_gen = true;
    s.ColoreTesto_gen = 255;
    s.OpacoTesto_gen = true;
    s.ColoreOpacoTesto_gen = 65535;
    return s;
}
const char *const StileLinea = "Col=255|TipoCont=1|SpesCont=0,5";
const char *const StileSuperficie = "Col=16711680|TipoCont=3|SpesCont=0,5|Campitura=6|ColCamp=65535";
const char *const StileTesto = "Carattere=DejaVu Serif|Altezza=14,00|Col=255|Grassetto=Vero|Sottolineato=Vero|"
                               "Barrato=Falso|Corsivo=Falso|Opaco=True|ColoreOpaco=65535";

// clang-format off
const Base basi[] = {
    {"Linea", "TipoLinea", "x1=20|y1=30|x2=120|y2=80", {20, 30, 100, 50}, StileLinea},
    {"Cerchio", "TipoSuperficie", "x1=50,000|y1=60,000|x2=70,000|y2=60,000", {30, 40, 40, 40}, StileSuperficie},
    {"Arco", "TipoLinea", "x1=20|y1=100|x2=80|y2=100|x3=50|y3=70", {20, 70, 60, 60}, StileLinea},
    {"Testo", "TipoTesto", "Testo=Prova|x1=40|y1=50", {40, 50, 25, 10}, StileTesto},
    {"Testo Esteso", "TipoTesto", "Testo=Prova di un testo\r\nsu due righe|x1=40|y1=150", {40, 150, 60, 25}, StileTesto},
    {"Polilinea", "TipoLinea", "nVert=3|x1=20,000|y1=200,000|x2=60,000|y2=220,000|x3=100,000|y3=200,000",
     {20, 200, 80, 20}, StileLinea},
    {"Superficie", "TipoSuperficie",
     "nVert=3|x1=120,000|y1=200,000|x2=160,000|y2=240,000|x3=120,000|y3=240,000", {120, 200, 40, 40}, StileSuperficie},
    {"Rettangolo", "TipoSuperficie",
     "x1=120,000|y1=100,000|x2=180,000|y2=100,000|x3=180,000|y3=140,000|x4=120,000|y4=140,000",
     {120, 100, 60, 40}, StileSuperficie},
    // A picture has no style.
    {"Immagine", "TipoTesto", "x1=120|y1=30|L=30|H=20|Percorso={file}", {120, 30, 30, 20}, ""},
};
// clang-format on

const Base *BaseDi(const QString &voce)
{
    for (const Base &b : basi)
        if (voce == QString::fromUtf8(b.voce))
            return &b;
    return nullptr;
}

bool ChiaveVertice(const QString &k)
{
    static const QRegularExpression v(QStringLiteral("^[xy][0-9]+$"));
    return v.match(k).hasMatch();
}

void Digita(QWidget *w, const QString &testo)
{
    ASSERT_NE(w, nullptr);
    w->setFocus();
    if (auto *l = qobject_cast<QLineEdit *>(w)) {
        l->selectAll();
        QTest::keyClicks(l, testo);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->selectAll();
        const QStringList righe = testo.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < righe.size(); ++i) {
            if (i > 0)
                QTest::keyClick(p, Qt::Key_Return);
            QTest::keyClicks(p, righe.at(i));
        }
    }
}

// A row of the x column of the vertex list clicked.
void ScegliRiga(QDialog &d, int riga)
{
    auto *l = d.findChild<QListWidget *>(QStringLiteral("List1_0"));
    ASSERT_NE(l, nullptr);
    ASSERT_GT(l->count(), riga);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(riga)).center());
}

// A button of the vertex list clicked: the vertex dialog it opens gets x (where its box
// shows) and y typed, then its confirming button.
void Vertice(QDialog &d, const char *pulsante, const QString &x, const QString &y)
{
    Risponditore r({[&](QDialog &v) {
        if (auto *b = v.findChild<QLineEdit *>(QStringLiteral("Text1")); b && b->isVisible())
            Digita(b, x);
        Digita(v.findChild<QLineEdit *>(QStringLiteral("Text2")), y);
        v.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    }});
    auto *b = d.findChild<QPushButton *>(QString::fromLatin1(pulsante));
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    EXPECT_EQ(r.titoli.size(), 1) << pulsante;
    EXPECT_EQ(r.rifiutati, 0) << pulsante;
}

int Rossi(const QImage &img)
{
    return PixelDelColore(img, qRgb(255, 0, 0));
}

class InserimentoDaMenu : public ProvaConImmagineRossa
{
protected:
    void SetUp() override
    {
        ProvaConImmagineRossa::SetUp();
        ASSERT_NO_FATAL_FAILURE(ApriModelloA4(QStringLiteral("Modello Fattura"), Pagine()));
    }
    void TearDown() override
    {
        ImpostaSceltaColore({});
        ImpostaSceltaCarattere({});
        cls.ModifDoc = 0;
        ProvaConImmagineRossa::TearDown();
    }
    virtual int Pagine() const { return 1; }
    // The entries of the window's own sub-menu.
    QList<QAction *> Voci()
    {
        QList<QAction *> r;
        if (auto *m = win->findChild<QMenu *>(QStringLiteral("mnuOggettoDisegno")))
            for (QAction *a : m->actions())
                if (!a->isSeparator())
                    r.append(a);
        return r;
    }
    // The entry chosen with the page on show emptied, its dialog answered by `f`: that page's
    // commands afterwards.
    QList<ClsComandi> Scegli(QAction *a, const std::function<void(QDialog &)> &f)
    {
        const int n = win->nPagCorr();
        cls.dati().Pagina(n).Comandi.clear();
        win->VisualizzaPagina();
        Risponditore r({[&](QDialog &d) {
            titolo = d.windowTitle();
            classe = QString::fromLatin1(d.metaObject()->className());
            f(d);
        }});
        titolo.clear();
        a->trigger();
        EXPECT_EQ(r.titoli.size(), 1) << qPrintable(a->text());
        EXPECT_EQ(titolo, QStringLiteral("Inserisci ") + a->text());
        return cls.dati().Pagina(n).Comandi;
    }
    // What the object of entry `voce` needs to be placed, typed as a user does, but for the
    // control `tranne` that the test changes itself.
    void Riempi(const QString &voce, QDialog &d, const QString &tranne = {})
    {
        const auto box = [&](const char *nome, const QString &testo) {
            if (tranne != QLatin1String(nome))
                Digita(d.findChild<QWidget *>(QString::fromLatin1(nome)), testo);
        };
        const auto s = [](const char *t) { return QString::fromUtf8(t); };
        if (voce == QLatin1String("Linea") || voce == QLatin1String("Arco")) {
            const bool arco = voce == QLatin1String("Arco");
            box("Text5", s("20"));
            box("Text6", s(arco ? "100" : "30"));
            box("Text2", s(arco ? "80" : "120"));
            box("Text3", s(arco ? "100" : "80"));
            if (arco) {
                box("Text7", s("50"));
                box("Text8", s("70"));
            }
        } else if (voce == QLatin1String("Polilinea")) {
            Vertice(d, "Command6", s("20"), s("200"));
            Vertice(d, "Command6", s("60"), s("220"));
            Vertice(d, "Command6", s("100"), s("200"));
        } else if (voce == QLatin1String("Superficie")) {
            Vertice(d, "Command6", s("120"), s("200"));
            Vertice(d, "Command6", s("160"), s("240"));
            Vertice(d, "Command6", s("120"), s("240"));
        } else if (voce == QLatin1String("Rettangolo")) {
            Vertice(d, "Command6", s("120"), s("100"));
            Vertice(d, "Command6", s("180"), s("100"));
            Vertice(d, "Command6", s("180"), s("140"));
            Vertice(d, "Command6", s("120"), s("140"));
        } else if (voce == QLatin1String("Cerchio")) {
            ScegliRiga(d, 0);
            Vertice(d, "Command3", s("50"), s("60"));
            ScegliRiga(d, 1);
            Vertice(d, "Command3", QString(), s("20"));
        } else if (voce == QLatin1String("Testo")) {
            box("Text1", s("Prova"));
            box("Text3", s("40"));
            box("Text4", s("50"));
        } else if (voce == QLatin1String("Testo Esteso")) {
            box("Text9", s("Prova di un testo\nsu due righe")); // a pitch and a width show
            box("Text3", s("40"));
            box("Text4", s("150"));
        } else if (voce == QLatin1String("Immagine")) {
            if (tranne != QLatin1String("Command5"))
                box("Text1", file);
            box("Text3", s("120"));
            box("Text4", s("30"));
            box("Text5", s("30"));
            box("Text6", s("20"));
        }
    }
    // The page as the user sees it.
    QImage Pagina() { return pic->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The rectangle of the page surface, in pixels, of `mm`.
    QRect Pixel(const QRectF &mm) const
    {
        const double k = frmStampa::PxPerMm() * win->ScalaPagina();
        return QRect(QPoint(int(std::floor(mm.left() * k)), int(std::floor(mm.top() * k))),
                     QPoint(int(std::ceil(mm.right() * k)), int(std::ceil(mm.bottom() * k))));
    }
    QString titolo, classe; // of the dialog last answered
};

// Pixels that differ between two grabs of the page, inside and outside `dentro`.
std::pair<int, int> Differenze(const QImage &a, const QImage &b, const QRect &dentro)
{
    int in = 0, fuori = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++(dentro.contains(x, y) ? in : fuori);
    return {in, fuori};
}

// Each key of `attese` ("k=v|...") read from `s` as stated.
void LetteCome(const QString &s, const QString &attese, const QString &file)
{
    for (const QString &kv : attese.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype u = kv.indexOf(QLatin1Char('='));
        const QString k = kv.left(u), v = kv.mid(u + 1).replace(QStringLiteral("{file}"), file);
        // As written, at the first place of the key, where readers take it.
        QString letto = QStringLiteral("(assente)");
        for (const auto &c : CoppieDi(s))
            if (c.first == k) {
                letto = c.second;
                break;
            }
        EXPECT_EQ(letto, v) << qPrintable(k + QStringLiteral(" in ") + s);
    }
}

TEST_F(InserimentoDaMenu, OgniVoceMetteLOggettoDoveDigitatoESiVedeSullaPagina)
{
    const QList<QAction *> voci = Voci();
    ASSERT_GE(voci.size(), 9);
    for (QAction *a : voci) {
        const QString voce = a->text();
        SCOPED_TRACE(qPrintable(voce));
        const Base *b = BaseDi(voce);
        if (!b) {
            ADD_FAILURE() << "nessuna riga per la voce " << qPrintable(voce);
            continue;
        }
        // "Annulla" after typing all: nothing added, the page as it was.
        cls.dati().Pagina(win->nPagCorr()).Comandi.clear();
        win->VisualizzaPagina();
        const QImage vuota = Pagina();
        const QList<ClsComandi> annullato = Scegli(a, [&](QDialog &d) {
            Riempi(voce, d);
            d.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        });
        EXPECT_TRUE(annullato.isEmpty());
        EXPECT_TRUE(Pagina() == vuota) << "la pagina cambia dopo Annulla";

        prompts.messaggi.clear();
        const QList<ClsComandi> c = Scegli(a, [&](QDialog &d) {
            Riempi(voce, d);
            d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        EXPECT_EQ(classe, QString::fromLatin1(b->dialogo));
        ASSERT_EQ(c.size(), 1) << qPrintable(prompts.ultimoTesto());
        EXPECT_EQ(c.at(0).NomeComando, voce);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
        // The coordinates read back as typed.
        LetteCome(c.at(0).StringaComando, QString::fromUtf8(b->attese), file);
        // The page the user sees shows it there, and nowhere else.
        const QImage ora = Pagina();
        const QRect dove = Pixel(b->dove);
        const auto [dentro, fuori] = Differenze(vuota, ora, dove.adjusted(-6, -6, 6, 6));
        EXPECT_GT(dentro, 40) << "non si vede sulla pagina";
        EXPECT_EQ(fuori, 0) << "fuori dal posto digitato";
        if (voce == QLatin1String("Immagine")) {
            EXPECT_GT(Rossi(ora.copy(dove)), dove.width() * dove.height() / 2) << "l'immagine non si vede";
        }
    }
}

// The dialog of each entry starts from the window's default styles: the object placed with
// nothing but its position typed carries them.
TEST_F(InserimentoDaMenu, OgniVoceParteDagliStiliPredefiniti)
{
    InterfacciaFinestra(cls).Stili() = StiliDiProva();
    const QList<QAction *> voci = Voci();
    ASSERT_GE(voci.size(), 9);
    for (QAction *a : voci) {
        const QString voce = a->text();
        SCOPED_TRACE(qPrintable(voce));
        const Base *b = BaseDi(voce);
        if (!b) {
            ADD_FAILURE() << "nessuna riga per la voce " << qPrintable(voce);
            continue;
        }
        const QList<ClsComandi> c = Scegli(a, [&](QDialog &d) {
            Riempi(voce, d);
            d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        ASSERT_EQ(c.size(), 1) << qPrintable(prompts.ultimoTesto());
        LetteCome(c.at(0).StringaComando, QString::fromUtf8(b->stili), file);
        LetteCome(c.at(0).StringaComando, QString::fromUtf8(b->attese), file);
    }
    // Opening the dialogs changed none of them.
    EXPECT_TRUE(InterfacciaFinestra(cls).Stili() == StiliDiProva());
}

// On a document of two pages, with the second on show: each entry's object goes to that
// page, and the first stays as it was.
class InserimentoDaMenuDuePagine : public InserimentoDaMenu
{
protected:
    int Pagine() const override { return 2; }
};

TEST_F(InserimentoDaMenuDuePagine, LOggettoVaSullaPaginaMostrata)
{
    auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar2"));
    ASSERT_NE(barra, nullptr);
    barra->findChild<QAction *>(QStringLiteral("Successiva"))->trigger();
    ASSERT_EQ(win->nPagCorr(), 2);
    QStringList prima;
    for (const ClsComandi &c : cls.dati().Pagina(1).Comandi)
        prima << c.NomeComando + c.StringaComando;
    const QList<QAction *> voci = Voci();
    ASSERT_GE(voci.size(), 9);
    for (QAction *a : voci) {
        const QString voce = a->text();
        SCOPED_TRACE(qPrintable(voce));
        const QList<ClsComandi> c = Scegli(a, [&](QDialog &d) {
            Riempi(voce, d);
            d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        ASSERT_EQ(c.size(), 1) << qPrintable(prompts.ultimoTesto());
        EXPECT_EQ(c.at(0).NomeComando, voce);
        QStringList ora;
        for (const ClsComandi &k : cls.dati().Pagina(1).Comandi)
            ora << k.NomeComando + k.StringaComando;
        EXPECT_EQ(ora, prima);
        EXPECT_EQ(win->nPagCorr(), 2);
    }
}

TEST_F(InserimentoDaMenu, CiascunControlloImpostaLeSueChiaviNelNuovoOggetto)
{
    ScelteDiProva();
    const QList<QAction *> voci = Voci();
    ASSERT_GE(voci.size(), 9);
    int provati = 0;
    for (QAction *a : voci) {
        const QString voce = a->text();
        // The controls as the dialog shows, as it opens and once the object is typed in; the
        // object placed with none changed.
        QStringList nomi;
        const QList<ClsComandi> base = Scegli(a, [&](QDialog &d) {
            if (const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR"); !png.isEmpty())
                d.grab().save(png + QStringLiteral("/InserimentoDaMenu_%1.png").arg(voce));
            for (const ControlloDialogo &c : ControlliDiValore(d))
                nomi.append(c.nome);
            Riempi(voce, d);
            for (const ControlloDialogo &c : ControlliDiValore(d))
                if (!nomi.contains(c.nome))
                    nomi.append(c.nome);
            d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        ASSERT_EQ(base.size(), 1) << qPrintable(voce + QStringLiteral(": ") + prompts.ultimoTesto());
        ASSERT_FALSE(nomi.isEmpty());
        const QString dialogo = classe, stringaBase = base.at(0).StringaComando;
        const QImage prima = Disegno(base.at(0));
        for (const QString &nome : nomi) {
            SCOPED_TRACE(qPrintable(voce + QStringLiteral(", ") + dialogo + QStringLiteral(" ") + nome
                                    + QStringLiteral(" — ") + stringaBase));
            // A row for this insertion, else the kind's.
            const Riga *riga = RigaDi(dialogo, QStringLiteral("Inserisci ") + voce, nome);
            if (!riga || QString::fromUtf8(riga->tipo) != QStringLiteral("Inserisci ") + voce)
                riga = RigaDi(dialogo, voce, nome);
            if (!riga) {
                ADD_FAILURE() << "nessuna riga per il controllo " << qPrintable(nome);
                continue;
            }
            prompts.messaggi.clear();
            prompts.nomiFile = {file};
            UsoControllo uso;
            const QList<ClsComandi> dopo = Scegli(a, [&](QDialog &d) {
                Riempi(voce, d, nome);
                QWidget *w = d.findChild<QWidget *>(nome);
                ASSERT_NE(w, nullptr);
                uso = UsaControllo(d, w, nome, *riga, file);
                if (riga->messaggio)
                    GuidaDialoghi::RifiutoAtteso(&d); // the row's message may refuse OK
                d.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            });
            ++provati;
            const QString attesa = QString::fromUtf8(riga->etichetta);
            if (attesa.endsWith(QLatin1Char('*'))) {
                EXPECT_TRUE(uso.etichetta.startsWith(attesa.chopped(1))) << qPrintable(uso.etichetta);
            } else {
                EXPECT_EQ(uso.etichetta, attesa);
            }
            if (riga->messaggio) {
                EXPECT_EQ(prompts.ultimoTesto(), QString::fromUtf8(riga->messaggio));
            } else {
                EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
            }
            const QHash<QString, QString> chiavi = ChiaviAttese(*riga, uso, file);
            if (dopo.isEmpty()) {
                // Refused by OK with its message: nothing placed, as the row says.
                EXPECT_TRUE(riga->messaggio && chiavi.isEmpty()) << "nessun oggetto inserito";
                continue;
            }
            ASSERT_EQ(dopo.size(), 1);
            const QString s = dopo.at(0).StringaComando;
            const auto impostata = [&chiavi](const QString &k) {
                return chiavi.contains(k) || (ChiaveVertice(k) && chiavi.contains(k.left(1) + QLatin1Char('*')));
            };
            // Every other key as in the object placed without the change, in its order.
            CoppieChiave restoPrima, restoDopo;
            for (const auto &kv : CoppieDi(stringaBase))
                if (!impostata(kv.first))
                    restoPrima.append(kv);
            for (const auto &kv : CoppieDi(s))
                if (!impostata(kv.first))
                    restoDopo.append(kv);
            EXPECT_EQ(restoDopo, restoPrima) << qPrintable(s);
            bool cambia = false, colore = false;
            for (auto it = chiavi.cbegin(); it != chiavi.cend(); ++it) {
                const QString &k = it.key(), &v = it.value();
                if (k.endsWith(QLatin1Char('*'))) {
                    cambia = true;
                    continue;
                }
                const QString letto = clsEstrai_Valore(QLatin1Char('|') + k + QLatin1Char('='), s);
                EXPECT_TRUE(s.contains(QLatin1Char('|') + k + QLatin1Char('=')))
                    << qPrintable(k + QStringLiteral(" in ") + s);
                if (v != QLatin1String("*")) {
                    // The same value: a new text's colour is written grouped (3.448.850), as readers take it.
                    EXPECT_TRUE(letto == v || (StessoValore(letto, v) && QString(letto).remove(QLatin1Char('.')) == v))
                        << qPrintable(k + QStringLiteral(" = ") + letto + QStringLiteral(", atteso ") + v);
                }
                colore = colore || v == QString::number(Scelto) || v == QLatin1String("3.448.850");
                cambia = cambia
                    || !StessoValore(letto, clsEstrai_Valore(QLatin1Char('|') + k + QLatin1Char('='), stringaBase));
            }
            if (!cambia || !riga->disegnato
                || (riga->nonDisegnatoSe && stringaBase.contains(QString::fromUtf8(riga->nonDisegnatoSe))))
                continue;
            // The engine draws the object otherwise than the one placed without the change.
            const QImage ora = Disegno(dopo.at(0));
            EXPECT_NE(ora, prima) << "disegnato come senza il cambio: " << qPrintable(s);
            if (colore) {
                EXPECT_GT(PixelDelColore(ora, SceltoRgb), 0) << "il colore scelto non si vede";
                if (uso.anteprima >= 0) {
                    EXPECT_GT(uso.anteprima, 0) << "il colore scelto non si vede nell'anteprima";
                }
            }
            if (chiavi.value(QStringLiteral("Campitura")) == QLatin1String("8")
                || s.contains(QStringLiteral("|Percorso=") + file)) {
                EXPECT_GT(Rossi(ora), 100) << "l'immagine non si vede";
            }
        }
    }
    EXPECT_GT(provati, 60);
}

} // namespace
