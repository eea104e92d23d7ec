// Every box of every input window shows what the project holds: after "Apri" of a file whose
// value is not the one a fresh entry or the archive would give, after "Nuovo" and after
// "Registra"; and "Registra" without a change leaves the project file as it was. The boxes
// come from each window's own table of boxes (the records they enter).
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QtEndian>
#include <bit>
#include <cctype>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "CarichiCoerenti.h"
#include "ProgrammaAvviato.h"
#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"
#include "loads/AnalisiCarichi.h"
#include "core/NumeroTesto.h"
#include "loads/windows/sovraccarichi.h"
#include "ui/CaselleGeometria.h"
#include "ui/Vincolo.h"
#include "ui/cargeom.h"
#include "ui/frecform.h"
#include "ui/frmCoefSic.h"

using namespace Qt::StringLiterals;

namespace {

namespace F = FormatoProgetto;

// How a record holds its number.
enum class Codifica
{
    Reale,  // 4-byte float
    Valore, // type code and value; written here as an 8-byte double (type 5)
};

// A value a file holds and the text its box shows for it: the number with the decimal
// comma (the constraint divisors with a point and a leading blank), a fresh entry's two
// decimals where the window writes them, and never a recorded digit less.
struct Caso
{
    double valore;
    const char *testo;
};

// One box of an input window: the record it shows, the cases, and what else the file must
// hold for the window to show it (the constraint's hypothesis, the chosen category row).
struct CasellaFinestra
{
    QString nome;
    std::function<QLineEdit *()> casella;
    int record;
    Codifica codifica;
    std::vector<Caso> casi;
    std::function<void(QByteArray &)> prepara;
    // Whether the project of `file` uses the box (a row not entered, a divisor of another
    // hypothesis shows the window's design text); none: always.
    std::function<bool(const QByteArray &file)> usata;
};

// An input window of the project: how it opens (a child window stays open, a modal one is
// built each time it is looked at), its "Registra", and its boxes from its own table.
struct FinestraInput
{
    const char *nome;
    std::function<void(frmMain &)> apri;
    std::function<bool()> registra;
    std::function<std::vector<CasellaFinestra>()> caselle;
    std::function<void()> chiudi;
};

QByteArray conReale(QByteArray file, int record, float v)
{
    const quint32 bit = qToLittleEndian(std::bit_cast<quint32>(v));
    std::memcpy(file.data() + F::Posizione(record), &bit, sizeof bit);
    return file;
}

void scriviValore(QByteArray &file, int record, qint16 tipo, const void *dati, size_t n)
{
    char *r = file.data() + F::Posizione(record);
    std::memset(r, 0, F::DimensioneRecord);
    const quint16 t = qToLittleEndian(quint16(tipo));
    std::memcpy(r, &t, sizeof t);
    std::memcpy(r + 2, dati, n);
}

void valoreInt16(QByteArray &file, int record, qint16 v)
{
    const qint16 le = qToLittleEndian(v);
    scriviValore(file, record, 2, &le, sizeof le);
}

void valoreDouble(QByteArray &file, int record, double v)
{
    const quint64 le = qToLittleEndian(std::bit_cast<quint64>(v));
    scriviValore(file, record, 5, &le, sizeof le);
}

qint16 int16Di(const QByteArray &file, int record)
{
    qint16 v;
    std::memcpy(&v, file.constData() + F::Posizione(record), sizeof v);
    return qFromLittleEndian(v);
}

// The number a record holds, read from the file's bytes.
std::optional<double> numeroRecord(const QByteArray &file, int record, Codifica codifica)
{
    const char *r = file.constData() + F::Posizione(record);
    if (codifica == Codifica::Reale) {
        quint32 bit;
        std::memcpy(&bit, r, sizeof bit);
        return double(std::bit_cast<float>(qFromLittleEndian(bit)));
    }
    const qint16 tipo = int16Di(file, record);
    if (tipo == 2) {
        qint16 v;
        std::memcpy(&v, r + 2, sizeof v);
        return double(qFromLittleEndian(v));
    }
    if (tipo == 5) {
        quint64 bit;
        std::memcpy(&bit, r + 2, sizeof bit);
        return std::bit_cast<double>(qFromLittleEndian(bit));
    }
    return std::nullopt;
}

// The number a box shows, read as the user reads it (decimal comma or point; an empty box
// shows nothing entered, 0).
std::optional<double> numeroMostrato(QString t)
{
    t = t.trimmed();
    if (t.isEmpty())
        return 0.0;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

bool stessoNumero(double mostrato, double record, Codifica codifica)
{
    return codifica == Codifica::Reale ? float(mostrato) == float(record) : mostrato == record;
}

const std::vector<Caso> kCarichi = {{0.3, "0,30"}, {0.125, "0,125"}, {12.5, "12,50"}};

std::vector<CasellaFinestra> caselleGeometria()
{
    std::vector<CasellaFinestra> c;
    for (const CasellaNumerica &g : CaselleGeometria) {
        if (g.record == F::RecNumProfilo || g.record == F::RecNumMateriale)
            continue; // the numbers the archive is looked up by: the example's own
        const QString nome = QLatin1String(g.oggetto);
        std::vector<Caso> casi{{5.25, "5,25"}};
        if (g.record == F::RecPesoSpecCls || g.record == F::RecSpessoreTavelloni
            || g.record == F::RecPesoSpecTavelloni)
            casi = {{6, "6,00"}, {6.125, "6,125"}};
        c.push_back({nome, [nome] { return cargeom::istanza()->findChild<QLineEdit *>(nome); }, g.record,
                     Codifica::Reale, casi, nullptr, nullptr});
    }
    return c;
}

std::vector<CasellaFinestra> caselleVincolo()
{
    std::vector<CasellaFinestra> c;
    Vincolo *w = Vincolo::istanza();
    for (const Vincolo::Casella &v : w->Caselle()) {
        const QString nome = v.casella->objectName();
        const int tipo = v.tipoVincolo;
        const int record = v.record;
        c.push_back({nome, [nome] { return Vincolo::istanza()->findChild<QLineEdit *>(nome); }, record,
                     Codifica::Valore, {{10.5, " 10.5"}, {100.0 / 3, " 33.333333333333336"}},
                     [tipo, record](QByteArray &file) {
                         valoreInt16(file, F::RecTipoVincolo, qint16(tipo));
                         // The other divisor as the hypothesis gives it from this one, or a
                         // typed one.
                         if (tipo == 3) {
                             const double x = *numeroRecord(file, record, Codifica::Valore);
                             valoreDouble(file, F::RecDivMomentoMezzeria, std::abs(8 * x / (x - 8)));
                         } else {
                             const int altro =
                                 record == F::RecDivMomentoEstremi ? F::RecDivMomentoMezzeria : F::RecDivMomentoEstremi;
                             valoreDouble(file, altro, 14);
                         }
                     },
                     [tipo](const QByteArray &file) {
                         return numeroRecord(file, F::RecTipoVincolo, Codifica::Valore) == double(tipo);
                     }});
    }
    return c;
}

template <class Dialogo>
std::vector<CasellaFinestra> caselleDialogo(const std::function<std::vector<Caso>(int record)> &casi)
{
    std::vector<CasellaFinestra> c;
    Dialogo d;
    for (const auto &v : d.Caselle()) {
        const QString nome = v.casella->objectName();
        const int record = v.record;
        c.push_back({nome, nullptr, record, Codifica::Reale, casi(record), nullptr, nullptr});
    }
    return c;
}

// The snow and wind loads of the file made those of its parameters: parameters, description
// line and shape coefficient that give the file's value at its altitude and slope (a load is
// registered only as the computation of its parameters), the value left as the file has it.
void LoadConSuoiParametri(QByteArray &file, bool neve)
{
    ModOrvantoSL p;
    QBuffer in(&file);
    in.open(QIODevice::ReadOnly);
    ASSERT_EQ(LeggiDatiProgetto(in, p, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
    in.close();
    // Parameters that give the load the file holds (its digits kept), with their description.
    if (neve)
        TestSupport::ImpostaNeveCoerente(p, p.CaricoNeve);
    else
        TestSupport::ImpostaVentoCoerente(p, p.CaricoVento);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ScriviDatiProgetto(out, p, VersioneFileProgetto()));
    file = out.data();
}

std::vector<CasellaFinestra> caselleCarichi()
{
    std::vector<CasellaFinestra> c;
    for (const CasellaRegistra &k : CaselleRegistra())
        for (int i = 1; i <= k.elementi; ++i) {
            const int record = k.record(i);
            std::function<QLineEdit *()> box;
            QString nome;
            // A row is entered when it is ticked, has a value or a name.
            auto voce = [](int sel, int val, int descr) {
                return [sel, val, descr](const QByteArray &f) {
                    return numeroRecord(f, sel, Codifica::Reale) != 0.0 || numeroRecord(f, val, Codifica::Reale) != 0.0
                        || int16Di(f, descr) != 0;
                };
            };
            std::function<bool(const QByteArray &)> usata;
            switch (k.casella) {
            case ErroreRegistra::Casella::ValorePermanente:
                nome = u"txtPerm %1"_s.arg(i);
                box = [i] { return sovraccarichi::istanza()->txtPerm[size_t(i)]; };
                usata = voce(F::RecSelPermanenti(i), record, F::RecDescrPermanenti(i));
                break;
            case ErroreRegistra::Casella::ValoreLungaDurata:
                nome = u"txtVLD %1"_s.arg(i);
                box = [i] { return sovraccarichi::istanza()->txtVLD[size_t(i)]; };
                usata = voce(F::RecSelVarLunga(i), record, F::RecDescrVarLunga(i));
                break;
            case ErroreRegistra::Casella::DistribuitoCategoria:
            case ErroreRegistra::Casella::ConcentratoCategoria: {
                const bool distribuito = k.casella == ErroreRegistra::Casella::DistribuitoCategoria;
                nome = distribuito ? u"Text2 (chosen row)"_s : u"Text3 (chosen row)"_s;
                box = [distribuito] {
                    sovraccarichi *w = sovraccarichi::istanza();
                    const size_t riga = size_t(std::max<qint16>(Prog.TipoVarMedia, 1));
                    return distribuito ? w->Text2[riga] : w->Text3[riga];
                };
                usata = [](const QByteArray &f) { return int16Di(f, F::RecTipoVarMedia) >= 1; };
                break;
            }
            }
            c.push_back({nome, box, record, Codifica::Reale, kCarichi, nullptr, usata});
        }
    // The snow and wind loads the snow and wind windows handed over, with their switch.
    const struct
    {
        const char *nome;
        QLineEdit *sovraccarichi::*casella;
        int record, interruttore;
        std::vector<Caso> casi;
    } breve[] = {
        {"txtCarNeve", &sovraccarichi::txtCarNeve, F::RecCaricoNeve, F::RecConNeve, {{1.25, "1,25"}, {1.0296, "1,0296"}}},
        {"txtCarVento", &sovraccarichi::txtCarVento, F::RecCaricoVento, F::RecConVento,
         {{0.5, "0,50"}, {-0.53356, "-0,53356"}}},
    };
    for (const auto &b : breve) {
        const int interruttore = b.interruttore;
        QLineEdit *sovraccarichi::*membro = b.casella;
        c.push_back({QLatin1String(b.nome), [membro] { return sovraccarichi::istanza()->*membro; }, b.record,
                     Codifica::Reale, b.casi,
                     [interruttore](QByteArray &file) {
                         const qint16 uno = qToLittleEndian(qint16(1));
                         std::memcpy(file.data() + F::Posizione(interruttore), &uno, sizeof uno);
                         LoadConSuoiParametri(file, interruttore == F::RecConNeve);
                     },
                     [interruttore](const QByteArray &file) { return int16Di(file, interruttore) != 0; }});
    }
    return c;
}

const std::vector<FinestraInput> &FinestreInput()
{
    static const std::vector<FinestraInput> elenco = {
        {"cargeom", [](frmMain &w) { w.azione(u"mnuGeom"_s)->trigger(); },
         [] { return cargeom::istanza()->Command1_Click(); }, caselleGeometria,
         [] {
             Finestre().ScriviModificato(Toggle::Geometria, 0);
             cargeom::scarica();
         }},
        {"Vincolo", [](frmMain &w) { w.azione(u"mnuVincolo"_s)->trigger(); },
         [] {
             Vincolo::istanza()->Command1_Click();
             return Vincolo::istanza()->Modificato == 0;
         },
         caselleVincolo,
         [] {
             Finestre().ScriviModificato(Toggle::Vincolo, 0);
             Vincolo::scarica();
         }},
        {"sovraccarichi", [](frmMain &w) { w.azione(u"mnuCarichi"_s)->trigger(); },
         [] { return sovraccarichi::istanza()->Command1_Click(); }, caselleCarichi,
         [] {
             Finestre().ScriviModificato(Toggle::Carichi, 0);
             sovraccarichi::scarica();
         }},
        {"frmCoefSic", nullptr,
         [] {
             frmCoefSic d;
             d.show();
             d.Command1_Click();
             return d.result() == QDialog::Accepted;
         },
         [] {
             return caselleDialogo<frmCoefSic>([](int) { return std::vector<Caso>{{0.35, "0,35"}, {0.875, "0,875"}}; });
         },
         nullptr},
        {"frecform", nullptr,
         [] {
             frecform d;
             d.show();
             d.Command1_Click();
             return d.result() == QDialog::Accepted;
         },
         [] {
             return caselleDialogo<frecform>([](int record) {
                 if (record == F::RecMontaIniziale)
                     return std::vector<Caso>{{1.5, "1,50"}, {1.375, "1,375"}};
                 return std::vector<Caso>{{400, "400"}, {250.5, "250,5"}};
             });
         },
         nullptr},
    };
    return elenco;
}

class CaselleFinestreTest : public ProgrammaAvviato
{
protected:
    // The project as the program writes it now.
    static QByteArray file()
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        EXPECT_TRUE(ScriviDatiProgetto(b, Prog, VersioneFileProgetto()));
        return b.data();
    }
    static QByteArray record(const QByteArray &f, int n) { return f.mid(F::Posizione(n), F::DimensioneRecord); }
    // The text of the box `c` of `finestra`: a modal window is built to be looked at.
    static QString testo(const FinestraInput &finestra, const CasellaFinestra &c)
    {
        if (c.casella)
            return c.casella()->text();
        if (QLatin1String(finestra.nome) == QLatin1String("frmCoefSic")) {
            frmCoefSic d;
            return d.findChild<QLineEdit *>(c.nome)->text();
        }
        frecform d;
        return d.findChild<QLineEdit *>(c.nome)->text();
    }
    // Every box of `finestra` shows the number the project file holds.
    void mostraIlProgetto(const FinestraInput &finestra, const std::vector<CasellaFinestra> &caselle)
    {
        const QByteArray f = file();
        for (const CasellaFinestra &c : caselle) {
            SCOPED_TRACE(c.nome.toStdString());
            if (c.usata && !c.usata(f))
                continue;
            const QString t = testo(finestra, c);
            const auto mostrato = numeroMostrato(t);
            const auto atteso = numeroRecord(f, c.record, c.codifica);
            ASSERT_TRUE(mostrato && atteso) << t.toStdString();
            EXPECT_TRUE(stessoNumero(*mostrato, *atteso, c.codifica))
                << "box " << t.toStdString() << ", record " << *atteso;
        }
    }
};

} // namespace

namespace {

class OgniFinestraTest : public CaselleFinestreTest, public testing::WithParamInterface<size_t>
{
};

} // namespace

// Every box × a file value the window would not write by itself, the window open during
// "Apri" or opened after: the box shows the file's value, and "Registra" leaves its record
// as the file had it. One window of the list per test.
TEST_P(OgniFinestraTest, EveryBoxShowsTheFileAfterOpenAndRegistraKeepsIt)
{
    const QByteArray base = esempio();
    frmMain &w = avvia();
    {
        const FinestraInput &finestra = FinestreInput()[GetParam()];
        SCOPED_TRACE(finestra.nome);
        if (finestra.apri)
            finestra.apri(w);
        const std::vector<CasellaFinestra> caselle = finestra.caselle();
        ASSERT_FALSE(caselle.empty());
        for (const bool aperta : {true, false}) {
            if (!finestra.apri && aperta)
                continue; // a modal window is never open while a project is opened
            for (const CasellaFinestra &c : caselle)
                for (const Caso &caso : c.casi) {
                    SCOPED_TRACE((c.nome + u" = "_s + QString::fromUtf8(caso.testo)
                                  + (aperta ? u", window open"_s : u", window opened after"_s))
                                     .toStdString());
                    QByteArray contenuto = c.codifica == Codifica::Reale
                        ? conReale(base, c.record, float(caso.valore))
                        : base;
                    if (c.codifica == Codifica::Valore)
                        valoreDouble(contenuto, c.record, caso.valore);
                    if (c.prepara)
                        c.prepara(contenuto);
                    if (finestra.apri && !aperta) {
                        finestra.chiudi();
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    }
                    apri(w, contenuto);
                    if (finestra.apri && !aperta)
                        finestra.apri(w);
                    EXPECT_EQ(testo(finestra, c), QString::fromUtf8(caso.testo));
                    const QByteArray prima = file();
                    ASSERT_EQ(record(prima, c.record), record(contenuto, c.record));
                    prompts.messaggi.clear();
                    EXPECT_TRUE(finestra.registra()) << prompts.ultimoTesto().toStdString();
                    EXPECT_EQ(record(file(), c.record), record(prima, c.record));
                    EXPECT_EQ(testo(finestra, c), QString::fromUtf8(caso.testo));
                }
        }
        if (finestra.apri)
            finestra.chiudi();
    }
}

INSTANTIATE_TEST_SUITE_P(CaselleFinestreTest, OgniFinestraTest, testing::Range(size_t(0), FinestreInput().size()),
                         [](const testing::TestParamInfo<size_t> &f) {
                             std::string nome = FinestreInput()[f.param].nome;
                             for (char &c : nome)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return nome;
                         });

// "Nuovo" and "Registra" after it, and "Registra" of the unchanged example: every box shows
// the number the project holds, and the unchanged example is written back byte for byte.
TEST_F(CaselleFinestreTest, EveryBoxShowsTheProjectAfterNewAndRegistra)
{
    const QByteArray base = esempio();
    frmMain &w = avvia();
    for (const FinestraInput &finestra : FinestreInput()) {
        SCOPED_TRACE(finestra.nome);
        if (finestra.apri)
            finestra.apri(w);
        const std::vector<CasellaFinestra> caselle = finestra.caselle();

        apri(w, base);
        mostraIlProgetto(finestra, caselle);
        const QByteArray prima = file();
        prompts.messaggi.clear();
        EXPECT_TRUE(finestra.registra()) << prompts.ultimoTesto().toStdString();
        mostraIlProgetto(finestra, caselle);
        const QByteArray dopo = file();
        for (int r = 1; r <= 168; ++r)
            EXPECT_EQ(record(dopo, r), record(prima, r)) << "record " << r;

        Prog.ProgettoModificato = 0;
        esegui(w, "mnuNuovo");
        {
            SCOPED_TRACE("after Nuovo");
            mostraIlProgetto(finestra, caselle);
        }
        prompts.messaggi.clear();
        if (finestra.registra()) {
            SCOPED_TRACE("after Nuovo and Registra");
            mostraIlProgetto(finestra, caselle);
        }
        if (finestra.apri)
            finestra.chiudi();
    }
}
