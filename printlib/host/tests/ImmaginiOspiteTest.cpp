// The pictures the host writes for the library to draw (the demonstration picture, a product's
// picture): whatever lies under their names in the shared temporary folder or in the host's own
// folder (a user's file, a read-only one, a link to a user's file), it stays as it was, and the
// page shows the host's own picture.
#include "DocumentoDimostrativo.h"
#include "ImmaginiOspite.h"
#include "TipiModelloOspite.h"

#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The shared temporary folder and the user's cache folder inside a sandbox for one case.
class CartelleDiProva
{
public:
    CartelleDiProva()
        : m_tmp(qgetenv("TMPDIR")),
          m_cache(qgetenv("XDG_CACHE_HOME")),
          m_haTmp(qEnvironmentVariableIsSet("TMPDIR")),
          m_haCache(qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
        QDir(m_dir.path()).mkpath(QStringLiteral("cache"));
        QDir(m_dir.path()).mkpath(QStringLiteral("utente"));
        qputenv("TMPDIR", Percorso(QStringLiteral("tmp")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", Percorso(QStringLiteral("cache")).toLocal8Bit());
    }
    ~CartelleDiProva()
    {
        m_haTmp ? qputenv("TMPDIR", m_tmp) : qunsetenv("TMPDIR");
        m_haCache ? qputenv("XDG_CACHE_HOME", m_cache) : qunsetenv("XDG_CACHE_HOME");
    }
    QString Percorso(const QString &relativo) const { return QDir(m_dir.path()).filePath(relativo); }

private:
    QTemporaryDir m_dir;
    QByteArray m_tmp, m_cache;
    bool m_haTmp, m_haCache;
};

// A picture of the user's: red all over, as a BMP.
QByteArray ImmagineDellUtente()
{
    QImage rossa(240, 160, QImage::Format_RGB32);
    rossa.fill(QColor(255, 0, 0));
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    rossa.save(&buffer, "BMP");
    return b;
}

struct Sonda
{
    double x, y; // page millimetres
    QColor colore;
};

// One writer of the host: draws on `pagina` (96 dpi, 1 paper mm per page mm) the object that
// shows its picture.
struct Scrittore
{
    const char *nome;
    QString file; // the name it writes
    std::function<void(clsModStampa &)> disegna;
    std::vector<Sonda> sonde; // where the host's picture shows which colour
};

void Disegna(clsModStampa &cls, QString tipo, QString specifica)
{
    cls.Pic_VisualizzaOggetto(tipo, specifica, true);
}

QImage Pagina(const Scrittore &s)
{
    clsModStampa cls;
    QImage img(800, 700, QImage::Format_RGB32);
    img.fill(Qt::white);
    cls.dati().scalaPagina = 1.0;
    cls.dati().ImpostaUscita(&img);
    s.disegna(cls);
    cls.dati().ImpostaUscita(nullptr);
    return img;
}

std::optional<QString> Differenza(const QImage &img, const std::vector<Sonda> &sonde)
{
    const double k = 96 / 25.4;
    for (const Sonda &s : sonde) {
        const QColor c = img.pixelColor(int(s.x * k), int(s.y * k));
        if (std::abs(c.red() - s.colore.red()) + std::abs(c.green() - s.colore.green())
                + std::abs(c.blue() - s.colore.blue())
            > 30)
            return QStringLiteral("a (%1, %2) mm %3 invece di %4").arg(s.x).arg(s.y).arg(c.name(), s.colore.name());
    }
    return std::nullopt;
}

std::vector<Scrittore> Scrittori()
{
    // The demonstration picture (192 x 96 pixels, drawn at 120, 138 mm over 50 x 25 mm): a pale
    // ground, a yellow disc centred at pixel (56, 48), a green block centred at (138, 48).
    const auto dimostrazione = [](clsModStampa &cls) {
        clsModStampa registrato;
        registrato.Anteprima(true);
        RegistraDocumentoDimostrativo(registrato); // no window: only records the document
        for (qint32 p = 1; p <= registrato.PagineTotAnteprima(); ++p)
            for (const ClsComandi &c : registrato.dati().Pagina(p).Comandi)
                if (c.NomeComando == QLatin1String("Immagine"))
                    Disegna(cls, c.NomeComando, c.StringaComando);
    };
    const auto px = [](double x0, double l, double w, double p) { return x0 + l * p / w; };
    // The product picture (240 x 160 pixels, in a box at 10, 10 mm of 60 x 40 mm): a pale ground,
    // a brown carton with a white label.
    const auto prodotto = [](clsModStampa &cls) {
        RegistraImmaginiProdotto();
        Disegna(cls, QStringLiteral("Immagine Prodotto"), QStringLiteral("|x1=10|y1=10|L=60|H=40|N=1|"));
    };
    return {
        {"dimostrazione",
         QStringLiteral("quadrel-dimostrazione.bmp"),
         dimostrazione,
         {{px(120, 50, 192, 6), px(138, 25, 96, 6), QColor(240, 240, 255)},
          {px(120, 50, 192, 56), px(138, 25, 96, 48), QColor(255, 200, 0)},
          {px(120, 50, 192, 138), px(138, 25, 96, 48), QColor(0, 160, 80)}}},
        {"prodotto",
         QStringLiteral("quadrel-prodotto-1.bmp"),
         prodotto,
         {{px(10, 60, 240, 10), px(10, 40, 160, 150), QColor(230, 240, 250)},
          {px(10, 60, 240, 60), px(10, 40, 160, 125), QColor(200, 140, 60)},
          {px(10, 60, 240, 120), px(10, 40, 160, 90), QColor(255, 255, 255)}}},
    };
}

enum class Trovato
{
    Niente,
    FileDiPrima,  // the host's own, from an earlier run
    DellUtente,   // a picture of the user's under that name
    SolaLettura,  // the same, read-only
    Collegamento, // a link to a picture of the user's elsewhere
};

TEST(ImmaginiOspite, UnFileCheLOspiteNonHaScrittoRestaComeEraESiDisegnaLImmagineDellOspite)
{
    ScriptedPrompts prompts;
    Prompts::setInstance(&prompts);
    const QByteArray utente = ImmagineDellUtente();
    ASSERT_FALSE(utente.isEmpty());
    const struct
    {
        const char *nome;
        Trovato trovato;
    } casi[] = {{"nessun file", Trovato::Niente},
                {"il file di un'esecuzione di prima", Trovato::FileDiPrima},
                {"un file dell'utente", Trovato::DellUtente},
                {"un file dell'utente in sola lettura", Trovato::SolaLettura},
                {"un collegamento a un file dell'utente", Trovato::Collegamento}};
    for (const Scrittore &s : Scrittori())
        for (const auto &c : casi) {
            SCOPED_TRACE(std::string(s.nome) + ": " + c.nome);
            const CartelleDiProva cartelle;
            // Where the name may be found: the shared temporary folder and the host's own folder.
            const QStringList dove = {cartelle.Percorso(QStringLiteral("tmp/") + s.file),
                                      cartelle.Percorso(QStringLiteral("cache/quadrel-host/") + s.file)};
            QDir().mkpath(cartelle.Percorso(QStringLiteral("cache/quadrel-host")));
            const QString altrove = cartelle.Percorso(QStringLiteral("utente/lettera.bmp"));
            if (c.trovato == Trovato::Collegamento) {
                QFile f(altrove);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(utente) == utente.size());
            }
            for (const QString &d : dove) {
                if (c.trovato == Trovato::DellUtente || c.trovato == Trovato::SolaLettura) {
                    QFile f(d);
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(utente) == utente.size());
                    f.close();
                    if (c.trovato == Trovato::SolaLettura) {
                        ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
                    }
                }
                if (c.trovato == Trovato::Collegamento) {
                    ASSERT_TRUE(QFile::link(altrove, d));
                }
            }
            if (c.trovato == Trovato::FileDiPrima) {
                const auto d = Differenza(Pagina(s), s.sonde);
                EXPECT_FALSE(d) << (d ? d->toStdString() : std::string());
            }
            const QStringList primaDi =
                QDir(cartelle.Percorso(QStringLiteral("cache/quadrel-host"))).entryList(QDir::Files);

            const QImage pagina = Pagina(s);

            const auto d = Differenza(pagina, s.sonde);
            EXPECT_FALSE(d) << (d ? d->toStdString() : std::string());
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
            prompts.messaggi.clear();
            // What the user had is as it was.
            const QStringList suoi = c.trovato == Trovato::Collegamento                 ? QStringList{altrove}
                : c.trovato == Trovato::DellUtente || c.trovato == Trovato::SolaLettura ? dove
                                                                                        : QStringList{};
            for (const QString &f : suoi) {
                QFile file(f);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f.toStdString();
                EXPECT_TRUE(file.readAll() == utente) << f.toStdString();
            }
            for (const QString &f : dove) {
                if (c.trovato == Trovato::SolaLettura) {
                    EXPECT_FALSE(QFileInfo(f).permission(QFileDevice::WriteOwner)) << f.toStdString();
                }
                if (c.trovato == Trovato::Collegamento) {
                    EXPECT_TRUE(QFileInfo(f).symLinkTarget() == altrove) << f.toStdString();
                }
            }
            // Nothing written in the shared temporary folder.
            if (c.trovato == Trovato::Niente || c.trovato == Trovato::FileDiPrima) {
                EXPECT_FALSE(QFileInfo::exists(dove.first()));
            }
            // A run after an earlier one takes the file that one wrote: none is added.
            if (c.trovato == Trovato::FileDiPrima) {
                EXPECT_EQ(QDir(cartelle.Percorso(QStringLiteral("cache/quadrel-host"))).entryList(QDir::Files),
                          primaDi);
            }
        }
    Prompts::setInstance(nullptr);
}

// The file a writer chooses, beside a name that holds what the host did not write: the same file
// run after run, not one more each time.
TEST(ImmaginiOspite, AccantoAUnFileDellUtenteUnSoloNomeDellOspite)
{
    const QTemporaryDir dir;
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 255));
    QFile utente(dir.filePath(QStringLiteral("figura.bmp")));
    ASSERT_TRUE(utente.open(QIODevice::WriteOnly) && utente.write("testo dell'utente") > 0);
    utente.close();
    const QString primo = FileImmagineOspite(dir.path(), QStringLiteral("figura.bmp"), img);
    const QString secondo = FileImmagineOspite(dir.path(), QStringLiteral("figura.bmp"), img);
    ASSERT_FALSE(primo.isEmpty());
    EXPECT_NE(primo, utente.fileName());
    EXPECT_EQ(primo, secondo);
    EXPECT_EQ(QImage(primo).pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    // Another picture under the same name: a file of its own.
    img.fill(QColor(0, 255, 0));
    const QString verde = FileImmagineOspite(dir.path(), QStringLiteral("figura.bmp"), img);
    EXPECT_NE(verde, primo);
    EXPECT_EQ(QImage(verde).pixelColor(5, 5), QColor(0, 255, 0));
    EXPECT_EQ(QImage(primo).pixelColor(5, 5), QColor(0, 0, 255));
}

} // namespace
