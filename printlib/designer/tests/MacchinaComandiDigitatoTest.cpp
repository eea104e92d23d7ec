// A point typed into the prompt that awaits it, and Enter, does what a click at that point does,
// at every step of every command that asks for points; what is typed that is no point is not
// taken, and the command waits.
#include "MacchinaComandi.h"
#include "MacchinaComandiRegole.h"

#include <gtest/gtest.h>

namespace {

// What the commands ask of the document, taken down call by call.
struct Registro : AmbienteComandi
{
    bool Aggiungi(const QString &tipo, const QString &s) override
    {
        chiamate << QStringLiteral("Aggiungi ") + tipo + QLatin1Char(' ') + s;
        return true;
    }
    void Beep() override { ++beep; }
    void MostraSegmento(const QString &s) override { chiamate << QStringLiteral("Segmento ") + s; }
    void InserisciConDialogo(const QString &nome, const ComandoDisegno &c) override
    {
        chiamate << QStringLiteral("Dialogo %1 %2 %3 %4 %5").arg(nome).arg(c.x1).arg(c.y1).arg(c.x2).arg(c.y2);
    }
    void AggiungiObjModel(const QString &nome, float x, float y) override
    {
        chiamate << QStringLiteral("Modello %1 %2 %3").arg(nome).arg(x).arg(y);
    }
    int Seleziona(const RichiestaSelezione &r) override
    {
        chiamate << QStringLiteral("Seleziona %1 %2 %3 %4 %5")
                        .arg(int(r.tipo))
                        .arg(r.p1.x())
                        .arg(r.p1.y())
                        .arg(r.p2.x())
                        .arg(r.p2.y());
        return 1;
    }
    void EseguiModifica(const QString &verbo, const ComandoDisegno &c) override
    {
        chiamate << QStringLiteral("Modifica %1 %2 %3 %4 %5").arg(verbo).arg(c.x1).arg(c.y1).arg(c.x2).arg(c.y2);
    }
    void TestoRifiutato(int casella, const QString &come) override
    {
        rifiuti << QStringLiteral("%1 %2").arg(casella).arg(come);
    }
    QStringList chiamate;
    QStringList rifiuti;
    int beep = 0;
};

// A command's state as a user sees it and as its next step reads it.
QString Stato(const MacchinaComandi &m)
{
    const ComandoDisegno &c = m.ComandoInCorso;
    return QStringLiteral("%1 | fase %2 | %3 %4 %5 %6 %7 %8 | %9 | %10")
        .arg(c.Nome)
        .arg(m.FaseComando)
        .arg(c.x1)
        .arg(c.y1)
        .arg(c.x2)
        .arg(c.y2)
        .arg(c.x3)
        .arg(c.y3)
        .arg(m.barra.Label1, m.barra.Label2);
}

// Points with two decimals at most, as typed; `'d'` a right click.
struct Passo
{
    char tipo;
    double x = 0, y = 0;
};
const std::vector<Passo> Percorso = {{'s', 53.25, 33.5}, {'s', 159.75, 71.25}, {'s', 97.5, 120.75}, {'d'},
                                     {'s', 12.5, 45.25}, {'s', 88.75, 11},     {'s', 41.5, 77.25},  {'d'}};

QString Digitato(double x, double y)
{
    const auto n = [](double v) { return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); };
    return n(x) + QLatin1Char(';') + n(y);
}

TEST(PuntoDigitato, FaCioCheFaUnClicInQuelPunto)
{
    QStringList comandi = RegoleComandi::StrumentiDisegno + RegoleComandi::ComandiModifica;
    int digitati = 0;
    for (const QString &comando : comandi)
        for (int filtro : {1, 2, 3}) {
            SCOPED_TRACE(comando.toStdString() + ", filtro " + std::to_string(filtro));
            Registro clic, tastiera;
            MacchinaComandi a(clic), b(tastiera);
            for (MacchinaComandi *m : {&a, &b}) {
                m->ImpostaFiltroMenu(filtro);
                if (RegoleComandi::ComandiModifica.contains(comando))
                    m->AvviaComandoModifica(comando);
                else
                    m->AvviaComandoDisegno(comando);
            }
            for (size_t i = 0; i < Percorso.size(); ++i) {
                const Passo &p = Percorso.at(i);
                if (p.tipo == 'd') {
                    a.ClicDestro();
                    b.ClicDestro();
                } else {
                    // The pointer brought there and clicked; the same point typed where the
                    // prompt is, the pointer left where it was.
                    a.mousesposta({p.x, p.y});
                    a.ClicSinistro({p.x, p.y});
                    const int casella = b.CasellaInAttesa();
                    if (casella == 0) {
                        b.mousesposta({p.x, p.y});
                        b.ClicSinistro({p.x, p.y});
                    } else {
                        ++digitati;
                        if (casella == 1)
                            b.ImpostaText1(Digitato(p.x, p.y));
                        else
                            b.ImpostaText2(Digitato(p.x, p.y));
                        b.Invio();
                    }
                }
                ASSERT_EQ(Stato(b).toStdString(), Stato(a).toStdString()) << "passo " << i;
                ASSERT_EQ(tastiera.chiamate, clic.chiamate) << "passo " << i;
                ASSERT_EQ(tastiera.beep, clic.beep) << "passo " << i;
            }
        }
    EXPECT_GT(digitati, 100);
}

// Typed text that is no point (or a point beyond the measures' limits) is not taken: a beep,
// and the command waits for its point; what Enter confirms without anything typed is unchanged.
TEST(PuntoDigitato, CioCheNonEUnPuntoNonEPreso)
{
    for (const char *testo : {"50;", ";80", "50;80;3", "cinquanta;80", "50;200000", "1e6;2"}) {
        SCOPED_TRACE(testo);
        Registro r;
        MacchinaComandi m(r);
        m.AvviaComandoDisegno(QStringLiteral("Linea"));
        const QString prima = Stato(m);
        m.ImpostaText1(QString::fromLatin1(testo));
        m.Invio();
        EXPECT_EQ(r.beep, 1);
        EXPECT_EQ(Stato(m), prima);
        EXPECT_TRUE(m.InCorso());
    }
    // The decimal point reads as the comma; a blank around the numbers is no matter.
    Registro r;
    MacchinaComandi m(r);
    m.AvviaComandoDisegno(QStringLiteral("Cerchio"));
    m.ImpostaText1(QStringLiteral(" 50.5 ; 80 "));
    m.Invio();
    EXPECT_EQ(m.FaseComando, 1);
    EXPECT_EQ(m.ComandoInCorso.x1, 50.5f);
    EXPECT_EQ(m.ComandoInCorso.y1, 80.0f);
    // A radius typed: the circle; nothing typed: Enter ends the command, as a right click.
    m.ImpostaText2(QStringLiteral("12,5"));
    m.Invio();
    ASSERT_EQ(r.chiamate.size(), 1);
    EXPECT_TRUE(r.chiamate.first().startsWith(QStringLiteral("Aggiungi Cerchio |x1=50,500|y1=80,000|x2=63,000|")))
        << r.chiamate.first().toStdString();
    m.AvviaComandoDisegno(QStringLiteral("Cerchio"));
    m.Invio();
    EXPECT_FALSE(m.InCorso());
}

// Enter takes what the user typed, never what the machine wrote into the box: the pointer's
// place that a mouse move shows there is no typed point, and Enter then acts as the right
// click, for every command of the bars, before its first point and after it.
TEST(PuntoDigitato, LaPosizioneScrittaDalPuntatoreNonEDigitata)
{
    const QStringList comandi = RegoleComandi::StrumentiDisegno + RegoleComandi::ComandiModifica;
    int scritte = 0;
    for (const QString &comando : comandi)
        for (int filtro : {1, 3})
            for (int clic : {0, 1}) {
                SCOPED_TRACE(comando.toStdString() + ", filtro " + std::to_string(filtro) + ", clic "
                             + std::to_string(clic));
                Registro invio, destro;
                MacchinaComandi a(invio), b(destro);
                for (MacchinaComandi *m : {&a, &b}) {
                    m->ImpostaFiltroMenu(filtro);
                    if (RegoleComandi::ComandiModifica.contains(comando))
                        m->AvviaComandoModifica(comando);
                    else
                        m->AvviaComandoDisegno(comando);
                    if (clic) {
                        m->mousesposta({53.25, 33.5});
                        m->ClicSinistro({53.25, 33.5});
                    }
                    m->mousesposta({97.5, 120.75});
                }
                const int casella = a.CasellaInAttesa();
                const QString scritto = casella == 2 ? a.barra.Text2 : a.barra.Text1;
                if (casella != 0 && !scritto.trimmed().isEmpty())
                    ++scritte;
                a.Invio();
                b.ClicDestro();
                EXPECT_EQ(Stato(a).toStdString(), Stato(b).toStdString()) << scritto.toStdString();
                EXPECT_EQ(invio.chiamate, destro.chiamate);
                EXPECT_EQ(invio.beep, destro.beep);
            }
    // The pointer's place stood in the awaited box in most of them.
    EXPECT_GT(scritte, 40);
}

// At every step of every command that awaits what is typed, a text the box cannot take ("50,60"
// for a point, a word, a lone number where only a point goes) keeps the command waiting as it
// was, with one beep, and the user is told at that box that a point is written as x;y; Enter
// does not end the command.
TEST(PuntoDigitato, OgniTestoCheNonSiPrendeFaAttendereConUnBeep)
{
    const QStringList comandi = RegoleComandi::StrumentiDisegno + RegoleComandi::ComandiModifica;
    int provati = 0;
    for (const QString &comando : comandi)
        for (int filtro : {1, 2, 3}) {
            SCOPED_TRACE(comando.toStdString() + ", filtro " + std::to_string(filtro));
            Registro r;
            MacchinaComandi m(r);
            m.ImpostaFiltroMenu(filtro);
            if (RegoleComandi::ComandiModifica.contains(comando))
                m.AvviaComandoModifica(comando);
            else
                m.AvviaComandoDisegno(comando);
            for (size_t i = 0; i < Percorso.size() && m.InCorso(); ++i) {
                const int casella = m.CasellaInAttesa();
                if (casella != 0) {
                    // A radius or an angle is a number of its own there: only what is neither.
                    const bool numero = casella == 2
                        && ((m.NomeNormalizzato() == QLatin1String("Cerchio") && m.FaseComando == 1)
                            || (m.NomeNormalizzato() == QLatin1String("Ruota") && m.FaseComando == 3));
                    QStringList testi = {QStringLiteral("abc"), QStringLiteral("x;5"), QStringLiteral("50;60;70")};
                    if (!numero)
                        testi << QStringLiteral("50,60") << QStringLiteral("50") << QStringLiteral("-")
                              << QStringLiteral("50 60");
                    for (const QString &t : testi) {
                        SCOPED_TRACE("passo " + std::to_string(i) + ", " + t.toStdString());
                        const QString prima = Stato(m);
                        const QStringList chiamate = r.chiamate;
                        const int beep = r.beep;
                        const qsizetype rifiuti = r.rifiuti.size();
                        if (casella == 1)
                            m.ImpostaText1(t);
                        else
                            m.ImpostaText2(t);
                        m.Invio();
                        ++provati;
                        EXPECT_EQ(r.beep, beep + 1);
                        EXPECT_EQ(Stato(m), prima);
                        EXPECT_EQ(r.chiamate, chiamate);
                        ASSERT_EQ(r.rifiuti.size(), rifiuti + 1);
                        EXPECT_TRUE(r.rifiuti.last().startsWith(QString::number(casella) + QLatin1Char(' ')))
                            << r.rifiuti.last().toStdString();
                        EXPECT_TRUE(r.rifiuti.last().contains(QStringLiteral("x;y"))) << r.rifiuti.last().toStdString();
                        EXPECT_EQ(m.CasellaInAttesa(), casella);
                    }
                    (casella == 1 ? m.ImpostaText1(QString()) : m.ImpostaText2(QString()));
                }
                const Passo &p = Percorso.at(i);
                if (p.tipo == 'd') {
                    m.ClicDestro();
                } else {
                    m.mousesposta({p.x, p.y});
                    m.ClicSinistro({p.x, p.y});
                }
            }
        }
    EXPECT_GT(provati, 200);
}

// At every step of every command that awaits a point, a point written as it should be but with
// a number beyond the measures' limits keeps the command waiting, and the user is told the
// limits the number passes, not how a point is written; where a radius goes, a radius beyond
// them alike.
TEST(PuntoDigitato, UnNumeroOltreILimitiEDettoConILimiti)
{
    const QStringList comandi = RegoleComandi::StrumentiDisegno + RegoleComandi::ComandiModifica;
    // What is typed, and the number the refusal names.
    const std::pair<const char *, const char *> punti[] = {
        {"200000;5", "200000"},   {"5;-200000", "-200000"}, {"100000,01;0", "100000,01"},
        {"1e10;5", "1e10"},       {"3e38;3e38", "3e38"},    {"1e999;5", "1e999"},
    };
    int provati = 0;
    for (const QString &comando : comandi) {
        SCOPED_TRACE(comando.toStdString());
        Registro r;
        MacchinaComandi m(r);
        if (RegoleComandi::ComandiModifica.contains(comando))
            m.AvviaComandoModifica(comando);
        else
            m.AvviaComandoDisegno(comando);
        for (size_t i = 0; i < Percorso.size() && m.InCorso(); ++i) {
            const int casella = m.CasellaInAttesa();
            if (casella != 0) {
                QList<std::pair<QString, QString>> testi;
                for (const auto &[t, n] : punti)
                    testi.append({QString::fromLatin1(t), QString::fromLatin1(n)});
                if (casella == 2 && m.NomeNormalizzato() == QLatin1String("Cerchio") && m.FaseComando == 1)
                    testi.append({QStringLiteral("200000"), QStringLiteral("200000")});
                for (const auto &[t, numero] : testi) {
                    SCOPED_TRACE("passo " + std::to_string(i) + ", " + t.toStdString());
                    const QString prima = Stato(m);
                    const qsizetype rifiuti = r.rifiuti.size();
                    (casella == 1 ? m.ImpostaText1(t) : m.ImpostaText2(t));
                    m.Invio();
                    ++provati;
                    EXPECT_EQ(Stato(m), prima);
                    ASSERT_EQ(r.rifiuti.size(), rifiuti + 1);
                    EXPECT_EQ(r.rifiuti.last(),
                              QStringLiteral("%1 Il valore %2 è fuori dai limiti ammessi (da -100000 a 100000).")
                                  .arg(casella)
                                  .arg(numero));
                }
                (casella == 1 ? m.ImpostaText1(QString()) : m.ImpostaText2(QString()));
            }
            const Passo &p = Percorso.at(i);
            if (p.tipo == 'd') {
                m.ClicDestro();
            } else {
                m.mousesposta({p.x, p.y});
                m.ClicSinistro({p.x, p.y});
            }
        }
    }
    EXPECT_GT(provati, 100);
}

} // namespace
