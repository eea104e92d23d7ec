// Every numeric box of both archive cards against the one table of domains: each bound,
// just outside each bound, numbers too large, and texts that are no number; and a value
// outside its domain already stored shows readably in its list and is corrected in its card.
#include <QComboBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <cmath>
#include <memory>

#include "SchedeDiProva.h"
#include "archives/windows/FrmListaAcciaio.h"
#include "archives/windows/FrmListaSezProf.h"
#include "archives/windows/ModelloRecordset.h"
#include "archives/windows/SchedeComuni.h"
#include "core/DominiValori.h"
#include "platform/Regionale.h"

namespace {

// One numeric field of an archive, from the table of domains.
struct Campo
{
    bool profili;
    const CampoDominio *voce;
};

void PrintTo(const Campo &c, std::ostream *os)
{
    *os << (c.profili ? "Profili." : "Acciaio.") << c.voce->campo;
}

std::vector<Campo> campi()
{
    std::vector<Campo> v;
    for (const CampoDominio &c : Domini::CampiAcciaio)
        v.push_back({false, &c});
    for (const CampoDominio &c : Domini::CampiProfilo)
        v.push_back({true, &c});
    return v;
}

// The text fields of the cards: every other box holds a number and needs a domain.
const QStringList CampiTesto = {QStringLiteral("sigla"), QStringLiteral("Descrizione")};

class DominiSchede : public SchedeDiProva
{
protected:
    void SetUp() override
    {
        SchedeDiProva::SetUp();
        elencoProfili = profili(QStringLiteral("Select * From Profili"));
    }

    // A new card of the archive, every quantity in its domain.
    QWidget *nuova(bool profilo)
    {
        if (!profilo) {
            RecordsetRef rs = materiali(QStringLiteral("Select * From Acciaio"));
            NuovaSchedaAcciaio(rs);
            acciaioValido(SchedaAcciaioCorrente);
            return SchedaAcciaioCorrente;
        }
        NuovaSchedaProf(elencoProfili);
        profiloValido(SchedaProfCorrente);
        return SchedaProfCorrente;
    }
    // The box of `campo` and the name its label gives it.
    static QLineEdit *casella(QWidget *scheda, const QString &campo)
    {
        for (QLineEdit *b : scheda->findChildren<QLineEdit *>())
            if (b->property("campo").toString() == campo)
                return b;
        return nullptr;
    }
    static QString nome(QWidget *scheda, bool profilo, const QLineEdit *box)
    {
        const QString indice = box->objectName().section(QLatin1Char('_'), 1);
        const QLabel *l = scheda->findChild<QLabel *>((profilo ? QStringLiteral("Label1_") : QStringLiteral("Label2_"))
                                                      + indice);
        return l ? l->text().remove(QLatin1Char('.')).remove(QLatin1Char('=')).simplified() : QString();
    }
    static qint64 numeroScheda(QWidget *scheda)
    {
        return qint64(Regionale::ToNumber(scheda->findChild<QLineEdit *>(QStringLiteral("Text2"))->text()).value_or(0));
    }
    static QString tabella(bool profilo) { return profilo ? QStringLiteral("Profili") : QStringLiteral("Acciaio"); }
    static QVariant nelArchivio(bool profilo, const QString &campo, qint64 numero)
    {
        QSqlQuery q(QSqlDatabase::database(profilo ? ConnSezioni : ConnMateriali));
        q.prepare(QStringLiteral("select ") + campo + QStringLiteral(" from ") + tabella(profilo)
                  + QStringLiteral(" where Numero = ?"));
        q.addBindValue(numero);
        q.exec();
        return q.next() ? q.value(0) : QVariant();
    }

    RecordsetRef elencoProfili;
};

// Each card shows every field of its table that the table of domains names, and every
// numeric box of a card has its row there.
TEST_F(DominiSchede, OgniCasellaNumericaHaIlSuoDominio)
{
    for (bool profilo : {false, true}) {
        QWidget *s = nuova(profilo);
        int numeriche = 0;
        for (QLineEdit *b : s->findChildren<QLineEdit *>()) {
            const QString campo = b->property("campo").toString();
            if (campo.isEmpty() || CampiTesto.contains(campo))
                continue;
            ++numeriche;
            const Dominio *d = profilo ? DominioCampoProfilo(campo) : DominioCampoAcciaio(campo);
            EXPECT_NE(d, nullptr) << campo.toStdString();
            // A unit the label shows is the unit of the archive's value.
            const QString etichetta = nome(s, profilo, b);
            const qsizetype aperta = etichetta.indexOf(QLatin1Char('('));
            if (d && aperta >= 0) {
                EXPECT_EQ(etichetta.mid(aperta + 1).section(QLatin1Char(')'), 0, 0), QString::fromUtf8(d->unita))
                    << etichetta.toStdString();
            }
        }
        EXPECT_EQ(numeriche, profilo ? std::size(Domini::CampiProfilo) : std::size(Domini::CampiAcciaio));
    }
    // The mass of a section is in kg/m in the archive (the project counts it as daN/m).
    EXPECT_EQ(SchedaProfCorrente->Label1[6]->text(), QStringLiteral("M (kg/m)="));
}

class DominioCampo : public DominiSchede, public testing::WithParamInterface<Campo>
{
};

TEST_P(DominioCampo, LaSchedaRifiutaOgniValoreFuoriDaiLimitiNominandoLaCasella)
{
    const bool profilo = GetParam().profili;
    const QString campo = QString::fromLatin1(GetParam().voce->campo);
    const Dominio &d = GetParam().voce->dominio;
    const double fuori = d.massimo * (1 + 1e-3); // every upper bound is positive
    const double sotto = d.minimo - std::max(std::fabs(d.minimo) * 1e-3, 1e-6);
    enum Esito
    {
        Accettato,
        FuoriLimiti,
        NonNumero
    };
    const struct
    {
        QString testo;
        Esito esito;
        double valore; // stored when accepted
    } casi[] = {
        {Regionale::TestoNumero(d.minimo), d.minimoEscluso ? FuoriLimiti : Accettato, d.minimo},
        {Regionale::TestoNumero(d.minimo + 1e-6), Accettato, d.minimo + 1e-6}, // just inside an excluded bound
        {Regionale::TestoNumero(sotto), FuoriLimiti, 0},
        {Regionale::TestoNumero(d.massimo), Accettato, d.massimo},
        {Regionale::TestoNumero(fuori), FuoriLimiti, 0},
        {QStringLiteral("1E300"), FuoriLimiti, 0},
        {QStringLiteral("1E400"), FuoriLimiti, 0},  // well formed, beyond any double
        {QStringLiteral("-1E400"), FuoriLimiti, 0},
        {QStringLiteral("NaN"), NonNumero, 0},
        {QStringLiteral("inf"), NonNumero, 0},
        {QStringLiteral("-Inf"), NonNumero, 0},
    };
    for (const auto &c : casi) {
        prompts.messaggi.clear();
        QPointer<QWidget> s = nuova(profilo);
        QLineEdit *box = casella(s, campo);
        ASSERT_NE(box, nullptr) << campo.toStdString();
        const qint64 numero = numeroScheda(s);
        box->setText(c.testo);
        s->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        const std::string caso = campo.toStdString() + " " + c.testo.toStdString();
        if (c.esito == Accettato) {
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << caso << ": " << prompts.ultimoTesto().toStdString();
            EXPECT_NEAR(nelArchivio(profilo, campo, numero).toDouble(), c.valore, std::fabs(c.valore) * 1e-12) << caso;
            continue;
        }
        ASSERT_EQ(prompts.messaggi.size(), 1) << caso;
        if (c.esito == FuoriLimiti) {
            EXPECT_EQ(prompts.messaggi[0].testo, MessaggioFuoriLimiti(nome(s, profilo, box), d)) << caso;
            EXPECT_EQ(box->selectedText(), box->text()) << caso;
        } else {
            EXPECT_TRUE(prompts.messaggi[0].testo.contains(QStringLiteral("formato numerico corretto"))) << caso;
        }
        EXPECT_TRUE(s && s->isVisible()) << caso;
        EXPECT_FALSE(nelArchivio(profilo, QStringLiteral("Numero"), numero).isValid()) << caso; // nothing written
        delete s.data();
    }
}

// A value stored out of its domain (by an older version) shows short and flagged in its
// list, keeps the columns readable, and the card refuses it until it is corrected.
TEST_P(DominioCampo, UnValoreGiaFuoriDominioSiVedeESiCorregge)
{
    const bool profilo = GetParam().profili;
    const QString campo = QString::fromLatin1(GetParam().voce->campo);
    const Dominio &d = GetParam().voce->dominio;
    const int numero = profilo ? 41 : 3;
    ASSERT_TRUE(esegui(profilo ? ConnSezioni : ConnMateriali, QStringLiteral("update ") + tabella(profilo)
                                                                  + QStringLiteral(" set ") + campo
                                                                  + QStringLiteral(" = 1e300 where Numero = ")
                                                                  + QString::number(numero)));

    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    FinestraListaArchivio *lista = profilo ? static_cast<FinestraListaArchivio *>(FrmListaSezProf::mostra(&area))
                                           : FrmListaAcciaio::mostra(&area);
    ModelloRecordset *m = lista->modello();
    int riga = -1, colonna = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString().compare(campo, Qt::CaseInsensitive) == 0)
            colonna = c;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->data(m->index(r, 0)).toString() == QString::number(numero))
            riga = r;
    ASSERT_GE(riga, 0);
    ASSERT_GE(colonna, 0);
    const QModelIndex cella = m->index(riga, colonna);
    EXPECT_EQ(m->data(cella).toString(), QStringLiteral("1,00E+300"));
    EXPECT_EQ(m->data(cella, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(m->data(cella, Qt::ToolTipRole).toString().contains(TestoLimiti(d)));
    EXPECT_FALSE(m->data(m->index(riga == 0 ? 1 : 0, colonna), Qt::ForegroundRole).isValid()); // the others plain
    // The column is as wide as its other numbers need, not as the stored value's digits.
    EXPECT_LT(lista->DataGrid1->columnWidth(colonna), lista->DataGrid1->fontMetrics().horizontalAdvance(
                                                          QStringLiteral("0000000000000000")));

    // Corrected in its card: refused as it stands, written once within bounds.
    const qint64 chiave = [&] {
        QSqlQuery q(QSqlDatabase::database(profilo ? ConnSezioni : ConnMateriali));
        q.exec(QStringLiteral("select rowid from ") + tabella(profilo) + QStringLiteral(" where Numero = ")
               + QString::number(numero));
        q.next();
        return q.value(0).toLongLong();
    }();
    QWidget *s;
    if (profilo) {
        RecordsetRef rs = lista->rsLista;
        for (rs->moveFirst(); !rs->eof() && rs->chiave() != chiave; rs->moveNext()) {
        }
        ModificaSchedaProf(rs);
        s = SchedaProfCorrente;
    } else {
        ApriSchedaAcciaio_Numero(QStringLiteral("Modifica"), QString::number(numero), chiave);
        s = SchedaAcciaioCorrente;
    }
    ASSERT_TRUE(s);
    QLineEdit *box = casella(s, campo);
    s->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(prompts.messaggi[0].testo, MessaggioFuoriLimiti(nome(s, profilo, box), d));
    box->setText(Regionale::TestoNumero(d.massimo));
    s->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
    EXPECT_DOUBLE_EQ(nelArchivio(profilo, campo, numero).toDouble(), d.massimo);
    FrmListaAcciaio::scarica();
    FrmListaSezProf::scarica();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Campi, DominioCampo, testing::ValuesIn(campi()));

} // namespace
