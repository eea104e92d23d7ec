// Both archives lose nothing and lock nothing: two cards on one record, a number already
// in use, and a number that an archive written by an older version holds twice.
#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <utility>

#include "SchedeDiProva.h"
#include "archives/windows/SchedeComuni.h"

namespace {

// One archive as its cards reach it.
struct Archivio
{
    const char *nome;
    bool profili;
    const ArchivioScheda &(*archivio)();
    int numero;          // a shipped row the cases work on
    const char *sigla;   // its designation
    int casella;         // a quantity box of the card
    const char *campo;   // and its field
    int altraCasella;    // another one
    const char *altroCampo;
    int primoLibero; // the number after the shipped rows
    const char *titolo;
    const char *rilettura; // the first line when the card cannot read its row again
};

const Archivio Archivi[] = {
    {"materiali", false, ArchivioMateriali, 3, "S355", 2, "Fyk", 3, "ftk", 6, "Scheda Acciaio",
     "Impossibile rileggere il Materiale."},
    {"profili", true, ArchivioProfili, 41, "IPE 600", 1, "Altezza", 6, "Massa", 310, "Orvanto",
     "Impossibile rileggere il Profilo."},
};

enum class Situazione
{
    DueSchedeSullaStessaRiga,
    NumeroInUso,
    NumeroGiaDoppio,
};

struct Caso
{
    const Archivio *archivio;
    Situazione situazione;
};

void PrintTo(const Caso &c, std::ostream *os)
{
    static const char *nomi[] = {"due schede su una riga", "numero in uso", "numero gia' doppio"};
    *os << c.archivio->nome << " / " << nomi[int(c.situazione)];
}

std::vector<Caso> casi()
{
    std::vector<Caso> v;
    for (const Archivio &a : Archivi)
        for (Situazione s :
             {Situazione::DueSchedeSullaStessaRiga, Situazione::NumeroInUso, Situazione::NumeroGiaDoppio})
            v.push_back({&a, s});
    return v;
}

class ArchiviSenzaPerdite : public SchedeDiProva, public testing::WithParamInterface<Caso>
{
protected:
    void SetUp() override
    {
        SchedeDiProva::SetUp();
        if (a().profili)
            elenco = profili(QStringLiteral("Select * From Profili"));
    }

    const Archivio &a() const { return *GetParam().archivio; }
    QString connessione() const { return a().profili ? ConnSezioni : ConnMateriali; }
    QString tabella() const { return a().archivio().tabella; }

    // The keys of the rows holding `numero`, in the order they were written.
    QList<qint64> chiavi(int numero) const
    {
        QSqlQuery q(QSqlDatabase::database(connessione()));
        q.prepare(QStringLiteral("select rowid from ") + tabella() + QStringLiteral(" where Numero = ? order by rowid"));
        q.addBindValue(numero);
        q.exec();
        QList<qint64> k;
        while (q.next())
            k << q.value(0).toLongLong();
        return k;
    }
    QVariant valore(qint64 chiave, const char *campo) const
    {
        QSqlQuery q(QSqlDatabase::database(connessione()));
        q.prepare(QStringLiteral("select ") + QLatin1String(campo) + QStringLiteral(" from ") + tabella()
                  + QStringLiteral(" where rowid = ?"));
        q.addBindValue(chiave);
        q.exec();
        return q.next() ? q.value(0) : QVariant();
    }
    int righe() const
    {
        QSqlQuery q(QSqlDatabase::database(connessione()));
        q.exec(QStringLiteral("select count(*) from ") + tabella());
        q.next();
        return q.value(0).toInt();
    }
    // A second row with the number of `numero`, as an older version could store it.
    qint64 duplica(int numero, const QString &sigla)
    {
        EXPECT_TRUE(esegui(connessione(), QStringLiteral("insert into ") + tabella() + QStringLiteral(" select * from ")
                                              + tabella() + QStringLiteral(" where rowid = ")
                                              + QString::number(chiavi(numero).first())));
        EXPECT_TRUE(esegui(connessione(), QStringLiteral("update ") + tabella() + QStringLiteral(" set sigla = '")
                                              + sigla + QStringLiteral("' where rowid = (select max(rowid) from ")
                                              + tabella() + QStringLiteral(")")));
        return chiavi(numero).last();
    }

    // Opens a card on the row of `chiave` as the list does, in `modo` ("Visualizza",
    // "Modifica", "Elimina").
    QWidget *apri(const QString &modo, int numero, qint64 chiave)
    {
        if (!a().profili) {
            ApriSchedaAcciaio_Numero(modo, QString::number(numero), chiave);
            return SchedaAcciaioCorrente;
        }
        // Rows written since the list read its table show after a re-read, as on activation.
        if (!vaiA(chiave)) {
            elenco = profili(QStringLiteral("Select * From Profili"));
            vaiA(chiave);
        }
        if (modo == QLatin1String("Modifica"))
            ModificaSchedaProf(elenco);
        else if (modo == QLatin1String("Elimina"))
            EliminaSchedaProf(elenco);
        else
            VisualizzaSchedaProf(elenco);
        return SchedaProfCorrente;
    }
    bool vaiA(qint64 chiave)
    {
        for (elenco->moveFirst(); !elenco->eof(); elenco->moveNext())
            if (elenco->chiave() == chiave)
                return true;
        return false;
    }
    QWidget *nuova()
    {
        if (!a().profili) {
            RecordsetRef rs = materiali(QStringLiteral("Select * From Acciaio"));
            NuovaSchedaAcciaio(rs);
            acciaioValido(SchedaAcciaioCorrente);
            return SchedaAcciaioCorrente;
        }
        NuovaSchedaProf(elenco);
        SchedaProf *s = SchedaProfCorrente;
        s->Combo1->setCurrentText(QStringLiteral("IPE: Profili IPE ad ali parallele"));
        const char *misure[12] = {"330", "160", "7,5", "11,5", "62,61", "49,15",
                                  "11770", "713,1", "13,71", "788,1", "98,52", "3,55"};
        for (int i = 1; i <= 12; ++i)
            s->Text1[i]->setText(QString::fromLatin1(misure[i - 1]));
        return s;
    }
    static QLineEdit *casella(QWidget *scheda, int i)
    {
        return scheda->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i));
    }
    static QLineEdit *numero(QWidget *scheda) { return scheda->findChild<QLineEdit *>(QStringLiteral("Text2")); }
    static void conferma(QWidget *scheda)
    {
        scheda->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    }

    RecordsetRef elenco; // the sections list's record set, which profile cards share
};

TEST_P(ArchiviSenzaPerdite, NullaSiPerdeSenzaUnaParolaEOgniRigaResta)
{
    const Archivio &ar = a();
    const qint64 chiave = chiavi(ar.numero).value(0);
    const int righeIniziali = righe();

    switch (GetParam().situazione) {
    case Situazione::DueSchedeSullaStessaRiga: {
        QPointer<QWidget> prima = apri(QStringLiteral("Modifica"), ar.numero, chiave);
        QPointer<QWidget> seconda = apri(QStringLiteral("Modifica"), ar.numero, chiave);
        QPointer<QWidget> elimina = apri(QStringLiteral("Elimina"), ar.numero, chiave);
        ASSERT_TRUE(prima && seconda && elimina && prima != seconda);

        casella(prima, ar.casella)->setText(QStringLiteral("280"));
        conferma(prima);
        ASSERT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        EXPECT_DOUBLE_EQ(valore(chiave, ar.campo).toDouble(), 280);

        // The second card still shows the old value: its write would bring it back.
        casella(seconda, ar.altraCasella)->setText(QStringLiteral("440"));
        conferma(seconda);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        const auto &m = prompts.messaggi[0];
        EXPECT_TRUE(m.testo.contains(QStringLiteral("è stato modificato nell'archivio dopo l'apertura di questa "
                                                    "scheda")))
            << m.testo.toStdString();
        EXPECT_TRUE(m.testo.contains(QLatin1String(ar.campo) + QStringLiteral(" = 280"))) << m.testo.toStdString();
        EXPECT_EQ(m.pulsanti, Pulsanti::SiNo);
        EXPECT_EQ(m.titolo, QLatin1String(ar.titolo));
        EXPECT_DOUBLE_EQ(valore(chiave, ar.campo).toDouble(), 280); // the first card's value stays
        ASSERT_TRUE(seconda && seconda->isVisible());
        EXPECT_EQ(casella(seconda, ar.altraCasella)->text(), QStringLiteral("440")); // the typing stays (No)

        // The delete card saw the old values too: it asks before deleting what it did not show.
        conferma(elimina);
        ASSERT_EQ(prompts.messaggi.size(), 2);
        EXPECT_TRUE(prompts.messaggi[1].testo.contains(QStringLiteral("è stato modificato nell'archivio")));
        EXPECT_EQ(chiavi(ar.numero).size(), 1);

        // Yes shows the values now stored; the change typed again is then written.
        prompts.rispondi(Risposta::Si);
        conferma(seconda);
        ASSERT_EQ(prompts.messaggi.size(), 3);
        EXPECT_EQ(casella(seconda, ar.casella)->text(), QStringLiteral("280"));
        casella(seconda, ar.altraCasella)->setText(QStringLiteral("440"));
        conferma(seconda);
        ASSERT_EQ(prompts.messaggi.size(), 3) << prompts.ultimoTesto().toStdString();
        EXPECT_DOUBLE_EQ(valore(chiave, ar.campo).toDouble(), 280);
        EXPECT_DOUBLE_EQ(valore(chiave, ar.altroCampo).toDouble(), 440);
        break;
    }
    case Situazione::NumeroInUso: {
        QPointer<QWidget> s = nuova();
        numero(s)->setText(QString::number(ar.numero));
        conferma(s);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo, QStringLiteral("Il Numero ") + QString::number(ar.numero)
                                                 + QStringLiteral(" è già usato nell'archivio dal ")
                                                 + ar.archivio().oggetto + QStringLiteral(" \"")
                                                 + QLatin1String(ar.sigla)
                                                 + QStringLiteral("\": inserire un Numero libero (il primo libero è ")
                                                 + QString::number(ar.primoLibero) + QStringLiteral(")."));
        EXPECT_EQ(prompts.messaggi[0].titolo, QLatin1String(ar.titolo));
        EXPECT_TRUE(s && s->isVisible());
        EXPECT_EQ(righe(), righeIniziali);

        // A changed card may not take another row's number either.
        QPointer<QWidget> m = apri(QStringLiteral("Modifica"), ar.numero + 1, chiavi(ar.numero + 1).value(0));
        numero(m)->setText(QString::number(ar.numero));
        conferma(m);
        ASSERT_EQ(prompts.messaggi.size(), 2);
        EXPECT_TRUE(prompts.messaggi[1].testo.startsWith(QStringLiteral("Il Numero ") + QString::number(ar.numero)
                                                         + QStringLiteral(" è già usato")));
        EXPECT_EQ(chiavi(ar.numero).size(), 1);

        // The free number the message names is taken.
        numero(s)->setText(QString::number(ar.primoLibero));
        conferma(s);
        EXPECT_EQ(prompts.messaggi.size(), 2) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(chiavi(ar.primoLibero).size(), 1);
        break;
    }
    case Situazione::NumeroGiaDoppio: {
        const qint64 copia = duplica(ar.numero, QStringLiteral("Copia"));
        const qint64 altraCopia = duplica(ar.numero, QStringLiteral("Altra"));
        ASSERT_EQ(chiavi(ar.numero).size(), 3);

        // The card of the row chosen opens, saying what to do.
        QPointer<QWidget> s = apri(QStringLiteral("Modifica"), ar.numero, copia);
        ASSERT_TRUE(s);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo,
                  QStringLiteral("Nell'archivio ci sono 3 ") + ar.archivio().oggetti + QStringLiteral(" con il Numero ")
                      + QString::number(ar.numero) + QStringLiteral(": un Numero deve indicare un solo ")
                      + ar.archivio().oggetto + QStringLiteral(".\nLa scheda che si apre è quella del ")
                      + ar.archivio().oggetto
                      + QStringLiteral(" \"Copia\". Per correggere l'archivio, registrarlo con un Numero libero (il "
                                       "primo libero è ")
                      + QString::number(ar.primoLibero)
                      + QStringLiteral(") dalla sua scheda \"Modifica\", oppure eliminarlo dalla scheda \"Elimina\"."));
        EXPECT_EQ(prompts.messaggi[0].titolo, QLatin1String(ar.titolo));
        EXPECT_EQ(casella(s, 0)->text(), QStringLiteral("Copia"));

        // Kept on its number it is refused; on the free number it is written, that row only.
        casella(s, ar.casella)->setText(QStringLiteral("123"));
        conferma(s);
        ASSERT_EQ(prompts.messaggi.size(), 2);
        EXPECT_TRUE(prompts.messaggi[1].testo.startsWith(QStringLiteral("Il Numero ") + QString::number(ar.numero)
                                                         + QStringLiteral(" è già usato nell'archivio dal ")
                                                         + ar.archivio().oggetto + QStringLiteral(" \"")
                                                         + QLatin1String(ar.sigla) + QStringLiteral("\"")))
            << prompts.messaggi[1].testo.toStdString();
        numero(s)->setText(QString::number(ar.primoLibero));
        conferma(s);
        ASSERT_EQ(prompts.messaggi.size(), 2) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(chiavi(ar.primoLibero), QList<qint64>({copia}));
        EXPECT_DOUBLE_EQ(valore(copia, ar.campo).toDouble(), 123);

        // The other copy is deleted from its own card; the original stays as shipped.
        QPointer<QWidget> e = apri(QStringLiteral("Elimina"), ar.numero, altraCopia);
        ASSERT_TRUE(e);
        ASSERT_EQ(prompts.messaggi.size(), 3);
        EXPECT_TRUE(prompts.messaggi[2].testo.startsWith(QStringLiteral("Nell'archivio ci sono 2 ")));
        EXPECT_EQ(casella(e, 0)->text(), QStringLiteral("Altra"));
        conferma(e);
        EXPECT_EQ(prompts.messaggi.size(), 3) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(chiavi(ar.numero), QList<qint64>({chiave}));
        EXPECT_EQ(valore(chiave, "sigla").toString(), QLatin1String(ar.sigla));
        EXPECT_EQ(righe(), righeIniziali + 1);

        // A number alone again opens its card without a word.
        QPointer<QWidget> v = apri(QStringLiteral("Visualizza"), ar.numero, chiave);
        ASSERT_TRUE(v);
        EXPECT_EQ(prompts.messaggi.size(), 3);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, ArchiviSenzaPerdite, testing::ValuesIn(casi()));

// Prompts that run `azione` as the first message is shown, before it is answered.
class PromptsConAzione : public ScriptedPrompts
{
public:
    Risposta msgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo) override
    {
        if (azione)
            std::exchange(azione, {})();
        return ScriptedPrompts::msgBox(testo, pulsanti, icona, titolo);
    }
    std::function<void()> azione;
};

class RiletturaScheda : public ArchiviSenzaPerdite
{};

// A row changed by another card and deleted while the card asks whether to show the values
// now stored: the re-read that "Sì" asks for fails, and the card says so under its own
// title, keeping its typing.
TEST_P(RiletturaScheda, UnaRigaEliminataMentreLaSchedaChiedeNonSiRilegge)
{
    const Archivio &ar = a();
    const qint64 chiave = chiavi(ar.numero).value(0);
    QPointer<QWidget> s = apri(QStringLiteral("Modifica"), ar.numero, chiave);
    ASSERT_TRUE(s);
    ASSERT_TRUE(esegui(connessione(), QStringLiteral("update ") + tabella() + QStringLiteral(" set ")
                                          + QLatin1String(ar.campo) + QStringLiteral(" = 280 where rowid = ")
                                          + QString::number(chiave)));
    casella(s, ar.altraCasella)->setText(QStringLiteral("440"));

    PromptsConAzione domande;
    domande.azione = [&] {
        EXPECT_TRUE(esegui(connessione(), QStringLiteral("delete from ") + tabella()
                                              + QStringLiteral(" where rowid = ") + QString::number(chiave)));
    };
    domande.rispondi(Risposta::Si);
    Prompts::setInstance(&domande);
    conferma(s);
    Prompts::setInstance(&prompts);

    ASSERT_EQ(domande.messaggi.size(), 2) << domande.ultimoTesto().toStdString();
    EXPECT_TRUE(domande.messaggi[0].testo.contains(QStringLiteral("è stato modificato nell'archivio")));
    const auto &m = domande.messaggi[1];
    EXPECT_TRUE(m.testo.startsWith(QLatin1String(ar.rilettura) + QStringLiteral("\n\n"))) << m.testo.toStdString();
    EXPECT_EQ(m.titolo, QLatin1String(ar.titolo));
    EXPECT_EQ(m.icona, Icona::Critico);
    EXPECT_EQ(m.pulsanti, Pulsanti::Ok);
    ASSERT_TRUE(s && s->isVisible());
    EXPECT_EQ(casella(s, ar.altraCasella)->text(), QStringLiteral("440"));
}

std::vector<Caso> archivi()
{
    std::vector<Caso> v;
    for (const Archivio &a : Archivi)
        v.push_back({&a, Situazione::DueSchedeSullaStessaRiga});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Archivi, RiletturaScheda, testing::ValuesIn(archivi()));

} // namespace
